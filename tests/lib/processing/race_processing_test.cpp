/*
 * Tests calculatePoints and processResult on a fresh test::Season database. calculatePoints scores
 * one race and writes points, female points, coefficient and place into its Clocks rows.
 * processResult then copies the scoring clockings into Results, one set of rows per list code
 * (kat), fills the PigeonTable register and marks the race processed; every test runs
 * calculatePoints before it. The helpers written and results read those tables back so the tests
 * can compare them with hand-worked numbers.
 */
#include "lib/core/errors.h"
#include "lib/processing/race_processing.h"
#include "processing_fixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zephra;
using namespace zephra::processing;

namespace {

// The values calculatePoints stores on one Clocks row; each is optional so an unwritten NULL
// column differs from a written zero.
struct Written {
    std::optional<double> points;
    std::optional<double> femalePoints;
    std::optional<double> coef;
    std::optional<int64_t> place;
};

// Reads the Clocks row with the given ID and records a test failure, without stopping the test,
// when no such row exists.
Written written(Database& db, int64_t clocking) {
    auto st = db.prepare("SELECT points, pointsduivin, coef, plaats FROM Clocks WHERE ID = ?");
    bindAll(st, clocking);
    EXPECT_TRUE(st.executeStep());
    // Maps NULL to nullopt for the real-valued columns.
    auto real = [&st](int i) -> std::optional<double> {
        return st.getColumn(i).isNull() ? std::nullopt
                                        : std::optional<double>(st.getColumn(i).getDouble());
    };
    // Place is read separately as an integer, since plaats holds a rank rather than a real number.
    Written w{real(0), real(1), real(2), std::nullopt};
    if (!st.getColumn(3).isNull()) {
        w.place = st.getColumn(3).getInt64();
    }
    return w;
}

// One Results row; only the female points may be NULL, so the other columns are read as plain
// values.
struct Result {
    int64_t pigeon;
    std::string kat;
    int64_t competitors;
    int64_t place;
    double points;
    std::optional<double> femalePoints;
    double coef;
};

// Rows of one list in insertion order, so index i is the i-th row processResult wrote for that
// list.
std::vector<Result> results(Database& db, const std::string& list) {
    auto st = db.prepare("SELECT pigeon, kat, competitors, place, points, pointsduivin, coef "
                         "FROM Results WHERE kat = ? ORDER BY rowid");
    bindAll(st, list);
    std::vector<Result> out;
    while (st.executeStep()) {
        std::optional<double> femalePoints;
        if (!st.getColumn(5).isNull()) {
            femalePoints = st.getColumn(5).getDouble();
        }
        out.push_back({st.getColumn(0).getInt64(), st.getColumn(1).getString(),
                       st.getColumn(2).getInt64(), st.getColumn(3).getInt64(),
                       st.getColumn(4).getDouble(), femalePoints, st.getColumn(6).getDouble()});
    }
    return out;
}

} // namespace

