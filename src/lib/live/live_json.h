#pragma once

// The JSON documents of the live results: for other programs (the races and one race's
// result) and for the page itself (the events that keep it up to date).

#include "lib/live/live_results.h"
#include "lib/live/result_change.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zephra::live {

// {"id", "name", "date", "racepoint", "entered", "clocked", "processed"}; the date is
// YYYY-MM-DD, or the stored text when it is not a date.
std::string raceJson(const LiveRace& race);
// An array of raceJson.
std::string racesJson(const std::vector<LiveRace>& races);

// {"race": {...}, "results": [{"place", "category", "fancier", "licence", "club", "ring",
// "distance_m", "flying_time", "velocity"}, ...]}. A value that is not stored is null.
std::string resultsJson(const LiveRace& race, const std::vector<clocking::ResultListRow>& rows);

// The data of one "results" event: {"version", "race", "order": [clocking ids in list
// order], "rows": [the rows named, each with its "id" and its "distance_text" and
// "velocity_text" as the page shows them]}. The page takes a row's place
// from its position in "order"; rows it holds already and that did not change are left
// out of "rows".
std::string eventJson(uint64_t version, const LiveRace& race,
                      const std::vector<clocking::ResultListRow>& all,
                      const std::vector<const clocking::ResultListRow*>& rows);

// Rows as in eventJson but without their "place", which follows from where the order puts
// them: a row's text changes only when its own clocking does.
std::string rowsJson(const std::vector<const clocking::ResultListRow*>& rows);

// The data of a "results" event that follows version `previous`: {"version", "previous",
// "race", "count": rows in the list, "removed": [clocking ids], "rows": [the rows sent,
// each as in eventJson with its "index" in the new list], "places": [[first, last,
// shift], ...]}.
std::string changeEventJson(uint64_t version, uint64_t previous, const LiveRace& race,
                            const std::vector<clocking::ResultListRow>& after,
                            const ResultChange& change);

// {"error": text}
std::string errorJson(std::string_view message);

} // namespace zephra::live
