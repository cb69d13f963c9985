/*
 * Drives the clocking screen through its widgets, looked up by object name, with Qt's test events.
 * It then checks the fields, buttons, messages, result list and Clocks rows that follow. The
 * fixture points QSettings at a temporary folder and sets up one race with two fanciers, only the
 * first with a distance. open() builds and shows the screen with a distance asker that fails the
 * test if called, and fillClock and typePigeon enter the clock and one pigeon. A ScriptedMessenger
 * records each message and returns queued answers, and the last tests type only into the focused
 * widget, as an operator would.
 */
#include "clocking_test_support.h"
#include "gui/clocking/clocking_screen.h"
#include "gui/clocking/edit_clocking_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/widgets/enter_moves_on.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace zephra;
using namespace zephra::gui;

namespace {

using test::child;
using test::field;

// A race released 12/06/25 at 07:00 from racepoint 1; fancier 1 (alphabetically first)
// lives 300 km away, fancier 2 has no distance yet. The clock settings live in a
// folder of the test's own.
class ClockingScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before any screen exists, so the clock fields the screen saves go to the test's
        // folder instead of the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        auto& db = t.db();
        // The fourth value is the club and the fifth the province, both written into every
        // clocking, as AddPigeonStoresTheScreensClocking shows.
        masterdata::saveSettings(db, {"ZEPHRA CLUB", "SEASON 2025", "25", "1234", "ANT1", "1"});
        db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'ORLEANS')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, '1001', 'ADAMS J')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (2, '1002', 'BAKER M')");
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 300000)");
        // Participants of race 7: 11 old, 22 yearling, 33 young and 44 females. Released at 07:00
        // on 120625, a pigeon clocked at 12:00:00 flies 300 minutes, and 300000 over 300 gives the
        // velocity 1000 used throughout.
        db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, neutre, "
                   "Sort, old, yearling, young, females) VALUES (7, 1, 'ORLEANS', '120625', "
                   "'0700', '000000', '000000', '250612', 11, 22, 33, 44)");
    }

    // Each call builds a new screen on the fixture's database, owned by the caller.
    std::unique_ptr<ClockingScreen> open() {
        auto screen = std::make_unique<ClockingScreen>(t.db());
        // A test that needs the distance dialog puts its own in place.
        screen->setDistanceAsker(
            [](int64_t, int64_t) { ADD_FAILURE() << "the distance was asked for"; });
        screen->show();
        // Makes the screen the active window, so focus and key presses land on its widgets.
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    // The clock of the tests: set and controlled on the release day, exact.
    static void fillClock(ClockingScreen& s) {
        // Clock set on 12/06/25 at 05:00:00 and controlled the same day at 20:00:00 showing
        // 20:00:00: no drift, so the correction is 0.
        const char* values[] = {"120625", "050000", "120625", "200000", "200000"};
        for (int i = 0; i < 5; ++i) {
            field(s, "clockField", i)->setText(values[i]);
        }
    }

    // Types a pigeon into the entry fields and presses Enter in the arrival time.
    static void typePigeon(ClockingScreen& s, const char* ring, const char* time) {
        QTest::keyClicks(child<QLineEdit>(s, "ringField"), ring);
        // The ring is typed key by key, as a user would type it; the time is set whole before
        // Enter tries to add the pigeon.
        child<QLineEdit>(s, "arrivalTimeField")->setText(time);
        QTest::keyClick(child<QLineEdit>(s, "arrivalTimeField"), Qt::Key_Return);
    }

    // Dereferenced directly because a count query always yields one row.
    long long clockings() { return *t.db().queryInt("SELECT count(*) FROM Clocks"); }

    test::TempFolder settingsFolder;
    test::TempDatabase t;
    // No message box ever waits for an answer here.
    ScriptedMessenger messages;
};

} // namespace

TEST_F(ClockingScreenTest, DoesNotOpenWithoutSettings) {
    t.db().execute("DELETE FROM Settings");
    // createLoaded gives null when the screen cannot load, here for want of settings, and the user
    // is told why.
    EXPECT_EQ(createLoaded<ClockingScreen>(t.db()), nullptr);
    test::expectNoSettingsMessage(messages);
}

