/*
 * Tests the distance entry screen over a temporary database. The fixture stores three racepoints,
 * two fanciers and one typed distance, and open() then builds the screen and finds its fancier
 * list and distance grid by object name. Tests move the grid's current index and send key clicks.
 * Each check compares the Distance cell text with what storedDistance reads back, so it covers
 * both the view and the table. A derived fixture places racepoints and lofts on the equator so the
 * compute button can be checked through a ScriptedMessenger that answers its questions in queue
 * order.
 */
#include "gui/masterdata/distance_grid.h"
#include "gui/masterdata/distance_model.h"
#include "gui/masterdata/distance_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "screens_support.h"
#include "support/test_database.h"

#include <QTableView>

using namespace zephra;
using namespace zephra::gui;
using zephra::test::child;
using zephra::test::click;

namespace {

// The constructor runs before each test but builds no screen, so a test can change the data before
// calling open().
class DistanceScreenTest : public ::testing::Test {
protected:
    DistanceScreenTest() {
        for (const char* name : {"Arras", "Bourges", "Chartres"}) {
            // Ids are kept in insertion order. The helpers treat grid row N as racepoints[N], the
            // order test 64 confirms with Bourges at row 1.
            racepoints.push_back(masterdata::saveRacepoint(t.db(), 0, name));
        }
        aerts = addFancier("A", "Aerts");
        bosmans = addFancier("B", "Bosmans");
        // Only Aerts has a distance, 450000 at Bourges (index 1). Tests rely on rows 0 and 2 being
        // empty and on Bosmans having nothing.
        masterdata::storeDistance(t.db(), racepoints[1], 450000, aerts);
    }
    int64_t addFancier(const char* licence, const char* name) {
        masterdata::Fancier f;
        f.licence = licence;
        f.name = name;
        return masterdata::writeFancier(t.db(), f);
    }
    void open() {
        screen = std::make_unique<DistanceScreen>(t.db());
        screen->show();
        fanciers = child<QTableView>(*screen, "fancierGrid");
        grid = child<DistanceGrid>(*screen, "distanceGrid");
    }
    // Reads the displayed text of the Distance column, which is the empty string when nothing is
    // stored.
    QString cell(int row) {
        return grid->model()->index(row, DistanceModel::Distance).data().toString();
    }
    // Setting the current index is the "move to the cell" that the tests expect to make the next
    // digit replace the cell.
    void moveTo(int row) {
        grid->setCurrentIndex(grid->model()->index(row, DistanceModel::Distance));
    }
    // Maps a grid row to its racepoint id, giving nullopt when no Distance row exists.
    std::optional<int64_t> stored(int64_t fancier, int row) {
        return masterdata::storedDistance(t.db(), fancier, racepoints[row]);
    }

    test::TempDatabase t;
    std::vector<int64_t> racepoints;
    int64_t aerts = 0, bosmans = 0;
    // The screen owns the widgets that fanciers and grid point to, so both pointers are valid only
    // after open() and while the screen lives.
    std::unique_ptr<DistanceScreen> screen;
    QTableView* fanciers = nullptr;
    DistanceGrid* grid = nullptr;
};

} // namespace

TEST_F(DistanceScreenTest, ShowsEveryRacepointWithTheChosenFanciersDistance) {
    open();
    EXPECT_EQ(fanciers->model()->headerData(0, Qt::Horizontal).toString(), "Fancier");
    // Aerts, the first fancier added, is current when the screen opens.
    EXPECT_EQ(fanciers->currentIndex().data().toString(), "Aerts");
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->index(1, DistanceModel::Racepoint).data().toString(), "Bourges");
    EXPECT_TRUE(grid->isColumnHidden(DistanceModel::RacepointId));
    EXPECT_EQ(cell(0), "");
    EXPECT_EQ(cell(1), "450000");
    // Choosing row 1 of the fancier list switches the grid to Bosmans.
    fanciers->setCurrentIndex(fanciers->model()->index(1, 0));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row), "") << "Bosmans has no distance";
    }
}

TEST_F(DistanceScreenTest, EveryDigitIsStoredAtOnce) {
    open();
    moveTo(0);
    // The store is written on every keystroke, with no Enter needed, so after the third key it
    // already holds 123.
    const int64_t expected[] = {1, 12, 123, 1234, 12345};
    int i = 0;
    for (char key : std::string("12345")) {
        QTest::keyClick(grid, key);
        EXPECT_EQ(stored(aerts, 0), expected[i]) << "after " << key;
        ++i;
    }
    EXPECT_EQ(cell(0), "12345");
    // Letters are refused and store nothing.
    QTest::keyClick(grid, 'x');
    EXPECT_EQ(cell(0), "12345");
    EXPECT_EQ(stored(aerts, 0), 12345);
}

