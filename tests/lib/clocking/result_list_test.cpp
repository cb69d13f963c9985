/*
 * Checks resultList and storedCategoryList, which rank the clockings of one race for display. The
 * fixture creates two fanciers and two races. add() inserts one Clocks row, in the first race
 * unless another is given, with club 'C001' and SQL nulls for a missing category, flying time,
 * distance or velocity. Tests compare rows by clocking id and check positions, text columns,
 * category filters, the one-fancier view and labels. SetUp fixes the number style to a dot decimal
 * and comma grouping, and a test that changes it puts it back.
 */
#include "lib/clocking/result_list.h"
#include "lib/core/format.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace zephra;
using namespace zephra::clocking;

namespace {

// One Clocks row to insert. snelheid is in thousandths of a metre per minute and wuur is a flying
// time as HHMMSS; a null pointer or an empty optional becomes NULL.
struct Clocking {
    int fancier; // index into the fixture's fanciers
    const char* ring;
    const char* kategorie;
    std::optional<double> snelheid;
    const char* wuur = "043000";
    std::optional<long long> afstand = 312345;
};

class ResultListTest : public testing::Test {
protected:
    void SetUp() override {
        setDisplayNumberStyle(NumberStyle{'.', ","});
        for (const char* name : {"Adams", "Brown"}) {
            db().execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)",
                         std::string("L-") + name, name);
            fanciers.push_back(db().lastInsertId());
        }
        db().execute("INSERT INTO Races (flight) VALUES ('North')");
        race = db().lastInsertId();
        db().execute("INSERT INTO Races (flight) VALUES ('South')");
        otherRace = db().lastInsertId();
    }

    Database& db() { return temp.db(); }

    // An inRace of 0 means the fixture's first race. The char pointers are turned into optionals
    // so that a null pointer binds NULL rather than text.
    int64_t add(const Clocking& c, int64_t inRace = 0) {
        db().execute("INSERT INTO Clocks (vlucht, Liefhebber, club, ring, kategorie, afstand, "
                     "wuur, snelheid) VALUES (?, ?, 'C001', ?, ?, ?, ?, ?)",
                     inRace ? inRace : race, fanciers[c.fancier], c.ring,
                     c.kategorie ? std::optional<std::string>(c.kategorie) : std::nullopt,
                     c.afstand, c.wuur ? std::optional<std::string>(c.wuur) : std::nullopt,
                     c.snelheid);
        return db().lastInsertId();
    }

    std::vector<int64_t> ids(const std::vector<ResultListRow>& rows) {
        std::vector<int64_t> out;
        for (const auto& r : rows) {
            out.push_back(r.clockingId);
        }
        return out;
    }

    test::TempDatabase temp;
    std::vector<int64_t> fanciers;
    int64_t race = 0;
    int64_t otherRace = 0;
};

} // namespace

// The query holds the race, the category code, a flag that is true for the whole race and false
// for one fancier's view, the fancier id, and the females box. Rows come fastest first, with equal
// velocities in insertion order, then zero and missing velocities. The other race's row is left
// out, and positions run from 1 to 5.
TEST_F(ResultListTest, ListsFastestFirstTiesInIdOrderWithoutVelocityLast) {
    const auto slow = add({0, "R1", "1", 1100000.0});
    const auto none = add({1, "R2", "1", std::nullopt, nullptr});
    const auto zero = add({0, "R3", "1", 0.0});
    const auto tieA = add({1, "R4", "1", 1596007.5});
    const auto tieB = add({0, "R5", "1", 1596007.5});
    add({0, "R6", "1", 2000000.0}, otherRace);

    const auto rows = resultList(db(), {race, 8, true, 0, false});
    EXPECT_EQ(ids(rows), (std::vector<int64_t>{tieA, tieB, slow, zero, none}));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].position, static_cast<int>(i) + 1);
    }
    // 1596007.5 thousandths divided by 1000 is 1596.0075, shown to three decimals as 1596.008.
    EXPECT_EQ(rows[0].velocityText, "1596.008");
    EXPECT_EQ(rows[0].velocity, 1596007.5);
    EXPECT_EQ(rows[2].velocityText, "1100.000");
    // Velocity 0 or none: an empty cell.
    EXPECT_FALSE(rows[3].velocity);
    EXPECT_EQ(rows[3].velocityText, "");
    EXPECT_EQ(rows[4].velocityText, "");
    // No flying time: empty A, F, T.
    EXPECT_EQ(rows[4].hours + rows[4].minutes + rows[4].seconds, "");
}

// Category "3" is labelled YO, and 1234567 m is grouped as 1,234,567. wuur 043005 splits into 04,
// 30 and 05, and 1234567 thousandths show as 1234.567.
TEST_F(ResultListTest, FillsEveryColumn) {
    const auto id = add({1, "NL-26-1234567F", "3", 1234567.0, "043005", 1234567});
    const auto rows = resultList(db(), {race, 3, true, 0, false});
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    EXPECT_EQ(r.clockingId, id);
    EXPECT_EQ(r.position, 1);
    EXPECT_EQ(r.category, "YO");
    EXPECT_EQ(r.competitor, "Brown");
    EXPECT_EQ(r.licence, "L-Brown");
    EXPECT_EQ(r.club, "C001");
    EXPECT_EQ(r.bird, "NL-26-1234567F");
    EXPECT_EQ(r.distance, 1234567);
    EXPECT_EQ(r.distanceText, "1,234,567");
    EXPECT_EQ(r.hours, "04");
    EXPECT_EQ(r.minutes, "30");
    EXPECT_EQ(r.seconds, "05");
    EXPECT_EQ(r.velocityText, "1234.567");
}