TEST_F(ClockingScreenTest, LoadsTheChosenRaceAndFancier) {
    auto s = open();
    EXPECT_TRUE(s->listsReady());
    EXPECT_TRUE(s->changeHandling());
    EXPECT_FALSE(s->wholeRaceView());
    // The club shown comes from the settings' fourth value.
    EXPECT_EQ(s->settingsClub(), "1234");
    EXPECT_EQ(child<QComboBox>(*s, "raceChooser")->currentText(), "ORLEANS  (120625)");
    EXPECT_EQ(child<QComboBox>(*s, "fancierChooser")->currentText(), "ADAMS J");
    EXPECT_EQ(child<QLineEdit>(*s, "releaseDateField")->text(), "120625");
    EXPECT_EQ(child<QLineEdit>(*s, "releaseTimeField")->text(), "0700");
    EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), "44"); // no option chosen: females
    EXPECT_EQ(child<QLabel>(*s, "distanceLabel")->text(), "300000");
    EXPECT_EQ(child<QLineEdit>(*s, "arrivalDateField")->text(),
              QDate::currentDate().toString("ddMMyy"));
    // With no category option chosen the code is 8, which the print test shows has no participants
    // of its own.
    EXPECT_EQ(s->categoryCode(), 8);

    struct Control {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const Control controls[] = {
        {"addPigeonButton", "Add Pigeon", "Add Pigeon to List"},
        {"editResultButton", "Edit Result", "Edit Selected Pigeon data"},
        {"updateRaceButton", "Update", ""},
        {"deleteResultButton", "Delete Result", "Delete Selected Pigeon"},
        {"raceViewButton", "Fancier Birds",
         "Switch between fancier birds and complete race result"},
        {"printButton", "Print Fancier", "Print the race result"},
        {"exitButton", "Exit", "Exit Clocking"},
    };
    for (const auto& c : controls) {
        auto* b = child<QPushButton>(*s, c.name);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->toolTip(), c.tip);
    }
    struct Field {
        const char* name;
        int index;
        int maxLength;
    };
    // Each entry names a field group, the index within it and the maximum length; the ring allows
    // 20 characters.
    const Field fields[] = {{"raceField", 0, 6},    {"raceField", 1, 4},   {"raceField", 2, 5},
                            {"clockField", 0, 6},   {"clockField", 4, 6},  {"clockField", 5, 10},
                            {"pigeonField", 0, 20}, {"pigeonField", 1, 6}, {"pigeonField", 2, 6},
                            {"printFilter", 0, 4},  {"printFilter", 1, 4}};
    for (const auto& f : fields) {
        EXPECT_EQ(field(*s, f.name, f.index)->maxLength(), f.maxLength) << f.name << f.index;
    }
    // Digits only in dates and times, capitals in the ring.
    QTest::keyClicks(child<QLineEdit>(*s, "clockSetDate"), "12a/06");
    // The letter and the slash are dropped as they are typed.
    EXPECT_EQ(child<QLineEdit>(*s, "clockSetDate")->text(), "1206");
    QTest::keyClicks(child<QLineEdit>(*s, "ringField"), "b-12f");
    EXPECT_EQ(child<QLineEdit>(*s, "ringField")->text(), "B-12F");
}

TEST_F(ClockingScreenTest, PreviewWhileTyping) {
    auto s = open();
    auto* add = child<QPushButton>(*s, "addPigeonButton");
    auto* correction = child<QLineEdit>(*s, "correctionField");
    auto* velocity = child<QLineEdit>(*s, "velocityField");
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(correction->text(), "") << "no clock data yet: the preview stays";

    fillClock(*s);
    EXPECT_EQ(correction->text(), "??");
    EXPECT_EQ(velocity->text(), "??");
    QTest::keyClicks(child<QLineEdit>(*s, "ringField"), "B-1");
    QTest::keyClicks(child<QLineEdit>(*s, "arrivalTimeField"), "1200");
    // 1200 gives only hours and minutes; the pigeon can be added once all six digits are there.
    EXPECT_EQ(velocity->text(), "??");
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClicks(child<QLineEdit>(*s, "arrivalTimeField"), "00");
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(correction->text(), "0");
    // With the exact clock the correction is 0, and 300000 over the 300 minutes from 07:00 to
    // 12:00:00 gives 1000.00.
    EXPECT_EQ(velocity->text(), "1000.00");

    // A slow clock: 30 s behind at the control on the next day.
    child<QLineEdit>(*s, "clockSetDate")->setText("120625");
    child<QLineEdit>(*s, "clockSetTime")->setText("100000");
    child<QLineEdit>(*s, "clockControlDate")->setText("130625");
    child<QLineEdit>(*s, "clockControlTime")->setText("100000");
    child<QLineEdit>(*s, "clockTime")->setText("095930");
    child<QLineEdit>(*s, "arrivalTimeField")->setText("160000");
    // 30 s are lost over the 24 hours from set to control, and the arrival lies 6 hours after the
    // set time: 30 × 6 / 24 = 7.5 s.
    EXPECT_EQ(correction->text(), "7.5");

    // A race field that fails keeps the preview and disables "Add Pigeon" and "Update".
    child<QLineEdit>(*s, "releaseTimeField")->setText("07");
    // The last valid preview stays while the release time is incomplete.
    EXPECT_EQ(correction->text(), "7.5");
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*s, "updateRaceButton")->isEnabled());
    child<QLineEdit>(*s, "releaseTimeField")->setText("0700");
    EXPECT_TRUE(child<QPushButton>(*s, "updateRaceButton")->isEnabled());
}

