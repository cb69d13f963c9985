/*
 * Tests the Tools screen over a temporary database seeded by the fixture: button captions,
 * confirmations, rollback on failure, the standings panel, driver start, backup, recalculation and
 * its two own dialogs. `open` builds a screen whose hooks record each report build in `shown`,
 * record and reject each dialog in `dialogs`, cancel file choice and refuse program starts. As a
 * result nothing opens a real window, print job or process. Buttons are found through
 * ToolsScreen::buttonName for each action index. The scripted messenger records every message and
 * answers from a queue filled before the click. Results are read back through SQL counts and
 * through texts in the built reports.
 */
#include "gui/i18n/catalogues.h"
#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/processing/processing_widgets.h"
#include "gui/processing/tools_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/shell/status.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A season with settings, two fanciers and races; the latest race carries four
// old-bird clockings ready for points.
class ToolsScreenTest : public ::testing::Test {
protected:
    test::TempDatabase t;
    ScriptedMessenger messages;
    int64_t race = 0;
    // ID of the first race, Tours, which has no clockings.
    int64_t earlier = 0;
    // Every report the screen asked to show, already built by the hook.
    std::vector<report::Report> shown;
    // Object names of the dialogs the screen ran, in order.
    std::vector<QString> dialogs;

    // Both races carry old and females counts of 4. The four clockings all belong to Orleans,
    // alternate between fanciers 1 and 2, and have falling velocities from 1500 to 1200 in
    // kategorie '1' and club '0123'.
    ToolsScreenTest() {
        auto& db = t.db();
        masterdata::saveSettings(db, {"Club", "Season", "50", "0123", "0456", "2"});
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Janssens', 'L-1')");
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Peeters', 'L-2')");
        db.execute("INSERT INTO Races (flight, racedate, Sort, old, females) VALUES "
                   "('Tours', '010524', '240501', 4, 4)");
        earlier = db.lastInsertId();
        db.execute("INSERT INTO Races (flight, racedate, Sort, old, females) VALUES "
                   "('Orleans', '010624', '240601', 4, 4)");
        race = db.lastInsertId();
        const struct {
            const char* ring;
            int fancier;
            double velocity;
        } clockings[] = {
            {"BE-1", 1, 1500}, {"BE-2", 2, 1400}, {"BE-3", 1, 1300}, {"BE-4", 2, 1200}};
        for (const auto& c : clockings) {
            db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid, club) "
                       "VALUES (?, '1', ?, ?, ?, '0123')",
                       race, c.ring, c.fancier, c.velocity);
        }
    }

    std::unique_ptr<ToolsScreen> open() {
        auto screen = std::make_unique<ToolsScreen>(t.db());
        auto& hooks = screen->hooks();
        hooks.showReport = [this](QWidget*, const ToolsHooks::ReportBuilder& build) {
            // The builder is called at once, so the report's pages and texts can be searched in
            // `shown` right after the click.
            shown.push_back(build(190, 277));
        };
        hooks.runDialog = [this](QDialog& dialog) {
            dialogs.push_back(dialog.objectName());
            // Rejected, so the screen's own dialogs return without changing any data.
            return int(QDialog::Rejected);
        };
        // An empty file name stands for a cancelled choice.
        hooks.chooseBackupFile = [](QWidget*, const QString&) { return QString(); };
        hooks.startDetached = [](const QString&, const QStringList&) { return false; };
        return screen;
    }

    // The index is cast to the Action enum, so button order follows the enum.
    static QPushButton* button(QWidget& screen, int index) {
        return screen.findChild<QPushButton*>(
            ToolsScreen::buttonName(static_cast<ToolsScreen::Action>(index)));
    }
    static void click(QWidget& screen, int index) {
        auto* b = button(screen, index);
        ASSERT_NE(b, nullptr) << index;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void clickNamed(QWidget& screen, const char* name) {
        auto* b = screen.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Trimmed, so padding in the chooser text does not reach the comparison.
    static QString raceChooserText(QWidget& screen) {
        return screen.findChild<QComboBox*>("raceChooser")->currentText().trimmed();
    }
    int64_t count(const std::string& sql) { return t.db().queryInt(sql).value_or(-1); }

    // Looks for an exact match among every text item of every page of every built report.
    bool textShown(const std::string& text) const {
        for (const auto& report : shown) {
            for (const auto& page : report.pages) {
                for (const auto& item : page.texts) {
                    if (item.text == text) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

} // namespace

// With races present, all 19 buttons must show their caption and tooltip in enum order and be
// enabled. The chooser holds both races, sits on the latest one and carries its ID as data.
// Opening with races present says nothing.
TEST_F(ToolsScreenTest, CaptionButtonsAndChooser) {
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "Vuzovurivadora - Tools");
    const std::pair<const char*, const char*> buttons[] = {
        {"Delete Race", "Delete the race from the database"},
        {"Process Result", "Process the selected file in to the results database"},
        {"Archive Race", "Archive the selected race"},
        {"Count Pigeons", "Write the pigeons in the pigeon table"},
        {"Undo Result Processing", "Remove the data of the selected race"},
        {"Restore Race", "Restore the race"},
        {"Delete Pigeon Table", "Delete the entire Pigeon table"},
        {"Undo all Result Processing", "Delete the race from the database"},
        {"Print Ace Pigeons", "Print the Ace Pigeons list"},
        {"Remove all race files", "Deleting all race files from the database"},
        {"Calculate points", "Write the pigeons in the pigeon table"},
        {"Settings", "Delete the entire Pigeon table"},
        {"Start Corvex Driver", "Delete the entire Pigeon table"},
        {"Make a Backup", "Delete the entire Pigeon table"},
        {"Export Race Data", "Delete the entire Pigeon table"},
        {"Import Race Data", "Delete the entire Pigeon table"},
        {"Recalculate", "Write the pigeons in the pigeon table"},
        {"Create Internet File", "Write the pigeons in the pigeon table"},
        {"Overnight Corrections", "Delete the entire Pigeon table"},
    };
    // Walks the 19 entries of `buttons`; the ActionCount check below makes sure this covers every
    // action.
    for (int i = 0; i < 19; ++i) {
        auto* b = button(*screen, i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), buttons[i].first);
        EXPECT_EQ(b->toolTip(), buttons[i].second);
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(ToolsScreen::ActionCount, 19); // no action beyond these
    EXPECT_EQ(screen->findChild<QPushButton*>("cancelButton")->toolTip(), "Cancel Tools");
    EXPECT_TRUE(screen->findChild<QProgressBar*>("progressBar")->isHidden());
    EXPECT_TRUE(screen->findChild<QGroupBox*>("standingPanel")->isHidden());
    auto* chooser = screen->findChild<QComboBox*>("raceChooser");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "Orleans  (010624)");
    EXPECT_EQ(chooser->currentData().toLongLong(), race);
    EXPECT_TRUE(messages.requests().empty());
}

// Points go to the fastest clocking BE-1, which is placed first with 100 points. Processing then
// writes Results and marks the race processed with proces = 1.
TEST_F(ToolsScreenTest, ProcessARaceAndRefuseASecondRun) {
    auto screen = open();
    click(*screen, ToolsScreen::CalculatePoints);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE points = 100 AND plaats = 1"), 1);
    click(*screen, ToolsScreen::ProcessResult);
    EXPECT_EQ(count("SELECT count(*) FROM Results WHERE kat = '5'"), 2);
    EXPECT_EQ(count("SELECT proces FROM Races WHERE ID = " + std::to_string(race)), 1);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_TRUE(screen->findChild<QProgressBar*>("progressBar")->isHidden());

    // A second run is refused in a dialog box and adds no rows: the 4 Results rows of the first
    // run, 2 of them with kat '5', stay as they were.
    click(*screen, ToolsScreen::ProcessResult);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.requests()[0].dialog);
    EXPECT_EQ(messages.lastText(), "Race already processed");
    EXPECT_EQ(count("SELECT count(*) FROM Results"), 2 * 2);

    // Undo all keeps the race marked processed; only undoing the race itself frees it.
    messages.queue(MessageAnswer::Yes);
    click(*screen, ToolsScreen::UndoAllProcessing);
    EXPECT_EQ(count("SELECT count(*) FROM Results"), 0);
    click(*screen, ToolsScreen::ProcessResult);
    EXPECT_EQ(messages.lastText(), "Race already processed");
    messages.queue(MessageAnswer::Yes);
    // Undoing the single race clears its processed mark, so the next run writes the same 4 rows
    // again.
    click(*screen, ToolsScreen::UndoProcessing);
    click(*screen, ToolsScreen::ProcessResult);
    EXPECT_EQ(count("SELECT count(*) FROM Results"), 4);
}

// One destructive action: its button index, the exact question it must ask, and an SQL count that
// the confirmed action changes.
struct Confirmation {
    int button;
    const char* question;
    const char* changed; // a count the confirmed action changes
};

class ToolsConfirmation : public ToolsScreenTest,
                          public ::testing::WithParamInterface<Confirmation> {};

// Every destructive button asks "Delete Race Result" with "No" as the default; "No"
// leaves every table as it was.
TEST_P(ToolsConfirmation, AsksFirstAndNoChangesNothing) {
    // Points, results and an Archive row for the race are set up first, so every listed action has
    // something to remove.
    const auto& c = GetParam();
    auto screen = open();
    click(*screen, ToolsScreen::CalculatePoints);
    click(*screen, ToolsScreen::ProcessResult);
    t.db().execute("INSERT INTO Archive (ID, vlucht) VALUES (999, ?)", race);
    const auto before = count(c.changed);
    ASSERT_TRUE(messages.requests().empty());

    // Nothing is queued for the first click, so the question ends on its default No and the count
    // must stay the same. The second click is answered Yes and must change it.
    click(*screen, c.button);
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& question = messages.requests()[0];
    EXPECT_EQ(question.title, "Delete Race Result");
    EXPECT_EQ(question.text, c.question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(count(c.changed), before);

    messages.queue(MessageAnswer::Yes);
    click(*screen, c.button);
    EXPECT_NE(count(c.changed), before);
}

// DeleteRace and RemoveAllRaces are both measured on the Races count.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolsConfirmation,
    ::testing::Values(
        Confirmation{ToolsScreen::DeleteRace, "Do you want to delete the selected race ?",
                     "SELECT count(*) FROM Races"},
        Confirmation{ToolsScreen::UndoProcessing,
                     "Do you want to Unprocess the selected race result?",
                     "SELECT count(*) FROM Results"},
        Confirmation{ToolsScreen::RestoreRace, "Do you want to Restore the race?",
                     "SELECT count(*) FROM Archive"},
        Confirmation{ToolsScreen::DeletePigeonTable,
                     "Do you want to remove all pigeons from the Pigeon Table and resultslist ?",
                     "SELECT count(*) FROM PigeonTable"},
        Confirmation{ToolsScreen::UndoAllProcessing, "Do you want to delete all results?",
                     "SELECT count(*) FROM Results"},
        Confirmation{ToolsScreen::RemoveAllRaces, "Do you want to remove all race files?",
                     "SELECT count(*) FROM Races"}));

TEST_F(ToolsScreenTest, RemovingAllRacesLeavesOnlySettings) {
    auto screen = open();
    messages.queue(MessageAnswer::Yes);
    click(*screen, ToolsScreen::RemoveAllRaces);
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 0);
    EXPECT_EQ(messages.lastText(), "No Races in the database");
    // With no races, Settings is the only action still enabled.
    for (int i = 0; i < ToolsScreen::ActionCount; ++i) {
        EXPECT_EQ(button(*screen, i)->isEnabled(), i == ToolsScreen::Settings) << i;
    }
    EXPECT_FALSE(screen->findChild<QComboBox*>("raceChooser")->isEnabled());

    // A new screen on the empty database says the same when it opens.
    messages.clear();
    auto again = open();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), "No Races in the database");
    EXPECT_FALSE(again->racesPresent());
}

