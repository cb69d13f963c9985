/*
 * Checks the ace-pigeon and championship standings against a season register that is filled row by
 * row, then checks the reports printed from those standings. The fixture inserts pigeons and
 * Results rows straight into the database, so each test decides exactly which lists, coefficients
 * and points the calculations read. calculateAcePigeons and calculateChampionship build the
 * tables. printAcePigeons and printChampionship lay those tables out as pages of positioned text
 * items, and find searches those items by exact text. Error paths are checked through the message
 * of the UserError each step throws.
 */
#include "lib/core/errors.h"
#include "lib/processing/standings.h"
#include "processing_fixture.h"
#include "support/report_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::processing;

namespace {

// A season register and its results written directly, race by race.
class Standings : public ::testing::Test {
protected:
    // Holds the database that every helper and calculation in a test works on; gtest builds a new
    // fixture for each test, so each test starts from its own season.
    test::Season season;

    // Registers a male pigeon with the given ring under the fancier id and returns the new id; the
    // id is not checked against Fancier, which lets a test create a pigeon whose owner does not
    // exist.
    int64_t pigeon(int64_t fancier, const std::string& ring) {
        season.db().execute("INSERT INTO PigeonTable (fed_band, fancier, sex) VALUES (?, ?, 'M')",
                            ring, fancier);
        return season.db().lastInsertId();
    }

    // Writes one result with 10 competitors and first place; `list` goes into the kat column,
    // which the calculations match against the category asked for, and `race` lets one bird score
    // in several races.
    void result(int64_t pigeon, const std::string& list, double coef, double points = 0,
                double femalePoints = 0, int64_t race = 1) {
        season.db().execute("INSERT INTO Results (Race, pigeon, kat, competitors, place, points, "
                            "pointsduivin, coef) VALUES (?, ?, ?, 10, 1, ?, ?, ?)",
                            race, pigeon, list, points, femalePoints, coef);
    }

    // Returns the first text item on the page whose whole text matches, or nullptr; part of a
    // string never matches.
    const report::TextItem* find(const report::Page& page, const std::string& text) {
        auto it = std::find_if(page.texts.begin(), page.texts.end(),
                               [&](const report::TextItem& t) { return t.text == text; });
        return it == page.texts.end() ? nullptr : &*it;
    }
};

} // namespace

TEST_F(Standings, AceCountsTheBestCoefficientsOfEachPigeon) {
    const auto fancier = season.fancier("Janssens", "L-1");
    const auto ace = pigeon(fancier, "BE-1");
    for (double coef : {40.0, 5.0, 70.0, 12.0}) {
        result(ace, "1", coef);
    }
    // With Category::Old only list "1" rows are read, so this row never reaches a total or a count
    // below.
    result(ace, "2", 1); // another category
    struct Case {
        int bestOf;
        float total;
        int count;
    };
    // Best means lowest: best of 3 sums 5 + 12 + 40 = 57, best of 1 keeps 5, and everyResult takes
    // all four, 40 + 5 + 70 + 12 = 127.
    for (const auto& c : {Case{3, 57, 3}, Case{1, 5, 1}, Case{everyResult, 127, 4}}) {
        SCOPED_TRACE(c.bestOf);
        // bestOf caps how many of the pigeon's results go into its total and count.
        const auto table = calculateAcePigeons(season.db(), Category::Old, c.bestOf);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].pigeon, ace);
        EXPECT_FLOAT_EQ(table[0].total, c.total);
        EXPECT_EQ(table[0].count, c.count);
    }
}

