/*
 * Drives a RaceListScreen over a temporary database through its buttons, grid, search box and the
 * RaceDialog it opens, checking captions, validation messages, saving, editing, deleting and the
 * order of the list. Each test seeds its races straight into the database with addRace and then
 * calls open(), so the screen shows them. Results are read back through the grid model and SQL
 * counts. A ScriptedMessenger, created before the clicks whose messages a test checks, records
 * each message request and hands out queued answers. After a dialog closes, settle() has to run
 * before the test looks for the dialog again.
 */
#include "gui/masterdata/masterdata_lists.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/race_list_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"
#include "screens_support.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

using namespace zephra;
using namespace zephra::gui;
using zephra::test::child;
using zephra::test::click;

namespace {

class RaceListScreenTest : public ::testing::Test {
protected:
    // Bourges is saved before Arras, yet the tests expect the racepoint chooser to show Arras
    // first and Bourges at index 1, so the chooser follows the names and not the save order.
    RaceListScreenTest() {
        bourges = masterdata::saveRacepoint(t.db(), 0, "Bourges");
        arras = masterdata::saveRacepoint(t.db(), 0, "Arras");
    }
    void open() {
        screen = std::make_unique<RaceListScreen>(t.db());
        screen->show();
        grid = child<QTableView>(*screen, "raceGrid");
    }
    // Stores a race directly through the library and returns the new race's id. The basketing date
    // equals the race date, the start is 0700, and both neutralisation values are "000000".
    int64_t addRace(int64_t racepoint, const char* raceDate) {
        masterdata::Race r;
        r.racepointId = racepoint;
        r.basketingDate = r.raceDate = raceDate;
        r.raceTime = "0700";
        r.neutralisationStart = r.neutralisationEnd = "000000";
        return masterdata::saveRace(t.db(), r);
    }
    RaceDialog* dialog() { return test::openDialog<RaceDialog>(*screen); }
    // Maps a box index to its name: 0 is the basketing date, 1 the race date, 2 the race time, and
    // 3 and 4 the overnight start and end. fill and the validation cases use the same order.
    QLineEdit* field(RaceDialog* d, int i) {
        const char* names[] = {"basketingDateBox", "raceDateBox", "raceTimeBox",
                               "overnightStartBox", "overnightEndBox"};
        return child<QLineEdit>(*d, names[i]);
    }
    // Takes at most five values, one per box in field's order. Each box is cleared first, because
    // typing appends and the validation loop refills the same dialog for every case.
    void fill(RaceDialog* d, const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) {
            field(d, i)->clear();
            QTest::keyClicks(field(d, i), values[i]);
        }
    }
    // Display text of a cell as the view's model presents it, so rows follow the current sort and
    // search.
    QString cell(int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // Counts the rows of a named table. The result of queryInt is dereferenced outright because
    // count(*) always returns one row.
    int64_t rows(const char* table) {
        return *t.db().queryInt(std::string("SELECT count(*) FROM ") + table);
    }

    test::TempDatabase t;
    std::unique_ptr<RaceListScreen> screen;
    QTableView* grid = nullptr;
    int64_t bourges = 0, arras = 0;
};

} // namespace

TEST_F(RaceListScreenTest, EmptyListDisablesEditAndDelete) {
    open();
    const struct {
        const char* name;
        const char* caption;
        const char* toolTip;
    } buttons[] = {{"exitButton", "Exit", "Cancel Races"},
                   {"newButton", "New", "New Race"},
                   {"editButton", "Edit", "Edit Race"},
                   {"deleteButton", "Delete", "Delete Race"}};
    for (const auto& b : buttons) {
        auto* button = child<QPushButton>(*screen, b.name);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.toolTip);
    }
    // With no races in the database there is no row for Edit or Delete to act on.
    EXPECT_FALSE(child<QPushButton>(*screen, "editButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*screen, "deleteButton")->isEnabled());
}

TEST_F(RaceListScreenTest, ValidationMessagesPutTheCursorInTheField) {
    open();
    ScriptedMessenger messages;
    click(*screen, "newButton");
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "New / Edit Race");
    EXPECT_EQ(child<QComboBox>(*d, "racepointChooser")->currentText(), "Arras")
        << "the first racepoint";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(field(d, i)->text(), "") << i;
    }
    struct Case {
        QStringList values;
        const char* title;
        const char* text;
        int field;
    };
    // Each case breaks one box and keeps the boxes before it valid, so the message names that box.
    // For example, 310624 has six digits yet is refused, as June has no 31st, and 2400 is refused
    // though it has four digits. The two overnight cases give four digits where six are needed,
    // and both of their messages carry the Race Time title.
    const Case cases[] = {
        {{"", "150624", "0730", "000000", "000000"},
         "Basketing Date",
         "Invalid basketing date entered (6 digits required) !",
         0},
        {{"140624", "310624", "0730", "000000", "000000"},
         "Race Date",
         "Invalid Race Date entered (6 digits required) !",
         1},
        {{"140624", "150624", "2400", "000000", "000000"},
         "Race Time",
         "Invalid racetime entered (4 digits required) !",
         2},
        // A time half typed (an empty box would stand for none).
        {{"140624", "150624", "0730", "2130", "000000"},
         "Race Time",
         "Invalid Over Night entered (6 digits required or '000000') !",
         3},
        {{"140624", "150624", "0730", "213000", "0530"},
         "Race Time",
         "Invalid Over Night entered (6 digits required or '000000') !",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The messages are cleared per case so that requests()[0] holds only this case's message.
        // The same dialog stays open and is refilled each time.
        messages.clear();
        fill(d, c.values);
        click(*d, "saveButton");
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].title, c.title);
        EXPECT_EQ(messages.requests()[0].text, c.text);
        EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(d->focusWidget(), field(d, c.field));
        EXPECT_TRUE(d->isVisible());
    }
    // None of the refused saves wrote a race.
    EXPECT_EQ(rows("Races"), 0);
}

