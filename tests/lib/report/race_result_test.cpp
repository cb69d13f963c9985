/*
 * Tests raceResultLines and printRaceResult against a temporary database holding one race, two
 * fanciers and the clockings each test adds. raceResultLines turns a RaceResultRequest into a
 * FrameHeader and body lines of cells at fixed x positions; the request carries the race, category
 * code, club and province prefixes, an optional fancier, and release and total overrides. The
 * helpers read those cells back by their x position. printRaceResult lays the lines out in pages,
 * returns nothing when no clocking is selected, and throws UserError for requests it refuses. The
 * cases trace places and coefficients, row selection, header texts, column fitting and each
 * display language.
 */
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/race_result.h"
#include "support/report_layout.h"
#include "support/test_database.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::report;

namespace {

// The page width and height used by most calls. The speed column sits at the width minus 10: 180
// here, and 190 where a test passes 200.
constexpr double W = 190;
constexpr double H = 277;

// Race 7 with 200 birds in all birds, 30 young, none in the other lists; two fanciers.
class RaceResult : public testing::Test {
protected:
    // Race 7 has 30 young participants and 200 in the females column. The code 5 coefficients
    // below are computed against that 200.
    void SetUp() override {
        auto& db = t.db();
        masterdata::saveSettings(db, {"ZEPHRA CLUB", "SEASON 2025", "25", "1234", "ANT1", "1"});
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, '1001', 'PEETERS J')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (2, '1002', 'JANSSENS M')");
        db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, old, yearling, "
                   "young, females) VALUES (7, 1, 'ORLEANS', '120625', '0700', 0, 0, 30, 200)");
    }

    // Every clocking is on race 7 with distance 412345, printed 412,345, and with clock time
    // '051203', printed 05 12 03. Velocity is in thousandths of the printed speed: 1596007.5
    // prints as 1596.008.
    void clocking(int64_t fancier, const std::string& ring, double velocity,
                  const std::string& club = "1234", const std::string& province = "ANT1",
                  const std::string& category = "5") {
        t.db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, club, province, kategorie, "
                       "afstand, snelheid, cdatum, wuur) VALUES (7, ?, ?, ?, ?, ?, 412345, ?, "
                       "'130625', '051203')",
                       fancier, ring, club, province, category, velocity);
    }

    // Adds count basketed birds for the fancier, ringed P0, P1, and so on; the cell at x 137 shows
    // their number.
    void pigeons(int64_t fancier, int count, const std::string& category) {
        for (int i = 0; i < count; ++i) {
            t.db().execute(
                "INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie) VALUES (7, ?, ?, ?)",
                fancier, "P" + std::to_string(i), category);
        }
    }

    // Race 7 with the given category code; club, province, fancier and the other fields keep their
    // defaults.
    RaceResultRequest wholeRace(int code = 5) const {
        RaceResultRequest r;
        r.raceId = 7;
        r.categoryCode = code;
        return r;
    }

    std::vector<BodyLine> lines(const RaceResultRequest& r) {
        return raceResultLines(t.db(), r, W).lines;
    }

    test::TempDatabase t;
};

// Matches x exactly. A missing cell records a non-fatal failure and returns an empty static Cell,
// so the caller can still read its text.
const Cell& cell(const BodyLine& line, double x) {
    const auto it = std::find_if(line.begin(), line.end(), [&](const Cell& c) { return c.x == x; });
    static const Cell missing{};
    if (it == line.end()) {
        ADD_FAILURE() << "no cell at x = " << x;
        return missing;
    }
    return *it;
}

// One text per line, in the order the lines were produced, so comparing vectors also checks the
// row order.
std::vector<std::string> column(const std::vector<BodyLine>& lines, double x) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        out.push_back(cell(line, x).text);
    }
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

