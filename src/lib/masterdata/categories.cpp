/*
 * Holds the fixed table of the five race categories, with their entry field pointers and their
 * texts marked for translation. It finds a category by its numeric code or by the code as stored
 * in a text column.
 */
#include "lib/masterdata/categories.h"

#include "lib/core/text.h"
#include "lib/core/translation.h"

#include <array>

namespace zephra::masterdata {

namespace {

// Codes 4 and 5 both point at the females entry field, so a race's entries for the female list and
// for all birds are read from one column.
constexpr std::array<RaceCategory, 5> categories = {{
    {1, "old", &RaceRow::old, "OL", "OL", ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Old Birds)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Old Birds)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Old Birds")},
    // On the clocking screen the second option picks the birds whose ring ends in "F",
    // and its printout is titled so.
    {2, "yearling", &RaceRow::yearling, "YE", "YE",
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Yearlings)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Females)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Yearling birds")},
    {3, "young", &RaceRow::young, "YO", "YO", ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Young Birds)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Young Birds)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Youngsters")},
    {4, "females", &RaceRow::females, "", "FE", "",
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (Females)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Female Birds")},
    {5, "females", &RaceRow::females, "AL", "AB",
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (All Birds)"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", " (All Birds)"), ""},
}};

} // namespace

std::span<const RaceCategory> raceCategories() {
    return categories;
}

const RaceCategory* findCategory(int code) {
    // A linear scan over the five entries; the first entry with the code is returned, and a code
    // not in the table gives null.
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
    // Only a single digit passes: " 3 " gives young birds, while "10" or "0" give null; "8" passes
    // this check but finds no entry.
    if (code.size() != 1 || code[0] < '1' || code[0] > '9') {
        return nullptr;
    }
    return findCategory(code[0] - '0');
}

} // namespace zephra::masterdata
