// The desktop around the screens: the menu bar, the status bar, switching databases,
// dropped race data files and the windows' memory.
#include "gui/exchange/import_dialog.h"
#include "gui/shell/main_window.h"
#include "gui/shell/scripted_messenger.h"
#include "gui/shell/status.h"
#include "gui/shell/window_memory.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Keeps the settings of one test in a folder of its own.
class SettingsFolder {
public:
    SettingsFolder() {
        // setPath changes where every QSettings created afterwards keeps its user-scope native
        // settings, so the code under test reads and writes inside this folder. clear() then
        // empties it in case it already held keys.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder_.path().string()));
        QSettings().clear();
    }

private:
    test::TempFolder folder_;
};

// Settings, a racepoint and a race: every screen opens.
void fillForEveryScreen(Database& db) {
    masterdata::saveSettings(db, {"a", "b", "25", "1234", "5678", "1"});
    db.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'Orleans')");
    // The race refers to racepoint ID 1, so this insert must follow the one above.
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort) VALUES (1, "
               "'Orleans', '120625', '0700', '20250612')");
}

QAction* action(MainWindow& window, const char* name) {
    auto* found = window.findChild<QAction*>(name);
    // Uses EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions
    // returning void. A missing action is reported by its name.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The object name of the modal dialog that `trigger` opens; the dialog is closed again.
QString modalOpenedBy(const std::function<void()>& trigger) {
    QString name;
    // singleShot(0) queues the check, which runs inside the event loop the modal dialog starts,
    // once the dialog is the active modal widget. reject() ends that loop so trigger() can return.
    // If no modal dialog is open when the check runs, name stays empty.
    QTimer::singleShot(0, [&name] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            name = dialog->objectName();
            dialog->reject();
        }
    });
    trigger();
    return name;
}

std::unique_ptr<Database> newDatabase(const std::filesystem::path& path) {
    return std::make_unique<Database>(path);
}

} // namespace

TEST(WindowShell, MenuActionsReachTheirScreens) {
    SettingsFolder settings;
    test::TempDatabase t;
    fillForEveryScreen(t.db());
    // The messages the window asks to show are read back from this object through requests() and
    // lastText().
    ScriptedMessenger messages;
    MainWindow window(t.db());
    // Each pair maps a menu action's object name to the object name its screen must have.
    const std::pair<const char*, const char*> screens[] = {
        {"fanciersAction", "fancierScreen"},   {"racepointsAction", "racepointScreen"},
        {"distancesAction", "distanceScreen"}, {"racesAction", "raceListScreen"},
        {"clockingAction", "clockingScreen"},  {"clockReadoutAction", "clockReadoutScreen"},
        {"toolsAction", "toolsScreen"},
    };
    for (const auto& [name, screen] : screens) {
        SCOPED_TRACE(name);
        action(window, name)->trigger();
        ASSERT_NE(window.currentScreen(), nullptr);
        EXPECT_EQ(window.currentScreen()->objectName(), screen);
    }
    const std::pair<const char*, const char*> dialogs[] = {
        {"exportRaceDataAction", "exportDialog"}, {"resultPageAction", "resultPageDialog"},
        {"settingsAction", "settingsDialog"},     {"liveResultsAction", "liveResultsDialog"},
        {"snapshotsAction", "snapshotDialog"},
    };
    for (const auto& [name, dialog] : dialogs) {
        SCOPED_TRACE(name);
        // name is copied into its own capture because a C++17 lambda cannot capture a structured
        // binding.
        EXPECT_EQ(modalOpenedBy([&window, name = name] { action(window, name)->trigger(); }),
                  dialog);
    }
    // The sentinel tells a hook that was never called apart from one called with an empty file.
    QString imported = "not opened";
    window.hooks().importRaceData = [&](Database&, QWidget*, const QString& file) {
        imported = file;
    };
    action(window, "importRaceDataAction")->trigger();
    // The menu entry starts the import without a file, passing an empty string to the hook.
    EXPECT_EQ(imported, "");

    action(window, "aboutAction")->trigger();
    // About must produce exactly one message. It has to mention the licence, the full path of the
    // database in use, and the running Qt version from qVersion().
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains("GPL-3.0-or-later"));
    EXPECT_TRUE(messages.lastText().contains(QString::fromStdString(t.path().string())));
    EXPECT_TRUE(messages.lastText().contains(qVersion()));
}