TEST_F(RaceResult, TiesShareThePlaceAndTheCoefficient) {
    clocking(1, "A", 1200000);
    clocking(2, "B", 1100000);
    clocking(1, "C", 1100000);
    clocking(2, "D", 1000000);
    const auto body = lines(wholeRace());
    // The two 1100000 clockings tie for second, and the next place is 4, not 3.
    EXPECT_EQ(column(body, 14), (Texts{"1", "2", "2", "4"}));
    // The coefficient is place × 100 / 200: place 1 gives 0.50, place 2 gives 1.00 and place 4
    // gives 2.00.
    EXPECT_EQ(column(body, 154), (Texts{"0.50", "1.00", "1.00", "2.00"}));
}

TEST_F(RaceResult, CoefficientOfTheWinnerAndTheTenthOf200) {
    for (int i = 0; i < 12; ++i) {
        // Twelve falling speeds alternating between the two fanciers, so there are no ties.
        clocking(1 + i % 2, "R" + std::to_string(i), 1500000 - i * 1000);
    }
    const auto coef = column(lines(wholeRace()), 154);
    EXPECT_EQ(coef[0], "0.50");
    // Tenth place: 10 × 100 / 200 = 5.00.
    EXPECT_EQ(coef[9], "5.00");
}

TEST_F(RaceResult, TheCellsOfOneRow) {
    clocking(1, "B-123456-25F", 1596007.5);
    pigeons(1, 3, "5");
    const auto body = lines(wholeRace());
    ASSERT_EQ(body.size(), 1u);
    struct Expected {
        double x;
        const char* text;
        Align align;
        bool bold;
    };
    // Every cell of the row. The 3 at x 137 is the fancier's basketed birds, and the speed at W -
    // 10 is rounded to three decimals, so 1596.0075 gives 1596.008. The ring, coefficient and
    // speed are bold.
    const Expected expected[] = {
        {14, "1", Align::Right, false},         {16, "PEETERS J", Align::Left, false},
        {58, "1001", Align::Left, false},       {73, "ANT1", Align::Left, false},
        {93, "1234", Align::Right, false},      {95, "B-123456-25F", Align::Left, true},
        {131, "412,345", Align::Right, false},  {137, "3", Align::Right, false},
        {154, "0.50", Align::Right, true},      {160, "13", Align::Right, false},
        {175, "05 12 03", Align::Right, false}, {W - 10, "1596.008", Align::Right, true},
    };
    ASSERT_EQ(body[0].size(), std::size(expected));
    for (const auto& e : expected) {
        const Cell& c = cell(body[0], e.x);
        EXPECT_EQ(c.text, e.text) << e.x;
        EXPECT_EQ(c.align, e.align) << e.x;
        EXPECT_EQ(c.bold, e.bold) << e.x;
    }
    // bodyText joins a line's cells with tabs and ends each line with a newline.
    EXPECT_EQ(bodyText(body),
              "1\tPEETERS J\t1001\tANT1\t1234\tB-123456-25F\t412,345\t3\t0.50\t13\t05 12 "
              "03\t1596.008\n");
}

TEST_F(RaceResult, ClubAndProvinceArePrefixesTakenLiterally) {
    clocking(1, "A", 1600000, "12", "ANT1");
    clocking(1, "B", 1500000, "120", "ANT2");
    clocking(1, "C", 1400000, "1234", "LIM1");
    clocking(1, "D", 1300000, "13", "ANT1");
    // Club '%2' and province 'A_T1' let the cases check that % and _ in a filter match only
    // themselves.
    clocking(1, "E", 1200000, "%2", "A_T1");
    clocking(1, "F", 1100000, "x12", "ANT1");
    struct Case {
        const char* club;
        const char* province;
        Texts rings;
    };
    // Empty filters select every row. '12' matches 12, 120 and 1234 but not x12. Province matching
    // ignores case, as 'ant1' shows, and '9' selects nothing.
    const Case cases[] = {
        {"", "", {"A", "B", "C", "D", "E", "F"}},
        {"12", "", {"A", "B", "C"}},
        {"12", "ANT", {"A", "B"}},
        {"", "ant1", {"A", "D", "F"}},
        {"%", "", {"E"}},
        {"", "A_", {"E"}},
        {"9", "", {}},
    };
    for (const auto& c : cases) {
        auto r = wholeRace();
        r.club = c.club;
        r.province = c.province;
        EXPECT_EQ(column(lines(r), 95), c.rings) << c.club << "/" << c.province;
    }
}

