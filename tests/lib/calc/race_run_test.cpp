/*
 * Tests the race run: calculateRaceClockings stores a release on a race row and computes every
 * clocking of that race, and recalculateRace recomputes the clockings from the release already
 * stored. The tests also cover the two distance lookups and the warning texts built from what a
 * run could not compute. The fixture gives each test its own temporary database with one racepoint
 * and three fanciers, of which only the first two have a distance from it. Most tests take whole
 * Clocks and Races rows before a run and compare them afterwards, to show which rows a run wrote
 * and which it left alone.
 */
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace zephra;
using namespace zephra::calc;

namespace {

// One clocking as typed: the clock set at 06:00 on the release day and controlled at
// 20:00 on adatum, showing klok.
struct Typed {
    // Arrival date, stored in the cdatum column.
    const char* cdatum;
    // Arrival time, stored in the quoted "const" column; the run may replace it, as in the
    // neutralisation test.
    const char* arrival;
    const char* adatum = "010626";
    const char* klok = "200000";
    // A null pointer here stores SQL NULL, which a recalculation treats like "000000" or blank and
    // replaces with the race's neutralisation.
    const char* neutral = nullptr;
    const char* neutre = nullptr;
};

// gtest builds a new fixture for every test, so each test starts from an empty temporary database
// plus the rows SetUp adds.
class RaceRunTest : public testing::Test {
protected:
    void SetUp() override {
        db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('North')");
        racepoint = db().lastInsertId();
        // Fanciers get licences L0 to L2 and names "Fancier 0" to "Fancier 2"; the warnings test
        // expects the name "Fancier 2" for the fancier without a distance.
        for (int i = 0; i < 3; ++i) {
            db().execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)",
                         "L" + std::to_string(i), "Fancier " + std::to_string(i));
            fanciers.push_back(db().lastInsertId());
        }
        // The third fancier has no distance from this racepoint.
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                     racepoint, fanciers[0], 300000);
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                     racepoint, fanciers[1], 312345);
    }

    Database& db() { return temp.db(); }

    // Adds a race on the fixture racepoint released 010626 at 0800, with all four bird counts 0;
    // "000000" is the default neutralisation, and a run reports it back as the start.
    int64_t addRace(const char* neutral = "000000", const char* neutre = "000000") {
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, "
                     "old, yearling, young, females) VALUES (?, 'North', '010626', '0800', ?, ?, "
                     "0, 0, 0, 0)",
                     racepoint, neutral, neutre);
        return db().lastInsertId();
    }

    // Every clocking gets ring B-1, clock set (rdatum, regeling) 010626 06:00 and aftrek 200000;
    // only the Typed fields vary.
    int64_t addClocking(int64_t race, int64_t fancier, const Typed& t) {
        db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, rdatum, regeling, adatum, "
                     "aftrek, klok, cdatum, \"const\", neutral, neutre) VALUES (?, ?, 'B-1', "
                     "'010626', '060000', ?, '200000', ?, ?, ?, ?, ?)",
                     race, fancier, t.adatum, t.klok, t.cdatum, t.arrival,
                     t.neutral ? std::optional<std::string>(t.neutral) : std::nullopt,
                     t.neutre ? std::optional<std::string>(t.neutre) : std::nullopt);
        return db().lastInsertId();
    }

    // Every stored field of the race's clockings, in ID order.
    std::vector<std::vector<std::optional<std::string>>> clockings(int64_t race) {
        // SELECT * takes every column, so a comparison also catches writes to columns no test
        // names.
        auto st = db().prepare("SELECT * FROM Clocks WHERE vlucht = ? ORDER BY ID");
        bindAll(st, race);
        std::vector<std::vector<std::optional<std::string>>> rows;
        while (st.executeStep()) {
            std::vector<std::optional<std::string>> row;
            for (int i = 0; i < st.getColumnCount(); ++i) {
                // NULL is kept apart from text, so a column going from NULL to a value, or back,
                // counts as a change.
                row.push_back(optText(st.getColumn(i)));
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Returns an empty row when no race has this ID.
    std::vector<std::optional<std::string>> raceRow(int64_t race) {
        auto st = db().prepare("SELECT * FROM Races WHERE ID = ?");
        bindAll(st, race);
        std::vector<std::optional<std::string>> row;
        if (st.executeStep()) {
            for (int i = 0; i < st.getColumnCount(); ++i) {
                row.push_back(optText(st.getColumn(i)));
            }
        }
        return row;
    }

    // The column name is quoted because one column is named const; a NULL value reads as "<null>".
    std::string field(int64_t clocking, const char* name) {
        return db()
            .queryText(std::string("SELECT \"") + name + "\" FROM Clocks WHERE ID = ?", clocking)
            .value_or("<null>");
    }
    double velocity(int64_t clocking) {
        auto st = db().prepare("SELECT snelheid FROM Clocks WHERE ID = ?");
        bindAll(st, clocking);
        st.executeStep();
        return st.getColumn(0).getDouble();
    }

    test::TempDatabase temp;
    int64_t racepoint = 0;
    std::vector<int64_t> fanciers;
};

} // namespace

// Release 0700 and arrival 12:00 on the same day give 5 h of flight, so wuur is 050000 and the
// velocity is 300000 / 18000 s * 60000, rounded through float.
TEST_F(RaceRunTest, StoresTheReleaseAndComputesEveryClocking) {
    const auto race = addRace();
    const auto a = addClocking(race, fanciers[0], {"010626", "120000"});
    const auto b = addClocking(race, fanciers[2], {"010626", "120000"});
    // The third fancier's clocking still gets a flying time; only its distance and velocity fall
    // to 0.
    EXPECT_EQ(calculateRaceClockings(db(), race, "010626", "0700", 120, 1).neutralisationStart,
              "000000");

    EXPECT_EQ(db().queryText("SELECT racetime FROM Races WHERE ID = ?", race), "0700");
    EXPECT_EQ(field(a, "ldatum"), "010626");
    EXPECT_EQ(field(a, "Lossing"), "0700");
    EXPECT_EQ(field(a, "neutral"), "000000");
    EXPECT_EQ(field(a, "neutre"), "000000");
    EXPECT_EQ(field(a, "afstand"), "300000");
    EXPECT_EQ(field(a, "wuur"), "050000");
    EXPECT_EQ(velocity(a), static_cast<double>(static_cast<float>(300000.0 / 18000 * 60000)));
    // No distance for this loft: afstand 0, velocity 0.
    EXPECT_EQ(field(b, "afstand"), "0");
    EXPECT_EQ(velocity(b), 0.0);
    EXPECT_EQ(field(b, "wuur"), "050000");
}

// Category 1, 2 and 3 put the count into old, yearling and young; any other value shown here (5, 8
// and 0) puts it into females, and the other three fields stay 0.
TEST_F(RaceRunTest, CountsTheBirdsIntoTheCategoryField) {
    const std::pair<int, const char*> cases[] = {{1, "old"},     {2, "yearling"}, {3, "young"},
                                                 {5, "females"}, {8, "females"},  {0, "females"}};
    for (const auto& [category, fieldName] : cases) {
        SCOPED_TRACE(category);
        const auto race = addRace();
        calculateRaceClockings(db(), race, "010626", "0800", 77, category);
        for (const char* f : {"old", "yearling", "young", "females"}) {
            EXPECT_EQ(db().queryInt(std::string("SELECT ") + f + " FROM Races WHERE ID = ?", race),
                      std::string(f) == fieldName ? 77 : 0)
                << f;
        }
    }
}

// The returned start is the race's stored neutral value; a race whose neutral is NULL and neutre
// blank reports "000000".
TEST_F(RaceRunTest, ReturnsTheRacesNeutralisationStart) {
    EXPECT_EQ(calculateRaceClockings(db(), addRace("210000", "050000"), "010626", "0800", 1, 1)
                  .neutralisationStart,
              "210000");
    db().execute("INSERT INTO Races (Racepoint, neutral, neutre) VALUES (?, NULL, ' ')", racepoint);
    EXPECT_EQ(calculateRaceClockings(db(), db().lastInsertId(), "010626", "0800", 1, 1)
                  .neutralisationStart,
              "000000");
}

// The race neutralises 21:00 to 05:00. The 21:30 evening arrival and the 04:30 next-morning
// arrival both move to 05:00 on 020626, giving 08:00 to 21:00 less the 8-hour night, which is 13
// h.
TEST_F(RaceRunTest, AppliesTheNeutralisationRulesOnceOnly) {
    const auto race = addRace("210000", "050000");
    const auto evening = addClocking(race, fanciers[0], {"010626", "213000", "020626", "195900"});
    const auto morning = addClocking(race, fanciers[1], {"020626", "043000", "020626", "195900"});
    calculateRaceClockings(db(), race, "010626", "0800", 10, 5);

    EXPECT_EQ(field(evening, "cdatum"), "020626");
    EXPECT_EQ(field(evening, "const"), "050000");
    // The evening clocking's klok reads 200000 after the run, not the 195900 it was given.
    EXPECT_EQ(field(evening, "klok"), "200000");
    EXPECT_EQ(field(evening, "wuur"), "130000");
    EXPECT_EQ(field(morning, "cdatum"), "020626");
    EXPECT_EQ(field(morning, "const"), "050000");
    EXPECT_EQ(field(morning, "wuur"), "130000");

    // A second run (and a recalculation) find the moved values and change nothing.
    const auto first = clockings(race);
    // A moved arrival sits at 05:00, the end of the window, so running again must not move or
    // change it.
    calculateRaceClockings(db(), race, "010626", "0800", 10, 5);
    EXPECT_EQ(clockings(race), first);
    recalculateRace(db(), race);
    EXPECT_EQ(clockings(race), first);
}

// An unknown race ID is refused by both paths with the same message, and neither the clockings nor
// the race row change.
TEST_F(RaceRunTest, RefusesARaceThatDoesNotExist) {
    const auto race = addRace();
    addClocking(race, fanciers[0], {"010626", "120000"});
    const auto before = clockings(race);
    const auto raceBefore = raceRow(race);
    for (int run = 0; run < 2; ++run) {
        try {
            if (run == 0) {
                calculateRaceClockings(db(), race + 100, "010626", "0800", 5, 1);
            } else {
                recalculateRace(db(), race + 100);
            }
            ADD_FAILURE() << "no refusal";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "No Race selected");
        }
    }
    EXPECT_EQ(clockings(race), before);
    EXPECT_EQ(raceRow(race), raceBefore);
}

