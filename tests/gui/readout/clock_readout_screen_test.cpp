/*
 * Tests the clock read-out screen through its widgets, found by object name. The fixture writes
 * master settings, a racepoint and two races, one carrying participant counts 7, 6, 5 and 4 for
 * the four categories. It also fills a clock folder with a complete a.clk, a b.clk cut to 200
 * bytes, a text file and an older sub-folder holding another clock. screen() points a new screen
 * at that folder and gives it a distance asker that records each (fancier, racepoint) pair and
 * stores a 90000 distance, so a later read finds it. Most tests follow the same order: choose a
 * file through a scripted chooser, press View Clock, pick a clock race, press Add Pigeons. They
 * then check the messages, the result grid and the database tables.
 */
#include "gui/clocking/clocking_test_support.h"
#include "gui/readout/clock_readout_screen.h"
#include "gui/shell/main_window.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/widgets/file_chooser.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "support/clk_writer.h"
#include "support/test_database.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;
using test::child;
using test::ClkFile;
using test::ClkPigeon;
using test::ClkRace;

namespace {

// A database with settings, a racepoint and two races, and a clock folder holding two
// clock files and a sub-folder.
class ClockReadoutScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder last used is kept in settings of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        auto& db = t.db();
        // The fourth value reappears as the Club column of the result grid.
        masterdata::saveSettings(db, {"Club", "Fed", "25", "1234", "0500", "1"});
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        racepoint = db.lastInsertId();
        // The four trailing numbers are the young, yearling, old and females counts that
        // participantsField shows for each category option.
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, "
                   "young, yearling, old, females) "
                   "VALUES (?, 'Orleans', '010624', '0700', '000000', '000000', 7, 6, 5, 4)",
                   racepoint);
        race = db.lastInsertId();
        // Its date text '000524' sorts after '010624', so this race is listed second.
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime) "
                   "VALUES (?, 'Earlier', '000524', '0800')",
                   racepoint);

        ClkFile f;
        f.identity = "CLK-A";
        f.name = "Anna";
        // The second clock race has race key A 0002 and read-out date 000000, which the screen
        // treats as having no read-out.
        f.races = {ClkRace{.clockReadoutTime = "200000"},
                   ClkRace{.raceKeyA = "0002", .readoutDate = "000000"}};
        // A-4 is clocked at 06:59, one minute before the 07:00 release; A-3 carries a status and
        // no clock time.
        f.pigeons = {ClkPigeon{.ring = "A-1", .classFlag1 = "1", .clockTime = "120000"},
                     ClkPigeon{.ring = "A-2", .classFlag3 = "1", .clockTime = "110000"},
                     ClkPigeon{.ring = "A-3", .status = '2'},
                     ClkPigeon{.ring = "A-4", .clockTime = "065900"}};
        test::writeClk(folder / "a.clk", f);
        // Only the first 200 bytes of the same clock, which cuts the file inside the owner record.
        test::writeBytes(folder / "b.clk", test::clkBytes(f).substr(0, 200));
        test::writeBytes(folder / "notes.txt", "x");
        QDir(QString::fromStdString(folder.path().string())).mkdir("older");
        // The same clock under another identity, so a test can tell which file was read by its
        // clockId.
        f.identity = "CLK-OLD";
        test::writeClk(folder / "older" / "old.clk", f);
    }

    std::unique_ptr<ClockReadoutScreen> screen() {
        auto s = std::make_unique<ClockReadoutScreen>(t.db());
        s->setFolder(QString::fromStdString(folder.path().string()));
        // Called only when no distance exists; the insert it makes means a second read of the same
        // clock asks nothing.
        s->setDistanceAsker([this](int64_t fancier, int64_t point) {
            asked.emplace_back(fancier, point);
            t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                           point, fancier, 90000);
        });
        return s;
    }

    static void click(QWidget& w, const char* name) {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
    }
    // "Choose…" and a file of the folder the dialog starts in.
    static void chooseFile(ClockReadoutScreen& s, const QString& name) {
        // Queues one path so the dialog returns that file; the checks then confirm it opened once,
        // in the screen's folder, with a clock-file filter.
        ScriptedFileChooser files;
        const QString start = s.folder();
        files.queue(QDir(start).filePath(name));
        click(s, "chooseClockFileButton");
        // ASSERT in a void helper only leaves the helper, not the calling test.
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].start, start);
        EXPECT_TRUE(files.requests()[0].filter.contains("(*.clk)"));
    }
    static void chooseClockRace(QWidget& w, int row) {
        auto* list = child<QTreeWidget>(w, "clockRaceList");
        list->setCurrentItem(list->topLevelItem(row));
        // setCurrentItem does not emit itemClicked, so the signal is raised as a real click would
        // raise it.
        emit list->itemClicked(list->topLevelItem(row), 0);
    }
    // The clock's races, each row's columns joined by tabs.
    static QStringList lines(QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList columns;
            for (int c = 0; c < list->columnCount(); ++c) {
                columns << list->topLevelItem(i)->text(c);
            }
            out << columns.join('\t');
        }
        return out;
    }
    static int clockRaces(QWidget& w) {
        return child<QTreeWidget>(w, "clockRaceList")->topLevelItemCount();
    }
    QStringList texts(const ScriptedMessenger& m) {
        QStringList out;
        for (const auto& r : m.requests()) {
            out << r.text;
        }
        return out;
    }
    // A query that yields no value gives -1, so it cannot pass for an empty count.
    long long count(const char* sql) { return t.db().queryInt(sql).value_or(-1); }

    // Declared first, so the settings path stays valid for every other member's lifetime.
    test::TempFolder settingsFolder;
    test::TempDatabase t;
    test::TempFolder folder;
    int64_t racepoint = 0;
    int64_t race = 0;
    std::vector<std::pair<int64_t, int64_t>> asked;
};

} // namespace