TEST_F(RaceResult, CategoryAndViewSelectTheRows) {
    clocking(1, "A-1F", 1600000, "1234", "ANT1", "3");
    clocking(2, "A-2", 1500000, "1234", "ANT1", "3");
    // A lower-case f followed by a trailing space still counts as a ring ending in F.
    clocking(1, "A-3f ", 1400000, "1234", "ANT1", "1");
    clocking(2, "A-4", 1300000, "1234", "ANT1", "5");
    struct Case {
        const char* what;
        int code;
        std::optional<int64_t> fancier;
        Texts rings;
    };
    // In the fancier view, fancier 2 with code 3 still gets A-4, which is in category 5.
    const Case cases[] = {
        {"females: rings ending in F", 2, std::nullopt, {"A-1F", "A-3f "}},
        {"young: category 3", 3, std::nullopt, {"A-1F", "A-2"}},
        {"old: every clocking", 1, std::nullopt, {"A-1F", "A-2", "A-3f ", "A-4"}},
        {"all birds", 5, std::nullopt, {"A-1F", "A-2", "A-3f ", "A-4"}},
        {"fancier view ignores the category", 3, 2, {"A-2", "A-4"}},
    };
    // Gives the old and yearling lists participant counts before any case runs.
    t.db().execute("UPDATE Races SET old = 5, yearling = 5 WHERE ID = 7");
    for (const auto& c : cases) {
        auto r = wholeRace(c.code);
        r.fancierId = c.fancier;
        EXPECT_EQ(column(lines(r), 95), c.rings) << c.what;
    }
}

TEST_F(RaceResult, FancierViewLeavesTheCoefficientOut) {
    clocking(1, "A", 1600000);
    clocking(2, "B", 1500000);
    auto r = wholeRace();
    r.fancierId = 2;
    const auto result = raceResultLines(t.db(), r, W);
    ASSERT_EQ(result.lines.size(), 1u);
    // Fancier 2's clocking is second in the race but its place reads 1 within the view. A cell
    // still stands at x 154, with empty text.
    EXPECT_EQ(cell(result.lines[0], 154).text, "");
    EXPECT_EQ(cell(result.lines[0], 14).text, "1");
    const auto& titles = result.header.columns;
    EXPECT_TRUE(std::none_of(titles.begin(), titles.end(),
                             [](const Cell& c) { return c.text == "Coef."; }));
    // The whole race keeps Coef. as its ninth column title.
    EXPECT_EQ(raceResultLines(t.db(), wholeRace(), W).header.columns[8].text, "Coef.");
}

TEST_F(RaceResult, TitleSuffixAndBasketedBirds) {
    clocking(1, "A", 1600000, "1234", "ANT1", "3");
    pigeons(1, 4, "3");
    pigeons(1, 6, "5");
    struct Case {
        const char* what;
        int code;
        bool females;
        const char* title;
        const char* bas;
    };
    // Young counts only the four category-3 basketed birds. All birds counts all ten, and so does
    // the females box, which also sets the title.
    const Case cases[] = {
        {"young", 3, false, "ORLEANS (Young Birds)", "4"},
        {"all birds", 5, false, "ORLEANS (All Birds)", "10"},
        {"females box over young", 3, true, "ORLEANS (Females)", "10"},
    };
    for (const auto& c : cases) {
        auto r = wholeRace(c.code);
        r.females = c.females;
        const auto result = raceResultLines(t.db(), r, W);
        EXPECT_EQ(result.header.subtitleLeft, c.title) << c.what;
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(cell(result.lines[0], 137).text, c.bas) << c.what;
    }
    auto r = wholeRace(3);
    // The release date and time print as 12/06/25 and 07:15, two spaces apart. The given total
    // replaces the race's young count of 30.
    r.releaseDate = "120625";
    r.releaseTime = "0715";
    r.totalBirds = "31";
    const auto header = raceResultLines(t.db(), r, W).header;
    EXPECT_EQ(header.line1, "ZEPHRA CLUB");
    EXPECT_EQ(header.subtitleMiddle, "12/06/25  07:15");
    EXPECT_EQ(header.subtitleRight, "Total Birds : 31");
    EXPECT_EQ(raceResultLines(t.db(), wholeRace(3), W).header.subtitleRight, "Total Birds : 30");
}