// The refused releases are a day not in the month, a date too short, hour 24, and a time given
// with seconds; validation happens before anything is written.
TEST_F(RaceRunTest, RefusesAnInvalidReleaseAndWritesNothing) {
    const auto race = addRace();
    addClocking(race, fanciers[0], {"010626", "120000"});
    const auto before = clockings(race);
    const auto raceBefore = raceRow(race);
    const std::pair<const char*, const char*> cases[] = {
        {"310626", "0800"}, {"0106", "0800"}, {"010626", "2400"}, {"010626", "080000"}};
    for (const auto& [date, time] : cases) {
        EXPECT_THROW(calculateRaceClockings(db(), race, date, time, 5, 1), UserError);
    }
    EXPECT_EQ(clockings(race), before);
    EXPECT_EQ(raceRow(race), raceBefore);

    // A stored neutralisation that is not a time refuses both runs.
    const auto night = addRace("250000", "050000");
    addClocking(night, fanciers[0], {"010626", "120000"});
    const auto nightBefore = clockings(night);
    const auto nightRaceBefore = raceRow(night);
    EXPECT_THROW(calculateRaceClockings(db(), night, "010626", "0800", 5, 1), UserError);
    EXPECT_THROW(recalculateRace(db(), night), UserError);
    EXPECT_EQ(clockings(night), nightBefore);
    EXPECT_EQ(raceRow(night), nightRaceBefore);
}

