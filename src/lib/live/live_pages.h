#pragma once

// The HTML pages of the live results, UTF-8, from templates built into the program.
// Every text from the database is escaped for the place it is written to.

#include "lib/live/live_results.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zephra::live {

// The season's races, newest first, each linking to its page. Reloads every 30 s.
std::string racesPage(const std::vector<LiveRace>& races);

// The rows a race's page holds without a search; its script shows the others as the reader
// scrolls, from the race's data the page carries.
constexpr size_t racePageWindow = 200;

struct RacePageContent {
    const LiveRace* race = nullptr;
    const std::vector<clocking::ResultListRow>* rows = nullptr;
    LiveCategory category = LiveCategory::All;
    uint64_t version = 0;
    bool tv = false;    // large type, paging through the top places and the latest arrivals
    std::string search; // narrows the rows (see RowSearch)
};

// One race's result, fastest first: its first rows (all those a search finds) and the
// whole race as data for the script, which keeps it up to date. Without the script the
// page reloads every 30 s.
std::string racePage(const RacePageContent& content);

// The page of an address that leads nowhere.
std::string notFoundPage();

} // namespace zephra::live
