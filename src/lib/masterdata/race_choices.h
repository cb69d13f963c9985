#pragma once

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zephra::masterdata {

// One entry of the race chooser: the race's id and the text "flight  (racedate)".
struct RaceChoice {
    int64_t id;
    std::string label;
};

// Every race, the latest release first (by `Sort`, descending).
std::vector<RaceChoice> raceChoices(Database& db);

} // namespace zephra::masterdata