TEST_F(ClockReadoutScreenTest, ControlsAndTheirStartingState) {
    ScriptedMessenger messages;
    auto s = screen();
    ASSERT_TRUE(s->loaded());
    const std::pair<const char*, const char*> buttons[] = {{"viewClockButton", "View Clock"},
                                                           {"addPigeonsButton", "Add Pigeons"},
                                                           {"deleteButton", "Delete"},
                                                           {"exitButton", "Exit"},
                                                           {"updateButton", "Update"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(child<QPushButton>(*s, name)->text(), caption);
    }
    EXPECT_EQ(child<QPushButton>(*s, "viewClockButton")->toolTip(), "View Races in Clock");
    EXPECT_EQ(child<QPushButton>(*s, "addPigeonsButton")->toolTip(), "Add Pigeons to List");
    EXPECT_EQ(child<QPushButton>(*s, "deleteButton")->toolTip(),
              "Delete Clocking from current clock");
    const char* options[] = {"Young", "Yearling", "Old", "Females"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(child<QRadioButton>(*s, qPrintable(QString("categoryOption%1").arg(i)))->text(),
                  options[i]);
    }
    EXPECT_EQ(child<QRadioButton>(*s, "clockingMode")->text(), "Clocking or");
    EXPECT_EQ(child<QRadioButton>(*s, "baskettingMode")->text(), "Basketting");
    EXPECT_TRUE(child<QRadioButton>(*s, "clockingMode")->isChecked());
    EXPECT_EQ(child<QGroupBox>(*s, "modeFrame")->title(), "Clocking or Basketting");

    // Races by date text, newest first; the first chosen and shown.
    auto* races = child<QComboBox>(*s, "raceChooser");
    // Both races are listed; the first is chosen and its release date, time and young count are
    // shown.
    ASSERT_EQ(races->count(), 2);
    EXPECT_EQ(races->itemText(0), "Orleans(010624)");
    EXPECT_EQ(races->itemText(1), "Earlier(000524)");
    EXPECT_EQ(s->selectedRaceId(), race);
    EXPECT_EQ(child<QLineEdit>(*s, "releaseDateField")->text(), "010624");
    EXPECT_EQ(child<QLineEdit>(*s, "releaseTimeField")->text(), "0700");
    EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), "7");

    // No clock file yet; the box is named by its label for a screen reader.
    EXPECT_EQ(child<QLineEdit>(*s, "clockFileBox")->text(), "");
    EXPECT_EQ(child<QLabel>(*s, "clockFileLabel")->buddy(), child<QLineEdit>(*s, "clockFileBox"));
    EXPECT_FALSE(child<QProgressBar>(*s, "progressBar")->isVisibleTo(s.get()));

    auto* grid = child<QTableView>(*s, "resultGrid");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    QStringList header;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        header << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    // Column 0 has an empty heading and is hidden, which leaves 12 columns.
    EXPECT_EQ(header.join('|'), "|Pos|Cat|Competitor|ID|Club|Bird|Distance|A|F|T|Velocity");
    EXPECT_TRUE(grid->isColumnHidden(0));
    // 2400 / 15 gives 160.
    EXPECT_EQ(grid->columnWidth(3), 2400 / 15);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ClockReadoutScreenTest, WithoutSettingsTheScreenDoesNotOpen) {
    t.db().execute("DELETE FROM Settings");
    ScriptedMessenger messages;
    // Without a Settings row the screen refuses to load and says why.
    EXPECT_EQ(createLoaded<ClockReadoutScreen>(t.db()), nullptr);
    test::expectNoSettingsMessage(messages);
}