TEST_F(DistanceScreenTest, BackspaceStoresNothingAndALeadingZeroDeletes) {
    open();
    moveTo(1);
    // Backspace edits only the display. Two presses on 450000 show 4500 while the table keeps
    // 450000.
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(cell(1), "4500");
    EXPECT_EQ(stored(aerts, 1), 450000);
    for (int n = 0; n < 6; ++n) {
        QTest::keyClick(grid, Qt::Key_Backspace);
    }
    // Eight presses in all, more than the six digits, empty the cell, and the stored value still
    // stands.
    EXPECT_EQ(cell(1), "");
    EXPECT_EQ(stored(aerts, 1), 450000);

    moveTo(0);
    moveTo(1); // moving to the cell again: the next digit replaces
    // A typed 0 deletes the stored row instead of storing zero. Because that row was the table's
    // only one, the count drops to 0.
    QTest::keyClick(grid, '0');
    EXPECT_EQ(cell(1), "0");
    EXPECT_FALSE(stored(aerts, 1).has_value());
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 0);

    // On a cell with nothing stored, a 0 adds no row.
    moveTo(2);
    QTest::keyClick(grid, '0');
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 0) << "no row for 0";
}

TEST_F(DistanceScreenTest, FirstDigitAfterMovingReplacesTheCell) {
    open();
    moveTo(1);
    // The cell held 450000, but the first digit after a move replaces it, giving 9 rather than
    // 4500009.
    QTest::keyClick(grid, '9');
    EXPECT_EQ(cell(1), "9");
    EXPECT_EQ(stored(aerts, 1), 9);
    // Choosing another fancier starts afresh as well.
    fanciers->setCurrentIndex(fanciers->model()->index(1, 0));
    QTest::keyClick(grid, '7');
    QTest::keyClick(grid, '5');
    // The second digit appends within the same cell, so 7 then 5 gives 75, and Aerts's 9 is
    // untouched.
    EXPECT_EQ(stored(bosmans, 1), 75);
    EXPECT_EQ(stored(aerts, 1), 9);
}

TEST_F(DistanceScreenTest, EnterMovesDownAndWrapsToTheFirstRacepoint) {
    open();
    moveTo(0);
    QTest::keyClick(grid, '5');
    // Return and keypad Enter both move down. From row 1 the next press reaches row 2 and the one
    // after wraps to row 0.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, '6');
    // Row 1 held 450000 for Aerts. Reaching it with Enter counts as a move, so 6 replaces the
    // value.
    EXPECT_EQ(cell(1), "6") << "a new row starts afresh";
    QTest::keyClick(grid, Qt::Key_Enter);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->currentIndex().column(), int(DistanceModel::Distance));
}

TEST_F(DistanceScreenTest, TheRacepointColumnsAreFixed) {
    open();
    // Asking for the Racepoint column lands on the Distance column of the same row.
    grid->setCurrentIndex(grid->model()->index(2, DistanceModel::Racepoint));
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), int(DistanceModel::Distance));
}

TEST(DistanceScreen, ColumnWidthFollowsTheNumberOfRacepoints) {
    struct Case {
        int racepoints;
        int width;
    };
    // Both divisions are on ints: 1810/15 is 120 and 1560/15 is 104, so of these two cases the
    // 25-racepoint grid has the narrower Distance column. The Racepoint column stays at 4000/15,
    // which is 266.
    const Case cases[] = {{24, 1810 / 15}, {25, 1560 / 15}};
    for (const auto& c : cases) {
        // Each case gets a fresh database so the racepoint counts do not add up across cases.
        test::TempDatabase t;
        for (int i = 0; i < c.racepoints; ++i) {
            masterdata::saveRacepoint(t.db(), 0, "Racepoint " + std::to_string(i));
        }
        // The screen is never shown; the widths are read right after construction.
        DistanceScreen screen(t.db());
        auto* grid = child<DistanceGrid>(screen, "distanceGrid");
        EXPECT_EQ(grid->columnWidth(DistanceModel::Distance), c.width) << c.racepoints;
        EXPECT_EQ(grid->columnWidth(DistanceModel::Racepoint), 4000 / 15);
    }
}