TEST_F(ClockingScreenTest, EnterMovesOnAndAddsInTheArrivalTime) {
    auto s = open();
    fillClock(*s);
    auto* ring = child<QLineEdit>(*s, "ringField");
    auto* date = child<QLineEdit>(*s, "arrivalDateField");
    auto* time = child<QLineEdit>(*s, "arrivalTimeField");
    ring->setFocus();
    QTest::keyClicks(ring, "B-123");
    // Enter moves the focus from ring to date to time; only in the time does it try to add the
    // pigeon.
    QTest::keyClick(ring, Qt::Key_Return);
    EXPECT_TRUE(date->hasFocus());
    date->setText("120625");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_TRUE(time->hasFocus());
    QTest::keyClicks(time, "1150");
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_EQ(clockings(), 0) << "incomplete: Enter adds nothing";
    EXPECT_TRUE(time->hasFocus());
    QTest::keyClicks(time, "30");
    QTest::keyClick(time, Qt::Key_Return);
    // Once the time is complete, 11:50:30 is stored.
    EXPECT_EQ(clockings(), 1);

    // Ready for the next pigeon: ring empty, date kept, hours and minutes kept.
    EXPECT_EQ(ring->text(), "");
    EXPECT_EQ(date->text(), "120625");
    // The time keeps 1150, so the next pigeon only needs its seconds typed.
    EXPECT_EQ(time->text(), "1150");
    EXPECT_TRUE(ring->hasFocus());
    // Back in the time field the caret stands after the four digits.
    time->setFocus(Qt::TabFocusReason);
    // The caret is placed once the focus has settled (a queued call).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !time->hasSelectedText() && time->cursorPosition() == 4; }, 2000));
    // The same conditions as the wait above, checked one by one so a failure shows which of them
    // did not hold.
    EXPECT_FALSE(time->hasSelectedText());
    EXPECT_EQ(time->cursorPosition(), 4);
    QTest::keyClicks(time, "45");
    EXPECT_EQ(time->text(), "115045");

    EXPECT_EQ(s->resultList().rowCount(), 1);
    EXPECT_EQ(s->resultList().rows()[0].bird, "B-123");
    // 11:50:30 after the 07:00 release is 290.5 minutes, and 300000 / 290.5 = 1032.702.
    EXPECT_EQ(s->resultList().rows()[0].velocityText, "1032.702");
    EXPECT_TRUE(child<QPushButton>(*s, "editResultButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*s, "deleteResultButton")->isEnabled());
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ClockingScreenTest, AControlBeforeTheReleaseStopsTheCalculation) {
    auto s = open();
    fillClock(*s);
    // A control date of 11/06 lies before the release on 12/06.
    child<QLineEdit>(*s, "clockControlDate")->setText("110625");
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-8", "120000");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.requests()[0].dialog);
    EXPECT_EQ(messages.lastText(), "Check Arrival Date or Date of Departure");
    // The clocking was stored before the race was computed; it waits for a correction.
    EXPECT_EQ(clockings(), 1);
    EXPECT_EQ(child<QLineEdit>(*s, "ringField")->text(), "");
    EXPECT_EQ(s->resultList().rowCount(), 1);
}

TEST_F(ClockingScreenTest, AddPigeonStoresTheScreensClocking) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "clockId")->setText("K7");
    // Option 0 selects category code 3 and the young participants, 33 in the fixture.
    child<QRadioButton>(*s, "categoryOption0")->click();
    child<QLineEdit>(*s, "participantsField")->setText("35");
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-5", "120000");
    auto st = t.db().prepare(R"(SELECT KlokID, kategorie, duivin, club, province, ring, "const",
                                       snelheid FROM Clocks)");
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getString(), "K7");
    // kategorie 3 comes from option 0, and duivin stays null while the females box is off.
    EXPECT_EQ(st.getColumn(1).getString(), "3");
    EXPECT_TRUE(st.getColumn(2).isNull());
    EXPECT_EQ(st.getColumn(3).getString(), "1234");
    // Club and province are copied from the settings.
    EXPECT_EQ(st.getColumn(4).getString(), "ANT1");
    EXPECT_EQ(st.getColumn(5).getString(), "B-5");
    EXPECT_EQ(st.getColumn(6).getString(), "120000");
    // The stored velocity is 1000000, a thousand times the 1000.00 the preview shows.
    EXPECT_DOUBLE_EQ(st.getColumn(7).getDouble(), 1000000.0);
    // The participants typed went into the race with the category.
    EXPECT_EQ(t.db().queryInt("SELECT young FROM Races WHERE ID = 7"), 35);
    EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), "35");
}