// The count must fit 0 to 2147483647; -1, one past the maximum and the largest 64-bit value are
// all refused with the count quoted in the message.
TEST_F(RaceRunTest, BirdCountsOutsideTheCountFieldAreRefused) {
    const auto race = addRace();
    addClocking(race, fanciers[0], {"010626", "120000"});
    const auto before = clockings(race);
    const auto raceBefore = raceRow(race);
    for (const long long birds : {-1LL, maxBirdCount + 1, 9223372036854775807LL}) {
        try {
            calculateRaceClockings(db(), race, "010626", "0800", birds, 1);
            ADD_FAILURE() << birds;
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), std::to_string(birds) +
                                    " birds cannot be stored as the number basketed: it must lie "
                                    "between 0 and 2147483647.");
        }
    }
    EXPECT_EQ(clockings(race), before);
    EXPECT_EQ(raceRow(race), raceBefore);
    // The maximum itself is accepted and, under category 1, is stored in old.
    calculateRaceClockings(db(), race, "010626", "0800", maxBirdCount, 1);
    EXPECT_EQ(db().queryInt("SELECT old FROM Races WHERE ID = ?", race), maxBirdCount);
}

// The second clocking is controlled on 310526, a day before the release date. The run writes the
// race row and the first clocking, then stops there with an error, leaving the faulty clocking and
// the one after it as they were.
TEST_F(RaceRunTest, DateCheckKeepsEarlierClockingsAndLeavesTheRestUntouched) {
    const auto race = addRace();
    const auto first = addClocking(race, fanciers[0], {"010626", "120000"});
    const auto faulty = addClocking(race, fanciers[1], {"010626", "120000", "310526"});
    addClocking(race, fanciers[1], {"010626", "130000"});
    const auto before = clockings(race);

    try {
        calculateRaceClockings(db(), race, "010626", "0900", 42, 3);
        FAIL() << "no refusal";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Check Arrival Date or Date of Departure");
    }
    // The race record and the first clocking are stored; the others are as they were.
    EXPECT_EQ(db().queryText("SELECT racetime FROM Races WHERE ID = ?", race), "0900");
    EXPECT_EQ(db().queryInt("SELECT young FROM Races WHERE ID = ?", race), 42);
    // Release 0900 and arrival 12:00 give 3 h.
    EXPECT_EQ(field(first, "wuur"), "030000");
    const auto after = clockings(race);
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(field(faulty, "wuur"), "<null>");

    // The recalculation stops at the same clocking.
    db().execute("UPDATE Clocks SET wuur = NULL WHERE ID = ?", first);
    EXPECT_THROW(recalculateRace(db(), race), UserError);
    EXPECT_EQ(field(first, "wuur"), "030000");
    EXPECT_EQ(clockings(race)[2], before[2]);
}