TEST_F(ToolsScreenTest, FailingActionIsRolledBackAndSaysSo) {
    auto screen = open();
    // The trigger makes any delete from Races fail once the screen starts its work.
    t.db().execute("CREATE TRIGGER refuse BEFORE DELETE ON Races BEGIN SELECT RAISE(ABORT, "
                   "'locked'); END");
    messages.queue(MessageAnswer::Yes);
    click(*screen, ToolsScreen::DeleteRace);
    // The clockings are deleted in the same transaction, so all four are back after the rollback.
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 4);
    // Two requests: the confirmation, then the failure shown as a dialog box.
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_TRUE(messages.requests()[1].dialog);
    EXPECT_TRUE(messages.lastText().contains("nothing was changed"));
    EXPECT_EQ(screen->findChild<QComboBox*>("raceChooser")->count(), 2);
}

// Archive asks nothing and moves all four clockings into Archive. Restore, answered Yes, moves
// them back and empties Archive.
TEST_F(ToolsScreenTest, ArchiveAndRestore) {
    auto screen = open();
    click(*screen, ToolsScreen::ArchiveRace);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Archive"), 4);
    messages.queue(MessageAnswer::Yes);
    click(*screen, ToolsScreen::RestoreRace);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM Archive"), 0);
}

TEST_F(ToolsScreenTest, StandingsPanel) {
    auto screen = open();
    click(*screen, ToolsScreen::CalculatePoints);
    click(*screen, ToolsScreen::ProcessResult);

    auto* frame = screen->findChild<QGroupBox*>("standingPanel");
    // Shown, and events processed below, so the layout has real geometry before rectangles are
    // compared.
    screen->show();
    click(*screen, ToolsScreen::PrintAcePigeons);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(frame->title(), "Ace pigeon - Calculation");
    // The panel lies beside the buttons, never over one.
    QCoreApplication::processEvents();
    // The panel and each button are mapped into the screen's coordinates so their rectangles can
    // be compared.
    const QRect panel(frame->mapTo(screen.get(), QPoint(0, 0)), frame->size());
    for (int i = 0; i < ToolsScreen::ActionCount; ++i) {
        auto* b = button(*screen, i);
        EXPECT_FALSE(panel.intersects(QRect(b->mapTo(screen.get(), QPoint(0, 0)), b->size())))
            << b->objectName().toStdString();
    }

    // Ticked "Number of Pigeons" needs a number of at least 1.
    auto* check = screen->findChild<QCheckBox*>("bestOfLimitedBox");
    auto* number = screen->findChild<QLineEdit*>("bestOfCountBox");
    check->setChecked(true);
    // Both an empty box and "0" are refused with the same message, and no report is built.
    for (const char* typed : {"", "0"}) {
        messages.clear();
        number->setText(typed);
        clickNamed(*screen, "printStandingButton");
        EXPECT_EQ(messages.lastText(), "Number of pigeons not entered !");
        EXPECT_TRUE(shown.empty());
    }
    // With 1 the standing is built and the panel closes. PrintAcePigeons must open it again before
    // the next print.
    number->setText("1");
    clickNamed(*screen, "printStandingButton");
    ASSERT_EQ(shown.size(), 1u);
    // Printed, the panel goes; the next standing opens it again.
    EXPECT_TRUE(frame->isHidden());
    click(*screen, ToolsScreen::PrintAcePigeons);
    EXPECT_TRUE(textShown("Ace - Pigeon Calculation : Old Birds"));
    EXPECT_TRUE(textShown("Total Birds : 2"));
    EXPECT_TRUE(textShown("25.00"));

    check->setChecked(false);
    screen->findChild<QRadioButton*>("championshipOption")->setChecked(true);
    clickNamed(*screen, "printStandingButton");
    // The championship standing adds a second report, and it counts fanciers rather than birds.
    ASSERT_EQ(shown.size(), 2u);
    click(*screen, ToolsScreen::PrintAcePigeons);
    EXPECT_TRUE(textShown("Championship - Calculation : Old Birds"));
    EXPECT_TRUE(textShown("Total Fanciers : 2"));

    messages.clear();
    screen->findChild<QRadioButton*>("youngOption")->setChecked(true);
    clickNamed(*screen, "printStandingButton");
    // There are no pigeons in the young category, so nothing is built and `shown` stays at 2.
    EXPECT_EQ(messages.lastText(), "No Pigeons for this category !");
    EXPECT_EQ(shown.size(), 2u);

    // Without settings the report is refused in its own message box.
    messages.clear();
    // With Settings emptied, the old-birds standing is refused in a separate box titled Settings
    // with OK and Cancel.
    t.db().execute("DELETE FROM Settings");
    screen->findChild<QRadioButton*>("oldOption")->setChecked(true);
    clickNamed(*screen, "printStandingButton");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Settings");
    EXPECT_EQ(messages.requests()[0].text, "No Settings in the database !");
    EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::OkCancel);

    clickNamed(*screen, "closeStandingButton");
    EXPECT_TRUE(frame->isHidden());
}

