/*
 * Loads the season's races and a race's result rows from the database for the live pages, and
 * formats the values those pages show. raceSelect is shared by the loaders of one race and of all
 * races, and raceFromRow reads its columns by position. liveCategories is the one table that maps
 * a category to its URL key and caption, and both lookups walk it. The row helpers turn stored
 * hours, velocity and ddmmyy dates into the texts that the pages and the JSON write.
 */
#include "lib/live/live_results.h"

#include "lib/core/datetime.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

#include <fmt/format.h>

namespace zephra::live {

namespace {

// The column order is fixed: raceFromRow reads each value by its position here. The clocked count
// comes from a subquery, so it is never null.
constexpr std::string_view raceSelect =
    "SELECT Races.ID, Races.flight, Races.racedate, Racepoints.Racepoint, Races.females, "
    "(SELECT count(*) FROM Clocks WHERE Clocks.vlucht = Races.ID), Races.proces, Races.racetime "
    "FROM Races LEFT JOIN Racepoints ON Racepoints.ID = Races.Racepoint";

LiveRace raceFromRow(SQLite::Statement& st) {
    LiveRace race;
    race.id = st.getColumn(0).getInt64();
    race.name = trim(optText(st.getColumn(1)).value_or(""));
    race.date = trim(optText(st.getColumn(2)).value_or(""));
    race.racepoint = trim(optText(st.getColumn(3)).value_or(""));
    // Column 4 (Races.females) is taken as the entered count, and null counts as 0. A text column
    // that is null becomes an empty, trimmed text.
    race.entered = st.getColumn(4).isNull() ? 0 : st.getColumn(4).getInt64();
    race.clocked = st.getColumn(5).getInt64();
    // Only a stored value other than 0 marks the race processed; null or 0 means not processed.
    race.processed = !st.getColumn(6).isNull() && st.getColumn(6).getInt64() != 0;
    race.releaseTime = trim(optText(st.getColumn(7)).value_or(""));
    return race;
}

} // namespace

const std::vector<LiveCategoryName>& liveCategories() {
    // Built once, on first use. The keys are compared exactly, with their case, by
    // liveCategoryFromKey, and the captions are translated where they are shown.
    static const std::vector<LiveCategoryName> names = {
        {LiveCategory::All, "all", ZEPHRA_TRANSLATE_NOOP("Live", "All birds")},
        {LiveCategory::Old, "old", ZEPHRA_TRANSLATE_NOOP("Live", "Old")},
        {LiveCategory::Yearlings, "yearlings", ZEPHRA_TRANSLATE_NOOP("Live", "Yearlings")},
        {LiveCategory::Young, "young", ZEPHRA_TRANSLATE_NOOP("Live", "Young")},
        {LiveCategory::Females, "females", ZEPHRA_TRANSLATE_NOOP("Live", "Females")},
    };
    return names;
}

std::optional<LiveCategory> liveCategoryFromKey(std::string_view key) {
    for (const auto& name : liveCategories()) {
        if (name.key == key) {
            return name.category;
        }
    }
    return std::nullopt;
}

std::string_view liveCategoryKey(LiveCategory category) {
    for (const auto& name : liveCategories()) {
        if (name.category == category) {
            return name.key;
        }
    }
    // A category that is not in the table falls back to the key "all".
    return "all";
}

std::vector<LiveRace> loadLiveRaces(Database& db) {
    // Sort descending, with the ID as the tie-breaker, so that races with the same Sort value
    // still come in a fixed order.
    auto st = db.prepare(std::string(raceSelect) + " ORDER BY Races.Sort DESC, Races.ID DESC");
    std::vector<LiveRace> races;
    while (st.executeStep()) {
        races.push_back(raceFromRow(st));
    }
    return races;
}

std::optional<LiveRace> loadLiveRace(Database& db, int64_t raceId) {
    auto st = db.prepare(std::string(raceSelect) + " WHERE Races.ID = ?");
    bindAll(st, raceId);
    // A race ID with no row gives nullopt rather than an empty race.
    if (!st.executeStep()) {
        return std::nullopt;
    }
    return raceFromRow(st);
}

std::vector<clocking::ResultListRow> loadLiveRows(Database& db, int64_t raceId,
                                                  LiveCategory category) {
    clocking::ResultListQuery query;
    query.raceId = raceId;
    query.wholeRace = true;
    // All, Young and Females go through resultList over the whole race, with the category code set
    // here. Old and Yearlings are read from clocking::storedCategoryList with their own keys
    // instead.
    switch (category) {
    case LiveCategory::All:
        query.category = 5;
        break;
    case LiveCategory::Young:
        query.category = 3;
        break;
    case LiveCategory::Females:
        query.category = 2;
        break;
    case LiveCategory::Old:
        return clocking::storedCategoryList(db, raceId, "1");
    case LiveCategory::Yearlings:
        return clocking::storedCategoryList(db, raceId, "2");
    }
    return clocking::resultList(db, query);
}

std::string flyingTime(const clocking::ResultListRow& row) {
    // An empty hours text means the row has no time, and it gives an empty text, which the JSON
    // writes as null.
    if (row.hours.empty()) {
        return {};
    }
    const auto hours = trim(row.hours);
    // Leading zeros are dropped, but one zero is kept for hours of zero. Example: "005", 13, 07
    // gives "5:13:07", and "000" gives "0:...".
    const size_t firstDigit = hours.find_first_not_of('0');
    const std::string shownHours =
        firstDigit == std::string::npos ? std::string("0") : std::string(hours.substr(firstDigit));
    return fmt::format("{}:{}:{}", shownHours, row.minutes, row.seconds);
}

std::string plainVelocity(const clocking::ResultListRow& row) {
    if (!row.velocity) {
        return {};
    }
    // No velocity gives an empty text, which the JSON writes as null. Otherwise the velocity is
    // formatted with plain numbers, so it can go into the JSON unquoted.
    return showVelocity(*row.velocity, plainNumbers());
}

std::string shownDate(std::string_view ddmmyy) {
    // Only a six-character text is taken as ddmmyy. Any other length is shown as it is stored.
    return ddmmyy.size() == 6 ? showDate(ddmmyy) : std::string(ddmmyy);
}

std::string isoDate(std::string_view ddmmyy) {
    const auto date = parseDdmmyy(ddmmyy);
    if (!date) {
        return {};
    }
    // Padded to four digits for the year and two digits each for the month and the day, so month 5
    // and day 7 become 05 and 07.
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date->year()),
                       static_cast<unsigned>(date->month()), static_cast<unsigned>(date->day()));
}

} // namespace zephra::live
