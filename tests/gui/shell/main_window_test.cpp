/*
 * Tests MainWindow, the shell that shows one screen at a time over a database. Covered are the
 * caption and start buttons, the checks that block some screens until settings, races or
 * racepoints exist, and the window's size as screens come and go. So are the first-steps label,
 * how Exit Program differs from closing a screen, each screen's way back to the start screen, and
 * the status bar notices about snapshots. MessageDialog is tested too, for its hint line and its
 * scrolling. Every test works on a fresh TempDatabase. Where a ScriptedMessenger exists, messages
 * are recorded rather than shown, so the test can assert on requests() and lastText(). Tests that
 * touch kept clock fields first point QSettings at a temporary folder.
 */
#include "gui/shell/main_window.h"
#include "gui/shell/message_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/shell/start_screen.h"
#include "gui/widgets/window_fit.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"
#include "support/snapshot_lock_holder.h"
#include "support/test_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Finds the named push button anywhere under the window and clicks it. Because ASSERT_NE inside a
// void helper only returns from the helper, a missing button is recorded as a failure while the
// calling test goes on.
void click(MainWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The caption is the fixed program name, " - ", and the database file's name without its folder.
// Each start button is looked up by object name and must carry its caption. The window opens on
// the screen named startScreen.
TEST(MainWindow, CaptionButtonsAndStartScreen) {
    test::TempDatabase t;
    MainWindow window(t.db());
    // The caption, then the file in use.
    EXPECT_EQ(window.windowTitle(), QString("Zephran Fedration Race Calculator - %1")
                                        .arg(QString::fromStdString(t.path().filename().string())));
    // The Corvex caption belongs to the clock readout button; every other caption matches its
    // object name.
    const std::pair<const char*, const char*> buttons[] = {
        {"fanciersButton", "Fancier"},    {"racepointsButton", "Racepoints"},
        {"distancesButton", "Distances"}, {"racesButton", "Races"},
        {"clockingButton", "Clocking"},   {"clockReadoutButton", "Corvex"},
        {"toolsButton", "Tools"},         {"exitProgramButton", "Exit Program"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption);
    }
    EXPECT_EQ(window.findChild<QPushButton*>("distancesButton")->toolTip(),
              "Distance to the racepoint");
    ASSERT_NE(window.currentScreen(), nullptr);
    EXPECT_EQ(window.currentScreen()->objectName(), "startScreen");
}

// One fresh database and window per case, then one button click. Either no message is expected, or
// exactly one, shown as a dialog. The cases show a club value of "123" or "12" counting as
// improper settings and "1234" as proper. Races and racepoints are checked only for the buttons
// listed, so Fancier and Distance screens open on an empty database.
TEST(MainWindow, ChecksBeforeTheRaceClockingAndReadoutScreens) {
    struct Case {
        const char* name;
        const char* settingsClub; // nullptr: no settings row
        bool race;
        bool racepoint;
        const char* button;
        const char* message; // nullptr: no message
    };
    const Case cases[] = {
        {"short club", "123", true, true, "clockingButton", "No proper settings entered"},
        {"no races", "1234", false, true, "clockingButton", "No Races entered"},
        {"nothing", nullptr, false, true, "clockingButton", "No proper settings entered"},
        {"readout without races", "1234", false, true, "clockReadoutButton", "No Races entered"},
        {"readout short club", "12", true, true, "clockReadoutButton",
         "No proper settings entered"},
        {"ready", "1234", true, true, "clockingButton", nullptr},
        {"no racepoints", "1234", true, false, "racesButton", "No Racepoints entered"},
        {"racepoints", "1234", true, true, "racesButton", nullptr},
        {"fancier without racepoints", nullptr, false, false, "fanciersButton", nullptr},
        {"distance without racepoints", nullptr, false, false, "distancesButton", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDatabase t;
        if (c.settingsClub != nullptr) {
            // The club value is the fourth of the six settings fields; the other five stay the
            // same in every case.
            masterdata::saveSettings(t.db(), {"a", "b", "25", c.settingsClub, "5678", "1"});
        }
        if (c.race) {
            t.db().execute("INSERT INTO Races (flight) VALUES ('Orleans')");
        }
        if (c.racepoint) {
            t.db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        }
        ScriptedMessenger messages;
        MainWindow window(t.db());
        click(window, c.button);
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
        } else {
            // The message must be the only request and must match exactly. The hint field is
            // "Settings are under Tools" only for the settings message; for other messages it is
            // empty.
            ASSERT_EQ(messages.requests().size(), 1u);
            EXPECT_EQ(messages.lastText(), c.message);
            EXPECT_TRUE(messages.requests().back().dialog);
            // The settings message says where the settings are, on a line of its own.
            EXPECT_EQ(messages.requests().back().hint,
                      QString(c.message) == "No proper settings entered"
                          ? "Settings are under Tools"
                          : "");
        }
    }
}

// Showing a second screen removes the first through a deferred delete. The QPointer goes null only
// once the posted DeferredDelete events are sent, which is why sendPostedEvents comes before the
// check.
TEST(MainWindow, OneScreenAtATime) {
    test::TempDatabase t;
    MainWindow window(t.db());
    QPointer<QWidget> first = new QWidget;
    window.showScreen(first);
    QPointer<QWidget> second = new QWidget;
    window.showScreen(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.currentScreen(), second.data());
}

// Seeds settings, a racepoint, a fancier with a 40-character name and a race, so every screen in
// the list opens without a blocking message.
TEST(MainWindow, KeepsItsSizeAsScreensOpenAndClose) {
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    t.db().execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Orleans')");
    t.db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, 'L100001', ?)",
                   std::string(40, 'N'));
    t.db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime) VALUES (1, "
                   "'Orleans', '120625', '0700')");
    ScriptedMessenger messages;
    MainWindow window(t.db());
    window.show();
    const QSize start = window.size();
    const QRect available = window.screen()->availableGeometry();
    // size() excludes the frame, so windowFrameWidth and windowFrameHeight are added before
    // comparing with the screen's available area.
    EXPECT_LE(start.width() + windowFrameWidth, available.width());
    EXPECT_LE(start.height() + windowFrameHeight, available.height());

    const char* screens[] = {"fanciersButton", "racepointsButton", "distancesButton",
                             "racesButton",    "clockingButton",   "clockReadoutButton",
                             "toolsButton"};
    // Two rounds, so that in the second every screen opens after all the others have already been
    // shown once. Within a round, a screen reopened after Tools must give the same size, and a new
    // StartScreen must bring back the starting size.
    for (int round = 0; round < 2; ++round) {
        for (const char* button : screens) {
            SCOPED_TRACE(button);
            click(window, button);
            QCoreApplication::processEvents();
            const QSize shown = window.size();
            EXPECT_LE(shown.width() + windowFrameWidth, available.width());
            EXPECT_LE(shown.height() + windowFrameHeight, available.height());
            // Whatever opened before, a screen gets the same window every time.
            click(window, "toolsButton");
            click(window, button);
            QCoreApplication::processEvents();
            EXPECT_EQ(window.size(), shown);
            window.showScreen(new StartScreen);
            QCoreApplication::processEvents();
            EXPECT_EQ(window.size(), start) << "back with the start screen";
        }
    }
    // None of the screens opened in the loop may have raised a message.
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