TEST(WindowShell, MenuEntriesMakeTheButtonsChecks) {
    SettingsFolder settings;
    struct Case {
        const char* action;
        bool settingsRow;
        bool racepoint;
        const char* message;
    };
    // Each case leaves out one thing its screen needs: races lack a racepoint, clocking lacks a
    // race, and the clock readout lacks the settings row. The named message must appear while the
    // start screen stays.
    const Case cases[] = {
        {"racesAction", true, false, "No Racepoints entered"},
        {"clockingAction", true, true, "No Races entered"},
        {"clockReadoutAction", false, true, "No proper settings entered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A fresh database for each case, so rows inserted for one case never reach the next.
        test::TempDatabase t;
        if (c.settingsRow) {
            masterdata::saveSettings(t.db(), {"a", "b", "25", "1234", "5678", "1"});
        }
        if (c.racepoint) {
            t.db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        }
        ScriptedMessenger messages;
        MainWindow window(t.db());
        action(window, c.action)->trigger();
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_EQ(window.currentScreen()->objectName(), "startScreen");
    }
}

TEST(WindowShell, PrintActsOnlyOnTheClockingScreen) {
    SettingsFolder settings;
    test::TempDatabase t;
    fillForEveryScreen(t.db());
    ScriptedMessenger messages;
    MainWindow window(t.db());
    auto* print = action(window, "printResultAction");
    // Print starts disabled and carries the platform's standard Print shortcut. It is enabled only
    // while the clocking screen shows and is disabled again when another screen replaces it.
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    action(window, "clockingAction")->trigger();
    EXPECT_TRUE(print->isEnabled());
    action(window, "fanciersAction")->trigger();
    EXPECT_FALSE(print->isEnabled());
}

TEST(WindowShell, SwitchingDatabasesClosesTheScreensAndRetitles) {
    SettingsFolder settings;
    test::TempDatabase t;
    fillForEveryScreen(t.db());
    test::TempFolder folder;
    const auto other = folder / "season 2026.mdb";
    ScriptedMessenger messages;
    MainWindow window(t.db());
    EXPECT_EQ(window.windowTitle(), QString("Zephran Fedration Race Calculator - %1")
                                        .arg(QString::fromStdString(t.path().filename().string())));
    action(window, "clockingAction")->trigger();
    // QPointer turns null when the widget it watches is deleted, which lets the check after the
    // switch prove the clocking screen was destroyed.
    QPointer<QWidget> clocking = window.currentScreen();
    ASSERT_EQ(clocking->objectName(), "clockingScreen");

    // After the switch the window must show the start screen and hold the new database. It must
    // name the file alone, not its folder, in the title, the database label and the status bar.
    window.switchDatabase(newDatabase(other));
    EXPECT_TRUE(clocking.isNull()) << "the screen is gone before its database";
    EXPECT_EQ(window.currentScreen()->objectName(), "startScreen");
    EXPECT_EQ(window.database().path(), other);
    EXPECT_EQ(window.windowTitle(), "Zephran Fedration Race Calculator - season 2026.mdb");
    EXPECT_EQ(window.findChild<QLabel*>("databaseStatus")->text(), "Database: season 2026.mdb");
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("season 2026.mdb"));
    // The new, empty database has no race: the buttons check it, not the old one.
    action(window, "clockingAction")->trigger();
    // The empty new database has no settings row, so clocking now reports missing settings instead
    // of passing on the old database's race.
    EXPECT_EQ(messages.lastText(), "No proper settings entered");
    // The switch also puts the new path at the front of the recent databases.
    EXPECT_EQ(MainWindow::recentDatabases().front(), QString::fromStdString(other.string()));
}