// Points fall from 100 in steps of 100 / (p% x N); the coefficient is the position in
// per cent of the entries; ties share the first one's points and coefficient.
TEST(calculatePoints, PointsCoefficientsAndPlaces) {
    // validatie is the prize-percentage setting; velocities are listed fastest first, so a bird's
    // index plus one is its expected place.
    struct Case {
        const char* name;
        const char* validatie;
        std::optional<int> entries; // old birds and all birds alike
        std::vector<double> velocities;
        std::vector<double> points;
        std::vector<double> coefs;
    };
    const Case cases[] = {
        {"ten entered, a quarter scores",
         "25",
         10,
         {1500, 1400, 1300, 1200, 1100},
         {100, 60, 20, 0, 0},
         {10, 20, 30, 40, 50}},
        {"tie in second and third place",
         "25",
         20,
         {1500, 1400, 1400, 1300},
         {100, 80, 80, 40},
         {5, 10, 10, 20}},
        {"no entries count as one", "25", 0, {1500, 1400, 1300}, {100, 0, 0}, {100, 200, 300}},
        {"entries not filled in count as one",
         "25",
         std::nullopt,
         {1500, 1400},
         {100, 0},
         {100, 200}},
        {"percentage from the first two characters",
         "50 %",
         4,
         {1500, 1400, 1300},
         {100, 50, 0},
         {25, 50, 75}},
        {"tie after the points ran out",
         "25",
         10,
         {1500, 1400, 1300, 1200, 1200},
         {100, 60, 20, 0, 0},
         {10, 20, 30, 40, 40}},
        {"tie for the win", "25", 10, {1500, 1500, 1300}, {100, 100, 20}, {10, 10, 30}},
        {"a quarter of 24: six score, not seven",
         "25",
         24,
         {1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000},
         {100, 100 - 16.666666f, 100 - 2 * 16.666666f, 100 - 3 * 16.666666f, 100 - 4 * 16.666666f,
          100 - 5 * 16.666666f, 0, 0},
         {100.0 / 24, 200.0 / 24, 300.0 / 24, 400.0 / 24, 500.0 / 24, 600.0 / 24, 700.0 / 24,
          800.0 / 24}},
    };
    // Each case gets its own season, so no percentage or clocking carries over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Season season(c.validatie);
        // The same entry count is given as the old-bird and the all-birds count, so the category
        // list and the all-birds list work with one N.
        const auto race = season.race(c.entries, 50, 50, c.entries);
        std::vector<int64_t> ids;
        for (size_t i = 0; i < c.velocities.size(); ++i) {
            // Every bird is in category "1" with a distinct ring, and the returned Clocks ID keeps
            // the order of the velocities.
            ids.push_back(season.clocking(race, "1", c.velocities[i], "R" + std::to_string(i)));
        }
        ASSERT_TRUE(calculatePoints(season.db(), race));
        for (size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(i);
            const auto w = written(season.db(), ids[i]);
            // A tolerance is needed because the stored points come from single-precision steps; in
            // the quarter-of-24 case the step is 100 / 6, about 16.67.
            EXPECT_NEAR(*w.points, c.points[i], 1e-4);
            if (c.points[i] == 0) {
                // A bird past the prize share must be stored as exactly zero, not as a negative
                // value near zero; for ten entries at 25 % the fourth bird would be 100 - 3 x 40 =
                // -20.
                EXPECT_EQ(*w.points, 0.0) << "no score below the prize share";
            }
            EXPECT_NEAR(*w.coef, c.coefs[i], 1e-5);
            // In Clocks, tied birds still get consecutive places (2 and 3), unlike the shared
            // places in Results.
            EXPECT_EQ(*w.place, static_cast<int64_t>(i) + 1);
            EXPECT_FALSE(w.femalePoints.has_value()) << "only females get female points";
        }
    }
}

// The all-birds list is worked last and decides points, coefficient and place; the
// female list writes only the female points, with the all-birds entries as its N.
TEST(calculatePoints, FemaleListAndAllBirdsListOverwriteTheCategoryLists) {
    test::Season season("50");
    // 2 old birds entered, but 4 birds in all.
    const auto race = season.race(2, 1, 1, 4);
    // B and D are females of fancier 1; A, B, C and D sit in categories 3, 1, 5 and 1, so the
    // category lists differ from the all-birds list.
    const auto first = season.clocking(race, "3", 1500, "A");
    const auto second = season.clocking(race, "1", 1400, "B", 1, true);
    const auto third = season.clocking(race, "5", 1300, "C");
    const auto fourth = season.clocking(race, "1", 1200, "D", 1, true);
    ASSERT_TRUE(calculatePoints(season.db(), race));

    // All birds: N 4, step 50: 100, 50, 0, 0; coefficients 25, 50, 75, 100.
    const struct {
        int64_t id;
        double points;
        double coef;
        // Among the females B and D rank first and second; with N 4 at 50 % the step is 50, giving
        // 100 and 50.
        std::optional<double> femalePoints;
    } expected[] = {{first, 100, 25, std::nullopt},
                    {second, 50, 50, 100},
                    {third, 0, 75, std::nullopt},
                    {fourth, 0, 100, 50}};
    // Places run over all four birds whatever their category, because the all-birds list is worked
    // last.
    int64_t place = 1;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        const auto w = written(season.db(), e.id);
        EXPECT_DOUBLE_EQ(*w.points, e.points);
        EXPECT_DOUBLE_EQ(*w.coef, e.coef);
        EXPECT_EQ(*w.place, place++);
        EXPECT_EQ(w.femalePoints, e.femalePoints);
    }
}