TEST_F(RaceListScreenTest, SavedRaceListedNewestFirst) {
    addRace(bourges, "140624");
    open();
    ScriptedMessenger messages;
    click(*screen, "newButton");
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    child<QComboBox>(*d, "racepointChooser")->setCurrentIndex(1); // Bourges
    fill(d, {"140624", "150624", "0730", "000000", "000000"});
    click(*d, "saveButton");
    test::settle();
    EXPECT_TRUE(messages.requests().empty());
    // settle() let the closed dialog go, so no visible RaceDialog remains.
    EXPECT_EQ(dialog(), nullptr);
    // The saved race (race date 150624) sorts above the seeded one (140624), because the newest
    // race comes first, and it becomes the current row.
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "Bourges");
    EXPECT_EQ(cell(0, 1), "140624");
    EXPECT_EQ(cell(0, 2), "150624");
    EXPECT_EQ(cell(0, 3), "0730");
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // Sort holds the race date turned round to year, month, day, so 150624 becomes 240615, which
    // orders correctly as text.
    EXPECT_EQ(*t.db().queryText("SELECT Sort FROM Races WHERE racedate = '150624'"), "240615");
    EXPECT_TRUE(child<QPushButton>(*screen, "editButton")->isEnabled());
}

TEST_F(RaceListScreenTest, EditLoadsTheRaceAndExitSavesNothing) {
    const int64_t id = addRace(bourges, "150624");
    // Sets the stored neutral column to NULL, so the dialog has to load a race with nothing there.
    t.db().execute("UPDATE Races SET neutral = NULL WHERE ID = ?", id);
    open();
    click(*screen, "editButton");
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(child<QComboBox>(*d, "racepointChooser")->currentText(), "Bourges");
    // No neutralisation shows as a blank box that reads "none", as on a new race.
    const char* expected[] = {"150624", "150624", "0700", "", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(field(d, i)->text(), expected[i]) << i;
    }
    EXPECT_EQ(field(d, 3)->placeholderText(), "none");
    fill(d, {"150624", "150624", "0815", "000000", "000000"});
    // Cancelling after changing the time must leave the stored 0700 untouched.
    click(*d, "cancelButton");
    test::settle();
    EXPECT_EQ(masterdata::loadRace(t.db(), id)->raceTime, "0700");

    click(*screen, "editButton");
    d = dialog();
    ASSERT_NE(d, nullptr);
    fill(d, {"150624", "150624", "0815", "000000", "000000"});
    click(*d, "saveButton");
    test::settle();
    EXPECT_EQ(masterdata::loadRace(t.db(), id)->raceTime, "0815");
    // Saving updated the same row instead of adding one.
    EXPECT_EQ(rows("Races"), 1);
}

TEST_F(RaceListScreenTest, EditingARaceDeletedMeanwhileAddsANewOne) {
    const int64_t id = addRace(bourges, "150624");
    open();
    // The race is deleted after open(), so the grid still lists it and Edit stays enabled, but the
    // dialog finds nothing to load.
    t.db().execute("DELETE FROM Races WHERE ID = ?", id);
    click(*screen, "editButton");
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(field(d, 0)->text(), "") << "nothing to load";
    fill(d, {"140624", "150624", "0730", "000000", "000000"});
    click(*d, "saveButton");
    test::settle();
    // Saving from that empty dialog inserts a new race, with an id other than the deleted one.
    EXPECT_EQ(rows("Races"), 1);
    EXPECT_NE(*t.db().queryInt("SELECT ID FROM Races"), id);
}

