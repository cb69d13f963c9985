/*
 * Exercises Edit → Undo and Redo on the main window. Deleting a race or a clocking result leaves
 * an undo entry whose caption names what was deleted. Ctrl+Z puts back the rows and the screen,
 * and Redo deletes them again. A change made by another process turns undo off with the reason
 * shown. In a search field, Ctrl+Z undoes the typing before it reaches the menu. The fixture fills
 * a small club database, shows and activates the window, and finds both actions by object name.
 * Each delete confirmation is answered by a Yes queued on the messenger.
 */
#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "support/other_process.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A window on a club database with one race, "Noyon" of 13/06/26, and its three
// clockings; the recent databases go to a folder of the test's own.
class EditUndo : public ::testing::Test {
protected:
    // The settings path is set before the window is built, so the list of recent databases is
    // written to this fixture's own folder.
    EditUndo() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_.path().string()));
        auto& db = t.db();
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Noyon')");
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Janssens', 'L-1')");
        db.execute("INSERT INTO Races (Racepoint, flight, racedate) VALUES (1, 'Noyon', '130626')");
        // All three clockings belong to race 1 and fancier 1, which the restore counts check for.
        for (const char* ring : {"NL-1", "NL-2", "NL-3"}) {
            db.execute("INSERT INTO Clocks (vlucht, ring, Liefhebber) VALUES (1, ?, 1)", ring);
        }
        window = std::make_unique<MainWindow>(db);
        window->show();
        // Ctrl+Z sent by keyClick only fires the window's shortcut once the window is active, so
        // the constructor waits for that.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        undo = window->findChild<QAction*>("undoAction");
        redo = window->findChild<QAction*>("redoAction");
    }

    // A query that yields no value gives -1, which never equals an expected count.
    int64_t count(const char* sql) { return t.db().queryInt(sql).value_or(-1); }
    // The Edit menu as it is about to show.
    void openEditMenu() {
        auto* menu = window->findChild<QMenu*>("editMenu");
        ASSERT_NE(menu, nullptr);
        // Emitting aboutToShow runs what happens as the menu opens. The other-process case expects
        // undo to be off only after this, so the database check happens here.
        Q_EMIT menu->aboutToShow();
    }
    // With a single race in the database, Delete acts on it. The queued Yes answers its
    // confirmation.
    void deleteRaceOnTheRaceScreen() {
        QTest::mouseClick(window->findChild<QPushButton*>("racesButton"), Qt::LeftButton);
        ASSERT_EQ(window->currentScreen()->objectName(), "raceListScreen");
        messages.queue(MessageAnswer::Yes);
        QTest::mouseClick(window->currentScreen()->findChild<QPushButton*>("deleteButton"),
                          Qt::LeftButton);
        ASSERT_EQ(count("SELECT count(*) FROM Races"), 0);
    }

    test::TempFolder settings_;
    test::TempDatabase t;
    ScriptedMessenger messages;
    std::unique_ptr<MainWindow> window;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

// Before any change, undo is off with its plain caption. After the delete, its caption names the
// race and date. Ctrl+Z restores the race together with its three clockings and returns to the
// race screen.
TEST_F(EditUndo, ADeletedRaceComesBackWithCtrlZAndGoesAgainWithRedo) {
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(undo->toolTip(), "There is nothing to undo.");

    deleteRaceOnTheRaceScreen();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Delete race Noyon (13/06/26)");
    EXPECT_FALSE(redo->isEnabled());

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = 1"), 3);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Undone: Delete race Noyon (13/06/26)");
    // The race screen is back, showing the race.
    ASSERT_EQ(window->currentScreen()->objectName(), "raceListScreen");
    EXPECT_TRUE(window->currentScreen()->findChild<QPushButton*>("deleteButton")->isEnabled());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "There is nothing to undo.");
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Delete race Noyon (13/06/26)");
    // The delete confirmation is the only message shown, so neither undoing nor redoing asks
    // anything.
    EXPECT_TRUE(messages.requests().size() == 1) << messages.lastText().toStdString();

    redo->trigger();
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Redone: Delete race Noyon (13/06/26)");
    EXPECT_TRUE(undo->isEnabled());
}