// An arrival of "1260" is no time. That clocking is skipped with its row unchanged, and the run
// goes on to compute the next one (0800 to 1200, 4 h).
TEST_F(RaceRunTest, SkipsAClockingWithInvalidTimesAndGoesOn) {
    const auto race = addRace();
    const auto bad = addClocking(race, fanciers[0], {"010626", "1260"});
    const auto good = addClocking(race, fanciers[1], {"010626", "120000"});
    const auto before = clockings(race);
    calculateRaceClockings(db(), race, "010626", "0800", 1, 1);
    EXPECT_EQ(clockings(race)[0], before[0]);
    EXPECT_EQ(field(bad, "ldatum"), "<null>");
    EXPECT_EQ(field(good, "wuur"), "040000");
}

// A clocking whose stored times cannot be computed against the new release loses the
// velocity of an earlier run, so it never ranks among the computed ones, and the run
// names it. Both runs over a race do this alike.
TEST_F(RaceRunTest, ReportsClockingsItCannotComputeAndClearsTheirVelocity) {
    struct Case {
        const char* fault;
        Typed stored;
    };
    // The blank clock case uses Typed's third field for adatum and its fourth for klok " ".
    const Case cases[] = {
        {"an arrival time that is no time", {"010626", "1260"}},
        {"an arrival date that is no date", {"320626", "120000"}},
        {"a blank clock time", {"010626", "120000", "010626", " "}},
        {"an arrival the day before the release", {"310526", "120000"}},
    };
    using Run = std::function<std::vector<int64_t>(Database&, int64_t)>;
    // Both paths are wrapped to return only their notComputed IDs, so every case runs through each
    // of them.
    const std::pair<const char*, Run> runs[] = {
        {"race calculation",
         [](Database& db, int64_t race) {
             return calculateRaceClockings(db, race, "010626", "0800", 1, 1).notComputed;
         }},
        {"recalculation",
         [](Database& db, int64_t race) { return recalculateRace(db, race).notComputed; }},
    };
    for (const auto& [runName, runRace] : runs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(runName) + ": " + c.fault);
            const auto race = addRace();
            const auto good = addClocking(race, fanciers[0], {"010626", "120000"});
            // The earlier-run values let the test see which fields the run clears (snelheid and
            // wuur) and which it keeps (afstand).
            const auto bad = addClocking(race, fanciers[1], c.stored);
            // The values of a run against an earlier release.
            db().execute("UPDATE Clocks SET snelheid = 2000000, wuur = '023000', afstand = 300000 "
                         "WHERE ID = ?",
                         bad);

            EXPECT_EQ(runRace(db(), race), std::vector<int64_t>{bad});
            EXPECT_EQ(field(good, "wuur"), "040000");
            EXPECT_EQ(velocity(bad), 0.0);
            EXPECT_EQ(field(bad, "wuur"), "<null>");
            // Its clock data stay as stored, to be corrected.
            EXPECT_EQ(field(bad, "cdatum"), c.stored.cdatum);
            EXPECT_EQ(field(bad, "const"), c.stored.arrival);
            EXPECT_EQ(field(bad, "klok"), c.stored.klok);
            EXPECT_EQ(field(bad, "afstand"), "300000");

            // A second run finds nothing more to clear and reports it again.
            EXPECT_EQ(runRace(db(), race), std::vector<int64_t>{bad});
        }
    }
}