TEST_F(RaceListScreenTest, DeleteAsksAndRemovesTheDependants) {
    const int64_t older = addRace(bourges, "140624");
    const int64_t newer = addRace(arras, "150624");
    // Rows in four dependant tables point at the newer race, through vlucht in three of them and
    // through Race in Results.
    t.db().execute("INSERT INTO Clocks (vlucht) VALUES (?)", newer);
    t.db().execute("INSERT INTO Pigeons (vlucht) VALUES (?)", newer);
    t.db().execute("INSERT INTO Archive (vlucht) VALUES (?)", newer);
    t.db().execute("INSERT INTO Results (Race) VALUES (?)", newer);
    open();
    ScriptedMessenger messages;
    // With nothing queued, both races are still there after the question.
    click(*screen, "deleteButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Delete race");
    EXPECT_EQ(messages.requests()[0].text,
              "Do you want to delete the selected race from the database ?\n\n(All pigeons "
              "entered will be removed as well !)");
    EXPECT_EQ(messages.requests()[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(rows("Races"), 2);

    messages.queue(MessageAnswer::Yes);
    // The newer race (Arras, 150624) is the first row and so the current one. Yes removes it along
    // with all four dependant rows, and the older Bourges race stays.
    click(*screen, "deleteButton");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "Bourges");
    for (const char* table : {"Clocks", "Pigeons", "Archive", "Results"}) {
        EXPECT_EQ(rows(table), 0) << table;
    }
    EXPECT_TRUE(masterdata::loadRace(t.db(), older).has_value());

    messages.queue(MessageAnswer::Yes);
    // Deleting the last race empties the grid, which turns Edit and Delete off again.
    click(*screen, "deleteButton");
    EXPECT_EQ(rows("Races"), 0);
    EXPECT_FALSE(child<QPushButton>(*screen, "editButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*screen, "deleteButton")->isEnabled());
}

// Dates sort as dates, across months and years (as text 010724 would come first), and
// the search narrows the list; Edit, Enter, a double-click and Delete act on the race
// shown in the row.
TEST_F(RaceListScreenTest, SortedAndSearchedTheActionsFollowTheRowShown) {
    // As dates, 311223 comes before 150624, which comes before 010724. The default order is the
    // reverse, latest first. An ascending sort gives this order for both date columns, because
    // addRace sets the basketing date equal to the race date.
    const int64_t june = addRace(bourges, "150624");
    const int64_t july = addRace(arras, "010724");
    const int64_t december = addRace(bourges, "311223");
    open();
    const auto shownRaces = [&] {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            out << cell(r, raceList::RaceDate);
        }
        return out;
    };
    EXPECT_EQ(shownRaces(), QStringList({"010724", "150624", "311223"})) << "latest first";
    for (const int column : {raceList::RaceDate, raceList::BasketingDate}) {
        grid->sortByColumn(column, Qt::AscendingOrder);
        EXPECT_EQ(shownRaces(), QStringList({"311223", "150624", "010724"})) << column;
    }
    // Returns the savedId of the visible dialog and cancels it, or 0 when no dialog opened, so
    // each action's target can be compared by id.
    const auto openedRace = [&]() -> int64_t {
        auto* d = dialog();
        if (d == nullptr) {
            return 0;
        }
        const int64_t id = d->savedId();
        click(*d, "cancelButton");
        test::settle();
        return id;
    };

    // The search BOURGES matches the racepoint Bourges, so matching ignores case. The ascending
    // sort from above still holds.
    QTest::keyClicks(child<QLineEdit>(*screen, "raceSearch"), "BOURGES");
    EXPECT_EQ(shownRaces(), QStringList({"311223", "150624"}));
    click(*screen, "editButton");
    EXPECT_EQ(openedRace(), december) << "the first race found is the current one";
    // Return on the focused grid opens the current row, here row 1 of the filtered list, which is
    // the June race.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(openedRace(), june);
    // The single click makes row 0 current first, and the double-click then opens December.
    const QPoint first = grid->visualRect(grid->model()->index(0, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(openedRace(), december);

    ScriptedMessenger messages;
    messages.queue(MessageAnswer::Yes);
    // Delete acts on the current row, still December from the double-click, and the search keeps
    // showing only the remaining Bourges race.
    click(*screen, "deleteButton");
    EXPECT_FALSE(masterdata::loadRace(t.db(), december).has_value());
    EXPECT_TRUE(masterdata::loadRace(t.db(), june).has_value());
    EXPECT_TRUE(masterdata::loadRace(t.db(), july).has_value());
    EXPECT_EQ(shownRaces(), QStringList({"150624"}));

    // A search that finds nothing leaves nothing to edit or delete.
    QTest::keyClicks(child<QLineEdit>(*screen, "raceSearch"), "x");
    EXPECT_FALSE(child<QPushButton>(*screen, "editButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*screen, "deleteButton")->isEnabled());
}
