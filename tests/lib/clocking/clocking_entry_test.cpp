/*
 * Checks the clocking entry code: the mapping between category options and codes, the validity
 * checks on clock, race and entry fields, the preview of clock correction and velocity, the
 * release-minute rule, and the database operations that add, edit, delete and load clockings and
 * races. The fixture seeds race 7 in a fresh temporary database, and screen() returns a complete
 * entry for that race. Each database test changes one field of that entry, calls addPigeon or
 * saveClockingChanges, then reads Clocks and Races back with SQL to compare stored text, velocity
 * and participant counts.
 */
#include "lib/clocking/clocking_entry.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::clocking;

namespace {

// A race released on 12/06/25 at 07:00 from a racepoint 300 km from fancier 1's loft.
class ClockingEntry : public testing::Test {
protected:
    // Race 7 starts with participant counts 10, 20, 30 and 40 in old, yearling, young and females,
    // so a test can tell which single column a recount replaced; racedate is ddmmyy and racetime
    // HHMM.
    void SetUp() override {
        auto& db = t.db();
        db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'ORLEANS')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, '1001', 'PEETERS J')");
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 300000)");
        db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, "
                   "neutre, Sort, old, yearling, young, females) VALUES (7, 1, 'ORLEANS', "
                   "'120625', '0700', '000000', '000000', '250612', 10, 20, 30, 40)");
    }

    // A complete entry. The clock was set at 05:00:00 and read 20:00:00 at a 20:00:00 control, so
    // no correction applies. The arrival at 12:00:00 is five hours after the 07:00 release. The
    // race's participants "120" go to the young column for category 3. The add test expects the
    // ring's surrounding blanks to be dropped and the six-digit club to be stored as "1234".
    ScreenEntry screen() const {
        ScreenEntry s;
        s.raceId = 7;
        s.fancierId = 1;
        s.distanceCaption = "300000";
        s.race = {true, "120625", "0700", "120"};
        s.clock = {"120625", "050000", "120625", "200000", "200000", "  "};
        s.entry = {" B-123456-25F ", "120625", "120000"};
        s.settingsClub = "123456";
        s.settingsProvince = "ANT";
        s.category = 3;
        return s;
    }

    // A fresh temporary database for each test, since gtest builds a new fixture object per test.
    test::TempDatabase t;
};

} // namespace