TEST_F(ClockingScreenTest, FemalesBoxStoresTheFemaleMark) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    child<QCheckBox>(*s, "femalesBox")->setChecked(true);
    typePigeon(*s, "B-6F", "120000");
    // The females box writes 4 into duivin while the category stays 8, with no option chosen; the
    // list shows FE.
    EXPECT_EQ(t.db().queryText("SELECT duivin FROM Clocks"), "4");
    EXPECT_EQ(t.db().queryText("SELECT kategorie FROM Clocks"), "8");
    EXPECT_EQ(s->resultList().rows()[0].category, "FE");
}

TEST_F(ClockingScreenTest, ArrivalBeforeReleaseIsRefused) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    // 06:59:59 is one second before the 07:00 release.
    typePigeon(*s, "B-7", "065959");
    EXPECT_EQ(clockings(), 0);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.requests()[0].dialog);
    EXPECT_EQ(messages.requests()[0].text, "No valid clocking Date/Time, check it !");
    EXPECT_EQ(child<QLineEdit>(*s, "ringField")->text(), "B-7") << "nothing cleared";

    child<QLineEdit>(*s, "arrivalTimeField")->setText("070000");
    QTest::keyClick(child<QLineEdit>(*s, "arrivalTimeField"), Qt::Key_Return);
    // 07:00:00 itself, a flight of zero seconds, is accepted.
    EXPECT_EQ(clockings(), 1);
}

// A clocking of the race that cannot be computed is named after every recalculation
// of the screen, and its old velocity no longer ranks it first.
TEST_F(ClockingScreenTest, RecalculationsNameTheClockingsTheyCouldNotCompute) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-1", "120000");
    // Its arrival time 126000 has sixty minutes, so it cannot be computed, and its stored velocity
    // of 5000000 would otherwise rank it above B-1.
    t.db().execute(R"(INSERT INTO Clocks (vlucht, Liefhebber, ring, rdatum, regeling, adatum,
                          aftrek, klok, cdatum, "const", afstand, snelheid, wuur, kategorie)
                      VALUES (7, 1, 'B-9', '120625', '050000', '120625', '200000', '200000',
                              '120625', '126000', 300000, 5000000, '010000', '8'))");
    const auto bad = t.db().lastInsertId();
    const std::string warning = "1 clocking could not be computed (ID " + std::to_string(bad) +
                                "): a date or time is not valid or lies before the release. Its "
                                "velocity is set to 0.";
    // Both ways of recalculating the race, clicking Update and adding a pigeon, must name the same
    // clocking.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Update", [&] { child<QPushButton>(*s, "updateRaceButton")->click(); }},
        {"Add Pigeon", [&] { typePigeon(*s, "B-2", "121000"); }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        // Cleared before each action so that each must raise its own warning.
        messages.clear();
        act();
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_TRUE(messages.requests()[0].dialog);
        EXPECT_EQ(messages.lastText().toStdString(), warning);
        const auto rows = s->resultList().rows();
        ASSERT_FALSE(rows.empty());
        // The clocking is listed last with empty velocity and hours, no longer first by its old
        // velocity.
        EXPECT_EQ(rows.back().clockingId, bad);
        EXPECT_EQ(rows.back().velocityText, "");
        EXPECT_EQ(rows.back().hours, "");
    }
}