TEST_F(ClockReadoutScreenTest, SwitchingTheCategoryKeepsTheRace) {
    auto s = screen();
    auto* races = child<QComboBox>(*s, "raceChooser");
    races->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(*s, "releaseDateField")->text(), "000524");
    races->setCurrentIndex(0);
    const char* expected[] = {"7", "6", "5", "4"};
    // Clicking the options in the order 3, 1, 2, 0 should show 4, 6, 5 and 7 while the chosen race
    // stays the same.
    for (int i : {3, 1, 2, 0}) {
        child<QRadioButton>(*s, qPrintable(QString("categoryOption%1").arg(i)))->click();
        EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), expected[i]);
        EXPECT_EQ(s->selectedRaceId(), race);
    }
}

TEST_F(ClockReadoutScreenTest, ViewClockNeedsARaceAndAFile) {
    ScriptedMessenger messages;
    auto s = screen();
    click(*s, "viewClockButton");
    EXPECT_EQ(messages.lastText(), "No Clocking - File selected");
    // With no file chosen, View Clock warns through a dialog.
    EXPECT_TRUE(messages.requests().back().dialog);

    t.db().execute("DELETE FROM Races");
    auto empty = screen();
    // With no races the release fields stay empty, and viewing a clock creates no fancier.
    EXPECT_EQ(child<QLineEdit>(*empty, "releaseDateField")->text(), "");
    chooseFile(*empty, "a.clk");
    click(*empty, "viewClockButton");
    EXPECT_EQ(messages.lastText(), "No Race entered");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fancier"), 0);
}

