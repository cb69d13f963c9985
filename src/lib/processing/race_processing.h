#pragma once

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zephra::processing {

// Receives 0..100 while a long action walks its rows.
using Progress = std::function<void(int percent)>;

// The five result lists of a race, always worked in this order.
enum class ResultList { Old = 1, Yearling = 2, Young = 3, Females = 4, AllBirds = 5 };

// The prize percentage of the settings row: the number its `validatie` starts with
// (first two characters). Throws UserError when there is no settings row, or when the
// percentage is 0 or not a number, so no points are ever computed from it.
float prizePercentage(Database& db);
float prizePercentage(std::string_view validatie); // 0 when it is not a number

// Ranks the race's clockings in the five result lists and writes into every clocking
// its points (`points`), its female points (`pointsduivin`, females only), its
// coefficient (`coef`) and its position (`plaats`). Each list overwrites what an
// earlier one wrote, so the all-birds list decides `points`, `coef` and `plaats`.
// Tied velocities share the points and coefficient of the first of them while the
// position counts on. All or nothing. Returns false, writing nothing, when there is no
// such race; throws UserError for an unusable prize percentage.
bool calculatePoints(Database& db, int64_t raceId, const Progress& progress = {});

// Registers every scoring clocking of the race in the season's pigeon register
// (`PigeonTable`, once per ring and fancier) and appends one `Results` row per scoring
// clocking and result list, places by competition ranking (1, 1, 3). Marks the race
// processed. All or nothing. Returns the number of `Results` rows written. Throws
// UserError "Race already processed" (nothing written) and when there is no such race.
int processResult(Database& db, int64_t raceId, const Progress& progress = {});

// Moves the race's clockings to `Archive` and its entered pigeons to `Pigeonsar` in
// one transaction: nothing is deleted that was not copied. A snapshot of the database is
// taken first; without it the race is not archived.
struct ArchiveCount {
    int clockings = 0;
    int pigeons = 0;
};
ArchiveCount archiveRace(Database& db, int64_t raceId);

// Throws UserError naming the race when it does not exist.
void requireRace(Database& db, int64_t raceId);

} // namespace zephra::processing