TEST_F(ClockingScreenTest, DeleteAsksFirst) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-1", "120000");
    typePigeon(*s, "B-2", "121000");
    ASSERT_EQ(s->resultList().rowCount(), 2);
    auto* grid = child<QTableView>(*s, "resultGrid");
    // Row 1 is the second clocking, B-2, typed ten minutes later.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    const auto second = s->resultList().clockingId(1);

    // Answering No leaves both clockings; the question itself defaults to No.
    messages.queue(MessageAnswer::No);
    child<QPushButton>(*s, "deleteResultButton")->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& question = messages.requests()[0];
    EXPECT_EQ(question.title, "Delete Race Result");
    EXPECT_EQ(question.text, "Do you want to delete the selected result ?");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(clockings(), 2);

    messages.queue(MessageAnswer::Yes);
    child<QPushButton>(*s, "deleteResultButton")->click();
    EXPECT_EQ(clockings(), 1);
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks WHERE ID = ?", second), 0);
    EXPECT_EQ(s->resultList().rowCount(), 1);

    messages.queue(MessageAnswer::Yes);
    // The last delete empties the list, and both buttons are then disabled.
    child<QPushButton>(*s, "deleteResultButton")->click();
    EXPECT_EQ(s->resultList().rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(*s, "deleteResultButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*s, "editResultButton")->isEnabled());
}

TEST_F(ClockingScreenTest, EditThenSaveRecomputesExitDoesNot) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-1", "120000");
    const auto id = s->resultList().clockingId(0);

    // Exit runs first on the same clocking, so the Save pass also starts from 120000, which shows
    // that Exit changed nothing.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Exit");
        child<QPushButton>(*s, "editResultButton")->click();
        auto* dialog = s->findChild<EditClockingDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Edit Clocking Data");
        EXPECT_EQ(dialog->editId(), id);
        auto* time = child<QLineEdit>(*dialog, "arrivalTimeField");
        EXPECT_EQ(time->text(), "120000");
        time->setText("130000");
        if (save) {
            QTest::keyClick(time, Qt::Key_Return);
        } else {
            child<QPushButton>(*dialog, "cancelButton")->click();
        }
        // The dialog is deleted later; processing DeferredDelete removes it before findChild looks
        // for it.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s->findChild<EditClockingDialog*>(), nullptr);
        EXPECT_EQ(t.db().queryText(R"(SELECT "const" FROM Clocks)"), save ? "130000" : "120000");
        // Saving 13:00:00 recomputes the flight to 6 hours after 07:00, while Exit leaves 5.
        EXPECT_EQ(t.db().queryText("SELECT wuur FROM Clocks"), save ? "060000" : "050000");
        EXPECT_EQ(s->resultList().rows()[0].hours, save ? "06" : "05");
    }
}

TEST_F(ClockingScreenTest, ClockFieldsSurviveTheScreen) {
    {
        auto s = open();
        fillClock(*s);
        child<QLineEdit>(*s, "clockId")->setText("K1");
        // The first screen is closed and destroyed before a new one reads the same settings.
        s->close();
    }
    auto s = open();
    // The set and control dates and times come back; the clock time and the clock id do not.
    const char* expected[] = {"120625", "050000", "120625", "200000", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(field(*s, "clockField", i)->text(), expected[i]) << i;
    }
    // The clock fields live in QSettings under the organisation name and KOLT, and Clock/3 holds
    // the control time.
    QSettings settings(QCoreApplication::organizationName(), "KOLT");
    EXPECT_EQ(settings.value("Clock/3").toString(), "200000");
}

TEST_F(ClockingScreenTest, MissingDistanceIsAskedForWhenTyping) {
    auto s = open();
    std::vector<std::pair<int64_t, int64_t>> asked;
    s->setDistanceAsker([&](int64_t fancier, int64_t racepoint) {
        asked.emplace_back(fancier, racepoint);
        t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 250000)",
                       racepoint, fancier);
    });
    auto* fanciers = child<QComboBox>(*s, "fancierChooser");
    // Choosing fancier 2, who has no distance, through activated, as a user choice would.
    fanciers->setCurrentIndex(1);
    emit fanciers->activated(1);
    // -1 marks the missing distance, and nothing is asked until a ring is typed.
    EXPECT_EQ(child<QLabel>(*s, "distanceLabel")->text(), "-1");
    EXPECT_TRUE(asked.empty());
    QTest::keyClicks(child<QLineEdit>(*s, "ringField"), "B");
    ASSERT_EQ(asked.size(), 1u);
    // The asker gets the fancier first and the racepoint second.
    EXPECT_EQ(asked[0], std::make_pair(int64_t{2}, int64_t{1}));
    EXPECT_EQ(child<QLabel>(*s, "distanceLabel")->text(), "250000");
    QTest::keyClicks(child<QLineEdit>(*s, "ringField"), "C");
    EXPECT_EQ(asked.size(), 1u) << "asked only while no distance is known";
}