// An empty list gives an empty text, and the wording switches between singular and plural. A
// second argument caps how many IDs are listed, so four IDs with cap 2 list 3 and 4 and add "and 2
// more".
TEST(NotComputedWarning, NamesTheCountAndTheClockings) {
    EXPECT_EQ(notComputedWarning({}), "");
    EXPECT_EQ(notComputedWarning({12}),
              "1 clocking could not be computed (ID 12): a date or time is not valid or lies "
              "before the release. Its velocity is set to 0.");
    EXPECT_EQ(notComputedWarning({3, 4, 9}),
              "3 clockings could not be computed (IDs 3, 4, 9): a date or time is not valid or "
              "lies before the release. Their velocity is set to 0.");
    EXPECT_EQ(notComputedWarning({3, 4, 9, 11}, 2),
              "4 clockings could not be computed (IDs 3, 4 and 2 more): a date or time is not "
              "valid or lies before the release. Their velocity is set to 0.");
}

// The run writes inside the caller's open transaction without committing it, so when tx leaves
// scope uncommitted its writes are undone.
TEST_F(RaceRunTest, JoinsTheCallersTransaction) {
    const auto race = addRace();
    const auto id = addClocking(race, fanciers[0], {"010626", "120000"});
    {
        Transaction tx(db().sql());
        calculateRaceClockings(db(), race, "010626", "0800", 1, 1);
        EXPECT_EQ(field(id, "wuur"), "040000");
        // Not committed: rolled back with the caller's transaction.
    }
    EXPECT_EQ(field(id, "wuur"), "<null>");
}

