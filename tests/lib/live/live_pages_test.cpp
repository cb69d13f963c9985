/*
 * Renders the live results pages and assets and checks their text. raceOf, twoRows and manyRows
 * build a fixed race and result rows, which go through racesPage, racePage and notFoundPage. The
 * checks: each page is a whole document with every placeholder filled, and the assets are complete
 * files. The JSON race data, cut out by raceDataOf, switches from every row to the first rows
 * beyond a size and escapes every '<'. The TV variant has no pins. countOf counts markers in the
 * output.
 */
#include "lib/live/live_assets.h"
#include "lib/live/live_pages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephra::live;

namespace {

// The name holds '<', '>' and accented letters, so escaping and UTF-8 reach every page; only
// processed varies between calls.
LiveRace raceOf(bool processed) {
    LiveRace race;
    race.id = 7;
    race.name = "Orléans <Vitesse>";
    race.date = "120526";
    race.racepoint = "Orléans";
    race.entered = 40;
    race.clocked = 2;
    race.processed = processed;
    return race;
}

// The two rows differ only in id, position, competitor and bird. The second competitor holds
// quotes and an ampersand that the HTML must carry.
std::vector<zephra::clocking::ResultListRow> twoRows() {
    zephra::clocking::ResultListRow first;
    first.clockingId = 11;
    first.position = 1;
    first.category = "O";
    first.competitor = "Zoë Martens";
    first.club = "C01";
    first.bird = "BE-1001";
    first.distanceText = "312.000";
    first.hours = "4";
    first.minutes = "15";
    first.seconds = "00";
    first.velocityText = "1223.529";
    auto second = first;
    second.clockingId = 12;
    second.position = 2;
    second.competitor = "Jan \"Bull\" & Co";
    second.bird = "BE-1002F";
    return {first, second};
}

} // namespace