TEST_F(EditUndo, UndoIsOffWithTheReasonOnceAnotherProcessChangedTheDatabase) {
    deleteRaceOnTheRaceScreen();
    // Another run of the program changes the database meanwhile.
    ASSERT_EQ(test::inChildProcess([&] {
                  Database other(t.path());
                  other.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
                  return 0;
              }),
              0);
    openEditMenu();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Delete race Noyon (13/06/26)");
    EXPECT_EQ(undo->toolTip(),
              "Undo is not possible: the database changed since \"Delete race Noyon (13/06/26)\".");
    EXPECT_EQ(undo->statusTip(), undo->toolTip());
    // Ctrl+Z changes nothing now: the race stays deleted and the other process's racepoint (2 in
    // all) stays.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Racepoints"), 2);
}

// In the race screen's search field, Ctrl+Z first takes back what was typed there, then
// reaches Edit → Undo.
TEST_F(EditUndo, CtrlZInASearchFieldUndoesTheTypingThenTheAction) {
    deleteRaceOnTheRaceScreen();
    // Without a name, findChild takes the first line edit it finds, which here is the search
    // field.
    auto* search = window->currentScreen()->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, "No");
    // The first Ctrl+Z takes back the typed "No" and leaves the races alone. The second finds
    // nothing left to undo in the field and reaches Edit → Undo.
    QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(search->text(), "");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
}

// The clocking screen's Delete Result takes a snapshot, and Undo brings the result back
// on the clocking screen of the same race (not the first of the list).
TEST_F(EditUndo, ADeletedResultComesBackOnTheRaceItWasDeletedFrom) {
    // Settings and a second race, Orleans of 20/06/26 with one clocking, so the chooser holds two
    // races.
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    t.db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime) VALUES (1, "
                   "'Orleans', '200626', '0700')");
    t.db().execute("INSERT INTO Clocks (vlucht, ring, Liefhebber) VALUES (2, 'BE-7', 1)");
    QTest::mouseClick(window->findChild<QPushButton*>("clockingButton"), Qt::LeftButton);
    auto* screen = window->currentScreen();
    ASSERT_EQ(screen->objectName(), "clockingScreen");
    auto* races = screen->findChild<QComboBox*>("raceChooser");
    const int noyon = races->findText("Noyon", Qt::MatchStartsWith);
    ASSERT_GE(noyon, 0);
    // Starting on another race lets the check after undo show that the screen returned to Noyon
    // rather than to the first race.
    ASSERT_NE(races->currentIndex(), noyon) << "the test needs another race chosen first";
    races->setCurrentIndex(noyon);
    // setCurrentIndex does not emit activated, which is meant for a user's choice, so it is
    // emitted here to load Noyon's results.
    Q_EMIT races->activated(noyon);
    auto* results = screen->findChild<QTableView*>("resultGrid");
    ASSERT_EQ(results->model()->rowCount(), 3);
    results->setCurrentIndex(results->model()->index(0, 1));

    messages.queue(MessageAnswer::Yes);
    screen->findChild<QPushButton*>("deleteResultButton")->click();
    ASSERT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = 1"), 2);
    // Only the start of the caption is checked, because which NL ring sits in the first row is not
    // fixed by the fixture.
    EXPECT_TRUE(undo->text().startsWith("&Undo Delete result NL-")) << undo->text().toStdString();

    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = 1"), 3);
    screen = window->currentScreen();
    ASSERT_EQ(screen->objectName(), "clockingScreen");
    EXPECT_TRUE(screen->findChild<QComboBox*>("raceChooser")->currentText().startsWith("Noyon"));
    EXPECT_EQ(screen->findChild<QTableView*>("resultGrid")->model()->rowCount(), 3);
}

} // namespace