// The race neutralises 21:00 to 05:00. Clockings whose own values are "000000", NULL or blank take
// the race's pair, while one with its own 22:00 to 06:00 keeps it. Every night lasts 8 h, so each
// flight of 25 h counts 17.
TEST_F(RaceRunTest, RecalculationReadsTheRaceAndKeepsOwnNeutralisation) {
    const auto race = addRace("210000", "050000");
    // Own values "000000", null and blank take the race's; set ones stay.
    const auto zeros = addClocking(race, fanciers[0],
                                   {"020626", "090000", "020626", "200000", "000000", "000000"});
    const auto nulls = addClocking(race, fanciers[0], {"020626", "090000", "020626"});
    const auto blanks =
        addClocking(race, fanciers[0], {"020626", "090000", "020626", "200000", " ", ""});
    const auto own = addClocking(race, fanciers[0],
                                 {"020626", "090000", "020626", "200000", "220000", "060000"});
    const auto raceBefore = raceRow(race);

    std::vector<int> progress;
    // The callback gets the percentage done before each clocking: with 4 clockings that is 0, 25,
    // 50 and 75, and never 100.
    recalculateRace(db(), race, [&](int percent) { progress.push_back(percent); });
    EXPECT_EQ(progress, (std::vector<int>{0, 25, 50, 75}));
    // A recalculation reads the release from the race row and writes it into each clocking's
    // ldatum and Lossing, leaving the race row as it was.
    EXPECT_EQ(raceRow(race), raceBefore);

    for (auto id : {zeros, nulls, blanks}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(field(id, "neutral"), "210000");
        EXPECT_EQ(field(id, "neutre"), "050000");
        EXPECT_EQ(field(id, "wuur"), "170000"); // 25 h less an 8-hour night
        EXPECT_EQ(field(id, "ldatum"), "010626");
        EXPECT_EQ(field(id, "Lossing"), "0800");
    }
    EXPECT_EQ(field(own, "neutral"), "220000");
    EXPECT_EQ(field(own, "neutre"), "060000");
    EXPECT_EQ(field(own, "wuur"), "170000");

    // An own neutralisation also holds in a race without one.
    const auto plain = addRace();
    const auto single = addClocking(plain, fanciers[0],
                                    {"020626", "090000", "020626", "200000", "200000", "060000"});
    recalculateRace(db(), plain);
    // An own window of 20:00 to 06:00 is a 10-hour night, and it applies although the race itself
    // has none.
    EXPECT_EQ(field(single, "wuur"), "150000"); // 25 h less a 10-hour night
    const auto once = clockings(plain);
    recalculateRace(db(), plain);
    EXPECT_EQ(clockings(plain), once);
}

TEST_F(RaceRunTest, RecalculatingARaceWithoutClockingsChangesNothing) {
    const auto race = addRace();
    const auto before = raceRow(race);
    std::vector<int> progress;
    recalculateRace(db(), race, [&](int percent) { progress.push_back(percent); });
    // With no clockings the callback is never called.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(raceRow(race), before);
}

// loftDistance gives 0 both for a missing row and for a stored 0. findDistance gives -1 for a
// missing row and 0 for a stored 0, so only findDistance tells the two apart.
TEST_F(RaceRunTest, DistancesMatchTheStoredOnes) {
    EXPECT_EQ(loftDistance(db(), racepoint, fanciers[1]), 312345);
    EXPECT_EQ(loftDistance(db(), racepoint, fanciers[2]), 0);
    EXPECT_EQ(findDistance(db(), fanciers[1], racepoint), 312345);
    EXPECT_EQ(findDistance(db(), fanciers[2], racepoint), -1);
    db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 0)", racepoint,
                 fanciers[2]);
    EXPECT_EQ(findDistance(db(), fanciers[2], racepoint), 0);
}

