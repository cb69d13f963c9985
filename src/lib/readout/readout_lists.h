#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra {
class Database;
}

namespace zephra::readout {

// One race of the read-out screen's race chooser.
struct ReadoutRace {
    int64_t id = 0;
    std::string label;    // flight, then the race date in brackets: "Orleans(120624)"
    std::string racedate; // DDMMYY, trimmed
    std::string racetime; // HHMM, trimmed
    std::optional<long long> young, yearling, old, females;
};

// Every race, by race date text descending (day digits first, as the field is stored).
std::vector<ReadoutRace> readoutRaces(Database& db);

// The participants shown for a category option: 0 young, 1 yearling, 2 old, any other
// females; empty when the count is not set.
std::string participantsText(const ReadoutRace& race, int categoryOption);

// One row of the clock owner's result list.
struct ClockResultRow {
    int64_t id = 0;
    std::string category; // "YO", "YE", "OL", "AB", otherwise "FE"
    std::string competitor;
    std::string licence;
    std::string club;
    std::string bird;
    std::string distance; // "###,##0"
    std::string hours;    // every character of the flying time but the last four
    std::string minutes;  // the two before the last two
    std::string seconds;  // the last two
    std::string velocity; // metres per minute, "0.000"; empty when 0
};

// The clockings of one fancier in one race, fastest first.
std::vector<ClockResultRow> clockResults(Database& db, int64_t raceId, int64_t fancierId);

} // namespace zephra::readout
