// Every action that ran leaves its outcome for the status bar: a few representative
// actions of the screens and dialogs, each run against a small club, with the texts
// they announce.

#include "gui/clocking/clocking_screen.h"
#include "gui/exchange/export_dialog.h"
#include "gui/masterdata/fancier_screen.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/race_list_screen.h"
#include "gui/masterdata/racepoint_screen.h"
#include "gui/masterdata/screens_support.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/shell/status.h"
#include "gui/widgets/file_chooser.h"
#include "lib/db/database.h"
#include "lib/exchange/race_fixture.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;
using namespace zephra::test;

QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '"' << texts.join("\" \"").toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A club of one race from Orleans, 15/06/24 at 08:30, with Peeters Jan's pigeon BE-1
// entered and clocked; the clocking screen's kept clock fields live in a folder of the
// test's own.
class Outcomes : public testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsFolder.path().string()));
        addSettings(db());
        racepoint = addRacepoint(db());
        race = addRace(db(), {.racepoint = racepoint, .females = 10});
        fancier = addFancier(db(), "Peeters Jan", "L123");
        db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 300000)",
                     racepoint, fancier);
        addPigeon(db(), race, fancier, "BE-1");
        addClocking(db(), {.race = race, .fancier = fancier, .ring = "BE-1"});
        previous = setOutcomeListener([this](const QString& text) { outcomes << text; });
    }
    void TearDown() override { setOutcomeListener(previous); }
    Database& db() { return t.db(); }

    TempFolder settingsFolder;
    TempDatabase t;
    TempFolder folder;
    ScriptedMessenger messages;
    ScriptedFileChooser files;
    int64_t racepoint = 0, race = 0, fancier = 0;
    QStringList outcomes;
    OutcomeListener previous;
};

// Types text into a box as the operator would.
void type(QWidget& parent, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(parent, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void addPigeon(Database& db) {
    ClockingScreen screen(db);
    screen.setDistanceAsker([](int64_t, int64_t) {});
    screen.show();
    // The clock set and controlled on the release day, exact.
    const std::pair<const char*, const char*> fields[] = {
        {"clockSetDate", "150624"},     {"clockSetTime", "050000"}, {"clockControlDate", "150624"},
        {"clockControlTime", "200000"}, {"clockTime", "200000"},    {"arrivalDateField", "150624"},
        {"ringField", "BE-2"}};
    for (const auto& [box, text] : fields) {
        child<QLineEdit>(screen, box)->setText(text);
    }
    type(screen, "arrivalTimeField", "120000");
    QTest::keyClick(child<QLineEdit>(screen, "arrivalTimeField"), Qt::Key_Return);
}

void deleteResult(Database& db) {
    ClockingScreen screen(db);
    screen.show();
    click(screen, "deleteResultButton");
}

void saveFancier(Database& db, const QString& licence) {
    FancierScreen screen(db);
    screen.show();
    type(screen, "licenceBox", licence);
    type(screen, "nameBox", "Peeters Jef");
    click(screen, "updateButton");
}

void saveRace(Database& db, const QString& raceDate) {
    RaceDialog dialog(db, 0);
    dialog.show();
    const std::pair<const char*, QString> fields[] = {
        {"basketingDateBox", raceDate}, {"raceDateBox", raceDate}, {"raceTimeBox", "0700"}};
    for (const auto& [box, text] : fields) {
        type(dialog, box, text);
    }
    click(dialog, "saveButton");
}

void deleteRace(Database& db) {
    RaceListScreen screen(db);
    screen.show();
    click(screen, "deleteButton");
}

void exportRace(Database& db, const QString& password) {
    ExportDialog dialog(db);
    dialog.load();
    dialog.show();
    click(dialog, "chooseFileButton");
    type(dialog, "passwordBox", password);
    click(dialog, "saveButton");
}

} // namespace

// In turn on one database: each action sees what those before it left.
TEST_F(Outcomes, AnActionThatRanTellsHowItEnded) {
    const QString exported = QString::fromStdString((folder / "club.rdt").string());
    const struct {
        const char* action;
        std::function<void()> run;
        QString outcome;
    } cases[] = {
        {"Add Pigeon", [&] { addPigeon(db()); }, "Clocking added: BE-2, Peeters Jan"},
        {"Delete Result",
         [&] {
             messages.queue(MessageAnswer::Yes);
             deleteResult(db());
         },
         "Result deleted: BE-2"},
        {"fancier Update", [&] { saveFancier(db(), "L123"); }, "Fancier Peeters Jef saved"},
        {"race Save", [&] { saveRace(db(), "220624"); }, "Race Orleans (220624) saved"},
        // The latest race is the one chosen first.
        {"Delete Race",
         [&] {
             messages.queue(MessageAnswer::Yes);
             deleteRace(db());
         },
         "Race Orleans (220624) deleted"},
        {"Export",
         [&] {
             files.queue(exported);
             exportRace(db(), "password");
         },
         "Race data written to " + exported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        outcomes.clear();
        c.run();
        settle();
        EXPECT_EQ(outcomes, QStringList{c.outcome});
    }
    // The export's own message tells its counts as well.
    EXPECT_EQ(messages.lastText(), "1 entered pigeons and 1 clockings written to " + exported);
}

// What was refused, or answered No, changed nothing and announces nothing.
TEST_F(Outcomes, AnActionThatDidNotRunTellsNothing) {
    const struct {
        const char* action;
        std::function<void()> run;
    } cases[] = {
        {"Delete Result answered No",
         [&] {
             addPigeon(db());
             outcomes.clear();
             messages.clear();
             messages.queue(MessageAnswer::No);
             deleteResult(db());
         }},
        {"fancier with a licence in use",
         [&] {
             // Claes comes first and is shown; Peeters has the licence.
             addFancier(db(), "Claes Lien", "L124");
             saveFancier(db(), "L123");
         }},
        {"race without a date", [&] { saveRace(db(), ""); }},
        {"export with a short password",
         [&] {
             files.queue(QString::fromStdString((folder / "club.rdt").string()));
             exportRace(db(), "short");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        outcomes.clear();
        messages.clear();
        c.run();
        settle();
        EXPECT_TRUE(outcomes.isEmpty()) << outcomes.join(" | ").toStdString();
        EXPECT_FALSE(messages.requests().empty()) << "a question or a message tells why";
    }
}
