// Takes the manual's screenshots: every screen of a small season, in each language, as
// the window shows it at 1366×768, into <folder>/<language>/<page>.png. Run through
// scripts/manual-screenshots, under Xvfb. With --dialogs it adds every dialog, in
// <folder>/<language>/dialogs/<dialog>.png, for a look at each language's layout.
#include "gui/clocking/edit_clocking_dialog.h"
#include "gui/exchange/export_dialog.h"
#include "gui/exchange/import_dialog.h"
#include "gui/exchange/result_page_dialog.h"
#include "gui/i18n/catalogues.h"
#include "gui/live/live_results_dialog.h"
#include "gui/masterdata/missing_distance_dialog.h"
#include "gui/masterdata/race_dialog.h"
#include "gui/masterdata/racepoint_dialog.h"
#include "gui/masterdata/settings_dialog.h"
#include "gui/masterdata/text_input_dialog.h"
#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/processing/snapshot_dialog.h"
#include "gui/publish/publish_dialog.h"
#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/widgets/mnemonics.h"
#include "lib/db/database.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

// A club with three fanciers, a racepoint with their distances and a race with clockings.
void fillSeason(Database& db) {
    // The club code "1234" set here is the one given to every fancier and clocking below.
    masterdata::saveSettings(db, {"Royal Pigeon Club", "Season 2026", "25", "1234", "5678", "1"});
    db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Orleans')");
    // The racepoint was inserted with ID 1 just before, so the race, the distances and the
    // racepoint dialog can all refer to it by that fixed number.
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort, old, yearling, "
               "young, females) VALUES (1, 'Orleans', '120626', '0700', '20260612', 12, 8, 0, 6)");
    // Read straight after the race's insert, before any other row is written, so the clockings
    // below point at this race.
    const int64_t race = db.lastInsertId();
    // Each entry becomes a fancier, that fancier's distance to racepoint 1, and one clocking with
    // the given velocity.
    const struct {
        const char* licence;
        const char* name;
        const char* city;
        int distance;
        double velocity;
    } fanciers[] = {{"L-101", "Aerts Jan", "Gent", 512340, 1412.5},
                    {"L-102", "Bosmans Els", "Brugge", 498120, 1398.1},
                    {"L-103", "Claes Piet", "Lier", 530880, 1377.9}};
    // Post-incremented per fancier, so the rings come out as BE-26-1001, BE-26-1002 and
    // BE-26-1003.
    int ring = 1;
    for (const auto& f : fanciers) {
        masterdata::Fancier fancier;
        fancier.licence = f.licence;
        fancier.name = f.name;
        fancier.city = f.city;
        fancier.club = "1234";
        // The returned id links the distance and the clocking rows to this fancier.
        const int64_t id = masterdata::writeFancier(db, fancier);
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, ?, ?)", id,
                   f.distance);
        db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid, club) "
                   "VALUES (?, '1', ?, ?, ?, '1234')",
                   race, "BE-26-" + std::to_string(1000 + ring++), id, f.velocity);
    }
}

