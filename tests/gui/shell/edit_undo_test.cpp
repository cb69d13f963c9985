#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/clocking/clocking_entry.h"
#include "lib/db/database.h"
#include "lib/masterdata/races.h"
#include "support/other_process.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A window on a club database with one race, "Noyon" of 13/06/26, and its three
// clockings; the recent databases go to a folder of the test's own.
class EditUndo : public ::testing::Test {
protected:
    EditUndo() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_.path().string()));
        auto& db = t.db();
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Noyon')");
        db.execute("INSERT INTO Races (Racepoint, flight, racedate) VALUES (1, 'Noyon', '130626')");
        for (const char* ring : {"NL-1", "NL-2", "NL-3"}) {
            db.execute("INSERT INTO Clocks (vlucht, ring) VALUES (1, ?)", ring);
        }
        window = std::make_unique<MainWindow>(db);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        undo = window->findChild<QAction*>("undoAction");
        redo = window->findChild<QAction*>("redoAction");
    }

    int64_t count(const char* sql) { return t.db().queryInt(sql).value_or(-1); }
    // The Edit menu as it is about to show.
    void openEditMenu() {
        auto* menu = window->findChild<QMenu*>("editMenu");
        ASSERT_NE(menu, nullptr);
        Q_EMIT menu->aboutToShow();
    }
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
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Racepoints"), 2);
}

// In the race screen's search field, Ctrl+Z first takes back what was typed there, then
// reaches Edit → Undo.
TEST_F(EditUndo, CtrlZInASearchFieldUndoesTheTypingThenTheAction) {
    deleteRaceOnTheRaceScreen();
    auto* search = window->currentScreen()->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, "No");
    QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(search->text(), "");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
}

// The clocking screen's Delete Result takes a snapshot, and Undo brings the result back.
TEST_F(EditUndo, ADeletedResultComesBack) {
    const auto clocking = t.db().queryInt("SELECT min(ID) FROM Clocks");
    ASSERT_TRUE(clocking);
    clocking::deleteClocking(t.db(), *clocking);
    openEditMenu();
    EXPECT_EQ(undo->text(), "&Undo Delete result NL-1");
    undo->trigger();
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 3);
}

} // namespace
