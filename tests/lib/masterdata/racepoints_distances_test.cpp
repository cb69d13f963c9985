/*
 * Tests racepoints and loft distances against a temporary database: saving, listing and deleting
 * racepoints, the guard against removing one that races use, storing distances per fancier and
 * racepoint, and the text and key handling of distance entry. storeDistance takes racepoint,
 * distance and fancier, while storedDistance reads back by fancier, then racepoint. Deleting a
 * racepoint also drops its distances and leaves a snapshot listed under the database path. A
 * refused or failed delete leaves rows and snapshots as they were. The last two tests use no
 * database and restore the global decimal separator they change.
 */
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/racepoints.h"
#include "lib/snapshots/snapshots.h"
#include "support/test_database.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::masterdata;

namespace {

class RacepointTest : public ::testing::Test {
protected:
    // Total rows in Distance across all fanciers and racepoints.
    int64_t distances() { return *t.db().queryInt("SELECT count(*) FROM Distance"); }
    test::TempDatabase t;
};

} // namespace

TEST_F(RacepointTest, NameStoredTrimmedAndRenameKeepsTheId) {
    // Id 0 adds a new racepoint, and surrounding blanks are trimmed.
    const int64_t id = saveRacepoint(t.db(), 0, "  Orleans  ");
    EXPECT_EQ(loadRacepoints(t.db()).at(0).name, "Orleans");
    storeDistance(t.db(), id, 512000, 7);
    // Saving with an existing id renames in place and returns that id, so the distance stored
    // under it stays reachable.
    EXPECT_EQ(saveRacepoint(t.db(), id, "Orléans "), id);
    const auto list = loadRacepoints(t.db());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Orléans");
    EXPECT_EQ(storedDistance(t.db(), 7, id), 512000);
}

TEST_F(RacepointTest, BlankNameRefusedAndUnknownIdAdds) {
    EXPECT_THROW(saveRacepoint(t.db(), 0, "   "), UserError);
    EXPECT_TRUE(loadRacepoints(t.db()).empty());
    // An id with no row behind it adds a racepoint under a fresh id rather than failing.
    const int64_t id = saveRacepoint(t.db(), 42, "Bourges");
    EXPECT_NE(id, 42);
    EXPECT_EQ(loadRacepoints(t.db()).size(), 1u);
}

TEST_F(RacepointTest, ListedByName) {
    // 'arras' is listed first despite its lower case, so ordering ignores case.
    const int64_t c = saveRacepoint(t.db(), 0, "Chateauroux");
    const int64_t a = saveRacepoint(t.db(), 0, "arras");
    const int64_t b = saveRacepoint(t.db(), 0, "Bourges");
    const auto list = loadRacepoints(t.db());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, a);
    EXPECT_EQ(list[1].id, b);
    EXPECT_EQ(list[2].id, c);
    EXPECT_EQ(indexOfRacepoint(list, c), 2u);
}

TEST_F(RacepointTest, DeleteRemovesItsDistancesOnly) {
    const int64_t gone = saveRacepoint(t.db(), 0, "Arras");
    const int64_t kept = saveRacepoint(t.db(), 0, "Bourges");
    storeDistance(t.db(), gone, 100000, 1);
    storeDistance(t.db(), gone, 110000, 2);
    storeDistance(t.db(), kept, 300000, 1);
    deleteRacepoint(t.db(), gone);
    EXPECT_EQ(loadRacepoints(t.db()).size(), 1u);
    EXPECT_EQ(distances(), 1);
    // Only the remaining racepoint's distance is left; both distances of the deleted one went.
    EXPECT_EQ(storedDistance(t.db(), 1, kept), 300000);
    // A snapshot named after the racepoint keeps what went.
    const auto snapshots = listSnapshots(t.path());
    // One snapshot is taken for the delete, tagged with the action and the racepoint's name.
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].action, "delete-racepoint");
    EXPECT_EQ(snapshots[0].subject, "Arras");
}