// More counted results first whatever the totals; then the lower total; full ties in
// register order.
TEST_F(Standings, AceOrdersByCountThenTotalThenRegister) {
    const auto fancier = season.fancier("Janssens", "L-1");
    const auto four = pigeon(fancier, "FOUR");
    const auto threeHigh = pigeon(fancier, "THREE-HIGH");
    const auto tieA = pigeon(fancier, "TIE-A");
    const auto threeLow = pigeon(fancier, "THREE-LOW");
    const auto tieB = pigeon(fancier, "TIE-B");
    for (double coef : {50.0, 60.0, 70.0, 80.0}) {
        result(four, "3", coef);
    }
    for (double coef : {20.0, 30.0, 40.0}) {
        result(threeHigh, "3", coef);
        result(threeLow, "3", coef / 10);
    }
    // Results go in for tieB first, yet tieA was registered first, so the expected order shows
    // that ties follow the register, not the order of the result rows.
    for (auto p : {tieB, tieA}) {
        result(p, "3", 10);
        result(p, "3", 15);
        result(p, "3", 20.5);
    }
    // four counts 4 results and leads with the highest total, 260; threeLow with 2 + 3 + 4 = 9
    // beats tieA and tieB at 45.5, which both beat threeHigh at 90.
    const auto table = calculateAcePigeons(season.db(), Category::Young);
    std::vector<int64_t> order;
    for (const auto& row : table) {
        order.push_back(row.pigeon);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{four, threeLow, tieA, tieB, threeHigh}));
}

TEST_F(Standings, NoResultsInTheCategory) {
    // The only result is in list "1", so the Yearling and Female categories have nothing to rank.
    result(pigeon(1, "A"), "1", 10, 100, 100);
    for (auto category : {Category::Yearling, Category::Female}) {
        // The try/catch form lets the exact message be checked; FAIL marks a call that returned
        // instead of throwing.
        try {
            calculateAcePigeons(season.db(), category);
            FAIL();
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "No Pigeons for this category !");
        }
        // The championship refuses an empty category too; here only the exception type is checked.
        EXPECT_THROW(calculateChampionship(season.db(), category), UserError);
    }
}

TEST_F(Standings, ChampionshipSumsTheBestBirdsOfEachFancier) {
    const auto owner = season.fancier("Peeters", "L-2");
    // Each bird's season points are the sum over its races.
    const auto a = pigeon(owner, "A");
    // Bird A scores 200 and 100 in races 1 and 2, so it enters with 300 against B's 250 and C's
    // 90: best of 2 gives 550, best of 1 gives 300, and all three give 640.
    result(a, "1", 0, 200, 0, 1);
    result(a, "1", 0, 100, 0, 2);
    result(pigeon(owner, "B"), "1", 0, 250);
    result(pigeon(owner, "C"), "1", 0, 90);
    const struct {
        int bestOf;
        float total;
        int count;
    } cases[] = {{2, 550, 2}, {1, 300, 1}, {everyResult, 640, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bestOf);
        const auto table = calculateChampionship(season.db(), Category::Old, c.bestOf);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].fancier, owner);
        // A championship row stands for a fancier rather than a bird, so its pigeon field stays 0.
        EXPECT_EQ(table[0].pigeon, 0);
        EXPECT_FLOAT_EQ(table[0].total, c.total);
        EXPECT_EQ(table[0].count, c.count);
    }
}

TEST_F(Standings, ChampionshipOrderAndFemalePoints) {
    const auto twoBirds = season.fancier("Two", "L-2");
    const auto threeBirds = season.fancier("Three", "L-3");
    const auto tieA = season.fancier("TieA", "L-4");
    const auto tieB = season.fancier("TieB", "L-5");
    // For Female the femalePoints column is summed: Two gets 500 + 300 = 800 from two birds, Three
    // gets 3 × 10 = 30 from three birds, and each tie fancier gets 700 + 200 = 900.
    result(pigeon(twoBirds, "A"), "4", 0, 1, 500);
    result(pigeon(twoBirds, "B"), "4", 0, 1, 300);
    for (const char* ring : {"C", "D", "E"}) {
        result(pigeon(threeBirds, ring), "4", 0, 1000, 10);
    }
    // tieB's birds are inserted first, but tieA has the lower fancier id because it was registered
    // earlier.
    for (auto fancier : {tieB, tieA}) {
        // Rings carry the fancier id, so the two loops never write the same ring twice.
        result(pigeon(fancier, "T" + std::to_string(fancier)), "4", 0, 0, 700);
        result(pigeon(fancier, "U" + std::to_string(fancier)), "4", 0, 0, 200);
    }
    const auto table = calculateChampionship(season.db(), Category::Female);
    std::vector<int64_t> order;
    for (const auto& row : table) {
        order.push_back(row.fancier);
    }
    // Three birds first whatever the points; then the higher total; ties by fancier.
    EXPECT_EQ(order, (std::vector<int64_t>{threeBirds, tieA, tieB, twoBirds}));
    EXPECT_FLOAT_EQ(table[0].total, 30) << "female points, not points";
    EXPECT_FLOAT_EQ(table[3].total, 800);
}

