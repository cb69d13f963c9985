#pragma once

#include "lib/clocking/result_list.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra::readout {

// One race of the read-out screen's race chooser.
struct ReadoutRace {
    int64_t id = 0;
    std::string label;       // flight, then the race date in brackets: "Orleans(120624)"
    std::string releaseDate; // DDMMYY, trimmed
    std::string releaseTime; // HHMM, trimmed
    std::optional<long long> young, yearling, old, females;
};

// Every race, by race date text descending (day digits first, as the field is stored).
std::vector<ReadoutRace> readoutRaces(Database& db);

// The participants shown for a category option: 0 young, 1 yearling, 2 old, any other
// females; empty when the count is not set.
std::string participantsText(const ReadoutRace& race, int categoryOption);

// The clockings of one fancier in one race, fastest first, in the rows of the clocking
// screen's result list. Here the category reads "YO", "YE", "OL", "AB", otherwise "FE";
// the hours are every character of the flying time but the last four, the minutes the
// two before the last two, the seconds the last two.
std::vector<clocking::ResultListRow> clockResults(Database& db, int64_t raceId, int64_t fancierId);

} // namespace zephra::readout