TEST(MainWindow, FirstStepsShowOnTheStartScreenUntilAllAreDone) {
    test::TempDatabase t;
    MainWindow window(t.db());
    window.show();
    auto* steps = window.findChild<QLabel*>("firstStepsLabel");
    ASSERT_NE(steps, nullptr);
    // On an empty database the first-steps label shows. Each step is searched from just past the
    // previous match. If "Settings" is found at 10, "Fanciers" must lie after 11, and so on, which
    // forces the order given.
    EXPECT_TRUE(steps->isVisible());
    // In the order they build on each other, with the place of the settings.
    const QString text = steps->text();
    qsizetype at = -1;
    for (const char* step : {"Settings", "Fanciers", "Racepoints", "Distances", "Races"}) {
        const auto next = text.indexOf(step, at + 1);
        EXPECT_GT(next, at) << step << " in\n" << text.toStdString();
        at = next;
    }
    EXPECT_TRUE(text.contains("Settings are under Tools"));

    // Another screen hides them; with everything entered the start screen is the logo alone.
    ScriptedMessenger messages;
    // A messenger is needed from here on; any other screen hides the label.
    click(window, "fanciersButton");
    EXPECT_FALSE(steps->isVisible());
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    t.db().execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Orleans')");
    t.db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, 'L1', 'Adams')");
    t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 5000)");
    // A new StartScreen reads the database again. With settings, fancier, racepoint and distance
    // present but no race, the label stays and marks the done steps with a check mark (U+2713).
    // Adding one race hides it.
    window.showScreen(new StartScreen);
    EXPECT_TRUE(steps->isVisible()) << "no race yet";
    EXPECT_TRUE(steps->text().contains(QChar(0x2713)));
    t.db().execute("INSERT INTO Races (flight) VALUES ('Orleans')");
    window.showScreen(new StartScreen);
    EXPECT_FALSE(steps->isVisible());
}