TEST_F(Standings, AceReportLinesAndFrame) {
    const auto fancier = season.fancier("Janssens", "L-1");
    const auto ace = pigeon(fancier, "BE-123");
    // Three yearling results in list "2": the line must show a count of 3 and a total of 5 + 12 +
    // 40 = 57.00, with two decimals.
    for (double coef : {5.0, 12.0, 40.0}) {
        result(ace, "2", coef);
    }
    const auto table = calculateAcePigeons(season.db(), Category::Yearling);
    const auto report = printAcePigeons(season.db(), Category::Yearling, table, 190, 277);
    ASSERT_EQ(report.pages.size(), 1u);
    const auto& page = report.pages[0];
    // The frame is checked before the single line: club title, heading, bird count and the bold
    // column headings.
    ASSERT_NE(find(page, "Club Title"), nullptr);
    EXPECT_NE(find(page, "Ace - Pigeon Calculation : Yearling birds"), nullptr);
    EXPECT_NE(find(page, "Total Birds : 1"), nullptr);
    ASSERT_NE(find(page, "Coëfficient"), nullptr);
    EXPECT_TRUE(find(page, "Coëfficient")->font.bold);
    const struct {
        const char* text;
        double x;
        report::Align align;
        bool bold;
    } cells[] = {
        {"1", 20, report::Align::Right, false},  {"Janssens", 22, report::Align::Left, false},
        {"L-1", 68, report::Align::Left, false}, {"BE-123", 100, report::Align::Left, true},
        {"3", 140, report::Align::Right, false}, {"57.00", 170, report::Align::Right, true}};
    // Every cell of the first standing line sits at y 42; numbers align right at their column
    // edge, text aligns left, and only the ring and the total are bold.
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto* item = find(page, c.text);
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->x, c.x);
        EXPECT_DOUBLE_EQ(item->y, 42);
        EXPECT_EQ(item->align, c.align);
        EXPECT_EQ(item->font.bold, c.bold);
    }
}

TEST_F(Standings, ChampionshipReportLines) {
    const auto fancier = season.fancier("Peeters", "L-2");
    // 300 + 250.5 gives 550.50 in the bold total column at x 140, with the bird count 2 at x 110.
    result(pigeon(fancier, "A"), "3", 0, 300);
    result(pigeon(fancier, "B"), "3", 0, 250.5);
    const auto table = calculateChampionship(season.db(), Category::Young);
    const auto report = printChampionship(season.db(), Category::Young, table, 190, 277);
    const auto& page = report.pages.at(0);
    EXPECT_NE(find(page, "Championship - Calculation : Youngsters"), nullptr);
    EXPECT_NE(find(page, "Total Fanciers : 1"), nullptr);
    ASSERT_NE(find(page, "550.50"), nullptr);
    EXPECT_DOUBLE_EQ(find(page, "550.50")->x, 140);
    EXPECT_TRUE(find(page, "550.50")->font.bold);
    ASSERT_NE(find(page, "2"), nullptr);
    EXPECT_DOUBLE_EQ(find(page, "2")->x, 110);
}