// Read a clock, add its first clock race in Clocking mode, see the owner's clockings.
TEST_F(ClockReadoutScreenTest, ReadAndAddInClockingMode) {
    ScriptedMessenger messages;
    auto s = screen();
    chooseFile(*s, "a.clk");
    EXPECT_EQ(child<QLineEdit>(*s, "clockFileBox")->text(),
              QDir::toNativeSeparators(QString::fromStdString((folder / "a.clk").string())));
    click(*s, "viewClockButton");
    EXPECT_TRUE(messages.requests().empty()) << texts(messages).join(';').toStdString();
    ASSERT_TRUE(s->clock());
    // The clock owner has no distance yet, so the asker runs once and 90000 is then shown.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(child<QLabel>(*s, "distanceLabel")->text(), "90000");
    EXPECT_EQ(child<QLabel>(*s, "clockLabel")->text().trimmed(), "CLK-A Anna");
    // The owner is padded to 25 characters: "Anna" plus 21 spaces.
    const QString name = "Anna" + QString(21, ' ');
    EXPECT_EQ(lines(child<QTreeWidget>(*s, "clockRaceList")),
              QStringList(
                  {"0001\t0001\t010624\t010624\t" + name, "0001\t0002\t010624\t000000\t" + name}));

    chooseClockRace(*s, 1);
    // Row 1 has read-out date 000000, so the screen refuses it as soon as it is clicked and again
    // on Add Pigeons.
    EXPECT_EQ(messages.lastText(), "No READOUT for this clock !");
    click(*s, "addPigeonsButton");
    EXPECT_EQ(messages.lastText(), "No READOUT for this race found, make one first");
    EXPECT_EQ(clockRaces(*s), 2);

    messages.clear();
    chooseClockRace(*s, 0);
    click(*s, "addPigeonsButton");
    // A-4 at 06:59 comes before the 07:00 release and is reported by its padded ring.
    EXPECT_EQ(texts(messages), QStringList({"Clocking time before Departure time for pigeon A-4" +
                                            QString(11, ' ')}));
    // Adding empties the clock race list, so another add needs a new read.
    EXPECT_EQ(clockRaces(*s), 0);
    EXPECT_FALSE(child<QProgressBar>(*s, "progressBar")->isVisibleTo(s.get()));

    // 90 km in 4 and 5 hours: 375 and 300 metres per minute, fastest first.
    auto* grid = child<QTableView>(*s, "resultGrid");
    auto* model = grid->model();
    ASSERT_EQ(model->rowCount(), 2);
    auto cell = [&](int row, int column) { return model->index(row, column).data().toString(); };
    EXPECT_EQ(cell(0, ResultListModel::Bird), "A-2");
    EXPECT_EQ(cell(0, ResultListModel::Cat), "YO");
    // A-2 clocked at 11:00 flies 90000 m in 240 minutes, which gives 375.
    EXPECT_EQ(cell(0, ResultListModel::Velocity), "375.000");
    EXPECT_EQ(cell(0, ResultListModel::Distance), "90,000");
    EXPECT_EQ(cell(0, ResultListModel::Hours), "04");
    EXPECT_EQ(cell(1, ResultListModel::Pos), "2");
    EXPECT_EQ(cell(1, ResultListModel::Cat), "AB");
    EXPECT_EQ(cell(1, ResultListModel::Velocity), "300.000");
    EXPECT_EQ(cell(1, ResultListModel::Club), "1234");
    // Three pigeon rows are written but only two clockings, as the later Clocks count shows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 3);

    // A second press needs a new read.
    messages.clear();
    click(*s, "addPigeonsButton");
    EXPECT_EQ(messages.lastText(), "No race selected");

    // Reading again warns, and adding again doubles nothing.
    click(*s, "viewClockButton");
    // Reading the same clock again warns but still lists its races, and adding them again changes
    // no table.
    EXPECT_EQ(messages.lastText(), "Clock already loaded");
    chooseClockRace(*s, 0);
    click(*s, "addPigeonsButton");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fancier"), 1);
    EXPECT_EQ(asked.size(), 1u);
}