TEST(calculatePoints, PointsAndCoefficientsKeepTheirPrecision) {
    // 33 % of 70: the step 100 / 23.1 is not a whole number; the third ties the second.
    test::Season season("33");
    const auto race = season.race(70, 0, 0, 70);
    const double velocities[] = {1500, 1499, 1499, 1498, 1497};
    std::vector<int64_t> ids;
    for (double v : velocities) {
        ids.push_back(season.clocking(race, "1", v, std::to_string(v)));
    }
    ASSERT_TRUE(calculatePoints(season.db(), race));
    std::vector<Written> w;
    for (auto id : ids) {
        w.push_back(written(season.db(), id));
    }
    // The step is worked in single precision, 100 / 23.1; the exact comparisons below fail if it
    // is worked in double.
    const float step = 100.0f / (0.33f * 70.0f);
    EXPECT_EQ(*w[1].points, static_cast<double>(100.0f - step)) << "points are singles";
    // The fourth bird is three steps down, so the tie between the second and third birds still
    // uses up a step.
    EXPECT_EQ(*w[3].points, static_cast<double>(100.0f - step - step - step));
    // The tied third bird is skipped here, since its coefficient follows another rule.
    for (size_t i : {0u, 1u, 3u, 4u}) {
        // The coefficient of a new velocity is worked in double precision.
        EXPECT_EQ(*w[i].coef, (static_cast<double>(i) + 1) / 70 * 100) << i;
    }
    // A tie takes the first one's coefficient as kept in single precision.
    EXPECT_EQ(*w[2].coef, static_cast<double>(static_cast<float>(2.0 / 70 * 100)));
    // The tie shares the points but keeps its own sequential place in Clocks.
    EXPECT_EQ(*w[2].points, *w[1].points);
    EXPECT_EQ(*w[2].place, 3);
}

TEST(calculatePoints, UnusablePrizePercentageIsRefusedAndNothingWritten) {
    // Zero, non-digits, a blank, an empty text, a negative number and a missing Settings row must
    // all be refused.
    const std::optional<std::string> settings[] = {"0", "00", "ab", " ", "", "-5", std::nullopt};
    for (const auto& validatie : settings) {
        SCOPED_TRACE(validatie.value_or("no settings row"));
        test::Season season;
        if (validatie) {
            // Each variant replaces the percentage the fixture wrote, or removes the row entirely.
            season.db().execute("UPDATE Settings SET validatie = ?", *validatie);
        } else {
            season.db().execute("DELETE FROM Settings");
        }
        const auto race = season.race(10, 0, 0, 10);
        const auto id = season.clocking(race, "1", 1500, "A");
        // An unusable percentage is a UserError, not a false return.
        EXPECT_THROW(calculatePoints(season.db(), race), UserError);
        const auto w = written(season.db(), id);
        // The refusal must come before any write, so all three columns stay NULL.
        EXPECT_FALSE(w.points || w.coef || w.place);
    }
}

TEST(calculatePoints, UnknownRaceWritesNothingAndSecondRunGivesTheSame) {
    test::Season season;
    const auto race = season.race(10, 0, 0, 10);
    const auto id = season.clocking(race, "1", 1500, "A");
    // A race ID without a Races row makes calculatePoints return false and write nothing.
    EXPECT_FALSE(calculatePoints(season.db(), race + 1));
    EXPECT_FALSE(written(season.db(), id).points);

    std::vector<int> progress;
    // The callback collects every progress value reported during this run.
    ASSERT_TRUE(calculatePoints(season.db(), race, [&](int p) { progress.push_back(p); }));
    const auto once = written(season.db(), id);
    // Running again must give the same values, so the calculation starts afresh rather than
    // building on earlier results.
    ASSERT_TRUE(calculatePoints(season.db(), race));
    const auto twice = written(season.db(), id);
    EXPECT_EQ(once.points, twice.points);
    EXPECT_EQ(once.coef, twice.coef);
    // For this single-clocking race, exactly one progress report, of 0, is expected.
    EXPECT_EQ(progress, std::vector<int>{0});
}

