#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"
#include "lib/masterdata/coordinates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::masterdata {

// A release site.
struct Racepoint {
    int64_t id;
    std::string name; // field Racepoint
};

// Every racepoint in name order (then by id).
std::vector<Racepoint> loadRacepoints(Database& db);

// The index of the racepoint with this id in a list, or 0 when it is not there.
std::size_t indexOfRacepoint(const std::vector<Racepoint>& racepoints, int64_t id);

// The name of the racepoint with this id, trimmed; nothing when there is none.
std::optional<std::string> racepointName(Database& db, int64_t id);

// The id of the racepoint with this name (trimmed, without regard to case); nothing
// when there is none.
std::optional<int64_t> racepointByName(Database& db, std::string_view name);

// Stores a racepoint's name, trimmed: a new racepoint when editId is below 1 or names
// no racepoint, else the one with that id keeps its id under the new name. Refuses a
// blank name. Returns the racepoint's id.
int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name);
// The same, with the site's position stored in the same write.
int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name,
                      const Location& location);

// Where the racepoint lies; nothing is known of a racepoint that does not exist.
Location racepointLocation(Database& db, int64_t id);

// Sets the position of an existing racepoint. Throws UserError when there is none.
void locateRacepoint(Database& db, int64_t id, const Location& location);

// The races released from a racepoint, as the race chooser names them
// ("Orleans  (010624)"), latest first.
std::vector<std::string> racesFromRacepoint(Database& db, int64_t id);

// How many loft distances are stored for a racepoint.
int64_t racepointDistanceCount(Database& db, int64_t id);

// The question asked before a racepoint is removed: "Remove the racepoint [name] from
// the database ?" and, on a line of its own, how many loft distances go with it.
std::string deleteRacepointQuestion(std::string_view name, int64_t distances);

// Throws UserError (title "Racepoints") naming the races when any race is released
// from the racepoint: their clockings would lose their distances.
void checkRacepointUnused(Database& db, int64_t id);

// Removes a racepoint that no race uses together with its loft distances, both or
// neither, after a snapshot (nothing is removed without it). Throws UserError as
// checkRacepointUnused; "The racepoint [name] cannot be removed !" (title "Racepoints")
// when the database refuses, or when there is no such racepoint.
void deleteRacepoint(Database& db, int64_t id);

inline constexpr const char* noRacepointNameMessage =
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "No racepoint name entered !");
inline constexpr const char* racepointsTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Racepoints");
std::string racepointCannotBeRemoved(std::string_view name);

} // namespace zephra::masterdata