TEST(WindowShell, OpenAndNewDatabaseFromTheFileMenu) {
    SettingsFolder settings;
    test::TempDatabase t;
    test::TempDatabase second;
    test::TempFolder folder;
    ScriptedMessenger messages;
    MainWindow window(t.db());

    struct Case {
        const char* action;
        QString chosen;
        QString opened; // empty: the window stays on the database it has
    };
    const QString created = QString::fromStdString((folder / "new club").string());
    // The hooks stand in for the file dialogs. An empty choice leaves the database as it is, a
    // missing file is refused with a message, and an existing file is opened.
    const Case cases[] = {
        {"openDatabaseAction", "", ""},
        {"openDatabaseAction", QString::fromStdString((folder / "missing.mdb").string()), ""},
        {"openDatabaseAction", QString::fromStdString(second.path().string()),
         QString::fromStdString(second.path().string())},
        {"newDatabaseAction", "", ""},
        // A name without an ending gets the database's.
        {"newDatabaseAction", created, created + ".mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const QString before = QString::fromStdString(window.database().path().string());
        // Both hooks are set on every pass so whichever action the case triggers gets its chosen
        // path. They capture c by reference into the cases array, which outlives the loop.
        window.hooks().openDatabase = [&](QWidget*) { return c.chosen; };
        window.hooks().newDatabase = [&](QWidget*) { return c.chosen; };
        action(window, c.action)->trigger();
        EXPECT_EQ(QString::fromStdString(window.database().path().string()),
                  c.opened.isEmpty() ? before : c.opened);
    }
    // Across all five cases only the missing file produces a message.
    EXPECT_EQ(messages.requests().size(), 1u) << "the missing file is told";
    // The new database exists on disk under the chosen name with .mdb appended.
    EXPECT_TRUE(std::filesystem::exists((folder / "new club.mdb")));
}

TEST(WindowShell, RecentDatabasesKeepTheLastEight) {
    SettingsFolder settings;
    test::TempFolder folder;
    std::vector<std::unique_ptr<test::TempDatabase>> databases;
    auto first = std::make_unique<test::TempDatabase>();
    MainWindow window(first->db());
    auto* menu = window.findChild<QMenu*>("recentDatabasesMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled()) << "nothing but the database in use";
    // Ten switches, newest first: club9 down to club2 fill the eight places, and club1, club0 and
    // anything older drop out.
    for (int i = 0; i < 10; ++i) {
        window.switchDatabase(newDatabase(folder / ("club" + std::to_string(i) + ".mdb")));
    }
    const QStringList recent = MainWindow::recentDatabases();
    ASSERT_EQ(recent.size(), MainWindow::recentLimit);
    EXPECT_EQ(recent.front(), QString::fromStdString((folder / "club9.mdb").string()));
    EXPECT_EQ(recent.back(), QString::fromStdString((folder / "club2.mdb").string()));

    EXPECT_TRUE(menu->isEnabled()) << "enabled as soon as another database was open";
    // The entries are expected to be built on aboutToShow, so it is emitted by hand. The first
    // entry, the database in use, is disabled, and the last one reopens club2.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), MainWindow::recentLimit);
    EXPECT_FALSE(menu->actions().front()->isEnabled()) << "the database in use";
    menu->actions().back()->trigger();
    EXPECT_EQ(window.database().path(), folder / "club2.mdb");
}

TEST(WindowShell, KeyboardQuitAndFileMenu) {
    SettingsFolder settings;
    test::TempDatabase t;
    int ended = 0;
    MainWindow window(t.db());
    // setProgramEnd replaces what Ctrl+Q does, so the shortcut only counts a call here instead of
    // ending the test run.
    window.setProgramEnd([&] { ++ended; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);

    auto* fileMenu = window.findChild<QMenu*>("fileMenu");
    ASSERT_NE(fileMenu, nullptr);
    bool opened = false;
    // The zero timer runs during qWait below, after Alt+F has been handled. It records whether the
    // File menu is showing and closes it again.
    QTimer::singleShot(0, [&] {
        opened = fileMenu->isVisible();
        fileMenu->close();
    });
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(50);
    EXPECT_TRUE(opened) << "Alt+F opens the File menu";
}

TEST(WindowShell, ARaceDataFileDroppedOpensTheImport) {
    SettingsFolder settings;
    test::TempDatabase t;
    MainWindow window(t.db());
    QStringList imported;
    window.hooks().importRaceData = [&](Database&, QWidget*, const QString& file) {
        imported << file;
    };
    struct Case {
        const char* file;
        bool accepted;
    };
    // The .rdt ending is matched regardless of case. Any other ending is refused at drag enter,
    // and the drop that follows starts no import.
    for (const auto& c : {Case{"/tmp/club1206.rdt", true}, Case{"/tmp/CLUB1206.RDT", true},
                          Case{"/tmp/notes.txt", false}}) {
        SCOPED_TRACE(c.file);
        imported.clear();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // Drag enter and drop are sent straight to the window, so no real drag is involved.
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        EXPECT_EQ(imported, c.accepted ? QStringList{c.file} : QStringList{});
    }
}

TEST(WindowShell, TheImportOpensWithTheFileChosen) {
    SettingsFolder settings;
    test::TempDatabase t;
    fillForEveryScreen(t.db());
    test::TempFolder folder;
    const QString file = QString::fromStdString((folder / "b.rdt").string());
    // Creates an empty file at the path so the import is handed a file that exists.
    QFile(file).open(QIODevice::WriteOnly);
    ScriptedMessenger messages;
    MainWindow window(t.db());
    QString chosen = "not opened";
    // The queued check runs inside the import dialog's modal loop. It reads which file the dialog
    // shows as chosen and rejects it.
    QTimer::singleShot(0, [&chosen] {
        if (auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget())) {
            chosen = dialog->chosenFile();
            dialog->reject();
        }
    });
    window.importRaceDataFile(file);
    EXPECT_EQ(chosen, file);
}

TEST(WindowShell, ToolsActionsAnnounceTheirOutcome) {
    SettingsFolder settings;
    test::TempDatabase t;
    fillForEveryScreen(t.db());
    ScriptedMessenger messages;
    MainWindow window(t.db());
    action(window, "toolsAction")->trigger();
    auto* recalculate = window.currentScreen()->findChild<QPushButton*>("recalculateButton");
    ASSERT_NE(recalculate, nullptr);
    // Recalculating works on the only race in the database. It must announce that race's racepoint
    // and date both in the status bar message and in the race label.
    recalculate->click();
    EXPECT_EQ(window.statusBar()->currentMessage(), "Recalculate: done for Orleans  (120625)");
    EXPECT_EQ(window.findChild<QLabel*>("raceStatus")->text(), "Race: Orleans  (120625)");

    // Any screen announces through the same door.
    announce("Race 12 processed: 418 results");
    EXPECT_EQ(window.statusBar()->currentMessage(), "Race 12 processed: 418 results");
}

TEST(WindowMemory, ClipsARememberedWindowToTheScreen) {
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        const char* name;
        QRect saved;
        QRect expected;
    };
    // Traced from the cases, the usable area is the screen less an assumed frame of 8 left, right
    // and bottom and 40 on top. Too large becomes 1350x720 at (8, 40), while off to the right and
    // below keeps 400x300 but is pulled in to (958, 460). Above and left is moved to (8, 40).
    const Case cases[] = {
        {"fits", {100, 80, 800, 500}, {100, 80, 800, 500}},
        {"too large", {0, 0, 1920, 1080}, {8, 40, 1366 - 16, 768 - 48}},
        {"off to the right and below",
         {1300, 700, 400, 300},
         {1366 - 8 - 400, 768 - 8 - 300, 400, 300}},
        {"above and left", {-500, -200, 400, 300}, {8, 40, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowMemory::clipToArea(c.saved, screen), c.expected);
    }
    // A second screen to the right.
    EXPECT_EQ(WindowMemory::clipToArea({1500, 100, 400, 300}, {1366, 0, 1920, 1080}),
              QRect(1500, 100, 400, 300));
    // A window without a frame (no window manager) may sit higher than the assumed one.
    EXPECT_EQ(WindowMemory::clipToArea({37, 29, 800, 500}, screen, QMargins()),
              QRect(37, 29, 800, 500));
}

// Shown, moved and left, a window comes back where it was left, with the
// frame it had rather than an assumed one.
TEST(WindowMemory, AWindowComesBackWhereItWasLeft) {
    SettingsFolder settings;
    const QRect where(37, 29, 640, 420);
    {
        QDialog first;
        first.setObjectName("sampleDialog");
        first.show();
        // The window is shown before it is placed, and the ASSERT makes sure it took the requested
        // rect before anything is saved.
        first.setGeometry(where);
        ASSERT_EQ(first.geometry(), where);
        WindowMemory::save(&first);
    }
    QDialog second;
    second.setObjectName("sampleDialog");
    // restore finds what save wrote under the same object name. The second dialog is never shown,
    // yet its geometry must match.
    WindowMemory::restore(&second);
    EXPECT_EQ(second.geometry(), where);
}

TEST(WindowMemory, GeometryColumnsAndSplittersComeBack) {
    SettingsFolder settings;
    // A dialog as the program has them: named, with a named grid and splitter.
    struct Dialog {
        QDialog window;
        QSplitter* splitter;
        QTableView* grid;
        QStandardItemModel model{3, 4};
        // The splitter and grid are children of window and are deleted with it. The plain widget
        // gives the splitter a second part whose size can be remembered.
        Dialog() {
            window.setObjectName("sampleDialog");
            splitter = new QSplitter(&window);
            splitter->setObjectName("sampleSplitter");
            grid = new QTableView(splitter);
            grid->setObjectName("sampleGrid");
            grid->setModel(&model);
            splitter->addWidget(new QWidget);
            splitter->resize(400, 200);
        }
    };
    const QRect where(120, 90, 640, 420);
    QList<int> splitterSizes;
    {
        Dialog first;
        first.window.setGeometry(where);
        first.grid->horizontalHeader()->resizeSection(2, 177);
        first.splitter->setSizes({300, 100});
        // The sizes are read back rather than assumed, since the splitter may adjust the 300/100
        // it was given.
        splitterSizes = first.splitter->sizes();
        WindowMemory::save(&first.window);
    }
    Dialog second;
    // Checked before restore, so the equalities after it prove that restore set them.
    EXPECT_NE(second.grid->horizontalHeader()->sectionSize(2), 177);
    EXPECT_NE(second.splitter->sizes(), splitterSizes);
    WindowMemory::restore(&second.window);
    // The expected geometry is the saved rect clipped to the available area of the dialog's own
    // screen.
    EXPECT_EQ(second.window.geometry(),
              WindowMemory::clipToArea(where, second.window.screen()->availableGeometry()));
    EXPECT_EQ(second.grid->horizontalHeader()->sectionSize(2), 177);
    EXPECT_EQ(second.splitter->sizes(), splitterSizes);

    // A grid whose columns have changed since keeps the widths it is given.
    Dialog changed;
    // Five columns where four were saved, so the saved widths must not be applied.
    changed.model.setColumnCount(5);
    const int before = changed.grid->horizontalHeader()->sectionSize(2);
    WindowMemory::restore(&changed.window);
    EXPECT_EQ(changed.grid->horizontalHeader()->sectionSize(2), before);
}

TEST(WindowMemory, ARememberedColumnTooNarrowForItsTitleIsWidened) {
    SettingsFolder settings;
    struct Dialog {
        QDialog window;
        QTableView* grid;
        QStandardItemModel model{3, 3};
        explicit Dialog(const QString& title) {
            window.setObjectName("sampleDialog");
            grid = new QTableView(&window);
            grid->setObjectName("sampleGrid");
            model.setHorizontalHeaderLabels({"Pos", title, "Club"});
            grid->setModel(&model);
        }
    };
    {
        // Narrow columns left by a session whose titles were short.
        Dialog first("Bask");
        // The session saves column 1 at 30 pixels under its short title and column 2 at 177.
        first.grid->horizontalHeader()->resizeSection(1, 30);
        first.grid->horizontalHeader()->resizeSection(2, 177);
        WindowMemory::save(&first.window);
    }
    const QString longer = "Basketing date of the race";
    Dialog second(longer);
    WindowMemory::restore(&second.window);
    const auto* header = second.grid->horizontalHeader();
    // Only the column now narrower than its longer title is widened past the title's text width.
    // Column 2 keeps its saved 177.
    EXPECT_GT(header->sectionSize(1), header->fontMetrics().horizontalAdvance(longer));
    EXPECT_EQ(header->sectionSize(2), 177);
}

TEST(WindowMemory, OnlyWindowsThatSizeThemselvesAreLeftAlone) {
    QDialog named;
    named.setObjectName("exportDialog");
    QDialog unnamed;
    QDialog message;
    message.setObjectName("messageDialog");
    QWidget child(&named);
    // The key is the object name, or the class name when there is none. The message dialog and a
    // widget that is not a window get an empty key, which the test takes as being left alone.
    EXPECT_EQ(WindowMemory::windowKey(&named), "exportDialog");
    EXPECT_EQ(WindowMemory::windowKey(&unnamed), "QDialog");
    EXPECT_EQ(WindowMemory::windowKey(&message), "");
    EXPECT_EQ(WindowMemory::windowKey(&child), "");
}

TEST(WindowMemory, TheMainWindowComesBackWhereItWasLeft) {
    SettingsFolder settings;
    test::TempDatabase t;
    ScriptedMessenger messages;
    WindowMemory memory;
    // Installed on the whole application, the filter saves on close and restores on show without
    // the test calling either.
    qApp->installEventFilter(&memory);
    const QRect where(60, 70, 600, 400);
    {
        MainWindow window(t.db());
        window.show();
        window.setGeometry(where);
        window.close();
    }
    MainWindow again(t.db());
    again.show();

    EXPECT_EQ(again.geometry(), where);
    // The window keeps its size whatever screen opens in it.
    again.findChild<QAction*>("toolsAction")->trigger();
    EXPECT_EQ(again.geometry().size(), where.size());
}