TEST_F(RaceResult, RefusalsAndAnEmptySelection) {
    struct Case {
        const char* what;
        std::function<void(Database&)> change;
        RaceResultRequest request;
        const char* message;
        const char* title;
    };
    auto noRace = wholeRace();
    noRace.raceId = 99;
    // The cases share one database and run in order, so each change stays: young is still NULL in
    // later cases, and the Settings deletion comes last so the earlier cases still have a settings
    // row.
    const Case cases[] = {
        {"no participants in young",
         [](Database& db) { db.execute("UPDATE Races SET young = NULL WHERE ID = 7"); },
         wholeRace(3), "The number of participants isn't entered !", ""},
        // Without a category there is no number of participants to ask for.
        {"no option chosen", [](Database&) {}, wholeRace(8), noCategoryChosen, ""},
        {"an unknown code", [](Database&) {}, wholeRace(9), noCategoryChosen, ""},
        {"no such race", [](Database&) {}, noRace, "No Race selected", ""},
        {"no settings row", [](Database& db) { db.execute("DELETE FROM Settings"); }, wholeRace(),
         "No Settings in the database !", "Settings"},
    };
    // One clocking is present, so the selection itself is not empty.
    clocking(1, "A", 1600000);
    for (const auto& c : cases) {
        c.change(t.db());
        try {
            printRaceResult(t.db(), c.request, W, H);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << c.what;
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
            EXPECT_EQ(e.title(), c.title) << c.what;
        }
    }
}

TEST_F(RaceResult, NoClockingsPrintNothing) {
    // With no clocking, the result is an empty optional rather than an exception.
    EXPECT_FALSE(printRaceResult(t.db(), wholeRace(), W, H));
    clocking(1, "A", 1600000);
    EXPECT_TRUE(printRaceResult(t.db(), wholeRace(), W, H));
}

TEST_F(RaceResult, ALongResultRunsOverPagesWithItsHeader) {
    // H = 100: eleven lines a page (see the page frame); 15 clockings take two pages.
    for (int i = 0; i < 15; ++i) {
        clocking(1, "R" + std::to_string(i + 1), 1500000 - i * 1000);
    }
    // Height 100 gives eleven lines a page as in the frame test, while the width stays W.
    const auto report = printRaceResult(t.db(), wholeRace(), W, 100);
    ASSERT_TRUE(report);
    ASSERT_EQ(report->pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        const auto& texts = report->pages[p].texts;
        auto has = [&](const std::string& text, double y) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const TextItem& i) { return i.text == text && i.y == y; });
        };
        // Header texts sit at the same y on both pages: the title at 3, the race subtitle at 25,
        // the column titles at 35 and the page number at 91.
        EXPECT_TRUE(has("ZEPHRA CLUB", 3)) << p;
        EXPECT_TRUE(has("ORLEANS (All Birds)", 25)) << p;
        EXPECT_TRUE(has("Breeder", 35)) << p;
        EXPECT_TRUE(has("Speed", 35)) << p;
        EXPECT_TRUE(has("Page : " + std::to_string(p + 1), 91)) << p;
    }
    const auto& second = report->pages[1].texts;
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const TextItem& i) {
        // The twelfth clocking opens page two at the first body line, with its ring in bold.
        return i.text == "R12" && i.y == 42 && i.font.bold;
    }));
}

