#pragma once

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zephra::processing {

// The participant counts of a race made from its entered pigeons. A count that finds
// no pigeon is not written: the race keeps its earlier value (empty here).
struct PigeonCount {
    std::optional<int> old;      // category "1"
    std::optional<int> yearling; // rings whose last non-blank character is "F"
    std::optional<int> young;    // category "3"
    std::optional<int> females;  // every entered pigeon
};

// Counts the entered pigeons of the race, limited to those whose club and province
// begin with the given texts (taken literally; empty for no limit), and stores the
// counts in the race's `old`, `yearling`, `young` and `females`.
PigeonCount countPigeons(Database& db, int64_t raceId, const std::string& clubPrefix = {},
                         const std::string& provincePrefix = {});

} // namespace zephra::processing
