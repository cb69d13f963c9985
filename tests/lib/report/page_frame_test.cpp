/*
 * Tests the paged report frame. framedReport takes a FrameHeader, body lines of positioned cells,
 * and a page width and height, and returns pages of placed TextItems and rules. The tests search
 * those pages by text, x or y. Helpers build a two-column header and numbered one-cell lines, so
 * the text of a line shows which page it landed on. The cases cover page breaks and the repeated
 * header, the settings row that reportTitleLines needs, and how cells and column titles are elided
 * or set smaller to stay within their column widths.
 */
#include "lib/core/errors.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/page_frame.h"
#include "lib/report/text_width.h"
#include "support/report_layout.h"
#include "support/test_database.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::report;

namespace {

// Two title lines, two subtitles and two column titles: Pos left-aligned at x 10 and Velocity
// right-aligned at x 180. The body cells of each test line up under these x positions.
FrameHeader header() {
    FrameHeader h;
    h.line1 = "Club";
    h.line2 = "Season";
    h.subtitleLeft = "Orleans";
    h.subtitleRight = "Total Birds : 12";
    h.columns = {{10, "Pos", Align::Left}, {180, "Velocity", Align::Right}};
    return h;
}

// Each line has one left-aligned cell at x 10 holding its 1-based number, so find(page, "12")
// tells which page the twelfth line landed on.
std::vector<BodyLine> lines(int n) {
    std::vector<BodyLine> out;
    for (int i = 1; i <= n; ++i) {
        out.push_back({{10, std::to_string(i), Align::Left}});
    }
    return out;
}

// Returns the first text on the page that matches exactly, or nullptr. Callers assert it is
// non-null before reading through the pointer.
const TextItem* find(const Page& page, const std::string& text) {
    auto it = std::find_if(page.texts.begin(), page.texts.end(),
                           [&](const TextItem& t) { return t.text == text; });
    return it == page.texts.end() ? nullptr : &*it;
}

} // namespace

TEST(PageFrame, EveryPageCarriesTheHeaderAndItsNumber) {
    // H = 100: lines at 42, 46, ... the break is taken once y passes 85.
    const auto report = framedReport("Result", header(), lines(20), 190, 100);
    ASSERT_EQ(report.pages.size(), 2u);
    for (size_t p = 0; p < report.pages.size(); ++p) {
        const auto& page = report.pages[p];
        ASSERT_NE(find(page, "Club"), nullptr);
        EXPECT_EQ(find(page, "Club")->align, Align::Center);
        // The centred title sits at half the page width: 190 / 2 = 95.
        EXPECT_DOUBLE_EQ(find(page, "Club")->x, 95);
        const auto* number = find(page, "Page : " + std::to_string(p + 1));
        ASSERT_NE(number, nullptr);
        EXPECT_DOUBLE_EQ(number->y, 91);
        // Each page carries four rules, on the second page as on the first.
        EXPECT_EQ(page.rules.size(), 4u);
    }
    // After line k the next y is 42 + 4k, past 85 first at k = 11: eleven lines a page.
    EXPECT_NE(find(report.pages[0], "11"), nullptr);
    EXPECT_EQ(find(report.pages[0], "12"), nullptr);
    ASSERT_NE(find(report.pages[1], "12"), nullptr);
    // The overflowing line restarts at the first body line of the new page, y 42.
    EXPECT_DOUBLE_EQ(find(report.pages[1], "12")->y, 42);
}

TEST(PageFrame, NoEmptyPageWhenTheBodyEndsAtTheBoundary) {
    // Eleven lines end just at the break, so no empty page follows; the twelfth line is what
    // forces a second page.
    EXPECT_EQ(framedReport("Result", header(), lines(11), 190, 100).pages.size(), 1u);
    EXPECT_EQ(framedReport("Result", header(), lines(12), 190, 100).pages.size(), 2u);
    // An empty body still yields one page carrying the frame and its header.
    EXPECT_EQ(framedReport("Result", header(), lines(0), 190, 100).pages.size(), 1u);
}

TEST(PageFrame, TitleLinesNeedASettingsRow) {
    test::TempDatabase t;
    try {
        // A fresh temporary database has no settings row, so the call must throw before returning
        // anything.
        reportTitleLines(t.db());
        FAIL() << "no settings row";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "No Settings in the database !");
        EXPECT_EQ(e.title(), "Settings");
    }
    // With the first settings field empty, the first title line comes back as a single space.
    masterdata::saveSettings(t.db(), {"", "Second", "25", "1234", "5678", "1"});
    EXPECT_EQ(reportTitleLines(t.db()), std::make_pair(std::string(" "), std::string("Second")));
}

