#include "lib/live/live_assets.h"
#include "lib/live/live_pages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zephra::live;

namespace {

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
        EXPECT_EQ(page.html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n", 0), 0u);
        EXPECT_TRUE(page.html.ends_with("</main>\n</body>\n</html>\n"));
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
