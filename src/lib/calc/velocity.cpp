#include "lib/calc/velocity.h"

#include <algorithm>
#include <fmt/format.h>

namespace zephra::calc {

float velocityOf(long long distanceMetres, long long flyingSeconds) {
    if (flyingSeconds <= 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(distanceMetres) /
                              static_cast<double>(flyingSeconds) * 60000.0);
}

bool sameVelocity(double a, double b) {
    return static_cast<float>(a) == static_cast<float>(b);
}

std::string notComputedWarning(const std::vector<int64_t>& clockingIds, std::size_t listed) {
    if (clockingIds.empty()) {
        return {};
    }
    const bool one = clockingIds.size() == 1;
    std::string ids;
    const std::size_t shown = std::min(listed, clockingIds.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ids += (i ? ", " : "") + std::to_string(clockingIds[i]);
    }
    if (shown < clockingIds.size()) {
        ids += fmt::format(" and {} more", clockingIds.size() - shown);
    }
    return fmt::format("{} {} could not be computed ({} {}): a date or time is not valid or "
                       "lies before the release. {} velocity is set to 0.",
                       clockingIds.size(), one ? "clocking" : "clockings", one ? "ID" : "IDs", ids,
                       one ? "Its" : "Their");
}

std::string noDistanceWarning(const std::vector<NoDistance>& clockings, std::size_t listed) {
    if (clockings.empty()) {
        return {};
    }
    const bool one = clockings.size() == 1;
    std::string names;
    const std::size_t shown = std::min(listed, clockings.size());
    for (std::size_t i = 0; i < shown; ++i) {
        names +=
            fmt::format("{}{}, ring {}", i ? "; " : "", clockings[i].fancier, clockings[i].ring);
    }
    if (shown < clockings.size()) {
        names += fmt::format(" and {} more", clockings.size() - shown);
    }
    return fmt::format("{} {} no distance: {} {} no distance from the race's racepoint ({}). "
                       "{} distance and velocity are 0 until the distance is entered and the "
                       "race recalculated.",
                       clockings.size(), one ? "clocking has" : "clockings have",
                       one ? "its fancier" : "their fanciers", one ? "has" : "have", names,
                       one ? "Its" : "Their");
}

std::string clockingWarning(const ClockingWarnings& warnings, std::size_t listed) {
    const std::string notComputed = notComputedWarning(warnings.notComputed, listed);
    const std::string noDistance = noDistanceWarning(warnings.noDistance, listed);
    if (notComputed.empty() || noDistance.empty()) {
        return notComputed + noDistance;
    }
    return notComputed + "\n" + noDistance;
}

} // namespace zephra::calc