TEST_F(ClockingScreenTest, CategoryOptionsAndViews) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "A-1", "120000");
    auto* fanciers = child<QComboBox>(*s, "fancierChooser");
    // Gives fancier 2 a distance, so the asker is not called when B-1F is typed.
    t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 2, 310000)");
    fanciers->setCurrentIndex(1);
    emit fanciers->activated(1);
    typePigeon(*s, "B-1F", "120000");
    // The fancier view lists only the chosen fancier's B-1F.
    EXPECT_EQ(s->resultList().rowCount(), 1) << "the fancier's own birds";

    struct Case {
        int option;
        int code;
        const char* participants;
    };
    // Each option maps to a category code and to one participants column of race 7: 33 young, 22
    // yearling, 11 old, 44 females.
    const Case cases[] = {{0, 3, "33"}, {1, 2, "22"}, {2, 1, "11"}, {3, 5, "44"}};
    for (const auto& c : cases) {
        child<QRadioButton>(*s, QString("categoryOption%1").arg(c.option))->click();
        EXPECT_EQ(s->categoryCode(), c.code);
        EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), c.participants);
        EXPECT_EQ(s->resultList().rowCount(), 1) << "the fancier view is not narrowed";
    }

    auto* filter = child<QPushButton>(*s, "raceViewButton");
    // The view button toggles between the fancier's birds and the whole race, and renames the
    // print button with it.
    filter->click();
    EXPECT_TRUE(s->wholeRaceView());
    EXPECT_EQ(filter->text(), "Race Result");
    EXPECT_EQ(child<QPushButton>(*s, "printButton")->text(), "Print Result");
    EXPECT_EQ(s->resultList().rowCount(), 2);
    child<QRadioButton>(*s, "categoryOption1")->click();
    ASSERT_EQ(s->resultList().rowCount(), 1) << "females: rings ending in F";
    EXPECT_EQ(s->resultList().rows()[0].bird, "B-1F");
    filter->click();
    EXPECT_EQ(filter->text(), "Fancier Birds");
    EXPECT_EQ(child<QPushButton>(*s, "printButton")->text(), "Print Fancier");
}

TEST_F(ClockingScreenTest, PrintAsksForParticipantsThenOpensThePreview) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "A-1", "120000");
    auto* print = child<QPushButton>(*s, "printButton");

    // Zero participants is refused before anything else is checked.
    child<QLineEdit>(*s, "participantsField")->setText("0");
    print->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), "You have to fill in the number of participants first");

    // No option chosen: the printout asks for the category (code 8 has no participants).
    child<QLineEdit>(*s, "participantsField")->setText("44");
    print->click();
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_TRUE(messages.requests()[1].dialog);
    EXPECT_EQ(messages.lastText(), report::noCategoryChosen);
    EXPECT_EQ(s->findChild<QPrintPreviewDialog*>(), nullptr);

    // With option 3 chosen the preview opens, and no further message is raised.
    child<QRadioButton>(*s, "categoryOption3")->click();
    print->click();
    EXPECT_EQ(messages.requests().size(), 2u);
    auto* preview = s->findChild<QPrintPreviewDialog*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    preview->close();
}

namespace {

// The keyboard as the operator has it: every key goes to the widget with the focus, and
// the screen settles (a field selects its text once it has the focus) before the next.
QWidget* focused() {
    // Fails the test but still returns, so callers check for null before sending keys.
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "nothing has the focus";
    return w;
}

void settle() {
    // 5 ms lets queued calls, such as a field selecting its text on focus, run before the next
    // key.
    QTest::qWait(5);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to whatever has the focus, so a wrong focus shows up as the wrong field filled.
    if (QWidget* w = focused()) {
        QTest::keyClick(w, key, modifiers);
    }
    settle();
}

void type(const char* text) {
    if (QWidget* w = focused()) {
        QTest::keyClicks(w, text);
    }
    settle();
}

} // namespace