void save(const QPixmap& shot, const QString& file) {
    // Creates the language folder, or its dialogs subfolder, before the first file lands in it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A failed write is reported on stderr, but the run goes on to the next screen.
    if (!shot.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

// Every dialog as it first opens, on the season's race and its first fancier and clocking.
void saveDialogs(Database& db, QWidget& window, const QString& folder) {
    // MIN(ID) picks the first row of each table; on an empty table value_or gives 0, the same id
    // the new-race entry passes on purpose.
    const int64_t race = db.queryInt("SELECT MIN(ID) FROM Races").value_or(0);
    const int64_t fancier = db.queryInt("SELECT MIN(ID) FROM Fancier").value_or(0);
    const int64_t clocking = db.queryInt("SELECT MIN(ID) FROM Clocks").value_or(0);
    // Factories rather than built dialogs, so only one dialog exists at a time; each is destroyed
    // when its loop iteration ends.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"race", [&] { return std::make_unique<RaceDialog>(db, race, &window); }},
        {"new-race", [&] { return std::make_unique<RaceDialog>(db, 0, &window); }},
        {"racepoint", [&] { return std::make_unique<RacepointDialog>(db, 1, "Orleans", &window); }},
        {"missing-distance",
         [&] { return std::make_unique<MissingDistanceDialog>(db, fancier, 1, &window); }},
        {"search", [&] { return std::make_unique<TextInputDialog>(QString(), &window); }},
        {"edit-clocking",
         [&] { return std::make_unique<EditClockingDialog>(db, clocking, &window); }},
        {"export", [&] { return std::make_unique<ExportDialog>(db, &window); }},
        {"import", [&] { return std::make_unique<ImportDialog>(db, &window); }},
        {"result-page", [&] { return std::make_unique<ResultPageDialog>(db, &window); }},
        {"live-results", [&] { return std::make_unique<LiveResultsDialog>(db.path(), &window); }},
        {"publish", [&] { return std::make_unique<PublishDialog>(db.path(), &window); }},
        {"snapshots", [&] { return std::make_unique<SnapshotDialog>(db, &window); }},
        {"pigeon-count", [&] { return std::make_unique<PigeonCountDialog>(db, &window); }},
        {"overnight", [&] { return std::make_unique<OvernightDialog>(db, &window); }},
    };
    for (const auto& [name, make] : dialogs) {
        auto dialog = make();
        dialog->show();
        // Runs the event loop long enough for the dialog to lay itself out and paint before grab()
        // reads it.
        QTest::qWait(150);
        save(dialog->grab(), folder + "/" + name + ".png");
        dialog->close();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Dialogs are only taken with exactly two arguments, the second being --dialogs; for example,
    // FOLDER --other gives argc 3 and no flag, so the usage check below rejects it.
    const bool dialogs = argc == 3 && QLatin1String(argv[2]) == QLatin1String("--dialogs");
    if (argc != 2 && !dialogs) {
        std::fprintf(stderr, "usage: manual_screenshots FOLDER [--dialogs]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // QSettings is pointed at a temporary folder for the whole run, so the user's own stored
    // settings are neither read nor changed.
    test::TempFolder settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder.path().string()));
    test::TempDatabase season;
    fillSeason(season.db());
    ScriptedMessenger messages;
    MnemonicKeeper mnemonics;
    const std::pair<const char*, const char*> screens[] = {
        {"clockingAction", "clocking"},   {"clockReadoutAction", "readout"},
        {"fanciersAction", "fanciers"},   {"racepointsAction", "racepoints"},
        {"distancesAction", "distances"}, {"racesAction", "races"},
        {"toolsAction", "tools"}};
    // The catalogues are installed before the main window is built, so its texts come out in this
    // language.
    for (Language language : allLanguages) {
        i18n::Catalogues catalogues(language, i18n::Catalogues::QtTexts::Load);
        catalogues.installOn(app);
        const auto code = languageCode(language);
        // The language's code is taken by data and size, giving folder/<code> as the target for
        // this language.
        const QString here =
            folder + "/" + QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
        // A fresh window for each language, destroyed at the end of the iteration together with
        // its dialogs.
        MainWindow window(season.db());
        window.setGeometry(0, 0, 1366, 768);
        window.show();
        QTest::qWait(200);
        save(window.grab(), here + "/start.png");
        for (const auto& [action, page] : screens) {
            // The action is found by its object name, and triggering it switches the window to
            // that page before the grab.
            window.findChild<QAction*>(action)->trigger();
            QTest::qWait(200);
            save(window.grab(), here + "/" + page + ".png");
        }
        // Shown as a separate window with the main window as parent, so it is grabbed on its own.
        SettingsDialog settings(season.db(), &window);
        settings.show();
        QTest::qWait(200);
        save(settings.grab(), here + "/settings.png");
        if (dialogs) {
            // Taken while the settings dialog is still open, since it is only destroyed at the end
            // of this iteration.
            saveDialogs(season.db(), window, here + "/dialogs");
        }
    }
    return 0;
}