TEST(PageFrame, CellsKeepToTheirColumns) {
    FrameHeader h = header();
    h.columns = {{10, "Breeder", Align::Left, false, 30, Fit::Whole},
                 {70, "Speed", Align::Right, true, 20, Fit::Whole}};
    // 138 characters, too wide for the 30-wide Breeder column at the body size.
    const std::string name(138, 'N');
    const auto line = [&](const std::string& speed) {
        return BodyLine{{10, name, Align::Left, false, 30},
                        {70, speed, Align::Right, true, 20, Fit::Whole}};
    };

    // The name is elided to its column; the speed fits at the body size.
    auto report = framedReport("Result", h, {line("1500.000")}, 190, 100);
    const auto& page = report.pages[0];
    const auto body = std::find_if(page.texts.begin(), page.texts.end(),
                                   [](const TextItem& t) { return t.y == frame::firstBodyLine; });
    ASSERT_NE(body, page.texts.end());
    EXPECT_EQ(body->text.substr(0, 5), "NNNNN");
    // U+2026 is three bytes in UTF-8, so the ellipsis is the last three bytes of the elided text.
    EXPECT_EQ(body->text.substr(body->text.size() - 3), "\u2026");
    EXPECT_LE(textWidth(body->text, body->font), 30);
    // The item's width is the column width, 30, not the width of the shortened text.
    EXPECT_DOUBLE_EQ(body->width, 30);
    ASSERT_NE(find(page, "1500.000"), nullptr);
    EXPECT_DOUBLE_EQ(find(page, "1500.000")->font.points, frame::bodyPoints);
    EXPECT_TRUE(test::tableCollisions(report).empty());

    // A speed too wide for its column at 8 points: the whole table, titles and every
    // line, is printed smaller, and the number stays whole.
    const std::string wide = "123456789012.000";
    report = framedReport("Result", h, {line("1500.000"), line(wide)}, 190, 100);
    const auto* speed = find(report.pages[0], wide);
    ASSERT_NE(speed, nullptr);
    EXPECT_LT(speed->font.points, frame::bodyPoints);
    EXPECT_LE(textWidth(wide, speed->font), 20);
    for (const char* same : {"1500.000", "Breeder", "Speed"}) {
        ASSERT_NE(find(report.pages[0], same), nullptr) << same;
        EXPECT_DOUBLE_EQ(find(report.pages[0], same)->font.points, speed->font.points) << same;
    }
    // The frame's own texts keep their sizes.
    EXPECT_DOUBLE_EQ(find(report.pages[0], "Club")->font.points, 26);
    // The streamed [0] is only evaluated when the expectation fails, that is when the list is not
    // empty.
    EXPECT_TRUE(test::tableCollisions(report).empty()) << test::tableCollisions(report)[0];
}

TEST(PageFrame, AnIdentifierIsSetSmallerBeforeItIsCut) {
    FrameHeader h = header();
    // With no column titles, the only text near the body line is the identifier cell.
    h.columns = {};
    const double room = 24;
    Font body;
    body.points = frame::bodyPoints;
    body.bold = true;
    struct Case {
        std::string ring;
        bool smaller;
        bool cut;
    } cases[] = {
        {"BE-2025-123", false, false},         // fits as it is
        {"BE-2025-12345678901F", true, false}, // fits set smaller
        {std::string(60, '8'), true, true},    // not even at the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ring);
        const auto report = framedReport(
            "Result", h, {{{95, c.ring, Align::Left, true, room, Fit::Shrink}}}, 190, 100);
        const auto& texts = report.pages[0].texts;
        const auto item = std::find_if(texts.begin(), texts.end(), [](const TextItem& t) {
            // A smaller identifier keeps the line's baseline, so its top y moves below
            // firstBodyLine. A one-unit window finds it where exact equality would not.
            return t.y >= frame::firstBodyLine && t.y < frame::firstBodyLine + 1;
        });
        ASSERT_NE(item, texts.end());
        EXPECT_EQ(item->font.points < frame::bodyPoints, c.smaller);
        EXPECT_GE(item->font.points, frame::smallestCellPoints);
        // A changed text means the identifier was cut even at the smallest size.
        EXPECT_EQ(item->text != c.ring, c.cut);
        EXPECT_LE(textWidth(item->text, item->font), room);
        // On the line's baseline, as the body texts at their full size.
        EXPECT_NEAR(item->y + item->font.points * ascentEm * millimetresPerPoint,
                    frame::firstBodyLine + frame::bodyPoints * ascentEm * millimetresPerPoint,
                    1e-9);
    }
}

TEST(PageFrame, AColumnTitleTooLongIsFittedWithoutShrinkingTheTable) {
    const double room = 14;
    struct Case {
        std::string title;
        bool smaller;
        bool cut;
    } cases[] = {
        {"Licence", false, false},       // fits as it is
        {"Mitgl.-Nummer", true, false},  // fits set smaller
        {"Mitgliedsnummer", true, true}, // not even at the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FrameHeader h = header();
        h.columns = {{58, c.title, Align::Left, false, room, Fit::Title},
                     {180, "Velocity", Align::Right, true, 20, Fit::Title}};
        const auto report = framedReport(
            "Result", h, {{{58, "1021", Align::Left, false, room, Fit::Whole}}}, 190, 100);
        const auto& page = report.pages[0];
        const auto item = std::find_if(page.texts.begin(), page.texts.end(), [](const TextItem& t) {
            // Only header texts lie above the first body line, so x 58 there picks out the title
            // under test.
            return t.x == 58 && t.y < frame::firstBodyLine;
        });
        ASSERT_NE(item, page.texts.end());
        EXPECT_EQ(item->font.points < frame::bodyPoints, c.smaller);
        EXPECT_GE(item->font.points, frame::smallestCellPoints);
        EXPECT_EQ(item->text != c.title, c.cut);
        EXPECT_LE(textWidth(item->text, item->font), room);
        // The body and the other titles keep the table's size.
        ASSERT_NE(find(page, "1021"), nullptr);
        EXPECT_DOUBLE_EQ(find(page, "1021")->font.points, frame::bodyPoints);
        ASSERT_NE(find(page, "Velocity"), nullptr);
        EXPECT_DOUBLE_EQ(find(page, "Velocity")->font.points, frame::bodyPoints);
        EXPECT_TRUE(test::tableCollisions(report).empty());
    }
}
