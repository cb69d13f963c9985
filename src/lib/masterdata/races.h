#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"
#include "lib/masterdata/race_entry_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra::masterdata {

// One race as the race screens list, load and save it. Dates are DDMMYY, the release
// time HHMM, the overnight neutralisation HHMMSS ("000000" for none).
struct Race {
    int64_t id = 0; // 0: a new race
    int64_t racepointId = 0;
    std::string flight; // the racepoint's name
    std::string basketingDate;
    std::string raceDate;
    std::string raceTime;
    std::string neutralisationStart; // overnight, `neutral`
    std::string neutralisationEnd;   // overnight, `neutre`
    std::string sort;                // the race date as YYMMDD
};

// Every race, the latest release first (by Sort, descending; then the newest id).
std::vector<Race> loadRaces(Database& db);

// One race for the edit dialog, the overnight fields "000000" when null or blank;
// nothing when there is no race with that id.
std::optional<Race> loadRace(Database& db, int64_t id);

// Checks the five date and time fields in the order of the dialog (each trimmed; digits
// only) and throws RaceEntryError for the first that fails.
void checkRaceEntry(const Race& race);

// Saves a race after checkRaceEntry: adds it when its id is below 1 or names no race
// (a race deleted meanwhile), else updates it. The fields are stored trimmed, flight is
// the racepoint's name and Sort the race date as YYMMDD. Throws UserError when the
// racepoint does not exist. Returns the race's id.
int64_t saveRace(Database& db, const Race& race);

// Removes a race with its entered pigeons, clockings, archived clockings and results,
// all or nothing, after a snapshot of the database (refused when none can be written).
void deleteRace(Database& db, int64_t id);

inline constexpr const char* deleteRaceTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Delete race");
inline constexpr const char* deleteRaceQuestion = ZEPHRA_TRANSLATE_NOOP(
    "Masterdata", "Do you want to delete the selected race from the database ?\n\n"
                  "(All pigeons entered will be removed as well !)");

// The race as a snapshot's name gives it: its name and its date, "Orleans 01-06-24";
// the id when the race has neither, and "race <id>" when there is no such race.
std::string raceSnapshotSubject(Database& db, int64_t raceId);

// The race as the operator reads it in Edit → Undo: "Orleans (01/06/24)", its name alone
// when it has no date, the id when it has neither.
std::string raceShownSubject(Database& db, int64_t raceId);

} // namespace zephra::masterdata