TEST_F(Standings, LongNamesAndRingsKeepToTheirColumns) {
    // The name runs 130 letters past any column width, while the licence and ring are long but
    // must still show whole; 99999.99 and 987654.5 are the widest numbers tried.
    const std::string name = std::string(130, 'W') + " MARIE-J";
    const std::string licence = "LIC-1234567890123456";
    const std::string ring = "BE-2025-12345678901F";
    const auto fancier = season.fancier(name, licence);
    const auto ace = pigeon(fancier, ring);
    result(ace, "1", 99999.99, 987654.5);
    const auto aces = calculateAcePigeons(season.db(), Category::Old);
    const auto champions = calculateChampionship(season.db(), Category::Old);
    const struct {
        const char* title;
        report::Report report;
        std::vector<std::string> whole;
    } reports[] = {
        {"ace",
         printAcePigeons(season.db(), Category::Old, aces, 200, 277),
         {"99999.99", "1", ring}},
        {"championship",
         printChampionship(season.db(), Category::Old, champions, 200, 277),
         {"987654.50", "1"}},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.title);
        // gtest streams a failure message only when the check fails, so front() is read only when
        // the collision list is not empty.
        const auto collisions = test::tableCollisions(r.report);
        EXPECT_TRUE(collisions.empty()) << collisions.front();
        for (const auto& text : r.whole) {
            EXPECT_NE(find(r.report.pages[0], text), nullptr) << text;
        }
        const auto& texts = r.report.pages[0].texts;
        // Finds the shortened name by its leading W's; its last three bytes must be the ellipsis,
        // which takes three bytes in UTF-8.
        const auto cut = std::find_if(texts.begin(), texts.end(), [](const report::TextItem& t) {
            return t.text.rfind("WWWW", 0) == 0;
        });
        ASSERT_NE(cut, texts.end());
        EXPECT_EQ(cut->text.substr(cut->text.size() - 3), "\u2026");
        EXPECT_NE(find(r.report.pages[0], licence), nullptr) << "the licence shows whole";
    }
}

TEST_F(Standings, LongStandingRunsOverPagesWithTheHeaderOnEach) {
    const auto fancier = season.fancier("Janssens", "L-1");
    // 120 pigeons with coefficients 0 to 119 make 120 lines, split 56 + 56 + 8 over three pages.
    for (int i = 0; i < 120; ++i) {
        result(pigeon(fancier, "R" + std::to_string(i)), "1", i);
    }
    const auto table = calculateAcePigeons(season.db(), Category::Old);
    const auto report = printAcePigeons(season.db(), Category::Old, table, 190, 277);
    ASSERT_EQ(report.pages.size(), 3u); // 56 lines a page
    // Each page must repeat its own number, the bird total and the column headings.
    for (size_t p = 0; p < report.pages.size(); ++p) {
        EXPECT_NE(find(report.pages[p], "Page : " + std::to_string(p + 1)), nullptr);
        EXPECT_NE(find(report.pages[p], "Total Birds : 120"), nullptr);
        EXPECT_NE(find(report.pages[p], "Coëfficient"), nullptr);
    }
}

// A standing entry whose register row or fancier is gone stops the report.
TEST_F(Standings, MissingRegisterRowOrFancier) {
    const auto fancier = season.fancier("Janssens", "L-1");
    const auto kept = pigeon(fancier, "A");
    // fancier + 1 has no Fancier row, so the orphan enters the standings with no owner to print.
    const auto orphan = pigeon(fancier + 1, "B"); // no such fancier
    result(kept, "1", 10, 100);
    result(orphan, "1", 20, 50);
    // The lower coefficient comes first, so ace[0] is kept (10 against 20), the bird whose
    // register row the third case deletes.
    const auto ace = calculateAcePigeons(season.db(), Category::Old);
    const auto championship = calculateChampionship(season.db(), Category::Old);
    // Every case must throw the same register error: the ace report and the championship stop on
    // the orphan, and the third case stops on kept's deleted row when its line is built alone.
    const std::function<void()> reports[] = {
        [&] { printAcePigeons(season.db(), Category::Old, ace, 190, 277); },
        [&] { printChampionship(season.db(), Category::Old, championship, 190, 277); },
        [&] {
            season.db().execute("DELETE FROM PigeonTable WHERE id = ?", kept);
            acePigeonLines(season.db(), {ace[0]});
        },
    };
    for (const auto& print : reports) {
        try {
            print();
            FAIL() << "the report must stop";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "General error in the Pigeon-Table !!");
        }
    }
}

TEST_F(Standings, ReportNeedsTheSettingsRow) {
    result(pigeon(season.fancier("A", "L"), "A"), "1", 10, 100);
    // The standing is still calculated without Settings; only printing needs that row, and the
    // error carries it as its title.
    season.db().execute("DELETE FROM Settings");
    const auto table = calculateAcePigeons(season.db(), Category::Old);
    try {
        printAcePigeons(season.db(), Category::Old, table, 190, 277);
        FAIL();
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "No Settings in the database !");
        EXPECT_EQ(e.title(), "Settings");
    }
}
