#pragma once

// The HTML pages of the live results, UTF-8, from templates built into the program.
// Every text from the database is escaped for the place it is written to.

#include "lib/live/live_results.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zephra::live {

// Where a page's links lead: the live server's addresses (/race/7, /static/live.css), or a
// static site's files relative to the page (race/7/index.html, ../../static/live.css), so
// that the site works in any folder of its host.
struct PageLinks {
    std::string root = "/"; // the site's root as seen from the page: "/", "" or "../../"
    bool files = false;     // links name files (race/7/index.html), not addresses (/race/7)

    std::string racePage(int64_t raceId) const;
    std::string races() const;
};

// The season's races, newest first, each linking to its page. Reloads every 30 s.
std::string racesPage(const std::vector<LiveRace>& races, const PageLinks& links = {});

// The rows a race's page holds without a search; its script shows the others as the reader
// scrolls, from the race's data the page carries.
constexpr size_t racePageWindow = 200;
// A race of up to this many rows comes whole with its page, so that its list is complete
// without a second request. A larger one (a national) would make the page itself slow to
// load and parse on a phone: its page carries its first rows alone, which the changes keep
// up to date, and the script asks for the whole race only when the reader needs it.
constexpr size_t racePageDataRows = 1000;

struct RacePageContent {
    const LiveRace* race = nullptr;
    const std::vector<clocking::ResultListRow>* rows = nullptr;
    LiveCategory category = LiveCategory::All;
    uint64_t version = 0;
    bool tv = false;    // large type, paging through the top places and the latest arrivals
    std::string search; // narrows the rows (see RowSearch)
};

// One race's result, fastest first: its first rows (all those a search finds) and the
// whole race as data for the script (or, on a static site, where to read it), which keeps
// it up to date. Without the script the page reloads every 30 s.
std::string racePage(const RacePageContent& content);

// The race's page on a static site: its links lead to files, and instead of the race as
// data it names `dataFile` (the race's order.json, relative to the page), which its script
// reads and polls. It has no category links: the site holds the list for all birds alone.
std::string staticRacePage(const RacePageContent& content, const PageLinks& links,
                           std::string_view dataFile);

// The page of an address that leads nowhere.
std::string notFoundPage();

} // namespace zephra::live
