/*
 * Turns a distance and a flying time into the stored velocity, compares velocities the way every
 * ranked list ties them, and builds the operator's warnings for a run over a race's clockings.
 * clockingWarning joins the two warning builders. Each builder names at most `listed` entries,
 * then counts the rest through the translated " and %1 more" text. The count it reports is always
 * the full size of the list.
 */
#include "lib/calc/velocity.h"

#include "lib/core/translation.h"

#include <algorithm>

namespace zephra::calc {

float velocityOf(long long distanceMetres, long long flyingSeconds) {
    // A zero or negative flying time returns 0 here, so there is no division by zero and a
    // velocity is never negative.
    if (flyingSeconds <= 0) {
        return 0.0f;
    }
    // The division runs in double and is rounded to float only once. For example, 100000 m in 3600
    // s gives 100000 / 3600 * 60000 = 1666666.67, which is 1666.667 m/min held in thousandths.
    return static_cast<float>(static_cast<double>(distanceMetres) /
                              static_cast<double>(flyingSeconds) * 60000.0);
}

bool sameVelocity(double a, double b) {
    // Both sides are narrowed to float before the comparison. Two doubles that differ only beyond
    // single precision therefore rank as equal.
    return static_cast<float>(a) == static_cast<float>(b);
}

std::string notComputedWarning(const std::vector<int64_t>& clockingIds, std::size_t listed) {
    if (clockingIds.empty()) {
        return {};
    }
    const bool one = clockingIds.size() == 1;
    std::string ids;
    // With listed 2 and IDs {4, 7, 9}, shown is 2 and the IDs read "4, 7 and 1 more", while the
    // count in the message stays 3.
    const std::size_t shown = std::min(listed, clockingIds.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ids += (i ? ", " : "") + std::to_string(clockingIds[i]);
    }
    if (shown < clockingIds.size()) {
        ids += translate("Processing", " and %1 more").arg(clockingIds.size() - shown).str();
    }
    // The choice between singular and plural wording follows the full count, not how many IDs are
    // named.
    if (one) {
        return translate("Processing", "%1 clocking could not be computed (ID %2): a date or time "
                                       "is not valid or lies before the release. Its velocity is "
                                       "set to 0.")
            .arg(clockingIds.size(), ids);
    }
    return translate("Processing", "%1 clockings could not be computed (IDs %2): a date or time "
                                   "is not valid or lies before the release. Their velocity is set "
                                   "to 0.")
        .arg(clockingIds.size(), ids);
}

std::string noDistanceWarning(const std::vector<NoDistance>& clockings, std::size_t listed) {
    if (clockings.empty()) {
        return {};
    }
    const bool one = clockings.size() == 1;
    std::string names;
    const std::size_t shown = std::min(listed, clockings.size());
    for (std::size_t i = 0; i < shown; ++i) {
        // Entries are separated by "; " because each one already holds a comma between the fancier
        // and the ring.
        names += (i ? "; " : "") + translate("Processing", "%1, ring %2")
                                       .arg(clockings[i].fancier, clockings[i].ring)
                                       .str();
    }
    if (shown < clockings.size()) {
        names += translate("Processing", " and %1 more").arg(clockings.size() - shown).str();
    }
    if (one) {
        return translate("Processing", "%1 clocking has no distance: its fancier has no distance "
                                       "from the race's racepoint (%2). Its distance and velocity "
                                       "are 0 until the distance is entered and the race "
                                       "recalculated.")
            .arg(clockings.size(), names);
    }
    return translate("Processing",
                     "%1 clockings have no distance: their fanciers have no distance "
                     "from the race's racepoint (%2). Their distance and velocity are "
                     "0 until the distance is entered and the race recalculated.")
        .arg(clockings.size(), names);
}

std::string clockingWarning(const ClockingWarnings& warnings, std::size_t listed) {
    const std::string notComputed = notComputedWarning(warnings.notComputed, listed);
    const std::string noDistance = noDistanceWarning(warnings.noDistance, listed);
    // When either part is empty, the plain concatenation is the other part (or nothing), so a
    // newline only appears between two real paragraphs.
    if (notComputed.empty() || noDistance.empty()) {
        return notComputed + noDistance;
    }
    return notComputed + "\n" + noDistance;
}

} // namespace zephra::calc