// Each option maps to its code and back, and a missing, blank or unknown code such as "4" reads as
// NoOption. participantsOf picks the count by code: 1, 2 and 3 take the first three counts, and
// codes 5 and 8 both take the fourth.
TEST(CategoryCode, OptionsTurnIntoCodesAndBack) {
    struct Case {
        int option;
        int code;
    };
    const Case cases[] = {{Young, 3}, {Females, 2}, {Old, 1}, {AllBirds, 5}, {NoOption, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(categoryCode(c.option), c.code) << c.option;
        EXPECT_EQ(optionForCategory(std::to_string(c.code)), c.option) << c.code;
    }
    EXPECT_EQ(optionForCategory(std::nullopt), NoOption);
    EXPECT_EQ(optionForCategory(" "), NoOption);
    EXPECT_EQ(optionForCategory("4"), NoOption);

    const RaceCounts counts{10, 20, 30, 40};
    EXPECT_EQ(participantsOf(counts, categoryCode(Young)), 30);
    EXPECT_EQ(participantsOf(counts, categoryCode(Females)), 20);
    EXPECT_EQ(participantsOf(counts, categoryCode(Old)), 10);
    EXPECT_EQ(participantsOf(counts, categoryCode(AllBirds)), 40);
    EXPECT_EQ(participantsOf(counts, categoryCode(NoOption)), 40);
}

// Each case changes one field of a complete clock through the member pointer given to with(), so a
// failure points at the one field that decided the check.
TEST(ValidityChecks, EachFieldCounts) {
    const ClockFields clock{"120625", "050000", "130625", "200000", "195930", ""};
    struct ClockCase {
        const char* what;
        ClockFields fields;
        bool valid;
    };
    // Copies the complete clock and overwrites only the member the pointer names, leaving clock
    // itself unchanged for the next case.
    auto with = [&](auto member, const char* value) {
        ClockFields c = clock;
        c.*member = value;
        return c;
    };
    // Dates are ddmmyy and times HHMMSS. A day past the month's end, hour 24, second 60, a
    // five-digit date or an empty clock time each fail, while the clock id is not checked at all.
    const ClockCase clockCases[] = {
        {"complete", clock, true},
        {"set date 31/02", with(&ClockFields::setDate, "310225"), false},
        {"set time 24h", with(&ClockFields::setTime, "240000"), false},
        {"control date short", with(&ClockFields::controlDate, "13062"), false},
        {"control time 60 s", with(&ClockFields::controlTime, "195960"), false},
        {"clock time empty", with(&ClockFields::clockTime, ""), false},
        {"clock id does not count", with(&ClockFields::clockId, "?"), true},
    };
    for (const auto& c : clockCases) {
        EXPECT_EQ(clockFieldsValid(c.fields), c.valid) << c.what;
    }

    struct RaceCase {
        const char* what;
        RaceFields fields;
        bool valid;
    };
    // The release time must be exactly HHMM, so "070000" fails. A false first field (no race)
    // fails whatever the rest holds, an empty participant count passes, and 29/02 passes only in a
    // leap year.
    const RaceCase raceCases[] = {
        {"complete", {true, "120625", "0700", ""}, true},
        {"no race", {false, "120625", "0700", "5"}, false},
        {"release time with seconds", {true, "120625", "070000", "5"}, false},
        {"release time 24:00", {true, "120625", "2400", "5"}, false},
        {"release date 29/02 of a leap year", {true, "290224", "0700", "5"}, true},
        {"release date 29/02 otherwise", {true, "290225", "0700", "5"}, false},
    };
    for (const auto& c : raceCases) {
        EXPECT_EQ(raceFieldsValid(c.fields), c.valid) << c.what;
    }

    struct EntryCase {
        const char* what;
        EntryFields fields;
        const char* distance;
        bool valid;
        bool validForEdit; // the edit dialog asks for no distance
    };
    // Distances "-1" and "0" fail entryFieldsValid but not editFieldsValid, which takes no
    // distance. A blank ring, a bad arrival date or a four-digit arrival time fail both checks.
    const EntryCase entryCases[] = {
        {"complete", {"B-1", "120625", "120000"}, "300000", true, true},
        {"ring of blanks", {"   ", "120625", "120000"}, "300000", false, false},
        {"arrival date invalid", {"B-1", "320625", "120000"}, "300000", false, false},
        {"arrival time of four digits", {"B-1", "120625", "1200"}, "300000", false, false},
        {"no distance (-1)", {"B-1", "120625", "120000"}, "-1", false, true},
        {"distance 0", {"B-1", "120625", "120000"}, "0", false, true},
    };
    for (const auto& c : entryCases) {
        EXPECT_EQ(entryFieldsValid(c.fields, c.distance), c.valid) << c.what;
        EXPECT_EQ(editFieldsValid(clock, c.fields), c.validForEdit) << c.what;
    }
    // editFieldsValid also checks the clock fields: a one-digit clock time makes it fail even with
    // a complete entry.
    EXPECT_FALSE(editFieldsValid(with(&ClockFields::clockTime, "1"), entryCases[0].fields));
}

TEST(Preview, CorrectionAndVelocity) {
    struct Case {
        const char* what;
        ClockFields clock;
        RaceFields race;
        EntryFields entry;
        const char* distance;
        Preview::State state;
        const char* correction;
        const char* velocity;
    };
    // Clock set 10:00:00 on day 1, 30 seconds slow at the control on day 2: an arrival
    // six hours after setting gains 7.5 seconds.
    const ClockFields slow{"120625", "100000", "130625", "100000", "095930", "K1"};
    // The control reading equals the control time, so the correction is 0.
    const ClockFields exact{"120625", "050000", "120625", "200000", "200000", ""};
    // Release at 06:00 on 12/06, so an 11:00 arrival flies 300 minutes: 300000 / 300 = 1000.00.
    const RaceFields race{true, "120625", "0600", "12"};
    // For the slow clock, 300000 / 600.125 = 499.896, shown to two decimals as 499.90. An arrival
    // at the release moment gives velocity 0.00 rather than a failure.
    const Case cases[] = {
        // (36000 + 7.5) / 60 = 600.125 minutes for 300 km.
        {"slow clock",
         slow,
         race,
         {"B-1", "120625", "160000"},
         "300000",
         Preview::Ready,
         "7.5",
         "499.90"},
        {"exact clock",
         exact,
         race,
         {"B-1", "120625", "110000"},
         "300000",
         Preview::Ready,
         "0",
         "1000.00"},
        {"release moment",
         exact,
         race,
         {"B-1", "120625", "060000"},
         "300000",
         Preview::Ready,
         "0",
         "0.00"},
        {"ring missing",
         exact,
         race,
         {"", "120625", "110000"},
         "300000",
         Preview::EntryIncomplete,
         "??",
         "??"},
        {"no distance",
         exact,
         race,
         {"B-1", "120625", "110000"},
         "-1",
         Preview::EntryIncomplete,
         "??",
         "??"},
        {"arrival time incomplete",
         exact,
         race,
         {"B-1", "120625", "11"},
         "300000",
         Preview::EntryIncomplete,
         "??",
         "??"},
        {"clock incomplete",
         {"120625", "0500", "120625", "200000", "200000", ""},
         race,
         {"B-1", "120625", "110000"},
         "300000",
         Preview::Unavailable,
         "",
         ""},
        {"no race",
         exact,
         {false, "", "", ""},
         {"B-1", "120625", "110000"},
         "300000",
         Preview::Unavailable,
         "",
         ""},
    };
    for (const auto& c : cases) {
        const Preview p = computePreview(c.clock, c.race, c.entry, c.distance);
        EXPECT_EQ(p.state, c.state) << c.what;
        EXPECT_EQ(p.correction, c.correction) << c.what;
        EXPECT_EQ(p.velocity, c.velocity) << c.what;
    }
}

// The decimal separator and the display number style are process-wide. Both are switched to a
// comma here and restored right after computePreview, before the checks, so later tests keep the
// original style. The slow-clock case then reads "7,5" and "499,90".
TEST(Preview, CorrectionFollowsTheDecimalSeparator) {
    const auto separator = decimalSeparator();
    const auto style = displayNumberStyle();
    setDecimalSeparator(u',');
    setDisplayNumberStyle({',', "."});
    const Preview p =
        computePreview({"120625", "100000", "130625", "100000", "095930", ""},
                       {true, "120625", "0600", "12"}, {"B-1", "120625", "160000"}, "300000");
    setDecimalSeparator(separator);
    setDisplayNumberStyle(style);
    EXPECT_EQ(p.correction, "7,5");
    EXPECT_EQ(p.velocity, "499,90");
}

// Release is 12/06 at 07:00. An arrival from 07:00:00 on is accepted, including any second of that
// minute and any later day or year. 06:59:59 and the evening before are refused.
TEST(ArrivalKey, AnySecondOfTheReleaseMinuteCounts) {
    struct Case {
        const char* date;
        const char* time;
        bool accepted;
    };
    const Case cases[] = {
        {"120625", "070000", true},  {"120625", "070059", true}, {"120625", "065959", false},
        {"110625", "230000", false}, {"130625", "010000", true}, {"010126", "000000", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(arrivalNotBeforeRelease(c.date, c.time, "120625", "0700"), c.accepted)
            << c.date << " " << c.time;
    }
}

// Adds the screen entry and reads the stored row back by the id that addPigeon fills in.
TEST_F(ClockingEntry, AddPigeonStoresTheRecordAndRecomputesTheRace) {
    int64_t id = 0;
    ASSERT_EQ(addPigeon(t.db(), screen(), &id), AddOutcome::Added);
    auto st = t.db().prepare(
        R"(SELECT KlokID, vlucht, Liefhebber, afstand, Lossing, ldatum, regeling, rdatum, aftrek,
                  adatum, klok, "const", cdatum, ring, club, province, kategorie, duivin,
                  snelheid, wuur FROM Clocks WHERE ID = ?)");
    bindAll(st, id);
    ASSERT_TRUE(st.executeStep());
    const char* expected[] = {" ",      "7",      "1",      "300000",       "0700",
                              "120625", "050000", "120625", "200000",       "120625",
                              "200000", "120000", "120625", "B-123456-25F", "1234",
                              "ANT",    "3"};
    // The first 17 columns are compared as text. duivin, snelheid and wuur follow separately
    // because duivin is null and snelheid is a number.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(st.getColumn(i).getString(), expected[i]) << st.getColumnName(i);
    }
    EXPECT_TRUE(st.getColumn(17).isNull()) << "duivin is set only for a female";
    // Five hours for 300 km: 1000 metres a minute.
    EXPECT_FLOAT_EQ(static_cast<float>(st.getColumn(18).getDouble()), 1000000.0f);
    // wuur holds the flying time as HHMMSS, five hours here.
    EXPECT_EQ(st.getColumn(19).getString(), "050000");
    // The participants went into the column of the category code (3: young).
    EXPECT_EQ(t.db().queryInt("SELECT young FROM Races WHERE ID = 7"), 120);
    // The old column keeps its seeded 10: only the category's column is replaced.
    EXPECT_EQ(t.db().queryInt("SELECT old FROM Races WHERE ID = 7"), 10);
}

// Category 8 with the female box ticked: duivin gets "4" and kategorie keeps "8".
TEST_F(ClockingEntry, FemalesStoresTheFemaleMark) {
    auto s = screen();
    s.female = true;
    s.category = 8;
    int64_t id = 0;
    ASSERT_EQ(addPigeon(t.db(), s, &id), AddOutcome::Added);
    EXPECT_EQ(t.db().queryText("SELECT duivin FROM Clocks WHERE ID = ?", id), "4");
    EXPECT_EQ(t.db().queryText("SELECT kategorie FROM Clocks WHERE ID = ?", id), "8");
    // Any code but 1, 2, 3 counts into females.
    EXPECT_EQ(t.db().queryInt("SELECT females FROM Races WHERE ID = 7"), 120);
}

// 06:59:59 lies before the 07:00 release minute. Nothing is stored, and young keeps its seeded 30
// instead of the race's 120.
TEST_F(ClockingEntry, AnArrivalBeforeTheReleaseMinuteIsRefused) {
    auto s = screen();
    s.entry.arrivalTime = "065959";
    EXPECT_EQ(addPigeon(t.db(), s), AddOutcome::ArrivalBeforeRelease);
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 0);
    EXPECT_EQ(t.db().queryInt("SELECT young FROM Races WHERE ID = 7"), 30) << "race untouched";

    // 07:00:01 falls inside the release minute, so the same entry is now added.
    s.entry.arrivalTime = "070001";
    EXPECT_EQ(addPigeon(t.db(), s), AddOutcome::Added);
}