// The status line names the action in the operator's language, as its button does.
TEST_F(ToolsScreenTest, TheOutcomeNamesTheActionInTheOperatorsLanguage) {
    // The Dutch catalogue is installed on the application, so translated texts come from it.
    i18n::Catalogues dutch(Language::Dutch);
    dutch.installOn(*qApp);
    QStringList outcomes;
    // The previous listener is kept and put back after the click, so later tests get their own
    // listener again.
    const auto before = setOutcomeListener([&](const QString& text) { outcomes << text; });
    auto screen = open();
    click(*screen, ToolsScreen::ProcessResult);
    setOutcomeListener(before);
    ASSERT_EQ(outcomes.size(), 1);
    // Exactly one outcome: the Dutch name of the action, then the chooser's race text.
    EXPECT_EQ(outcomes[0], "Uitslag verwerken: uitgevoerd voor " + raceChooserText(*screen));
}

TEST_F(ToolsScreenTest, ClockDriver) {
    // Each case rebuilds the driver file in this folder and opens a new screen with a hook that
    // records the program and arguments it is given.
    test::TempFolder programFolder;
    struct Case {
        const char* name;
        bool driverPresent;
        bool starts;
        std::optional<std::string> com;
        const char* message; // nullptr: started without a word
    };
    const Case cases[] = {
        {"started", true, true, "2", nullptr},
        {"does not start", true, false, "2", "Driver not found !"},
        {"missing", false, true, "2", "No Driver Found !"},
        {"no settings", true, true, std::nullopt, "No Settings available !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(programFolder / "RS485.EXE");
        if (c.driverPresent) {
            std::ofstream(programFolder / "RS485.EXE") << "driver";
        }
        // Settings are deleted only for the case without a com value; the earlier cases keep the
        // fixture's settings.
        if (!c.com) {
            t.db().execute("DELETE FROM Settings");
        }
        messages.clear();
        auto screen = open();
        QString program;
        QStringList arguments;
        screen->hooks().programFolder = programFolder.path();
        screen->hooks().startDetached = [&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return c.starts;
        };
        click(*screen, ToolsScreen::StartDriver);
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.requests().empty());
            // Started: the program is the driver in the program folder and its only argument is
            // "2". Nothing is said.
            EXPECT_EQ(program.toStdString(), (programFolder / "RS485.EXE").string());
            EXPECT_EQ(arguments, QStringList{"2"});
            continue;
        }
        // Every failing case gives one box titled "RS 485" with OK and Cancel and an exclamation
        // icon; only the text differs.
        ASSERT_EQ(messages.requests().size(), 1u);
        const auto& box = messages.requests()[0];
        EXPECT_EQ(box.title, "RS 485");
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    }
}