TEST(DistanceScreen, WithoutFanciersNothingIsTyped) {
    test::TempDatabase t;
    masterdata::saveRacepoint(t.db(), 0, "Arras");
    DistanceScreen screen(t.db());
    screen.show();
    auto* grid = child<DistanceGrid>(screen, "distanceGrid");
    // With a racepoint but no fancier, the grid is disabled and no Distance row can come from
    // typing.
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 0);
}

namespace {

// Arras and Bourges on the equator at 0 and 1 degree east, Chartres unplaced; Aerts's
// loft at 0.5 degree (55660 m from both), Bosmans's at 0.25 degree (27830 m from
// Arras, 83490 m from Bourges). Aerts's typed 450000 m from Bourges differs.
class ComputeFromCoordinatesTest : public DistanceScreenTest {
protected:
    ComputeFromCoordinatesTest() {
        masterdata::locateRacepoint(t.db(), racepoints[0], {0.0, 0.0});
        masterdata::locateRacepoint(t.db(), racepoints[1], {0.0, 1.0});
        place(aerts, 0.5);
        place(bosmans, 0.25);
    }
    // Reads the stored fancier back and writes it again with its loft on the equator at the given
    // longitude.
    void place(int64_t fancier, double longitude) {
        auto f = masterdata::fancierById(t.db(), fancier);
        f.latitude = 0.0;
        f.longitude = longitude;
        masterdata::writeFancier(t.db(), f);
    }
};

} // namespace

TEST_F(ComputeFromCoordinatesTest, SelectedFancierKeepingTheTypedDistance) {
    open();
    // Three requests follow the click: the choice of scope, a keep-or-replace question for the
    // differing stored distance, and a closing note.
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Yes); // this fancier only
    messages.queue(MessageAnswer::No);  // keep the typed distance
    click(*screen, "computeButton");
    // Only Bourges asks: its 450000 differs from the computed 55660. Arras has nothing stored and
    // is added without a question, and Chartres has no coordinates.
    ASSERT_EQ(messages.requests().size(), 3u);
    EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(messages.requests()[0].text.contains("Aerts only"));
    // The answers are named for the choices, not "Yes" and "No".
    EXPECT_EQ(messages.requests()[0].yesCaption, "&This fancier");
    EXPECT_EQ(messages.requests()[0].noCaption, "&Every fancier");
    EXPECT_EQ(messages.requests()[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.requests()[1].defaultAnswer, MessageAnswer::No);
    EXPECT_TRUE(messages.requests()[1].text.contains(
        "Aerts [A] - Bourges: stored 450000 m, computed 55660 m"));
    EXPECT_TRUE(messages.requests()[2].dialog);
    EXPECT_EQ(messages.requests()[2].icon, MessageIcon::Information) << "a note of what was done";
    EXPECT_EQ(messages.requests()[2].text,
              "Distances computed from coordinates\n"
              "Added: 1\nKept: 1\nReplaced: 0\nUnchanged: 0\nSkipped (no coordinates): 1\n"
              "Kept, the stored distance differs by more than 1 m:\n"
              "Aerts [A] - Bourges: stored 450000 m, computed 55660 m\n");
    EXPECT_EQ(cell(0), "55660") << "the grid shows what was stored";
    EXPECT_EQ(cell(1), "450000");
    // With only Aerts chosen, Bosmans gets nothing, although his loft has coordinates.
    EXPECT_FALSE(stored(bosmans, 0));
}

TEST_F(ComputeFromCoordinatesTest, EveryFancierReplacingTheTypedDistance) {
    open();
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::No);  // every fancier
    messages.queue(MessageAnswer::Yes); // replace
    click(*screen, "computeButton");
    ASSERT_EQ(messages.requests().size(), 3u);
    // Added 3 covers Aerts at Arras and Bosmans at both racepoints. Replaced 1 is Aerts at
    // Bourges, the only stored distance, so there is still only one keep-or-replace question.
    EXPECT_TRUE(messages.requests()[2].text.contains("Added: 3\nKept: 0\nReplaced: 1\n"));
    EXPECT_EQ(stored(aerts, 1), 55660);
    EXPECT_EQ(stored(bosmans, 0), 27830);
    EXPECT_EQ(stored(bosmans, 1), 83490);
    EXPECT_EQ(cell(1), "55660");
}

TEST_F(ComputeFromCoordinatesTest, CancelComputesNothing) {
    open();
    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Cancel);
    click(*screen, "computeButton");
    // Cancel on the first question asks nothing more, and the seeded distance stays as the table's
    // only row.
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(*t.db().queryInt("SELECT count(*) FROM Distance"), 1);
}