// A seven-digit flying time: the last four digits are the minutes and seconds, and the rest are
// the hours, 101.
TEST_F(ResultListTest, SplitsFlyingTimesPastNinetyNineHours) {
    add({0, "R1", "1", 1.0, "1010205"});
    const auto rows = resultList(db(), {race, 8, true, 0, false});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hours, "101");
    EXPECT_EQ(rows[0].minutes, "02");
    EXPECT_EQ(rows[0].seconds, "05");
}

// Code 3 keeps only kategorie "3". Code 2 keeps the rows whose ring ends in F or f after trailing
// blanks, whatever their kategorie. Codes 1, 5 and 8 keep every row, the null category included.
TEST_F(ResultListTest, NarrowsTheWholeRaceByCategory) {
    const auto young = add({0, "B-1", "3", 5.0});
    const auto old = add({1, "B-2", "1", 4.0});
    const auto female = add({0, "B-3f  ", "5", 3.0}); // lower case, trailing blanks
    const auto none = add({1, "B-4F", "8", 2.0});
    const auto nullCategory = add({1, "B-5", nullptr, 1.0});
    const std::vector<int64_t> all{young, old, female, none, nullCategory};

    const struct {
        int category;
        std::vector<int64_t> expected;
    } cases[] = {
        {3, {young}}, {2, {female, none}}, {1, all}, {5, all}, {8, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(ids(resultList(db(), {race, c.category, true, 0, false})), c.expected);
    }
}

// storedCategoryList matches the stored kategorie with its blanks trimmed and numbers positions
// from 1 within the list. It gives nothing for an unused code or for another race.
TEST_F(ResultListTest, NarrowsTheWholeRaceToAStoredCategory) {
    const auto old = add({0, "B-1", "1", 5.0});
    const auto yearling = add({1, "B-2F", " 2 ", 4.0}); // blanks around the code
    add({0, "B-3", "3", 3.0});
    add({1, "B-4", nullptr, 2.0});
    const auto oldToo = add({1, "B-5", "1", 1.0});

    const struct {
        const char* stored;
        std::vector<int64_t> expected;
    } cases[] = {{"1", {old, oldToo}}, {"2", {yearling}}, {"4", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto rows = storedCategoryList(db(), race, c.stored);
        EXPECT_EQ(ids(rows), c.expected);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].position, static_cast<int>(i) + 1); // places within the list
        }
    }
    EXPECT_TRUE(storedCategoryList(db(), otherRace, "1").empty());
}

// With the whole-race flag false, only fanciers[0]'s clockings are listed, and the list is the
// same for every category code.
TEST_F(ResultListTest, FancierViewIgnoresTheCategory) {
    const auto a1 = add({0, "B-1", "3", 5.0});
    add({1, "B-2", "3", 4.0});
    const auto a2 = add({0, "B-3", "1", 3.0});
    for (int category : {3, 2, 1, 5, 8}) {
        SCOPED_TRACE(category);
        EXPECT_EQ(ids(resultList(db(), {race, category, false, fanciers[0], false})),
                  (std::vector<int64_t>{a1, a2}));
    }
}

// Velocities fall in insertion order, so the labels come in the order added: 5 AL, 3 YO, 2 YE, 1
// OL, and empty for 8 and null.
TEST_F(ResultListTest, LabelsTheCategories) {
    add({0, "B-1", "5", 6.0});
    add({0, "B-2", "3", 5.0});
    add({0, "B-3", "2", 4.0});
    add({0, "B-4", "1", 3.0});
    add({0, "B-5", "8", 2.0}); // no label of its own, not the one of the row before
    add({0, "B-6", nullptr, 1.0});
    std::vector<std::string> labels;
    for (const auto& r : resultList(db(), {race, 8, true, 0, false})) {
        labels.push_back(r.category);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"AL", "YO", "YE", "OL", "", ""}));
    // The "Females" box labels every row.
    for (const auto& r : resultList(db(), {race, 8, true, 0, true})) {
        EXPECT_EQ(r.category, "FE");
    }
}

// Race -1 and a race with no clockings both give no rows.
TEST_F(ResultListTest, NoRaceGivesAnEmptyList) {
    add({0, "B-1", "5", 6.0});
    EXPECT_TRUE(resultList(db(), {-1, -1, true, 0, false}).empty());
    EXPECT_TRUE(resultList(db(), {otherRace, 8, true, 0, false}).empty());
}

// Distance 0 still shows "0", while a null distance gives no value and empty text. With the comma
// style set before the call, 6 thousandths show as 0,006.
TEST_F(ResultListTest, ShowsDistancesInTheDisplayStyle) {
    add({0, "B-1", "5", 6.0, "010000", 0});
    add({0, "B-2", "5", 5.0, "010000", std::nullopt});
    setDisplayNumberStyle(NumberStyle{',', "."});
    const auto rows = resultList(db(), {race, 8, true, 0, false});
    setDisplayNumberStyle(NumberStyle{'.', ","});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].distanceText, "0");
    EXPECT_EQ(rows[0].velocityText, "0,006");
    EXPECT_FALSE(rows[1].distance);
    EXPECT_EQ(rows[1].distanceText, "");
}