TEST_F(RacepointTest, RacepointThatRacesUseIsNotRemoved) {
    const int64_t used = saveRacepoint(t.db(), 0, "Arras");
    storeDistance(t.db(), used, 100000, 1);
    // Two races released from the racepoint; their Sort values decide the listing order.
    t.db().execute("INSERT INTO Races (Racepoint, flight, racedate, Sort) VALUES (?, 'Arras I', "
                   "'010624', '240601'), (?, 'Arras II', '150624', '240615')",
                   used, used);
    // Each race shows as flight, two spaces and the race date in brackets, with the later Sort
    // value first.
    EXPECT_EQ(racesFromRacepoint(t.db(), used),
              (std::vector<std::string>{"Arras II  (150624)", "Arras I  (010624)"}));
    // Same expectations for the check alone and for the delete, which must refuse the same way;
    // the message counts the races and lists each on its own line.
    for (const auto& attempt : {std::function<void()>([&] { checkRacepointUnused(t.db(), used); }),
                                std::function<void()>([&] { deleteRacepoint(t.db(), used); })}) {
        try {
            attempt();
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The racepoint [Arras] cannot be removed: 2 races are released from it, and "
                      "their clockings would lose their distances.\nArras II  (150624)\nArras I  "
                      "(010624)");
            EXPECT_EQ(e.title(), "Racepoints");
        }
    }
    // After both refusals the distance, the racepoint and an empty snapshot list remain.
    EXPECT_EQ(distances(), 1);
    EXPECT_EQ(loadRacepoints(t.db()).size(), 1u);
    EXPECT_TRUE(listSnapshots(t.path()).empty());
}

TEST_F(RacepointTest, QuestionSaysHowManyDistancesGo) {
    const struct {
        int64_t distances;
        const char* line;
    } cases[] = {{0, "No loft distances go with it."},
                 {1, "1 loft distance goes with it."},
                 {312, "312 loft distances go with it."}};
    for (const auto& c : cases) {
        // Zero and many take the plural wording, one the singular.
        EXPECT_EQ(deleteRacepointQuestion("Arras", c.distances),
                  std::string("Remove the racepoint [Arras] from the database ?\n") + c.line);
    }
    const int64_t id = saveRacepoint(t.db(), 0, "Arras");
    storeDistance(t.db(), id, 100000, 1);
    storeDistance(t.db(), id, 100001, 2);
    // Counts only this racepoint's distances, across fanciers.
    EXPECT_EQ(racepointDistanceCount(t.db(), id), 2);
}

TEST_F(RacepointTest, FailedDeleteKeepsTheDistances) {
    const int64_t id = saveRacepoint(t.db(), 0, "Arras");
    storeDistance(t.db(), id, 100000, 1);
    // The database refuses the removal of the racepoint row half way.
    t.db().execute("CREATE TRIGGER keep BEFORE DELETE ON Racepoints BEGIN "
                   "SELECT RAISE(ABORT, 'refused'); END");
    try {
        deleteRacepoint(t.db(), id);
        ADD_FAILURE() << "deleted";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The racepoint [Arras] cannot be removed !");
        EXPECT_EQ(e.title(), "Racepoints");
    }
    EXPECT_EQ(distances(), 1);
    EXPECT_EQ(loadRacepoints(t.db()).size(), 1u);
}

TEST_F(RacepointTest, StoreDistanceAddsReplacesAndDeletes) {
    struct Step {
        int64_t distance;
        std::optional<int64_t> stored;
    };
    // Zero removes the row, or does nothing when none exists, and a positive value adds or
    // replaces. The table never holds more than one row for the pair, and racepoint 3 needs no
    // Racepoints row.
    const Step steps[] = {{0, std::nullopt}, {1, 1}, {12, 12}, {12345, 12345}, {0, std::nullopt},
                          {0, std::nullopt}, {5, 5}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.distance);
        storeDistance(t.db(), 3, s.distance, 9);
        EXPECT_EQ(storedDistance(t.db(), 9, 3), s.stored);
        EXPECT_EQ(distances(), s.stored ? 1 : 0);
    }
    // Unlike the dialog's refusals, a negative value throws std::invalid_argument rather than
    // UserError.
    EXPECT_THROW(storeDistance(t.db(), 3, -1, 9), std::invalid_argument);
}

TEST_F(RacepointTest, ShowDistancesListsEveryRacepointWithTheFanciersDistance) {
    const int64_t b = saveRacepoint(t.db(), 0, "Bourges");
    const int64_t a = saveRacepoint(t.db(), 0, "Arras");
    storeDistance(t.db(), b, 450123, 1);
    storeDistance(t.db(), a, 99000, 2); // another fancier
    // Every racepoint appears in name order with fancier 1's distance or none; Arras has only
    // fancier 2's distance, so its row is empty.
    const auto rows = showDistances(t.db(), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].racepointId, a);
    EXPECT_EQ(rows[0].racepoint, "Arras");
    EXPECT_FALSE(rows[0].distance.has_value());
    EXPECT_EQ(rows[1].distance, 450123);
    // Fancier 3 stored nothing, so every row has no distance.
    for (const auto& row : showDistances(t.db(), 3)) {
        EXPECT_FALSE(row.distance.has_value()) << "a fancier without any distance";
    }
}

