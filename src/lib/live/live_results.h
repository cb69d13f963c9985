#pragma once

// What the live results show: the season's races and one race's result list, read
// through the result list of the clocking screen so that order, places, labels and
// uncomputed clockings are exactly those of the list the operator sees.

#include "lib/clocking/result_list.h"
#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::live {

// One race of the season.
struct LiveRace {
    int64_t id = 0;
    std::string name;        // Races.flight
    std::string date;        // release date, DDMMYY as stored
    std::string releaseTime; // HHMM as stored; empty until the release is known
    std::string racepoint;   // the release site's name
    long long entered = 0;   // birds entered in the all-birds list
    long long clocked = 0;   // clockings of the race
    bool processed = false;

    bool operator==(const LiveRace&) const = default;
};

// The lists a visitor can choose. Young birds and the females (rings ending in "F") are
// narrowed as the clocking screen narrows them; old birds and yearlings by the category
// stored with each clocking.
enum class LiveCategory { All, Old, Yearlings, Young, Females };

struct LiveCategoryName {
    LiveCategory category;
    std::string_view key;     // in URLs: all, old, yearlings, young, females
    std::string_view caption; // on the page, through translate("Live", caption)
};
const std::vector<LiveCategoryName>& liveCategories();
// The category a URL names; nothing for an unknown key.
std::optional<LiveCategory> liveCategoryFromKey(std::string_view key);
std::string_view liveCategoryKey(LiveCategory category);

// The races, newest release first (the order of every race chooser).
std::vector<LiveRace> loadLiveRaces(Database& db);
// One race; nothing when there is no race with that id.
std::optional<LiveRace> loadLiveRace(Database& db, int64_t raceId);

// The result rows of a race for one list, fastest first.
std::vector<clocking::ResultListRow> loadLiveRows(Database& db, int64_t raceId,
                                                  LiveCategory category);

// The flying time of a row as H:MM:SS; empty when none is stored.
std::string flyingTime(const clocking::ResultListRow& row);
// The velocity in metres per minute with the list's three decimals and a plain decimal
// point; empty when none is stored.
std::string plainVelocity(const clocking::ResultListRow& row);
// The release date as DD/MM/YY and as an ISO date (YYYY-MM-DD; empty when not a date).
std::string shownDate(std::string_view ddmmyy);
std::string isoDate(std::string_view ddmmyy);

} // namespace zephra::live