// Whatever fills the fields (the screen, the command line, an edit), a date or time
// with a letter in it never reaches the database: it used to be stored as typed, with no
// velocity.
TEST_F(ClockingEntry, DatesAndTimesWithLettersAreRefusedOnAddAndEdit) {
    // Each entry spoils one field of a fresh entry. The lambdas capture nothing, so they convert
    // to the plain function pointers the array holds. The last case spoils the arrival date with a
    // day past the end of June rather than with a letter.
    const struct {
        const char* name;
        void (*spoil)(ClockFields&, EntryFields&);
    } fields[] = {
        {"set time", [](ClockFields& c, EntryFields&) { c.setTime = "05ab00"; }},
        {"control time", [](ClockFields& c, EntryFields&) { c.controlTime = "1e0000"; }},
        {"clock time", [](ClockFields& c, EntryFields&) { c.clockTime = "abcdef"; }},
        {"arrival time", [](ClockFields&, EntryFields& e) { e.arrivalTime = "12345z"; }},
        {"arrival time", [](ClockFields&, EntryFields& e) { e.arrivalTime = "12ab00"; }},
        {"set date", [](ClockFields& c, EntryFields&) { c.setDate = "12o625"; }},
        {"arrival date", [](ClockFields&, EntryFields& e) { e.arrivalDate = "310625"; }},
    };
    // One valid clocking is stored first so each edit has an existing row; stored keeps its loaded
    // form.
    int64_t id = 0;
    ASSERT_EQ(addPigeon(t.db(), screen(), &id), AddOutcome::Added);
    const auto stored = loadClocking(t.db(), id);
    ASSERT_TRUE(stored);
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        auto s = screen();
        field.spoil(s.clock, s.entry);
        // datesAndTimesValid rejects the spoiled field directly, and both addPigeon and
        // saveClockingChanges report InvalidDateOrTime.
        EXPECT_FALSE(datesAndTimesValid(s.clock, s.entry));
        EXPECT_EQ(addPigeon(t.db(), s), AddOutcome::InvalidDateOrTime);

        // A fresh copy of the stored clocking for each case, so only this case's field is spoiled.
        auto edited = *stored;
        field.spoil(edited.clock, edited.entry);
        EXPECT_EQ(saveClockingChanges(t.db(), id, edited), EditOutcome::InvalidDateOrTime);
    }
    // Only the first add remains, with its set time, clock time and arrival time as first stored.
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 1);
    EXPECT_EQ(t.db().queryText("SELECT regeling || klok || \"const\" FROM Clocks"),
              "050000200000120000");
}

