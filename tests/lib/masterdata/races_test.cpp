/*
 * Tests race entry checks, saving, listing, editing, deleting and snapshot subjects, each TEST_F
 * against a fresh temporary database. checkRaceEntry is driven by one table of cases. Each case
 * expects either acceptance or a RaceEntryError with a given title, message and field. The
 * RaceTest fixture saves one racepoint first, so saved races have a racepoint whose name becomes
 * their flight. Deletion tests insert dependant rows by hand into Pigeons, Clocks, Archive and
 * Results, keyed by the race's id.
 */
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::masterdata;

namespace {

// Builds a race that passes every check: both dates as six digits, the time as four, and both
// overnight fields "000000". Each case then changes one field, so that only one check can fail.
Race validRace(int64_t racepointId) {
    Race r;
    r.racepointId = racepointId;
    r.basketingDate = "140624";
    r.raceDate = "150624";
    r.raceTime = "0730";
    r.neutralisationStart = "000000";
    r.neutralisationEnd = "000000";
    return r;
}

class RaceTest : public ::testing::Test {
protected:
    // Saved before every test, so a racepoint named "Orleans" always exists and its id is kept in
    // orleans for the races to refer to.
    RaceTest() { orleans = saveRacepoint(t.db(), 0, "Orleans"); }
    // count(*) always yields one row, so dereferencing the optional is sound. The table name is
    // pasted into the SQL, so only fixed names from these tests are passed.
    int64_t rows(const char* table) {
        return *t.db().queryInt(std::string("SELECT count(*) FROM ") + table);
    }
    test::TempDatabase t;
    int64_t orleans = 0;
};

} // namespace