TEST_F(ToolsScreenTest, BackupToTheChosenFile) {
    test::TempFolder folder;
    auto screen = open();
    QString suggested;
    // The hook records the suggested name and answers with a file in a separate temporary folder.
    screen->hooks().chooseBackupFile = [&](QWidget*, const QString& s) {
        suggested = s;
        return QString::fromStdString((folder / "copy.mdb").string());
    };
    click(*screen, ToolsScreen::MakeBackup);
    // The suggestion lies in the database's own folder, starts with "zephra-" and ends in ".mdb".
    EXPECT_TRUE(suggested.startsWith(QString::fromStdString((t.folder() / "zephra-").string())));
    EXPECT_TRUE(suggested.endsWith(".mdb"));
    // The copy opens as a database and holds all four clockings.
    Database copy(folder / "copy.mdb");
    EXPECT_EQ(copy.queryInt("SELECT count(*) FROM Clocks"), 4);
    EXPECT_TRUE(messages.lastText().startsWith("The backup has been written to"));

    // Cancelled: nothing written, nothing said.
    messages.clear();
    // An empty answer means cancelled: nothing is written and nothing is said.
    screen->hooks().chooseBackupFile = [](QWidget*, const QString&) { return QString(); };
    click(*screen, ToolsScreen::MakeBackup);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ToolsScreenTest, OwnDialogsOpenModallyAndRecalculateRuns) {
    auto screen = open();
    click(*screen, ToolsScreen::CountPigeons);
    click(*screen, ToolsScreen::OvernightCorrections);
    // Both dialogs go through the runDialog hook, in click order.
    EXPECT_EQ(dialogs, (std::vector<QString>{"pigeonCountDialog", "overnightDialog"}));
    click(*screen, ToolsScreen::Recalculate);
    EXPECT_TRUE(screen->findChild<QProgressBar*>("progressBar")->isHidden());
}