TEST_F(ClockingScreenTest, ARaceTypedByKeyboardOnly) {
    t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 2, 250000)");
    auto s = open();
    s->setFocus(); // as the main window does when it shows the screen
    settle();
    auto* race = child<QComboBox>(*s, "raceChooser");
    auto* competitor = child<QComboBox>(*s, "fancierChooser");
    auto* bird = child<QLineEdit>(*s, "ringField");
    // The race chooser holds the focus first.
    ASSERT_TRUE(race->hasFocus());

    // Race, release date and time, participants: Enter moves on to the competitor, and
    // Enter there to the bird.
    for (const char* next : {"releaseDateField", "releaseTimeField", "participantsField"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused()->objectName(), next);
    }
    type("40");
    press(Qt::Key_Return);
    ASSERT_TRUE(competitor->hasFocus());
    EXPECT_EQ(competitor->currentText(), "ADAMS J");
    press(Qt::Key_Return);
    ASSERT_TRUE(bird->hasFocus());

    // The first pigeon: the clock is not typed yet, so Enter in the time leads there.
    type("B-1");
    press(Qt::Key_Return);
    type("120625");
    press(Qt::Key_Return);
    type("120000");
    // The clock is still empty, so this Enter leads to the first clock field instead of adding.
    press(Qt::Key_Return);
    EXPECT_EQ(clockings(), 0);
    ASSERT_EQ(focused()->objectName(), "clockSetDate");
    // Set date and time, control date and time, clock time, then the clock id; Enter in the last
    // goes to Add Pigeon.
    for (const char* value : {"120625", "050000", "120625", "200000", "200000", "K7"}) {
        type(value);
        press(Qt::Key_Return);
    }
    ASSERT_EQ(focused()->objectName(), "addPigeonButton") << "after the clock's last field";
    press(Qt::Key_Return);
    EXPECT_EQ(clockings(), 1);
    ASSERT_TRUE(bird->hasFocus());

    // The second: the date stays, the time keeps its hours and minutes.
    type("B-2");
    press(Qt::Key_Return);
    // Enter keeps the arrival date, and the 30 typed next completes the kept 1200 to 120030.
    press(Qt::Key_Return);
    type("30");
    press(Qt::Key_Return);
    EXPECT_EQ(clockings(), 2);
    ASSERT_TRUE(bird->hasFocus());

    // Another competitor chosen with the arrow keys; Tab goes straight on to the bird.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab from the bird stepped back to the competitor.
    ASSERT_TRUE(competitor->hasFocus());
    press(Qt::Key_Down);
    EXPECT_EQ(competitor->currentText(), "BAKER M");
    // The distance follows the arrow key without any Enter.
    EXPECT_EQ(child<QLabel>(*s, "distanceLabel")->text(), "250000");
    press(Qt::Key_Tab);
    ASSERT_TRUE(bird->hasFocus());
    type("C-1");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    type("45");
    press(Qt::Key_Return);
    EXPECT_EQ(clockings(), 3);

    auto st = t.db().prepare("SELECT Liefhebber, ring, KlokID, \"const\" FROM Clocks ORDER BY ID");
    // The clock id K7, typed once, goes with every clocking, including the one of the second
    // competitor.
    const std::tuple<int64_t, std::string, std::string> expected[] = {
        {1, "B-1", "120000"}, {1, "B-2", "120030"}, {2, "C-1", "120045"}};
    for (const auto& [fancier, ring, time] : expected) {
        ASSERT_TRUE(st.executeStep());
        EXPECT_EQ(st.getColumn(0).getInt64(), fancier);
        EXPECT_EQ(st.getColumn(1).getString(), ring);
        EXPECT_EQ(st.getColumn(2).getString(), "K7");
        EXPECT_EQ(st.getColumn(3).getString(), time);
    }
    // No message at all may have been raised along the way.
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

// The clock id is the clock's last field: Enter there goes on to "Add Pigeon" when the
// pigeon may be added, and to the bird while it may not, never to the category options.
TEST_F(ClockingScreenTest, EnterInTheClockIdGoesOnToTheBird) {
    auto s = open();
    fillClock(*s);
    auto* clockId = child<QLineEdit>(*s, "clockId");
    clockId->setFocus();
    QTest::keyClicks(clockId, "K7");
    QTest::keyClick(clockId, Qt::Key_Return);
    // With no pigeon typed yet, Enter goes to the bird.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ringField");

    child<QLineEdit>(*s, "ringField")->setText("B-1");
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    child<QLineEdit>(*s, "arrivalTimeField")->setText("120000");
    clockId->setFocus();
    QTest::keyClick(clockId, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "addPigeonButton");
}

TEST_F(ClockingScreenTest, EditAndDeleteWaitForAClockingInTheList) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-1", "120000");
    auto* competitor = child<QComboBox>(*s, "fancierChooser");
    auto* edit = child<QPushButton>(*s, "editResultButton");
    auto* remove = child<QPushButton>(*s, "deleteResultButton");
    ASSERT_TRUE(edit->isEnabled() && remove->isEnabled());
    // A competitor without clockings: an empty list, nothing to edit or delete.
    competitor->setFocus();
    QTest::keyClick(competitor, Qt::Key_Down);
    ASSERT_EQ(competitor->currentText(), "BAKER M");
    // BAKER M has no clockings, so the list empties and both buttons are disabled; Up brings back
    // the one clocking of ADAMS J.
    EXPECT_EQ(s->resultList().rowCount(), 0);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    QTest::keyClick(competitor, Qt::Key_Up);
    EXPECT_EQ(s->resultList().rowCount(), 1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(ClockingScreenTest, ResultColumnsTakeTheRoomTheyNeed) {
    // A 40-character name and a 7-character licence to measure the column widths against.
    t.db().execute("UPDATE Fancier SET Licence = 'L100001', name = ? WHERE ID = 1",
                   std::string("ADAMS ") + std::string(34, 'J'));
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    // A ring of the full 20 characters the field allows.
    typePigeon(*s, "BE-2025-12345678901F", "120000");
    typePigeon(*s, "B-2", "121000");
    auto* grid = child<QTableView>(*s, "resultGrid");
    const auto widthOf = [&](int column) { return grid->columnWidth(column); };
    const auto textWidth = [&](const QString& text) {
        return grid->fontMetrics().horizontalAdvance(text);
    };
    const auto used = [&] {
        int total = 0;
        // Hidden columns take no room.
        for (int c = 0; c < ResultListModel::ColumnCount; ++c) {
            total += grid->isColumnHidden(c) ? 0 : widthOf(c);
        }
        return total;
    };
    struct Width {
        const char* screen;
        int width;
        bool names; // room for the ring and the long name too
    } widths[] = {{"wide", 1300, true}, {"narrow", 640, false}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.screen);
        s->resize(w.width, 700);
        QApplication::processEvents();
        // The viewport is the room the columns must fit into without scrolling.
        const int room = grid->viewport()->width();
        EXPECT_LE(used(), room) << "no column runs out of sight";
        // Licence, distance and velocity show whole at any width; the ring and the name
        // too where there is room, and the name takes what is left.
        for (const auto& [column, text] :
             {std::pair<int, QString>{ResultListModel::Licence, "L100001"},
              {ResultListModel::Distance, "300,000"},
              {ResultListModel::Velocity, "1000.000"}}) {
            // Strictly wider than its text, so the value shows whole.
            EXPECT_GT(widthOf(column), textWidth(text)) << column;
        }
        if (w.names) {
            EXPECT_GT(widthOf(ResultListModel::Bird), textWidth("BE-2025-12345678901F"));
            EXPECT_GT(widthOf(ResultListModel::Competitor),
                      textWidth(QString::fromStdString(s->resultList().rows()[0].competitor)));
            EXPECT_EQ(used(), room) << "the room left goes to the competitor";
        }
    }
}