TEST_F(RacepointTest, DialogInsertRefusesBelowOneAndReplacesARowThatAppeared) {
    for (int64_t bad : {0, -3}) {
        try {
            // Fancier 1, racepoint 2: zero and negative values are refused before anything is
            // stored.
            insertDistance(t.db(), 1, 2, bad);
            ADD_FAILURE() << "stored " << bad;
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), "No distace entered !");
            EXPECT_EQ(e.title(), "Distance");
        }
    }
    EXPECT_EQ(distances(), 0);
    insertDistance(t.db(), 1, 2, 300);
    // A second insert for the same pair replaces the value instead of adding a row.
    insertDistance(t.db(), 1, 2, 400);
    EXPECT_EQ(storedDistance(t.db(), 1, 2), 400);
    EXPECT_EQ(distances(), 1);
}

TEST(TypedDistance, ReadUnderTheSeparatorAndRounded) {
    struct Case {
        const char* text;
        char16_t separator;
        int64_t expected;
    };
    // Half values round to even, so 12.5 gives 12 and 13.5 gives 14. Empty, non-numeric, negative
    // and too large texts give 0, and letters after the number are ignored. Either mark works as
    // decimal mark: '12,6' gives 13 under '.'. '412.345' under ',' and '412,345' under '.' read as
    // grouped thousands, and in '412.345,6' the comma is the decimal mark.
    const Case cases[] = {
        {"512345", u'.', 512345},
        {"", u'.', 0},
        {"abc", u'.', 0},
        {"12.5", u'.', 12},
        {"13.5", u'.', 14},
        {"12,6", u',', 13},
        {"0.4", u'.', 0},
        {"-5", u'.', 0},
        {"99999999999999", u'.', 0},
        {"1e400", u'.', 0},
        {"250000m", u'.', 250000},
        // Either mark as decimal mark, thousands grouped as the operator writes them.
        {"12,6", u'.', 13},
        {"12.6", u',', 13},
        {"412.345", u',', 412345},
        {"412,345", u'.', 412345},
        {"412.345,6", u'.', 412346},
        {"412 345", u',', 412345},
    };
    // The separator is a global setting, so it is saved and restored around the loop; only EXPECT
    // is used, so the restore is always reached.
    const char16_t saved = decimalSeparator();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setDecimalSeparator(c.separator);
        EXPECT_EQ(typedDistance(c.text), c.expected);
    }
    setDecimalSeparator(saved);
}

TEST(DistanceCell, TypingRules) {
    // Typing 12345 after moving to a cell gives every prefix in turn.
    bool firstKey = true;
    std::string cell = "98765";
    std::vector<std::string> seen;
    for (char16_t key : std::u16string(u"12345")) {
        // The first key replaces the whole cell and clears firstKey, and later keys append, so
        // 98765 never survives.
        auto next = typeDistanceKey(cell, key, firstKey);
        ASSERT_TRUE(next.has_value());
        cell = *next;
        seen.push_back(cell);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "123", "1234", "12345"}));
    EXPECT_FALSE(firstKey);

    // Letters, signs and blanks are refused and leave the flag alone.
    firstKey = true;
    for (char16_t key : std::u16string(u"a- .,'")) {
        // Refused keys give no value, and the cell passed in is left to the caller.
        EXPECT_FALSE(typeDistanceKey("12", key, firstKey).has_value());
    }
    EXPECT_TRUE(firstKey);

    // A leading 0 replaces the cell and stands for no distance.
    EXPECT_EQ(typeDistanceKey("450000", u'0', firstKey), "0");
    EXPECT_EQ(cellDistance("0"), 0);

    // A long cell is cut to eight characters before the digit is added.
    firstKey = false;
    // 123456789 is cut to 12345678, then 5 is appended, giving 123456785.
    EXPECT_EQ(typeDistanceKey("123456789", u'5', firstKey), "123456785");

    EXPECT_EQ(backspaceDistance("123"), "12");
    EXPECT_EQ(backspaceDistance("1"), "");
    EXPECT_EQ(backspaceDistance(""), "");
    EXPECT_EQ(cellDistance(""), 0);
    // Leading zeros are read as a number, so 00450 gives 450; an empty cell counts as 0.
    EXPECT_EQ(cellDistance("00450"), 450);
    // Nine digits, the longest cell that typing produces, are read in full.
    EXPECT_EQ(cellDistance("999999999"), 999999999);
}