// The third constructor argument is the hint, shown in its own hintLabel. Without a hint no
// hintLabel exists at all.
TEST(MessageDialog, TheHintStandsBelowTheMessage) {
    MessageDialog withHint("No proper settings entered", nullptr, "Settings are under Tools");
    auto* message = withHint.findChild<QLabel*>("messageLabel");
    auto* hint = withHint.findChild<QLabel*>("hintLabel");
    ASSERT_TRUE(message != nullptr && hint != nullptr);
    EXPECT_EQ(message->text(), "No proper settings entered");
    EXPECT_EQ(hint->text(), "Settings are under Tools");
    MessageDialog plain("No Races entered");
    EXPECT_EQ(plain.findChild<QLabel*>("hintLabel"), nullptr);
}

// "Exit Program" ends the program at once: the clocking screen's clock fields are kept
// only when the screen itself closes (its own Exit, another screen, the window's close
// control), never on the way out.
TEST(MainWindow, ExitProgramEndsWithoutSavingTheClockFields) {
    // QSettings is redirected to a temporary folder. stored() reads the kept clock field Clock/0
    // under the organization name and "KOLT".
    test::TempFolder settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder.path().string()));
    const auto stored = [] {
        QSettings settings(QCoreApplication::organizationName(), "KOLT");
        return settings.value("Clock/0").toString();
    };
    // saved means the edited clock date reached the settings and the program-end callback was not
    // called; Exit Program is the only case that calls it.
    struct Case {
        const char* way;
        std::function<void(MainWindow&)> leave;
        bool saved;
    };
    const Case cases[] = {
        {"Exit Program", [](MainWindow& w) { click(w, "exitProgramButton"); }, false},
        {"the screen's Exit",
         [](MainWindow& w) {
             auto* exit = w.currentScreen()->findChild<QPushButton*>("exitButton");
             ASSERT_NE(exit, nullptr);
             QTest::mouseClick(exit, Qt::LeftButton);
         },
         true},
        {"another screen", [](MainWindow& w) { click(w, "fanciersButton"); }, true},
        {"the window's close control", [](MainWindow& w) { w.close(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        {
            QSettings settings(QCoreApplication::organizationName(), "KOLT");
            settings.setValue("Clock/0", "010101");
        }
        test::TempDatabase t;
        masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
        t.db().execute("INSERT INTO Races (flight, racedate, racetime) VALUES ('Orleans', "
                       "'120625', '0700')");
        ScriptedMessenger messages;
        // ended counts calls to the callback given to setProgramEnd; the expected count is 1 for
        // Exit Program and 0 otherwise.
        int ended = 0;
        {
            MainWindow window(t.db());
            window.setProgramEnd([&] { ++ended; });
            click(window, "clockingButton");
            ASSERT_EQ(window.currentScreen()->objectName(), QString("clockingScreen"));
            auto* setDate = window.currentScreen()->findChild<QLineEdit*>("clockSetDate");
            ASSERT_NE(setDate, nullptr);
            EXPECT_EQ(setDate->text(), "010101");
            setDate->setText("120625");
            // The window's destruction at the block's end closes whatever screen it still holds.
            // Only for Exit Program must that close skip the save.
            c.leave(window);
        } // the window goes, with whatever screen it still holds, as at the program's end
        EXPECT_EQ(ended, c.saved ? 0 : 1);
        EXPECT_EQ(stored(), c.saved ? "120625" : "010101");
    }
}

// Three lines go straight into messageLabel. Four hundred lines are put inside a widget named
// scrollText. Either way the dialog asks for less than 1000 pixels of height.
TEST(MessageDialog, ALongListScrollsWithinTheScreen) {
    struct Case {
        int lines;
        bool scrolls;
    };
    for (const auto& c : {Case{3, false}, Case{400, true}}) {
        SCOPED_TRACE(c.lines);
        QStringList lines;
        for (int i = 0; i < c.lines; ++i) {
            lines << QString("Fancier %1 [B-%1] - Orleans: stored 500000 m, computed 500123 m")
                         .arg(i);
        }
        MessageDialog dialog(lines.join('\n'));
        EXPECT_EQ(dialog.findChild<QWidget*>("scrollText") != nullptr, c.scrolls);
        ASSERT_NE(dialog.findChild<QLabel*>("messageLabel"), nullptr);
        EXPECT_LT(dialog.sizeHint().height(), 1000);
    }
}

// Every working screen's own Exit asks to leave, and the window answers with the start
// screen, which names the database in use.
TEST(MainWindow, EveryScreensExitReturnsToTheStartScreen) {
    test::TempFolder settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder.path().string()));
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
    t.db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
    t.db().execute("INSERT INTO Races (flight, racedate, racetime) VALUES ('Orleans', "
                   "'120625', '0700')");
    ScriptedMessenger messages;
    MainWindow window(t.db());
    // Each pair is the start button that opens a screen and the button that leaves it; Tools
    // leaves by cancelButton, the others by exitButton.
    const std::pair<const char*, const char*> screens[] = {
        {"fanciersButton", "exitButton"},  {"racepointsButton", "exitButton"},
        {"distancesButton", "exitButton"}, {"racesButton", "exitButton"},
        {"clockingButton", "exitButton"},  {"clockReadoutButton", "exitButton"},
        {"toolsButton", "cancelButton"}};
    for (const auto& [open, exit] : screens) {
        SCOPED_TRACE(open);
        click(window, open);
        ASSERT_NE(window.currentScreen(), nullptr);
        ASSERT_NE(window.currentScreen()->objectName(), QString("startScreen"));
        auto* button = window.currentScreen()->findChild<QPushButton*>(exit);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_NE(window.currentScreen(), nullptr);
        EXPECT_EQ(window.currentScreen()->objectName(), QString("startScreen"));
        // Each return builds a start screen whose databaseFileLabel carries the database's full
        // path as its tooltip.
        auto* file = window.currentScreen()->findChild<QLabel*>("databaseFileLabel");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->toolTip(), QString::fromStdString(t.db().path().string()));
    }
}