class ProcessResultTest : public ::testing::Test {
protected:
    // Every test in this fixture starts from a fresh season with a 50 % prize share.
    test::Season season{"50"};
};

// Places follow competition ranking; only scoring clockings are registered.
TEST_F(ProcessResultTest, PlacesFollowCompetitionRankingAndOnlyScoringClockingsCount) {
    const auto race = season.race(8, 0, 0, 8);
    // N 8 at 50 %: step 25: 100, 75, 75, 25, 0, 0.
    const double velocities[] = {1500, 1400, 1400, 1300, 1200, 1100};
    for (int i = 0; i < 6; ++i) {
        season.clocking(race, "1", velocities[i], "R" + std::to_string(i));
    }
    ASSERT_TRUE(calculatePoints(season.db(), race));
    EXPECT_EQ(processResult(season.db(), race), 8);

    // A category-1 bird shows both in list "1" and in the all-birds list "5", with the same rows
    // in each.
    for (const char* kat : {"1", "5"}) {
        SCOPED_TRACE(kat);
        const auto rows = results(season.db(), kat);
        // Only four rows: the fifth and sixth birds score 0 and are left out.
        ASSERT_EQ(rows.size(), 4u);
        // Competition ranking: the two birds tied for second both get place 2, and the next bird
        // gets place 4.
        const int64_t places[] = {1, 2, 2, 4};
        const double points[] = {100, 75, 75, 25};
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].place, places[i]);
            EXPECT_DOUBLE_EQ(rows[i].points, points[i]);
            EXPECT_EQ(rows[i].competitors, 8);
        }
    }
    // The race's proces flag is set to 1 once the results are written.
    EXPECT_EQ(season.count("SELECT proces FROM Races"), 1);
    // The register gains one row for each scoring ring.
    EXPECT_EQ(season.count("SELECT count(*) FROM PigeonTable"), 4);
}

TEST_F(ProcessResultTest, EveryListWithItsOwnEntriesAndTheFemaleListWithAllBirds) {
    const auto race = season.race(3, 5, 7, 20);
    season.clocking(race, "1", 1500, "OLD", 1, true);
    season.clocking(race, "2", 1400, "YEAR");
    season.clocking(race, "3", 1300, "YOUNG");
    season.clocking(race, "8", 1200, "NONE");
    ASSERT_TRUE(calculatePoints(season.db(), race));
    processResult(season.db(), race);

    const struct {
        const char* kat;
        int64_t competitors;
        size_t rows;
    } lists[] = {{"1", 3, 1}, {"2", 5, 1}, {"3", 7, 1}, {"4", 20, 1}, {"5", 20, 4}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kat);
        const auto rows = results(season.db(), l.kat);
        ASSERT_EQ(rows.size(), l.rows);
        EXPECT_EQ(rows[0].competitors, l.competitors);
    }
    // The female row carries the female points and the overall points alike.
    const auto female = results(season.db(), "4").front();
    // The female is first of 20 at 50 %, so she gets 100 female points, 100 points and coefficient
    // 1 / 20 x 100 = 5.
    EXPECT_DOUBLE_EQ(*female.femalePoints, 100);
    EXPECT_DOUBLE_EQ(female.points, 100);
    EXPECT_DOUBLE_EQ(female.coef, 5);
    // The register knows the sex and the electronic ring.
    EXPECT_EQ(season.db().queryText("SELECT sex FROM PigeonTable WHERE fed_band = 'OLD'"), "F");
    EXPECT_EQ(season.db().queryText("SELECT sex FROM PigeonTable WHERE fed_band = 'YEAR'"), "M");
    EXPECT_EQ(season.db().queryText("SELECT el_code FROM PigeonTable WHERE fed_band = 'YEAR'"),
              "EYEAR");
}