TEST_F(RaceResult, LongNamesAndRingsKeepToTheirColumns) {
    const std::string name = std::string(130, 'V') + " JOHANNA";
    ASSERT_EQ(name.size(), 138u);
    t.db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (3, 'L100001', ?)", name);
    const std::string ring = "BE-2025-12345678901F"; // as long as the entry field takes
    ASSERT_EQ(ring.size(), 20u);
    clocking(3, ring, 1596007.5, "123456", "ANTWERP1");
    // Speed 12345678.9 prints as 12345.679, the widest speed value here.
    clocking(1, "B-1", 12345678.9); // a fast clock: the widest speed
    pigeons(3, 3, "5");

    // The printable width of the written PDF and of the preview's A4 page.
    const auto report = printRaceResult(t.db(), wholeRace(), 200, H);
    ASSERT_TRUE(report.has_value());
    const auto collisions = test::tableCollisions(*report);
    // front() is only evaluated when the expectation fails, that is when there is a collision.
    EXPECT_TRUE(collisions.empty()) << collisions.front();

    const auto& texts = report->pages[0].texts;
    const auto startingWith = [&](const std::string& start) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const TextItem& item) { return item.text.rfind(start, 0) == 0; });
    };
    // Names are elided from their end; the ring is set smaller to show whole; numbers
    // stay whole at the table's size.
    EXPECT_EQ(startingWith("VVVVVVVVVV"), 1);
    EXPECT_EQ(startingWith("JOHANNA"), 0);
    for (const char* whole : {"412,345", "1596.008", "12345.679", "05 12 03", "0.50", "1.00"}) {
        EXPECT_GE(startingWith(whole), 1) << whole;
    }
    for (const auto& item : texts) {
        if (item.text.rfind("VVVV", 0) == 0) {
            EXPECT_EQ(item.text.substr(item.text.size() - 3), "\u2026") << item.text;
            EXPECT_DOUBLE_EQ(item.font.points, frame::bodyPoints);
        }
        if (item.text.rfind("BE-2025-", 0) == 0) {
            EXPECT_EQ(item.text, ring);
            EXPECT_LT(item.font.points, frame::bodyPoints);
            EXPECT_GE(item.font.points, frame::smallestCellPoints);
        }
        if (item.text == "1596.008") {
            EXPECT_DOUBLE_EQ(item.font.points, frame::bodyPoints);
        }
    }
}

// Each language's marks on the printed result, and the widest values of each still keep
// to their columns.
TEST_F(RaceResult, EachLanguageShowsItsMarksAndTheColumnsStillFit) {
    clocking(1, "BE-2025-12345678901F", 1596007.5, "123456", "ANTWERP1");
    clocking(2, "B-1", 12345678.9); // a fast clock: the widest speed
    pigeons(1, 3, "5");
    struct Case {
        const char* language;
        const char* date;
        std::string distance;
        const char* coefficient;
        const char* speed;
        const char* widestSpeed;
    };
    // French groups thousands with U+202F, a narrow no-break space, while Dutch and German use a
    // point. Every language but English uses a decimal comma.
    const Case cases[] = {
        {"en", "12/06/25  07:00", "412,345", "1.00", "1596.008", "12345.679"},
        {"nl", "12-06-25  07:00", "412.345", "1,00", "1596,008", "12345,679"},
        {"fr", "12/06/25  07:00", "412\u202F345", "1,00", "1596,008", "12345,679"},
        {"de", "12.06.25  07:00", "412.345", "1,00", "1596,008", "12345,679"},
    };
    // Saved and restored so that the languages set here do not carry into later tests.
    const auto before = displayStyle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setDisplayStyle(c.language);
        const auto result = raceResultLines(t.db(), wholeRace(), 200);
        EXPECT_EQ(result.header.subtitleMiddle, c.date);
        ASSERT_EQ(result.lines.size(), 2u);
        EXPECT_EQ(cell(result.lines[1], 131).text, c.distance);
        EXPECT_EQ(cell(result.lines[1], 154).text, c.coefficient);
        EXPECT_EQ(cell(result.lines[1], 190).text, c.speed);
        EXPECT_EQ(cell(result.lines[0], 190).text, c.widestSpeed);

        const auto report = printRaceResult(t.db(), wholeRace(), 200, H);
        ASSERT_TRUE(report.has_value());
        const auto collisions = test::tableCollisions(*report);
        // front() is only evaluated on failure, when the list holds at least one collision.
        EXPECT_TRUE(collisions.empty()) << collisions.front();
    }
    setDisplayStyle(before);
}