// Clockings whose times cannot be computed are named in the screen's message and lose
// the velocity that ranked them; in the same message, the clockings without a distance.
TEST_F(ToolsScreenTest, RecalculateNamesTheClockingsItCouldNotCompute) {
    auto& db = t.db();
    // The release values are set on Orleans so the times of the clockings can be computed.
    db.execute("UPDATE Races SET racetime = '0700', neutral = '000000', neutre = '000000' "
               "WHERE ID = ?",
               race);
    // BE-1 and BE-2 can be computed; BE-3 holds only its control date, BE-4 an arrival
    // time that is no time.
    db.execute("UPDATE Clocks SET rdatum = '010624', regeling = '060000', adatum = '010624', "
               "aftrek = '200000', klok = '200000', cdatum = '010624', \"const\" = '120000' "
               "WHERE ring IN ('BE-1', 'BE-2', 'BE-4')");
    // BE-4 gets a value that the test's own note calls no time.
    db.execute("UPDATE Clocks SET \"const\" = '126000' WHERE ring = 'BE-4'");
    db.execute("UPDATE Clocks SET adatum = '010624' WHERE ring = 'BE-3'");
    // Looks up a clocking's ID by ring, giving 0 when the ring is missing.
    const auto id = [&](const char* ring) {
        return db.queryInt("SELECT ID FROM Clocks WHERE ring = ?", ring).value_or(0);
    };
    auto screen = open();
    messages.clear();
    click(*screen, ToolsScreen::Recalculate);
    // Both findings arrive in a single dialog message. Uncomputable clockings are listed by ID;
    // clockings without a distance are listed by fancier and ring, because there are no Distance
    // rows yet.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.requests()[0].dialog);
    EXPECT_EQ(messages.lastText().toStdString(),
              "2 clockings could not be computed (IDs " + std::to_string(id("BE-3")) + ", " +
                  std::to_string(id("BE-4")) +
                  "): a date or time is not valid or lies before the release. Their velocity "
                  "is set to 0.\n4 clockings have no distance: their fanciers have no distance "
                  "from the race's racepoint (Janssens, ring BE-1; Peeters, ring BE-2; Janssens, "
                  "ring BE-3; Peeters, ring BE-4). Their distance and velocity are 0 until the "
                  "distance is entered and the race recalculated.");
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE snelheid > 0"), 0)
        << "no distances: the computed ones have velocity 0 as well";
    // Only BE-1 and BE-2 were computed, so only those two get a wuur value.
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE wuur IS NOT NULL"), 2);

    // With nothing left to report, nothing is said.
    db.execute("DELETE FROM Clocks WHERE ring IN ('BE-3', 'BE-4')");
    db.execute("UPDATE Races SET Racepoint = 41 WHERE ID = ?", race);
    db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) SELECT 41, ID, 300000 FROM "
               "Fancier");
    messages.clear();
    click(*screen, ToolsScreen::Recalculate);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ToolsScreenTest, OvernightDialog) {
    OvernightDialog dialog(t.db(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Overnight Corrections");
    dialog.show();
    // The dialog is made active so the focus check on the start box holds.
    QApplication::setActiveWindow(&dialog);
    auto* start = dialog.findChild<QLineEdit*>("overnightStartBox");
    auto* end = dialog.findChild<QLineEdit*>("overnightEndBox");
    auto* club = dialog.findChild<QLineEdit*>("clubIdBox");
    ASSERT_TRUE(start && end && club);
    EXPECT_EQ(start->maxLength(), 6);
    EXPECT_EQ(club->maxLength(), 4);

    // Only digits reach the time boxes.
    QTest::keyClicks(start, "22a60:00");
    EXPECT_EQ(start->text(), "226000");
    end->setText("053000");
    club->setText("0123");
    auto* execute = dialog.findChild<QPushButton*>("saveButton");
    EXPECT_EQ(execute->text(), "Execute");
    // Six digits alone do not pass: '226000' is refused, focus goes back to the start box, nothing
    // is written and the dialog stays open.
    QTest::mouseClick(execute, Qt::LeftButton);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, "Overnight Corrections");
    EXPECT_EQ(messages.requests()[0].text,
              "Invalid Over Night entered (6 digits required or '000000') !");
    EXPECT_TRUE(start->hasFocus());
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE neutral = '226000'"), 0);
    EXPECT_TRUE(dialog.isVisible());

    start->setText("220000");
    // With a valid start, all four clockings of club '0123' get both values and the dialog closes
    // as Accepted.
    QTest::mouseClick(execute, Qt::LeftButton);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE neutral = '220000' AND Neutre = "
                    "'053000'"),
              4);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ToolsScreenTest, PigeonCountDialog) {
    // Three pigeons of club '0123' in kategorie '1' with different ring forms are added, plus one
    // pigeon of club '9999' that the "01" filter leaves out.
    for (const char* ring : {"BE-1F", "BE-2", "BE-3 F"}) {
        t.db().execute("INSERT INTO Pigeons (vlucht, kategorie, ring, club, Province) VALUES "
                       "(?, '1', ?, '0123', '0456')",
                       race, ring);
    }
    t.db().execute("INSERT INTO Pigeons (vlucht, kategorie, ring, club) VALUES (?, '3', 'X', "
                   "'9999')",
                   race);
    PigeonCountDialog dialog(t.db(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Counting Pigeons");
    dialog.findChild<QLineEdit*>("clubFilter")->setText("01");
    auto* count = dialog.findChild<QPushButton*>("countPigeonsButton");
    EXPECT_EQ(count->toolTip(), "Add Pigeons to List");
    QTest::mouseClick(count, Qt::LeftButton);
    // The counts replace the fixture's values of 4; young stays NULL because nothing was counted
    // for it.
    auto st = t.db().prepare("SELECT old, yearling, young, females FROM Races WHERE ID = ?");
    bindAll(st, race);
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getInt(), 3);
    EXPECT_EQ(st.getColumn(1).getInt(), 2);
    EXPECT_TRUE(st.getColumn(2).isNull()) << "no young bird of club 01...";
    EXPECT_EQ(st.getColumn(3).getInt(), 3);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ToolsScreenTest, DialogsWithoutRacesSaySoAndStayClosed) {
    // With every race gone, each dialog factory shows "No Races in the database" once and returns
    // nullptr instead of a dialog.
    t.db().execute("DELETE FROM Clocks");
    t.db().execute("DELETE FROM Races");
    EXPECT_EQ(createWithRaces<OvernightDialog>(t.db(), nullptr), nullptr);
    EXPECT_EQ(createWithRaces<PigeonCountDialog>(t.db(), nullptr), nullptr);
    ASSERT_EQ(messages.requests().size(), 2u);
    for (const auto& request : messages.requests()) {
        EXPECT_EQ(request.text, "No Races in the database");
    }
}