// Sorted and searched, the grid shows other rows at other places: Delete, "Edit Result",
// Enter and a double-click act on the clocking the operator sees, not on the row of the
// same number in the list.
TEST_F(ClockingScreenTest, ActionsFollowTheRowShownWhenSortedOrSearched) {
    auto s = open();
    fillClock(*s);
    child<QLineEdit>(*s, "arrivalDateField")->setText("120625");
    typePigeon(*s, "B-1", "120000");
    typePigeon(*s, "B-2", "121000");
    typePigeon(*s, "B-3", "122000");
    ASSERT_EQ(s->resultList().rowCount(), 3);
    const auto idOf = [&](const char* ring) {
        return *t.db().queryInt("SELECT ID FROM Clocks WHERE ring = ?", std::string(ring));
    };
    auto* grid = child<QTableView>(*s, "resultGrid");
    auto* search = child<QLineEdit>(*s, "resultSearch");
    const auto openedClocking = [&]() -> int64_t {
        // 0 stands for no edit dialog opened; cancelling keeps the clocking as it was.
        auto* dialog = test::openDialog<EditClockingDialog>(*s);
        if (dialog == nullptr) {
            return 0;
        }
        const int64_t id = dialog->editId();
        child<QPushButton>(*dialog, "cancelButton")->click();
        test::settle();
        return id;
    };

    // The search finds one bird; it becomes the current row and Delete removes it.
    QTest::keyClicks(search, "b-2");
    // The grid shows the filtered rows, while resultList still holds all three; the lower-case b-2
    // finds B-2.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(s->currentClocking(), idOf("B-2"));
    messages.queue(MessageAnswer::Yes);
    child<QPushButton>(*s, "deleteResultButton")->click();
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks WHERE ring = 'B-2'"), 0);
    EXPECT_EQ(clockings(), 2);
    // Nothing found: nothing to edit or delete.
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // The search still reads b-2, which now finds nothing.
    EXPECT_FALSE(child<QPushButton>(*s, "deleteResultButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*s, "editResultButton")->isEnabled());
    search->clear();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_TRUE(child<QPushButton>(*s, "editResultButton")->isEnabled());

    // Sorted by ring, last first: the first row shown is B-3, the slowest.
    grid->sortByColumn(ResultListModel::Bird, Qt::DescendingOrder);
    grid->setCurrentIndex(grid->model()->index(0, ResultListModel::Bird));
    // With B-2 gone the positions are 1 for B-1 and 2 for B-3, so the first row shown is position
    // 2.
    EXPECT_EQ(grid->model()->index(0, ResultListModel::Pos).data().toString(), "2");
    child<QPushButton>(*s, "editResultButton")->click();
    EXPECT_EQ(openedClocking(), idOf("B-3"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(openedClocking(), idOf("B-3")) << "Enter opens the row";
    const QRect second = grid->visualRect(grid->model()->index(1, ResultListModel::Bird));
    // The first press of a double-click comes as a click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    // The double-click lands on the second row shown, B-1.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(openedClocking(), idOf("B-1")) << "a double-click opens the row";
}