// Two clockings in race 7. The second arrives at 13:00, six hours after release: 300000 / 360 =
// 833.33 m/min.
TEST_F(ClockingEntry, DeleteLeavesTheOtherClockingsAsStored) {
    int64_t first = 0;
    int64_t second = 0;
    ASSERT_EQ(addPigeon(t.db(), screen(), &first), AddOutcome::Added);
    auto s = screen();
    s.entry.arrivalTime = "130000";
    ASSERT_EQ(addPigeon(t.db(), s, &second), AddOutcome::Added);
    // A stale velocity stays until the next recalculation.
    t.db().execute("UPDATE Clocks SET snelheid = 1 WHERE ID = ?", second);
    // deleteClocking removes the row without recomputing the others, so the stale velocity 1 is
    // still there. updateRace, given the race's date, time, participants and category, recomputes
    // it.
    deleteClocking(t.db(), first);
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 1);
    EXPECT_EQ(t.db().queryInt("SELECT snelheid FROM Clocks WHERE ID = ?", second), 1);
    updateRace(t.db(), 7, "120625", "0700", "120", 3);
    EXPECT_GT(t.db().queryInt("SELECT snelheid FROM Clocks WHERE ID = ?", second), 1);
}

TEST_F(ClockingEntry, EditMappingRoundTrip) {
    auto s = screen();
    s.category = 8;
    s.female = true;
    s.clock.clockId = "K-77";
    int64_t id = 0;
    ASSERT_EQ(addPigeon(t.db(), s, &id), AddOutcome::Added);
    const auto velocity = t.db().queryText("SELECT snelheid FROM Clocks WHERE ID = ?", id);

    // Category 8 loads as NoOption. The ring comes back without the blanks it was typed with, and
    // the clock id comes back as typed.
    auto loaded = loadClocking(t.db(), id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->option, NoOption);
    EXPECT_TRUE(loaded->female);
    EXPECT_EQ(loaded->clock.clockId, "K-77");
    EXPECT_EQ(loaded->entry.ring, "B-123456-25F");
    EXPECT_EQ(loaded->entry.arrivalTime, "120000");
    EXPECT_EQ(loaded->clock.setTime, "050000");

    // Saved back unchanged: category 8 stays 8.
    ASSERT_EQ(saveClockingChanges(t.db(), id, *loaded), EditOutcome::Saved);
    EXPECT_EQ(t.db().queryText("SELECT kategorie FROM Clocks WHERE ID = ?", id), "8");
    EXPECT_EQ(t.db().queryText("SELECT duivin FROM Clocks WHERE ID = ?", id), "4");

    // Unticking female stores null, a blank clock id is stored as a single blank, option Old
    // stores code "1", and the new arrival time is written.
    loaded->female = false;
    loaded->clock.clockId = "   ";
    loaded->option = Old;
    loaded->entry.arrivalTime = "121500";
    ASSERT_EQ(saveClockingChanges(t.db(), id, *loaded), EditOutcome::Saved);
    auto st = t.db().prepare(
        R"(SELECT duivin, KlokID, kategorie, "const", club, afstand, snelheid FROM Clocks
           WHERE ID = ?)");
    bindAll(st, id);
    ASSERT_TRUE(st.executeStep());
    EXPECT_TRUE(st.getColumn(0).isNull()) << "an unticked female is stored as null, not 0";
    EXPECT_EQ(st.getColumn(1).getString(), " ");
    EXPECT_EQ(st.getColumn(2).getString(), "1");
    EXPECT_EQ(st.getColumn(3).getString(), "121500");
    // The dialog computes nothing and leaves the other fields alone.
    EXPECT_EQ(st.getColumn(4).getString(), "1234");
    EXPECT_EQ(st.getColumn(5).getInt64(), 300000);
    // The velocity stays as computed for the 12:00 arrival, although the arrival is now 12:15.
    EXPECT_EQ(st.getColumn(6).getString(), *velocity);

    // For an id with no row, loadClocking gives nothing and saveClockingChanges reports
    // NoSuchClocking.
    EXPECT_FALSE(loadClocking(t.db(), id + 100));
    EXPECT_EQ(saveClockingChanges(t.db(), id + 100, *loaded), EditOutcome::NoSuchClocking);
}

// A null neutral reads as "000000" and the blanks around racetime are trimmed. Race 8 does not
// exist, so loadRace gives nothing.
TEST_F(ClockingEntry, RaceDataForTheScreen) {
    t.db().execute("UPDATE Races SET neutral = NULL, racetime = ' 0700 ' WHERE ID = 7");
    const auto race = loadRace(t.db(), 7);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->racepoint, 1);
    EXPECT_EQ(race->releaseTime, "0700");
    EXPECT_EQ(race->neutralisationStart, "000000");
    // Code 2 takes the second count, the seeded yearling 20.
    EXPECT_EQ(participantsOf(race->counts, 2), 20);
    EXPECT_FALSE(loadRace(t.db(), 8));
}