// Each page is a whole document built from the embedded templates: every placeholder
// filled, nothing cut off, no stray byte from the embedding.
TEST(LivePagesTest, EveryPageIsWholeAndEveryPlaceholderFilled) {
    const auto rows = twoRows();
    const std::vector<zephra::clocking::ResultListRow> noRows;
    const auto race = raceOf(false);
    const auto processedRace = raceOf(true);
    // racePage takes the race and rows by pointer, then a category, a number written as "version"
    // in the data, a TV flag and a search text.
    const struct {
        const char* what;
        std::string html;
    } pages[] = {
        {"no races", racesPage({})},
        {"two races", racesPage({race, processedRace})},
        {"a race", racePage({&race, &rows, LiveCategory::All, 3, false, ""})},
        {"a race on a TV", racePage({&processedRace, &rows, LiveCategory::All, 3, true, ""})},
        {"a race searched", racePage({&race, &rows, LiveCategory::All, 3, false, "zoë"})},
        {"a race without clockings", racePage({&race, &noRows, LiveCategory::All, 0, false, ""})},
        {"not found", notFoundPage()},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.what);
        // rfind at position 0 is a prefix test.
        EXPECT_EQ(page.html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n", 0), 0u);
        EXPECT_TRUE(page.html.ends_with("</main>\n</body>\n</html>\n"));
        // Any leftover {{ or }} means a placeholder stayed unfilled.
        EXPECT_EQ(page.html.find("{{"), std::string::npos);
        EXPECT_EQ(page.html.find("}}"), std::string::npos);
        EXPECT_EQ(page.html.find('\0'), std::string::npos);
        EXPECT_NE(page.html.find(R"(<meta name="description" content=")"), std::string::npos);
    }
}

TEST(LivePagesTest, TheAssetsAreTheWholeWebFiles) {
    const struct {
        const char* what;
        std::string_view text;
        std::string_view start;
        std::string_view end;
    } assets[] = {
        {"style sheet", liveStyleSheet(), "/* The live pages", "}\n"},
        {"script", liveScript(), "'use strict';\n", "})();\n"},
        {"icon", liveIcon(), "<svg xmlns=", "</svg>"},
    };
    for (const auto& asset : assets) {
        SCOPED_TRACE(asset.what);
        EXPECT_TRUE(asset.text.starts_with(asset.start));
        EXPECT_TRUE(asset.text.ends_with(asset.end));
        EXPECT_EQ(asset.text.find('\0'), std::string_view::npos);
    }
}

namespace {

// The text between the race data element's tags.
std::string raceDataOf(const std::string& page) {
    // If there is no closing tag, end is npos and substr runs to the end; there is no element at
    // all gives "".
    const std::string open = R"(<script type="application/json" id="race-data">)";
    const auto start = page.find(open);
    if (start == std::string::npos) {
        return {};
    }
    const auto end = page.find("</script>", start);
    return page.substr(start + open.size(), end - start - open.size());
}

size_t countOf(const std::string& text, std::string_view what) {
    size_t count = 0;
    // Resuming at at + 1 counts overlapping matches too, e.g. "aa" occurs twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<zephra::clocking::ResultListRow> manyRows(int count) {
    // Copies the first row count times, giving each a clockingId of 100 + i and a position of 1 +
    // i.
    std::vector<zephra::clocking::ResultListRow> rows(static_cast<size_t>(count),
                                                      twoRows().front());
    for (int i = 0; i < count; ++i) {
        rows[static_cast<size_t>(i)].clockingId = 100 + i;
        rows[static_cast<size_t>(i)].position = 1 + i;
    }
    return rows;
}

} // namespace

// A long race's page holds its first rows as HTML and every row as data, up to a size
// beyond which the data holds the first rows alone; a search's page holds every row it finds.
TEST(LivePagesTest, ALongRaceHoldsItsFirstRowsAndTheWholeRaceAsData) {
    const auto race = raceOf(false);
    const struct {
        const char* what;
        int rows;
        const char* search;
        size_t written;
        bool note;
    } cases[] = {
        {"fewer rows than the window", 199, "", 199, false},
        {"exactly the window", 200, "", 200, false},
        {"one row beyond the window", 201, "", 200, true},
        {"a large club race", 3000, "", 200, true},
        {"the largest race that comes with its data", 1000, "", 200, true},
        {"a national, whose data holds its first rows", 1001, "", 200, true},
        {"a search finding them all", 3000, "martens", 3000, false},
        {"a search finding none", 3000, "nobody", 0, false},
    };
    // The HTML holds at most 200 rows. Up to racePageDataRows rows the data holds all of them,
    // e.g. 1000; at 1001 it holds racePageWindow rows and a count. "martens" matches every row,
    // whose competitor is always Zoë Martens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = manyRows(c.rows);
        const auto page = racePage({&race, &rows, LiveCategory::All, 9, false, c.search});
        EXPECT_EQ(countOf(page, "<tr data-id="), c.written);
        EXPECT_EQ(countOf(page, R"(class="pin")"), c.written);
        const auto note = fmt::format("The first 200 of {} clockings.", c.rows);
        EXPECT_EQ(page.find(note) != std::string::npos, c.note);
        // The "more" element is hidden exactly when the note is absent.
        EXPECT_EQ(page.find(R"(id="more" class="more hidden")") == std::string::npos, c.note);
        const auto data = raceDataOf(page);
        const bool whole = static_cast<size_t>(c.rows) <= racePageDataRows;
        EXPECT_TRUE(
            data.starts_with(whole ? std::string(R"({"version":9,"race":{)")
                                   : fmt::format(R"({{"count":{},"version":9,"race":{{)", c.rows)));
        EXPECT_TRUE(data.ends_with("]}"));
        EXPECT_EQ(countOf(data, R"("distance_text":)"),
                  whole ? static_cast<size_t>(c.rows) : racePageWindow);
    }
}

// No text in the race's data closes its element or opens another: every '<' is escaped.
TEST(LivePagesTest, TheRaceDataCannotEndItsElement) {
    const auto race = raceOf(false);
    auto rows = twoRows();
    rows[0].competitor = "</script><script>alert(1)</script>";
    rows[1].club = "<!--";
    const auto page = racePage({&race, &rows, LiveCategory::All, 3, false, ""});
    const auto data = raceDataOf(page);
    EXPECT_TRUE(data.ends_with("]}"));
    EXPECT_EQ(data.find('<'), std::string::npos);
    EXPECT_NE(data.find(R"(\u003c/script)"), std::string::npos);
}

// The TV page has nobody to pin a fancier, and a caption that says which rows it shows.
TEST(LivePagesTest, TheTvPageHasNoPinsAndNamesItsList) {
    const auto race = raceOf(false);
    const auto rows = twoRows();
    const auto tv = racePage({&race, &rows, LiveCategory::All, 3, true, ""});
    const auto phone = racePage({&race, &rows, LiveCategory::All, 3, false, ""});
    // The phone page has one pin per row, here 2.
    EXPECT_EQ(countOf(tv, R"(class="pin")"), 0u);
    EXPECT_NE(tv.find(R"(<h2 id="list-caption" class="list-caption">Top places</h2>)"),
              std::string::npos);
    EXPECT_EQ(countOf(phone, R"(class="pin")"), 2u);
    EXPECT_EQ(phone.find("list-caption"), std::string::npos);
}