// A snapshot dropped for size is told in the status bar while the work goes on.
TEST(MainWindow, SnapshotsDroppedForSizeAreToldInTheStatusBar) {
    test::TempDatabase t;
    // 8000 rows, each holding 300 hex characters, make the database large. With the limits given,
    // the first snapshot leaves the status bar empty, and the second reports a drop with a message
    // starting "The snapshot of ".
    t.db().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "8000) INSERT INTO Clocks (vlucht, ring) SELECT 1, hex(randomblob(150)) FROM n");
    saveSnapshotLimits(t.db(), {20, 7, 1});
    {
        MainWindow window(t.db());
        takeSnapshot(t.db(), "remove-all");
        EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
        takeSnapshot(t.db(), "remove-all");
        EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("The snapshot of "))
            << window.statusBar()->currentMessage().toStdString();
    }
    // Without the window nothing is told any more.
    takeSnapshot(t.db(), "remove-all");
}

// A wait for the snapshots' folder, which another run of the program holds, is told in
// the status bar naming that run; the refusal once the wait is given up reaches the
// operator through the messenger, and the race is not deleted.
TEST(MainWindow, AWaitForTheSnapshotsFolderIsToldInTheStatusBar) {
    test::TempDatabase t;
    masterdata::saveSettings(t.db(), {"Club", "Season", "50", "0123", "0456", "2"});
    t.db().execute("INSERT INTO Races (flight, racedate, Sort, old) VALUES "
                   "('Orleans', '010624', '240601', 3)");
    ScriptedMessenger messages;
    MainWindow window(t.db());
    click(window, "toolsButton");
    // A 300 ms wait is set, and a second process holds the snapshots' folder of this database. The
    // queued Yes confirms the race deletion. The status bar must still show the wait with the
    // holder's process id, the refusal must come through the messenger, and the one race must
    // remain.
    const test::SnapshotLockWait wait(std::chrono::milliseconds(300));
    const test::SnapshotLockHolder holder(t.path());
    messages.queue(MessageAnswer::Yes);
    click(window, "deleteRaceButton");
    const auto told = window.statusBar()->currentMessage();
    EXPECT_TRUE(told.startsWith("Waiting for the snapshots' folder")) << told.toStdString();
    EXPECT_TRUE(told.contains(QString("which process %1 (").arg(holder.pid())))
        << told.toStdString();
    EXPECT_TRUE(messages.lastText().contains("still in use by process"))
        << messages.lastText().toStdString();
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Races"), 1);
}
