#pragma once

#include "lib/masterdata/race_row.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zephra::masterdata {

// One category of pigeons a race is entered, computed and reported in, under the code
// stored in `kategorie` (Pigeons, Clocks) and `kat` (Results). Every text the program
// shows for a category comes from here.
struct RaceCategory {
    int code;
    // The Races field that counts the race's entered pigeons of the category, and the
    // same field of a race read; the female list and all birds share `females`.
    const char* entriesField;
    std::optional<int64_t> RaceRow::*entries;
    const char* resultListLabel; // the "Cat" column of the clocking screen's list
    const char* readoutLabel;    // the category column of a clock's read-out list
    // The texts below are named for translation; translate("Masterdata", text) shows them.
    const char* pageSuffix;    // the title of the published result page
    const char* printSuffix;   // the title of the printed race result
    const char* standingTitle; // the season standings
};

// The categories, by code: 1 old, 2 yearling, 3 young, 4 female, 5 all birds.
std::span<const RaceCategory> raceCategories();

// The category of a code, or nothing for a code that is none (such as 8, "no
// category"). A stored code is taken trimmed.
const RaceCategory* findCategory(int code);
const RaceCategory* findCategory(const std::optional<std::string>& storedCode);

} // namespace zephra::masterdata