TEST_F(ProcessResultTest, OnlyFemalesWithFemalePointsReachTheFemaleList) {
    // 4 birds at 50 %: only the first two score.
    const auto race = season.race(4, 0, 0, 4);
    season.clocking(race, "1", 1500, "A");
    season.clocking(race, "1", 1400, "B", 1, true);
    season.clocking(race, "1", 1300, "C", 1, true);
    season.clocking(race, "1", 1200, "D", 1, true);
    ASSERT_TRUE(calculatePoints(season.db(), race));
    processResult(season.db(), race);
    // Females B, C, D: female points 100, 50, 0.
    const auto females = results(season.db(), "4");
    // D's female points are 0, so only B and C reach the female list.
    ASSERT_EQ(females.size(), 2u);
    EXPECT_EQ(females[0].place, 1);
    EXPECT_EQ(females[1].place, 2);
    EXPECT_DOUBLE_EQ(*females[1].femalePoints, 50);
    // Being on the female list depends on female points alone, not on overall points.
    EXPECT_DOUBLE_EQ(females[1].points, 0) << "C scores no overall points";
    // Only A and B score overall.
    EXPECT_EQ(results(season.db(), "5").size(), 2u);
}

TEST_F(ProcessResultTest, SecondRunIsRefusedAndAddsNothing) {
    const auto race = season.race(2, 0, 0, 2);
    season.clocking(race, "1", 1500, "A");
    ASSERT_TRUE(calculatePoints(season.db(), race));
    processResult(season.db(), race);
    // The row count after the first run is the baseline the refused second run must leave
    // unchanged.
    const auto before = season.count("SELECT count(*) FROM Results");
    try {
        processResult(season.db(), race);
        FAIL() << "a second run must be refused";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Race already processed");
    }
    EXPECT_EQ(season.count("SELECT count(*) FROM Results"), before);
    EXPECT_EQ(season.count("SELECT count(*) FROM PigeonTable"), 1);
    // An unknown race is refused with a UserError here, whereas calculatePoints returns false for
    // one.
    EXPECT_THROW(processResult(season.db(), race + 10), UserError);
}

// One register row per ring and fancier over the whole season.
TEST_F(ProcessResultTest, RegisterHoldsEachRingAndFancierOnce) {
    const auto first = season.race(2, 0, 0, 2, "Orleans");
    const auto second = season.race(4, 0, 0, 4, "Tours");
    season.clocking(first, "1", 1500, "BE-123", 1);
    // A ring typed in lower case matches the register row of the upper-case ring for the same
    // fancier.
    season.clocking(second, "1", 1500, "be-123", 1); // the same ring, typed in lower case
    // The same ring under another fancier makes a second register row, so the total is two.
    season.clocking(second, "1", 1400, "BE-123", 2); // the same ring under another fancier
    for (auto race : {first, second}) {
        ASSERT_TRUE(calculatePoints(season.db(), race));
        processResult(season.db(), race);
    }
    EXPECT_EQ(season.count("SELECT count(*) FROM PigeonTable"), 2);
    EXPECT_EQ(season.count("SELECT count(DISTINCT pigeon) FROM Results WHERE kat = '5'"), 2);
    // Fancier 1's register row carries two all-birds results, one for each race.
    EXPECT_EQ(season.count("SELECT count(*) FROM Results WHERE kat = '5' AND pigeon = "
                           "(SELECT id FROM PigeonTable WHERE fancier = 1)"),
              2);
}

TEST_F(ProcessResultTest, FailureHalfWayLeavesTheRaceUnprocessed) {
    const auto race = season.race(2, 0, 0, 2);
    season.clocking(race, "1", 1500, "A");
    ASSERT_TRUE(calculatePoints(season.db(), race));
    // The trigger aborts any insert into list "5", so processResult fails after its category-list
    // rows are already inserted.
    season.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON Results WHEN NEW.kat = '5' "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    try {
        processResult(season.db(), race);
        FAIL() << "the failure must be reported";
    } catch (const UserError& e) {
        // The error must tell the user that nothing was changed.
        EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos);
    }
    // Rows inserted before the failure are rolled back along with the proces flag and the
    // register, so all writes form one unit.
    EXPECT_EQ(season.count("SELECT proces FROM Races"), 0);
    EXPECT_EQ(season.count("SELECT count(*) FROM Results"), 0);
    EXPECT_EQ(season.count("SELECT count(*) FROM PigeonTable"), 0);
}
