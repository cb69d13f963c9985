#include "lib/masterdata/categories.h"

#include "lib/core/text.h"

#include <array>

namespace zephra::masterdata {

namespace {

constexpr std::array<RaceCategory, 5> categories = {{
    {1, "old", &RaceRow::old, "OL", "OL", " (Old Birds)", " (Old Birds)", "Old Birds"},
    // On the clocking screen the second option picks the birds whose ring ends in "F",
    // and its printout is titled so.
    {2, "yearling", &RaceRow::yearling, "YE", "YE", " (Yearlings)", " (Females)", "Yearling birds"},
    {3, "young", &RaceRow::young, "YO", "YO", " (Young Birds)", " (Young Birds)", "Youngsters"},
    {4, "females", &RaceRow::females, "", "FE", "", " (Females)", "Female Birds"},
    {5, "females", &RaceRow::females, "AL", "AB", " (All Birds)", " (All Birds)", ""},
}};

} // namespace

std::span<const RaceCategory> raceCategories() {
    return categories;
}

const RaceCategory* findCategory(int code) {
    for (const auto& category : categories) {
        if (category.code == code) {
            return &category;
        }
    }
    return nullptr;
}

const RaceCategory* findCategory(const std::optional<std::string>& storedCode) {
    if (!storedCode) {
        return nullptr;
    }
    const auto code = trim(*storedCode);
    if (code.size() != 1 || code[0] < '1' || code[0] > '9') {
        return nullptr;
    }
    return findCategory(code[0] - '0');
}

} // namespace zephra::masterdata
