#pragma once

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zephra::masterdata {

// One row of Races as stored, field for field; a NULL field stays empty. Every part of
// the program that needs a race reads it through readRace and takes what it needs.
struct RaceRow {
    int64_t ID = 0;
    std::optional<int64_t> Racepoint;
    std::optional<std::string> flight;        // the racepoint's name
    std::optional<std::string> Basketingdate; // DDMMYY
    std::optional<std::string> racedate;      // DDMMYY
    std::optional<std::string> racetime;      // HHMM
    std::optional<std::string> neutral;       // overnight neutralisation start, HHMMSS
    std::optional<std::string> neutre;        // overnight neutralisation end, HHMMSS
    std::optional<std::string> Sort;          // the race date as YYMMDD
    // Entered pigeons per category: old, yearling, young; females counts the female
    // list and all birds.
    std::optional<int64_t> old;
    std::optional<int64_t> yearling;
    std::optional<int64_t> young;
    std::optional<int64_t> females;
    std::optional<int64_t> proces; // 1 once the race's results are processed

    // The racepoint's id, 0 when none is stored.
    int64_t racepointId() const { return Racepoint.value_or(0); }
    // The race as race choosers and file headers name it: "flight  (racedate)".
    std::string label() const { return flight.value_or("") + "  (" + racedate.value_or("") + ")"; }
};

// The race with this id, or nothing when there is none.
std::optional<RaceRow> readRace(Database& db, int64_t raceId);

// Whether a race with this id exists.
bool raceExists(Database& db, int64_t raceId);

// Removes a race with its entered pigeons, clockings, archived clockings and results, in
// the caller's transaction.
void removeRaceAndItsRows(Database& db, int64_t raceId);

} // namespace zephra::masterdata