// The checks run in a fixed order: basketing date, race date, race time, overnight start,
// overnight end. The first failure is the one reported, as "everything wrong: first wins" shows
// with an empty Race{}. Both overnight errors carry the title "Race Time" but name their own
// field.
TEST(RaceEntry, ChecksInOrderWithTitleAndField) {
    struct Case {
        const char* name;
        Race race;
        const char* title; // nullptr: accepted
        const char* message;
        RaceField field;
    };
    // Applies one change to a copy of validRace(1), so a case differs from a valid race in a
    // single field.
    auto with = [](auto change) {
        Race r = validRace(1);
        change(r);
        return r;
    };
    // Compared exactly through EXPECT_STREQ, so punctuation and the blank before "!" must match.
    constexpr auto basketing = "Invalid basketing date entered (6 digits required) !";
    constexpr auto raceDate = "Invalid Race Date entered (6 digits required) !";
    constexpr auto raceTime = "Invalid racetime entered (4 digits required) !";
    constexpr auto overnight = "Invalid Over Night entered (6 digits required or '000000') !";
    // Blanks around the race time are accepted but a blank after the race date is not, so only the
    // time is trimmed before checking. Dates are real calendar days: "290224" passes while
    // "290223" and "310224" fail. Times stop at 23 hours and 59 minutes or seconds ("2400",
    // "1260", "235960" and "240000" fail).
    const Case cases[] = {
        {"valid", validRace(1), nullptr, nullptr, RaceField::BasketingDate},
        {"no overnight",
         with([](Race& r) { r.neutralisationStart = r.neutralisationEnd = "000000"; }), nullptr,
         nullptr, RaceField::BasketingDate},
        {"overnight set",
         with([](Race& r) { r.neutralisationStart = "213000", r.neutralisationEnd = "053000"; }),
         nullptr, nullptr, RaceField::BasketingDate},
        {"race time blanks around", with([](Race& r) { r.raceTime = " 0730 "; }), nullptr, nullptr,
         RaceField::BasketingDate},
        {"leap day", with([](Race& r) { r.raceDate = "290224"; }), nullptr, nullptr,
         RaceField::BasketingDate},
        {"basketing empty", with([](Race& r) { r.basketingDate = ""; }), "Basketing Date",
         basketing, RaceField::BasketingDate},
        {"basketing 31 Feb", with([](Race& r) { r.basketingDate = "310224"; }), "Basketing Date",
         basketing, RaceField::BasketingDate},
        {"everything wrong: first wins", Race{}, "Basketing Date", basketing,
         RaceField::BasketingDate},
        {"race date with a blank", with([](Race& r) { r.raceDate = "150624 "; }), "Race Date",
         raceDate, RaceField::RaceDate},
        {"race date five digits", with([](Race& r) { r.raceDate = "15062"; }), "Race Date",
         raceDate, RaceField::RaceDate},
        {"race date 29 Feb 2023", with([](Race& r) { r.raceDate = "290223"; }), "Race Date",
         raceDate, RaceField::RaceDate},
        {"race time 2400", with([](Race& r) { r.raceTime = "2400"; }), "Race Time", raceTime,
         RaceField::RaceTime},
        {"race time 1260", with([](Race& r) { r.raceTime = "1260"; }), "Race Time", raceTime,
         RaceField::RaceTime},
        {"race time with letters", with([](Race& r) { r.raceTime = "1a30"; }), "Race Time",
         raceTime, RaceField::RaceTime},
        {"race time six digits", with([](Race& r) { r.raceTime = "073000"; }), "Race Time",
         raceTime, RaceField::RaceTime},
        {"overnight start empty", with([](Race& r) { r.neutralisationStart = ""; }), "Race Time",
         overnight, RaceField::OvernightStart},
        {"overnight start 235960", with([](Race& r) { r.neutralisationStart = "235960"; }),
         "Race Time", overnight, RaceField::OvernightStart},
        {"overnight end minus", with([](Race& r) { r.neutralisationEnd = "-10000"; }), "Race Time",
         overnight, RaceField::OvernightEnd},
        {"overnight end 240000", with([](Race& r) { r.neutralisationEnd = "240000"; }), "Race Time",
         overnight, RaceField::OvernightEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null title means the race must be accepted. The field of such a case is never
        // compared.
        if (c.title == nullptr) {
            EXPECT_NO_THROW(checkRaceEntry(c.race));
            continue;
        }
        try {
            checkRaceEntry(c.race);
            // A non-fatal failure, so a wrongly accepted race is reported and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const RaceEntryError& e) {
            EXPECT_EQ(e.title(), c.title);
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// Saving trims raceTime and neutralisationStart, copies the racepoint's name into flight, and
// derives sort from raceDate by reordering it, as the trace below shows.
TEST_F(RaceTest, SavedTrimmedWithSortAndTheRacepointsName) {
    Race r = validRace(orleans);
    r.raceTime = "0730 ";
    r.neutralisationStart = " 000000";
    const int64_t id = saveRace(t.db(), r);
    const auto stored = loadRace(t.db(), id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->flight, "Orleans");
    EXPECT_EQ(stored->racepointId, orleans);
    EXPECT_EQ(stored->raceDate, "150624");
    EXPECT_EQ(stored->raceTime, "0730");
    EXPECT_EQ(stored->neutralisationStart, "000000");
    EXPECT_EQ(stored->neutralisationEnd, "000000");
    // "150624" is split as 15, 06, 24 and written year first as "240615", so text order follows
    // date order.
    EXPECT_EQ(stored->sort, "240615");
}

// Sort values are "240614" for a, "240615" for b and "230701" for c, so the newest first order is
// b, a, c. c was saved last, which shows the order is not by id.
TEST_F(RaceTest, ListedNewestFirst) {
    Race older = validRace(orleans);
    older.raceDate = "140624";
    Race newer = validRace(orleans);
    newer.raceDate = "150624";
    Race lastYear = validRace(orleans);
    lastYear.raceDate = "010723";
    const int64_t a = saveRace(t.db(), older);
    const int64_t b = saveRace(t.db(), newer);
    const int64_t c = saveRace(t.db(), lastYear);
    const auto list = loadRaces(t.db());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, b);
    EXPECT_EQ(list[1].id, a);
    EXPECT_EQ(list[2].id, c);
}

// Both a failed check and an unknown racepoint throw before anything is written, so the Races
// table stays empty.
TEST_F(RaceTest, InvalidEntryWritesNothing) {
    Race r = validRace(orleans);
    r.raceTime = "2400";
    EXPECT_THROW(saveRace(t.db(), r), RaceEntryError);
    EXPECT_EQ(rows("Races"), 0);
    // No racepoint has this id, since only orleans was saved.
    r = validRace(orleans + 100);
    EXPECT_THROW(saveRace(t.db(), r), UserError) << "no such racepoint";
    EXPECT_EQ(rows("Races"), 0);
}

// A Race carrying an existing id is updated in place: the same id comes back and flight is read
// again from the new racepoint. Once that row is gone, saving the same Race inserts a new row
// instead.
TEST_F(RaceTest, EditKeepsTheIdAndAVanishedRaceIsAddedAgain) {
    const int64_t id = saveRace(t.db(), validRace(orleans));
    const int64_t bourges = saveRacepoint(t.db(), 0, "Bourges");
    Race r = *loadRace(t.db(), id);
    r.racepointId = bourges;
    r.raceTime = "0815";
    EXPECT_EQ(saveRace(t.db(), r), id);
    EXPECT_EQ(loadRace(t.db(), id)->flight, "Bourges");
    EXPECT_EQ(rows("Races"), 1);

    // Removed behind saveRace's back, so r still holds an id that no row has.
    t.db().execute("DELETE FROM Races WHERE ID = ?", id);
    const int64_t again = saveRace(t.db(), r);
    EXPECT_NE(again, id);
    EXPECT_EQ(rows("Races"), 1);
    EXPECT_EQ(loadRace(t.db(), again)->raceTime, "0815");
}

// The row is written directly with one overnight column NULL and the other blank. loadRace must
// show both as "000000", and return an empty optional for an id with no row.
TEST_F(RaceTest, LoadShowsBlankOvernightAsZeros) {
    t.db().execute("INSERT INTO Races (Racepoint, flight, racedate, neutral, neutre) "
                   "VALUES (?, 'Orleans', '150624', NULL, '  ')",
                   orleans);
    const auto r = loadRace(t.db(), t.db().lastInsertId());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->neutralisationStart, "000000");
    EXPECT_EQ(r->neutralisationEnd, "000000");
    EXPECT_FALSE(loadRace(t.db(), 999).has_value());
}

// Two races with one dependant row each in every table. Deleting one must leave exactly the
// other's rows, so each table ends with one row.
TEST_F(RaceTest, DeleteRemovesItsDependantsOnly) {
    const int64_t gone = saveRace(t.db(), validRace(orleans));
    const int64_t kept = saveRace(t.db(), validRace(orleans));
    for (int64_t race : {gone, kept}) {
        t.db().execute("INSERT INTO Pigeons (vlucht, ring) VALUES (?, 'BE1')", race);
        t.db().execute("INSERT INTO Clocks (vlucht, ring) VALUES (?, 'BE1')", race);
        t.db().execute("INSERT INTO Archive (ID, vlucht, ring) VALUES (1, ?, 'BE1')", race);
        t.db().execute("INSERT INTO Results (Race, pigeon) VALUES (?, 1)", race);
    }
    deleteRace(t.db(), gone);
    for (const char* table : {"Pigeons", "Clocks", "Archive", "Results", "Races"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(rows(table), 1);
    }
    EXPECT_FALSE(loadRace(t.db(), gone).has_value());
}

// The trigger refuses removal of the race row itself. The Clocks row must still be there
// afterwards, so a refusal at the race leaves its dependants too.
TEST_F(RaceTest, FailedDeleteLeavesEverything) {
    const int64_t id = saveRace(t.db(), validRace(orleans));
    t.db().execute("INSERT INTO Clocks (vlucht, ring) VALUES (?, 'BE1')", id);
    t.db().execute("CREATE TRIGGER keep BEFORE DELETE ON Races BEGIN "
                   "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(deleteRace(t.db(), id));
    EXPECT_EQ(rows("Clocks"), 1);
    EXPECT_EQ(rows("Races"), 1);
}

// The subject is the trimmed flight followed by the date. A six-digit date is written as DD-MM-YY
// ("010624" gives "01-06-24"), and any other date is kept as it stands ("1506"). A missing part is
// dropped. When both parts are blank the id is used, and an id with no row gives "race " and the
// number.
TEST(RaceSnapshotSubject, NamesTheRaceByNameAndDate) {
    test::TempDatabase t;
    const struct {
        const char* flight; // nullptr: NULL
        const char* date;
        const char* subject; // "#" stands for the race's id
    } cases[] = {
        {"Orleans", "010624", "Orleans 01-06-24"},
        {"  Châteauroux ", "150624", "Châteauroux 15-06-24"},
        {"Orleans", nullptr, "Orleans"},
        {nullptr, "010624", "01-06-24"},
        {"Tours", "1506", "Tours 1506"},
        {" ", " ", "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        // A null pointer in the case table becomes an empty optional, which binds as SQL NULL.
        t.db().execute("INSERT INTO Races (flight, racedate) VALUES (?, ?)",
                       c.flight ? std::optional<std::string>(c.flight) : std::nullopt,
                       c.date ? std::optional<std::string>(c.date) : std::nullopt);
        const int64_t id = t.db().lastInsertId();
        // Ids are assigned on insert, so "#" is replaced by the id just written.
        const std::string want = c.subject == std::string("#") ? std::to_string(id) : c.subject;
        EXPECT_EQ(raceSnapshotSubject(t.db(), id), want);
    }
    EXPECT_EQ(raceSnapshotSubject(t.db(), 999), "race 999");
}