// The race computed at once gives exactly what computing each clocking on its own
// with its loft distance gives.
TEST_F(RaceRunTest, MatchesTheClockingByClockingResults) {
    const auto race = addRace("210000", "050000");
    std::mt19937 random(7);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<>(low, high)(random);
    };
    // Pads to two digits: 7 becomes "07", 23 stays "23".
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // One transaction around the 300 inserts keeps the setup quick; it is committed before the run
    // starts.
    Transaction tx(db().sql());
    for (int i = 0; i < 300; ++i) {
        const std::string cdatum = two(pick(1, 3)) + "0626";
        const std::string arrival = two(pick(0, 23)) + two(pick(0, 59)) + two(pick(0, 59));
        const std::string klok = "19" + two(pick(55, 59)) + two(pick(0, 59));
        db().execute("INSERT INTO Clocks (vlucht, Liefhebber, rdatum, regeling, adatum, aftrek, "
                     "klok, cdatum, \"const\") VALUES (?, ?, '010626', '060000', '030626', "
                     "'200000', ?, ?, ?)",
                     race, fanciers[pick(0, 2)], klok, cdatum, arrival);
    }
    tx.commit();
    struct Expected {
        ClockingResult result;
        bool computed;
    };
    std::vector<Expected> expected;
    {
        auto st = db().prepare("SELECT rdatum, regeling, adatum, aftrek, klok, cdatum, \"const\", "
                               "Liefhebber FROM Clocks WHERE vlucht = ? ORDER BY ID");
        bindAll(st, race);
        while (st.executeStep()) {
            ClockingInput in{st.getColumn(0).getString(), st.getColumn(1).getString(),
                             st.getColumn(2).getString(), st.getColumn(3).getString(),
                             st.getColumn(4).getString(), st.getColumn(5).getString(),
                             st.getColumn(6).getString()};
            const auto distance = loftDistance(db(), racepoint, st.getColumn(7).getInt64());
            // The reference result for each clocking is computed alone from the same release and
            // neutralisation the race run uses, with the loft distance of its fancier.
            const auto r = computeClocking(in, {"010626", "0800", "210000", "050000"}, distance);
            expected.push_back({r, r.status == ClockingStatus::Computed});
        }
    }
    calculateRaceClockings(db(), race, "010626", "0800", 300, 5);

    auto st = db().prepare("SELECT cdatum, \"const\", klok, afstand, snelheid, wuur FROM Clocks "
                           "WHERE vlucht = ? ORDER BY ID");
    bindAll(st, race);
    size_t i = 0;
    size_t notComputed = 0;
    while (st.executeStep()) {
        ASSERT_LT(i, expected.size());
        const auto& e = expected[i].result;
        // The index moves on here, after the expected entry has been read.
        if (!expected[i++].computed) {
            // Arrivals before the release: no velocity, no flying time, clock data as stored.
            ++notComputed;
            // Every generated date and time is valid, so the only clockings left uncomputed must
            // be arrivals before the 08:00 release on day 1.
            EXPECT_EQ(e.status, ClockingStatus::FlightBeforeRelease);
            EXPECT_TRUE(st.getColumn(4).isNull());
            EXPECT_TRUE(st.getColumn(5).isNull());
            continue;
        }
        EXPECT_GE(st.getColumn(4).getDouble(), 0.0);
        EXPECT_EQ(st.getColumn(0).getString(), e.arrivalDate);
        EXPECT_EQ(st.getColumn(1).getString(), e.arrivalTime);
        EXPECT_EQ(st.getColumn(2).getString(), e.clockTime);
        EXPECT_EQ(st.getColumn(3).getInt64(), e.distance);
        // The run stores the float velocity, so widening that float to double must match the
        // stored value exactly.
        EXPECT_EQ(st.getColumn(4).getDouble(), static_cast<double>(e.velocity));
        EXPECT_EQ(st.getColumn(5).getString(), e.flyingTime);
    }
    EXPECT_EQ(i, expected.size());
    EXPECT_GT(notComputed, 0u) << "the sample holds arrivals before the release";
}