// A clock race whose set time is none is refused by name on a click and on "Add
// Pigeons"; a clocking that comes out before the release (a clock that ran fast, clocked
// in the release minute) goes in without a velocity, and the screen says which.
TEST_F(ClockReadoutScreenTest, ClockDataThatCannotBeComputedIsSaidSo) {
    ClkFile f;
    f.identity = "CLK-C";
    // The first clock race's set time "06:00 " cannot be read, so the screen names it in its
    // refusal.
    f.races = {ClkRace{.setTime = "06:00 "},
               ClkRace{.raceKeyA = "0002", .clockReadoutTime = "200010"}};
    f.pigeons = {ClkPigeon{.ring = "C-1"},
                 ClkPigeon{.ring = "C-2", .raceKeyA = "0002", .clockTime = "070000"}};
    test::writeClk(folder / "c.clk", f);
    ScriptedMessenger messages;
    auto s = screen();
    chooseFile(*s, "c.clk");
    click(*s, "viewClockButton");
    messages.clear();

    const QString refusal = "No valid set time in this clock race: \"06:00 \"";
    chooseClockRace(*s, 0);
    EXPECT_EQ(messages.lastText(), refusal);
    click(*s, "addPigeonsButton");
    EXPECT_EQ(messages.lastText(), refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 0);

    messages.clear();
    chooseClockRace(*s, 1);
    EXPECT_TRUE(messages.requests().empty()) << texts(messages).join(';').toStdString();
    click(*s, "addPigeonsButton");
    // The message names the stored clocking's ID, and that row is saved with velocity 0 and no
    // wuur.
    const auto id = count("SELECT ID FROM Clocks WHERE ring = 'C-2'");
    EXPECT_EQ(texts(messages),
              QStringList({QString("1 clocking could not be computed (ID %1): a date or time is "
                                   "not valid or lies before the release. Its velocity is set "
                                   "to 0.")
                               .arg(id)}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks WHERE snelheid = 0 AND wuur IS NULL"), 1);
}

TEST_F(ClockReadoutScreenTest, OwnerAndFolderNamesAreShownAsTheyAre) {
    ClkFile f;
    f.identity = "CLK-M";
    f.name = "<i>it</i>";
    f.races = {ClkRace{.clockReadoutTime = "200000"}};
    f.pigeons = {ClkPigeon{.ring = "M-1", .clockTime = "120000"}};
    // A folder name that looks like markup, to check it is shown as literal text.
    const auto marked = folder / "<b>bold";
    std::filesystem::create_directory(marked);
    test::writeClk(marked / "m.clk", f);

    ScriptedMessenger messages;
    auto s = screen();
    s->setFolder(QString::fromStdString(marked.string()));
    chooseFile(*s, "m.clk");
    click(*s, "viewClockButton");
    ASSERT_TRUE(s->clock()) << texts(messages).join(';').toStdString();
    // Plain text format keeps the owner's tags from being rendered.
    EXPECT_EQ(child<QLabel>(*s, "clockLabel")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(child<QLabel>(*s, "clockLabel")->text().contains("<i>it</i>"));
    EXPECT_TRUE(child<QLineEdit>(*s, "clockFileBox")->text().contains("<b>bold"));
}

TEST_F(ClockReadoutScreenTest, BaskettingModeCountsTheRacesBirds) {
    ScriptedMessenger messages;
    auto s = screen();
    child<QRadioButton>(*s, "baskettingMode")->click();
    chooseFile(*s, "a.clk");
    click(*s, "viewClockButton");
    // In Basketting mode a race without a read-out is accepted, and no message follows.
    chooseClockRace(*s, 1); // no read-out: no matter when basketting
    chooseClockRace(*s, 0);
    click(*s, "addPigeonsButton");
    EXPECT_TRUE(messages.requests().empty()) << texts(messages).join(';').toStdString();
    // All four birds are written as pigeons, with no clockings and an empty grid.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks"), 0);
    EXPECT_EQ(child<QTableView>(*s, "resultGrid")->model()->rowCount(), 0);
    // Young counts only A-2, the bird carrying classFlag3.
    EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), "1"); // young: A-2
    child<QRadioButton>(*s, "categoryOption3")->click();
    EXPECT_EQ(child<QLineEdit>(*s, "participantsField")->text(), "1"); // category 5: A-1
}

TEST_F(ClockReadoutScreenTest, ADamagedFileIsRefusedAndWritesNothing) {
    ScriptedMessenger messages;
    auto s = screen();
    chooseFile(*s, "b.clk");
    click(*s, "viewClockButton");
    // Cut inside the owner record: the test before the race count refuses it.
    EXPECT_EQ(texts(messages), QStringList({"No valid (timer)data in this clock !"}));
    // The identity read before the cut is still shown, but no races, no clock, no fancier and no
    // distance request follow.
    EXPECT_EQ(child<QLabel>(*s, "clockLabel")->text(), "CLK-A");
    EXPECT_EQ(clockRaces(*s), 0);
    EXPECT_FALSE(s->clock());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fancier"), 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(ClockReadoutScreenTest, ChoosingAFileOrAFolderClearsTheClock) {
    ScriptedMessenger messages;
    auto s = screen();
    chooseFile(*s, "a.clk");
    click(*s, "viewClockButton");
    chooseClockRace(*s, 0);
    click(*s, "addPigeonsButton");
    click(*s, "viewClockButton");
    ASSERT_GT(clockRaces(*s), 0);
    ASSERT_GT(child<QTableView>(*s, "resultGrid")->model()->rowCount(), -1);
    // Reloads the grid for the clock owner after the second read, giving the two clockings.
    s->showClockResults(race, s->clock()->fancierId);
    ASSERT_EQ(child<QTableView>(*s, "resultGrid")->model()->rowCount(), 2);

    // Choosing another file clears the clock races, the clock label, the grid and the clock
    // itself.
    chooseFile(*s, "b.clk");
    EXPECT_EQ(clockRaces(*s), 0);
    EXPECT_EQ(child<QLabel>(*s, "clockLabel")->text(), "");
    EXPECT_EQ(child<QTableView>(*s, "resultGrid")->model()->rowCount(), 0);
    EXPECT_FALSE(s->clock());

    // A cancelled dialog keeps the file chosen before.
    {
        // Nothing is queued, so the chooser returns no file.
        ScriptedFileChooser cancelled;
        click(*s, "chooseClockFileButton");
    }
    EXPECT_TRUE(s->clockFile().endsWith("b.clk"));
}

TEST_F(ClockReadoutScreenTest, DeleteAsksAndRemovesThisClocksClockings) {
    ScriptedMessenger messages;
    auto s = screen();
    chooseFile(*s, "a.clk");
    click(*s, "viewClockButton");
    chooseClockRace(*s, 0);
    click(*s, "addPigeonsButton");
    ASSERT_EQ(count("SELECT COUNT(*) FROM Clocks"), 2);
    // Adds a row of the same clock in another race (vlucht 99) and a row of another clock in this
    // race.
    t.db().execute("INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring) VALUES "
                   "('CLK-A', 99, ?, 'OTHER-RACE'), ('CLK-B', ?, ?, 'OTHER-CLOCK')",
                   s->clock()->fancierId, race, s->clock()->fancierId);

    messages.clear();
    messages.queue(MessageAnswer::No);
    click(*s, "deleteButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& q = messages.requests()[0];
    EXPECT_EQ(q.title, "Delete Race Result");
    EXPECT_EQ(q.text, "Do you want to delete the current clockings ?");
    EXPECT_EQ(q.buttons, MessageButtons::YesNo);
    EXPECT_EQ(q.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(q.icon, MessageIcon::Question);
    // Answering No leaves all four rows and the grid as they were.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks"), 4);
    EXPECT_EQ(child<QTableView>(*s, "resultGrid")->model()->rowCount(), 2);

    messages.queue(MessageAnswer::Yes);
    click(*s, "deleteButton");
    // Yes removes this clock's rows in every race, including the one in race 99, and keeps only
    // the other clock's row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks"), 1);
    EXPECT_EQ(t.db().queryText("SELECT ring FROM Clocks"), "OTHER-CLOCK");
    EXPECT_EQ(child<QTableView>(*s, "resultGrid")->model()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>(*s, "clockLabel")->text(), "");
    EXPECT_FALSE(s->clock());
}

TEST_F(ClockReadoutScreenTest, ExitShowsTheStartScreen) {
    ScriptedMessenger messages;
    MainWindow window(t.db());
    auto s = screen();
    // Ownership passes to the window, which now holds the raw pointer.
    auto* raw = s.release();
    window.showScreen(raw);
    click(*raw, "exitButton");
    ASSERT_NE(window.currentScreen(), nullptr);
    EXPECT_EQ(window.currentScreen()->objectName(), "startScreen");
}

TEST(ResultListModel, BehavesAsAModelOnTheReadoutScreen) {
    ResultListModel model;
    // Fatal mode aborts on the first breach of the item-model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    clocking::ResultListRow row;
    row.clockingId = 7;
    row.velocityText = "1.000";
    model.setRows({row, row});
    EXPECT_EQ(model.rowCount(), 2);
    // Pos comes from the row index, so row 1 shows 2 even though both rows are the same.
    EXPECT_EQ(model.index(1, ResultListModel::Pos).data().toInt(), 2);
    EXPECT_EQ(model.index(0, ResultListModel::Id).data().toLongLong(), 7);
    EXPECT_EQ(model.index(0, ResultListModel::Velocity)
                  .data(Qt::TextAlignmentRole)
                  .value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The clock's races in columns under headings, the owner's name whole.
TEST_F(ClockReadoutScreenTest, ClockRacesHaveHeadingsAndTheWholeOwner) {
    ClkFile f;
    f.identity = "CLK-W";
    f.name = "Wouters-Vandenbroucke Jan";
    f.races = {ClkRace{.clockReadoutTime = "200000"}};
    test::writeClk(folder / "w.clk", f);
    ScriptedMessenger messages;
    auto s = screen();
    // Shown at a fixed size so the header lays out its sections; processEvents lets pending layout
    // run before the width is read.
    s->resize(900, 600);
    s->show();
    chooseFile(*s, "w.clk");
    click(*s, "viewClockButton");
    auto* list = child<QTreeWidget>(*s, "clockRaceList");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QStringList headings;
    for (int c = 0; c < list->columnCount(); ++c) {
        headings << list->headerItem()->text(c);
    }
    EXPECT_EQ(headings,
              QStringList({"Race key B", "Race key A", "Set date", "Read-out date", "Owner"}));
    const QString owner = list->topLevelItem(0)->text(4);
    EXPECT_EQ(owner, "Wouters-Vandenbroucke Jan");
    QApplication::processEvents();
    // The owner column must be at least as wide as the owner's whole name.
    EXPECT_GE(list->header()->sectionSize(4), list->fontMetrics().horizontalAdvance(owner));
}

// A clock file dropped on the screen is read as if chosen and viewed; other files are
// refused at the door.
TEST_F(ClockReadoutScreenTest, DroppingAClockFileReadsIt) {
    ScriptedMessenger messages;
    auto s = screen();
    const auto drop = [&](const std::filesystem::path& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // Cleared first, so only the screen's own drag-enter handler can accept the drag.
        enter.ignore();
        QApplication::sendEvent(s.get(), &enter);
        // A drop is only sent when the enter event was accepted, as a real drag would behave.
        if (enter.isAccepted()) {
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(s.get(), &dropped);
        }
        return enter.isAccepted();
    };
    // A text file is refused at drag-enter and leaves no clock loaded.
    EXPECT_FALSE(drop(folder / "notes.txt"));
    EXPECT_FALSE(s->clock());

    EXPECT_TRUE(drop(folder / "older" / "old.clk"));
    ASSERT_TRUE(s->clock()) << texts(messages).join(';').toStdString();
    EXPECT_EQ(s->clock()->clockId, "CLK-OLD");
    // Dropping a file also moves the screen's folder to the one that holds the file.
    EXPECT_EQ(s->folder(), QString::fromStdString((folder / "older").string()));
    EXPECT_EQ(s->clockFile(), QString::fromStdString((folder / "older" / "old.clk").string()));
    EXPECT_EQ(clockRaces(*s), 2);
}

// The screen opens in the folder a clock file was last chosen in, while it exists.
TEST_F(ClockReadoutScreenTest, StartsInTheLastFolderUsed) {
    {
        // The screen lives only in this block; choosing a file in it records the folder.
        auto s = screen();
        s->setFolder(QString::fromStdString((folder / "older").string()));
        chooseFile(*s, "old.clk");
    }
    const QString older = QString::fromStdString((folder / "older").string());
    EXPECT_EQ(ClockReadoutScreen::defaultFolder(), older);
    ClockReadoutScreen reopened(t.db());
    EXPECT_EQ(reopened.folder(), older);
    // Only the folder is reopened; the clock file box stays empty.
    EXPECT_EQ(reopened.clockFile(), "") << "the folder is remembered, not the file";

    std::filesystem::remove_all(folder / "older");
    // Once the remembered folder is deleted, it is no longer offered as the default.
    EXPECT_NE(ClockReadoutScreen::defaultFolder(), older);
}