// A clocking whose fancier has no distance from the racepoint is computed with distance 0;
// every path that computes a race names it, with its fancier and ring.
TEST_F(RaceRunTest, ClockingsWithoutADistanceAreNamed) {
    using Run = std::function<ClockingWarnings(Database&, int64_t)>;
    const std::pair<const char*, Run> runs[] = {
        {"race calculation",
         [](Database& db, int64_t race) {
             // Converted to ClockingWarnings so that both paths fit one std::function type.
             return static_cast<ClockingWarnings>(
                 calculateRaceClockings(db, race, "010626", "0800", 1, 1));
         }},
        {"recalculation", [](Database& db, int64_t race) { return recalculateRace(db, race); }},
    };
    for (const auto& [runName, runRace] : runs) {
        SCOPED_TRACE(runName);
        const auto race = addRace();
        addClocking(race, fanciers[0], {"010626", "120000"});
        const auto missing = addClocking(race, fanciers[2], {"010626", "120000"});
        // A fancier with a stored 0 has no distance either; one whose row is gone is
        // named by its id.
        db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (77, 'L77', ' ')");
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, 77, 0)",
                     racepoint);
        const auto zero = addClocking(race, 77, {"010626", "120000"});
        // The clocking of the missing fancier also has an impossible date, so it is the one not
        // computed, and it is still listed among those without a distance.
        const auto gone = addClocking(race, 99, {"320626", "120000"});

        const auto warnings = runRace(db(), race);
        EXPECT_EQ(warnings.notComputed, std::vector<int64_t>{gone});
        ASSERT_EQ(warnings.noDistance.size(), 3u);
        // The no-distance entries come in clocking order: missing, zero, gone.
        const std::pair<int64_t, const char*> named[] = {
            {missing, "Fancier 2"}, {zero, "L77"}, {gone, "99"}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(warnings.noDistance[i].clockingId, named[i].first);
            EXPECT_EQ(warnings.noDistance[i].fancier, named[i].second);
            EXPECT_EQ(warnings.noDistance[i].ring, "B-1");
        }
        EXPECT_EQ(field(missing, "afstand"), "0");
        EXPECT_EQ(velocity(missing), 0.0);
        // Fancier 77 is removed so the second loop can insert it again with the same ID.
        db().execute("DELETE FROM Fancier WHERE ID = 77");
        db().execute("DELETE FROM Distance WHERE Fancier = 77");
    }
}

// Each entry is counted and listed even when repeated, and the cap (here 2) lists only that many,
// with the rest as "and 1 more". When both kinds of warning are present, the not-computed text
// comes first, separated by a newline; with only not-computed IDs the text equals
// notComputedWarning.
TEST(ClockingWarning, NamesEveryClockingInOneWarning) {
    const NoDistance peeters{5, "Peeters J", "BE-123"};
    const NoDistance zolw{6, "Łukasz Żółw", "PL-7"};
    const struct {
        ClockingWarnings warnings;
        std::size_t listed;
        std::string text;
    } cases[] = {
        {{}, 50, ""},
        {{{}, {peeters}},
         50,
         "1 clocking has no distance: its fancier has no distance from the race's racepoint "
         "(Peeters J, ring BE-123). Its distance and velocity are 0 until the distance is "
         "entered and the race recalculated."},
        {{{}, {peeters, zolw, peeters}},
         2,
         "3 clockings have no distance: their fanciers have no distance from the race's "
         "racepoint (Peeters J, ring BE-123; Łukasz Żółw, ring PL-7 and 1 more). Their "
         "distance and velocity are 0 until the distance is entered and the race "
         "recalculated."},
        {{{12}, {zolw}},
         50,
         notComputedWarning({12}) + "\n" +
             "1 clocking has no distance: its fancier has no distance from the race's "
             "racepoint (Łukasz Żółw, ring PL-7). Its distance and velocity are 0 until the "
             "distance is entered and the race recalculated."},
        {{{12, 13}, {}}, 50, notComputedWarning({12, 13})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockingWarning(c.warnings, c.listed), c.text);
    }
}
