#include "gui/shell/main_window.h"

#include "gui/clocking/clocking_screen.h"
#include "gui/exchange/exchange_screens.h"
#include "gui/live/live_results_dialog.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/processing/processing_screens.h"
#include "gui/processing/snapshot_dialog.h"
#include "gui/processing/tools_screen.h"
#include "gui/publish/publish_dialog.h"
#include "gui/readout/clock_readout_screen.h"
#include "gui/shell/actions.h"
#include "gui/shell/help.h"
#include "gui/shell/jet_startup.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/start_screen.h"
#include "gui/shell/status.h"
#include "gui/widgets/window_fit.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/db/database_error.h"
#include "lib/db/database_location.h"
#include "lib/jet/jet_conversion.h"
#include "lib/masterdata/menu_checks.h"
#include "lib/snapshots/snapshots.h"
#include "lib/snapshots/undo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>

namespace zephra::gui {

namespace {

constexpr const char* recentKey = "recentDatabases";

// The folder of the database in use, where the next one is most likely to be.
QString folderOf(const Database& db) {
    return QString::fromStdString(db.path().parent_path().string());
}

QString fileName(const Database& db) {
    return QString::fromStdString(db.path().filename().string());
}

// The desktop's own keys for a standard action; where the desktop has none (Quit on some
// platforms), the usual one.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& usual) {
    const auto keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{usual} : keys;
}

bool isRaceDataFile(const QString& path) {
    return path.endsWith(".rdt", Qt::CaseInsensitive);
}

} // namespace

MainWindow::MainWindow(Database& db, QWidget* parent)
    : QMainWindow(parent), db_(&db), programEnd_([] { QCoreApplication::exit(0); }) {
    build();
}

MainWindow::MainWindow(std::unique_ptr<Database> db, QWidget* parent)
    : QMainWindow(parent), owned_(std::move(db)), db_(owned_.get()),
      programEnd_([] { QCoreApplication::exit(0); }) {
    build();
}

void MainWindow::build() {
    setObjectName("mainWindow");
    setAcceptDrops(true);
    // A first start: a size that fits a 1366×768 screen; later starts come back as the
    // operator left the window (WindowMemory). The window never resizes itself.
    resize(fitToScreen({1100, 680}, availableArea(this)));
    // What the screens wrote is folded back into the database file itself every second,
    // without waiting for the live results or any other reader, so that a copy of the file
    // alone holds it within two seconds.
    auto* logFolding = new QTimer(this);
    connect(logFolding, &QTimer::timeout, this, [this] {
        if (db_ != nullptr) {
            db_->checkpoint();
            // Another run of the program may have changed the database meanwhile.
            showUndoChoices();
        }
    });
    logFolding->start(1000);

    hooks_.openDatabase = [this](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Open Database"), folderOf(*db_),
                                            tr("Databases (*.mdb *.db);;All files (*)"));
    };
    hooks_.newDatabase = [this](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, tr("New Database"), folderOf(*db_),
                                            tr("Databases (*.mdb *.db);;All files (*)"));
    };
    hooks_.jetDatabase = [this](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Convert Jet Database"), folderOf(*db_),
                                            tr("Jet databases (*.mdb);;All files (*)"));
    };

    hooks_.importRaceData = [](Database& db, QWidget* parent, const QString& file) {
        openImportDialog(db, parent, file);
    };

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panel_ = new QWidget(central);
    panel_->setObjectName("buttonPanel");
    auto* buttons = new QVBoxLayout(panel_);
    buttons->setContentsMargins(6, 6, 6, 6);

    connect(addButton("fanciersButton", tr("Fancier")), &QPushButton::clicked, this,
            &MainWindow::openFancier);
    connect(addButton("racepointsButton", tr("Racepoints")), &QPushButton::clicked, this,
            &MainWindow::openRacepoints);
    auto* distance = addButton("distancesButton", tr("Distances"));
    distance->setToolTip(tr("Distance to the racepoint"));
    connect(distance, &QPushButton::clicked, this, &MainWindow::openDistance);
    connect(addButton("racesButton", tr("Races")), &QPushButton::clicked, this,
            &MainWindow::openRaces);
    connect(addButton("clockingButton", tr("Clocking")), &QPushButton::clicked, this,
            &MainWindow::openClocking);
    connect(addButton("clockReadoutButton", "Corvex"), &QPushButton::clicked, this,
            &MainWindow::openClockReadout);
    connect(addButton("toolsButton", tr("Tools")), &QPushButton::clicked, this,
            &MainWindow::openTools);
    buttons->addStretch(1);
    connect(addButton("exitProgramButton", tr("Exit Program")), &QPushButton::clicked, this,
            &MainWindow::endProgram);

    area_ = new QWidget(central);
    area_->setObjectName("workArea");
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    area_->setPalette(pal);
    auto* areaLayout = new QVBoxLayout(area_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    firstSteps_ = new QLabel(area_);
    firstSteps_->setObjectName("firstStepsLabel");
    firstSteps_->setTextFormat(Qt::PlainText);
    firstSteps_->setAutoFillBackground(true);
    firstSteps_->setBackgroundRole(QPalette::Base);
    firstSteps_->setForegroundRole(QPalette::Text);
    firstSteps_->setMargin(10);
    firstSteps_->hide();
    areaLayout->addWidget(firstSteps_, 0, Qt::AlignHCenter | Qt::AlignTop);

    // A screen larger than the window scrolls; the window keeps the size it has.
    scroller_ = new QScrollArea(central);
    scroller_->setObjectName("workScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(area_);
    // No stop of its own for Tab: the screen inside takes the focus.
    scroller_->setFocusPolicy(Qt::NoFocus);

    layout->addWidget(panel_);
    layout->addWidget(scroller_, 1);
    setCentralWidget(central);

    databaseLabel_ = new QLabel(this);
    databaseLabel_->setObjectName("databaseStatus");
    raceLabel_ = new QLabel(this);
    raceLabel_->setObjectName("raceStatus");
    // Apart from each other and from the outcome on the left.
    for (auto* label : {raceLabel_, databaseLabel_}) {
        label->setContentsMargins(8, 0, 8, 0);
    }
    statusBar()->setObjectName("statusBar");
    undoProgress_ = new QProgressBar(this);
    undoProgress_->setObjectName("undoProgress");
    undoProgress_->setMaximumWidth(160);
    undoProgress_->setVisible(false);
    statusBar()->addPermanentWidget(undoProgress_);
    // The last publication to the website, or its failure, until the next.
    publishLabel_ = new QLabel(this);
    publishLabel_->setObjectName("publishStatus");
    publishLabel_->setContentsMargins(8, 0, 8, 0);
    statusBar()->addPermanentWidget(publishLabel_);
    connect(&PublishingService::instance(), &PublishingService::statusChanged, publishLabel_,
            [this](const QString& text, bool failed) {
                publishLabel_->setText(text);
                publishLabel_->setStyleSheet(failed ? "color: #b00020" : "");
            });
    statusBar()->addPermanentWidget(raceLabel_);
    statusBar()->addPermanentWidget(databaseLabel_);

    buildMenus();
    showDatabaseInUse();
    rememberDatabase();
    // Publishing to the website comes back on when it was on for this database.
    PublishingService::instance().resume(db_->path());
    showScreen(createStartScreen());

    // A snapshot dropped to keep within the size budget is told in the status bar, while
    // the action that took the new one goes on; so is a wait for the snapshots' folder
    // while another run of the program uses it, painted at once since the wait holds the
    // window up.
    setSnapshotNotice([this](const std::string& note) {
        statusBar()->showMessage(QString::fromStdString(note), 30000);
        statusBar()->repaint();
    });
    // The outcome of an action stays until the next one.
    // Every action a screen announces may be the one Undo now names.
    setOutcomeListener([this](const QString& outcome) {
        statusBar()->showMessage(outcome);
        showUndoChoices();
    });
}

MainWindow::~MainWindow() {
    PublishingService::instance().stop();
    // The screen goes before the database it works on, which the window may own.
    delete current_.data();
    setSnapshotNotice({});
    setOutcomeListener({});
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& text,
                               const std::function<void()>& run) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [run] { run(); });
    return action;
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName("menuBar");
    auto* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("fileMenu");
    addAction(file, "newDatabaseAction", tr("&New database…"), [this] {
        newDatabase();
    })->setShortcut(QKeySequence::New);
    addAction(file, "openDatabaseAction", tr("&Open database…"), [this] {
        openDatabase();
    })->setShortcut(QKeySequence::Open);
    recentMenu_ = file->addMenu(tr("&Recent databases"));
    recentMenu_->setObjectName("recentDatabasesMenu");
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    fillRecentMenu();
    addAction(file, "convertJetAction", tr("&Convert Jet database…"),
              [this] { convertJetDatabase(); });
    file->addSeparator();
    addAction(file, "makeBackupAction", tr("Make a &backup…"), [this] { makeBackup(); });
    addAction(file, "snapshotsAction", tr("&Snapshots…"), [this] { openSnapshots(); });
    file->addSeparator();
    printAction_ =
        addAction(file, "printResultAction", tr("&Print result…"), [this] { printResult(); });
    printAction_->setShortcut(QKeySequence::Print);
    printAction_->setEnabled(false);
    file->addSeparator();
    auto* quitAction = addAction(file, "quitAction", tr("&Quit"), [this] { quit(); });
    quitAction->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quitAction->setMenuRole(QAction::QuitRole);

    auto* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("editMenu");
    edit->setToolTipsVisible(true);
    undoAction_ = addAction(edit, "undoAction", tr("&Undo"), [this] { undoLastAction(false); });
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = addAction(edit, "redoAction", tr("&Redo"), [this] { undoLastAction(true); });
    redoAction_->setShortcuts(QKeySequence::Redo);
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::showUndoChoices);
    showUndoChoices();
    qApp->installEventFilter(this);

    auto* race = menuBar()->addMenu(tr("&Race"));
    race->setObjectName("raceMenu");
    addAction(race, "clockingAction", tr("&Clocking"), [this] { openClocking(); });
    addAction(race, "clockReadoutAction", tr("Clock &read-out"), [this] { openClockReadout(); });
    race->addSeparator();
    addAction(race, "exportRaceDataAction", tr("&Export race data…"),
              [this] { openDialog([this] { openExportDialog(*db_, this); }); });
    addAction(race, "importRaceDataAction", tr("&Import race data…"),
              [this] { openDialog([this] { hooks_.importRaceData(*db_, this, {}); }); });
    addAction(race, "resultPageAction", tr("&HTML page…"),
              [this] { openDialog([this] { openResultPageDialog(*db_, this); }); });
    race->addSeparator();
    addAction(race, "liveResultsAction", tr("&Live results on the network…"), [this] {
        LiveResultsDialog dialog(db_->path(), this);
        dialog.exec();
    });
    addAction(race, "publishAction", tr("&Publish to website…"), [this] {
        PublishDialog dialog(db_->path(), this);
        dialog.exec();
    });

    auto* data = menuBar()->addMenu(tr("&Data"));
    data->setObjectName("dataMenu");
    addAction(data, "fanciersAction", tr("&Fanciers"), [this] { openFancier(); });
    addAction(data, "racepointsAction", tr("Race&points"), [this] { openRacepoints(); });
    addAction(data, "distancesAction", tr("&Distances"), [this] { openDistance(); });
    addAction(data, "racesAction", tr("&Races"), [this] { openRaces(); });
    data->addSeparator();
    addAction(data, "settingsAction", tr("&Settings"), [this] {
        openDialog([this] { openSettingsDialog(*db_, this); });
    })->setShortcut(QKeySequence::Preferences);

    auto* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName("toolsMenu");
    addAction(tools, "toolsAction", tr("&Tools screen"), [this] { openTools(); });

    auto* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("helpMenu");
    // The manual at the page of the screen in use.
    addAction(help, "manualAction", tr("&Manual"), [this] {
        openManual(this, current_ != nullptr ? current_->objectName() : QString());
    })->setShortcuts(QKeySequence::HelpContents);
    addAction(help, "keyboardShortcutsAction", tr("&Keyboard shortcuts"),
              [this] { showKeyboardShortcuts(this); });
    help->addSeparator();
    addAction(help, "aboutAction", tr("&About Zephra"), [this] {
        showAbout();
    })->setMenuRole(QAction::AboutRole);
}

QWidget* MainWindow::createStartScreen() const {
    auto* logo = new StartScreen;
    logo->showDatabaseFile(QString::fromStdString(db_->path().string()));
    return logo;
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, panel_);
    button->setObjectName(name);
    button->setMinimumHeight(36);
    button->setMinimumWidth(120);
    panel_->layout()->addWidget(button);
    return button;
}

void MainWindow::showScreen(QWidget* screen) {
    if (current_) {
        current_->close();
        current_->deleteLater();
        current_->hide();
        area_->layout()->removeWidget(current_);
    }
    current_ = screen;
    if (screen == nullptr) {
        followScreen();
        return;
    }
    screen->setParent(area_);
    const bool start = screen->objectName() == "startScreen";
    if (start) {
        reopen_ = nullptr;
    }
    const bool steps = showFirstSteps(start);
    if (start) {
        // The start screen keeps its own size, centred in the working area; the first
        // steps, on a new database, stand below it.
        static_cast<QVBoxLayout*>(area_->layout())
            ->insertWidget(0, screen, 0,
                           steps ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter);
    } else {
        area_->layout()->addWidget(screen);
    }
    if (auto* working = qobject_cast<Screen*>(screen)) {
        connect(working, &Screen::leaveRequested, this,
                [this] { showScreen(createStartScreen()); });
    }
    screen->show();
    screen->setFocus();
    followScreen();
}

void MainWindow::followScreen() {
    // Print acts on the clocking screen's result.
    printAction_->setEnabled(current_ != nullptr &&
                             current_->objectName() == QLatin1String("clockingScreen"));
    // The race a screen works on, as its race chooser shows it.
    auto* chooser = current_ != nullptr ? current_->findChild<QComboBox*>("raceChooser") : nullptr;
    raceLabel_->setVisible(chooser != nullptr);
    if (chooser != nullptr) {
        const auto showRace = [this, chooser] {
            raceLabel_->setText(tr("Race: %1").arg(chooser->currentText().trimmed()));
        };
        connect(chooser, &QComboBox::currentTextChanged, raceLabel_, showRace);
        showRace();
    }
}

void MainWindow::showDatabaseInUse() {
    setWindowTitle(tr("%1 - %2").arg(tr(caption), fileName(*db_)));
    databaseLabel_->setText(tr("Database: %1").arg(fileName(*db_)));
    databaseLabel_->setToolTip(QString::fromStdString(db_->path().string()));
}

bool MainWindow::showFirstSteps(bool start) {
    QStringList lines;
    bool allDone = true;
    int number = 0;
    for (const auto& step : firstSteps(*db_)) {
        allDone = allDone && step.done;
        lines << QString("%1 %2. %3  (%4)")
                     .arg(step.done ? QString(QChar(0x2713)) : QString("  "))
                     .arg(++number)
                     .arg(QString::fromStdString(step.what), QString::fromStdString(step.where));
    }
    const bool show = start && !allDone;
    if (show) {
        firstSteps_->setText(tr("First steps on a new database:\n%1").arg(lines.join('\n')));
    }
    firstSteps_->setVisible(show);
    return show;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        showScreen(nullptr);
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::endProgram() {
    // QApplication::quit would first close every window, and with it the open screen;
    // leaving the event loop ends the program without that.
    ending_ = true;
    programEnd_();
}

void MainWindow::quit() {
    showScreen(nullptr);
    ending_ = true;
    programEnd_();
}

void MainWindow::openScreen(const std::function<QWidget*()>& create) {
    // The open screen is closed first, so what it keeps (the clock fields of the
    // clocking screen) is saved before the next screen reads it.
    showScreen(nullptr);
    QWidget* screen = create();
    showScreen(screen != nullptr ? screen : createStartScreen());
    if (screen != nullptr) {
        reopen_ = create;
    }
}

void MainWindow::openFancier() {
    openScreen([this] { return createFancierScreen(*db_); });
}
void MainWindow::openRacepoints() {
    openScreen([this] { return createRacepointScreen(*db_); });
}
void MainWindow::openDistance() {
    openScreen([this] { return createDistanceScreen(*db_); });
}

void MainWindow::openRaces() {
    if (!racepointsExist(*db_)) {
        showMessage(this, tr("No Racepoints entered"));
        return;
    }
    openScreen([this] { return createRaceListScreen(*db_); });
}

bool MainWindow::readyForClocking() {
    if (racesExist(*db_) && settingsAreProper(*db_)) {
        return true;
    }
    if (settingsAreProper(*db_)) {
        showMessage(this, tr("No Races entered"));
    } else {
        showMessage(this, tr("No proper settings entered"), tr(settingsHint));
    }
    return false;
}

void MainWindow::openClocking() {
    if (readyForClocking()) {
        openScreen([this] { return createLoaded<ClockingScreen>(*db_); });
    }
}

void MainWindow::openClockReadout() {
    if (readyForClocking()) {
        openScreen([this] { return createLoaded<ClockReadoutScreen>(*db_); });
    }
}

void MainWindow::openTools() {
    openScreen([this] { return createToolsScreen(*db_); });
}

void MainWindow::switchDatabase(std::unique_ptr<Database> db) {
    // Every screen closes, and is gone, before the database it works on.
    QPointer<QWidget> old = current_;
    showScreen(nullptr);
    delete old.data();
    auto& live = LiveResultsService::instance();
    // The live results served the old file; they come back on when they were on for the
    // new one.
    live.stop();
    PublishingService::instance().stop();
    owned_ = std::move(db);
    db_ = owned_.get();
    setDatabaseForMessages(db_->path());
    showDatabaseInUse();
    showUndoChoices();
    rememberDatabase();
    live.resume(db_->path());
    PublishingService::instance().resume(db_->path());
    showScreen(createStartScreen());
    announce(tr("Opened %1").arg(QString::fromStdString(db_->path().string())));
}

bool MainWindow::openDatabaseFile(const QString& path) {
    const std::filesystem::path file = path.toStdString();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        showMessageBox(this, "Zephra", tr("There is no database at %1.").arg(path),
                       MessageIcon::Critical);
        return false;
    }
    removeStaleConversionTemporaries(file.parent_path());
    if (!offerJetConversion(this, file)) {
        return false;
    }
    std::unique_ptr<Database> db;
    if (!runAction(
            this, "Zephra",
            [&] {
                db = zephra::openDatabase({file, DatabaseSource::Option}, false);
            },
            Waiting::Cursor)) {
        return false;
    }
    switchDatabase(std::move(db));
    return true;
}

void MainWindow::newDatabase() {
    QString path = hooks_.newDatabase(this);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += ".mdb";
    }
    std::error_code ec;
    if (std::filesystem::exists(path.toStdString(), ec)) {
        // The file dialog asked before replacing it; an existing database is never
        // emptied here: it opens as it is.
        openDatabaseFile(path);
        return;
    }
    std::unique_ptr<Database> db;
    if (runAction(
            this, "Zephra",
            [&] {
                db = zephra::openDatabase({path.toStdString(), DatabaseSource::Option}, true);
            },
            Waiting::Cursor)) {
        switchDatabase(std::move(db));
    }
}

void MainWindow::openDatabase() {
    const QString path = hooks_.openDatabase(this);
    if (!path.isEmpty()) {
        openDatabaseFile(path);
    }
}

void MainWindow::convertJetDatabase() {
    const QString path = hooks_.jetDatabase(this);
    if (path.isEmpty()) {
        return;
    }
    if (!isJetFile(path.toStdString())) {
        showMessageBox(this, "Zephra",
                       tr("%1 is no Jet database; it needs no conversion.").arg(path),
                       MessageIcon::Information);
        return;
    }
    // The conversion offer, then the converted file opens.
    openDatabaseFile(path);
}

void MainWindow::makeBackup() {
    makeDatabaseBackup(*db_, this, defaultToolsHooks());
}

void MainWindow::openSnapshots() {
    // A snapshot restored changes every table: no screen stays open over it.
    showScreen(createStartScreen());
    SnapshotDialog dialog(*db_, this);
    dialog.exec();
    if (dialog.restored()) {
        showScreen(createStartScreen());
        announce(tr("Snapshot restored"));
    }
}

void MainWindow::showUndoChoices() {
    if (undoAction_ == nullptr) {
        return;
    }
    const auto show = [this](QAction* action, UndoStep step) {
        const auto choice = undoChoice(db_->path(), step);
        // An ampersand of a race's name is no mnemonic.
        const QString caption = QString::fromStdString(choice.caption).replace('&', "&&");
        const bool undo = step == UndoStep::Undo;
        action->setText(caption.isEmpty() ? (undo ? tr("&Undo") : tr("&Redo"))
                        : undo            ? tr("&Undo %1").arg(caption)
                                          : tr("&Redo %1").arg(caption));
        action->setEnabled(choice.possible);
        // The reason shows beside an entry that is off; the status bar says what one that
        // is on does.
        action->setToolTip(choice.possible ? QString() : QString::fromStdString(choice.reason));
        const QString tip = !choice.possible ? QString::fromStdString(choice.reason)
                            : undo
                                ? tr("Put the database back as it was before \"%1\"")
                                      .arg(QString::fromStdString(choice.caption))
                                : tr("Do \"%1\" again").arg(QString::fromStdString(choice.caption));
        action->setStatusTip(tip);
    };
    show(undoAction_, UndoStep::Undo);
    show(redoAction_, UndoStep::Redo);
}

void MainWindow::undoLastAction(bool redo) {
    const auto step = redo ? UndoStep::Redo : UndoStep::Undo;
    // As for a restore from the Snapshots dialog, every table may change: no screen stays
    // open over it. The one that was open comes back on the data as it now is.
    const auto reopen = reopen_;
    // The race the screen worked on is chosen again in the screen that comes back.
    auto* chooser = current_ != nullptr ? current_->findChild<QComboBox*>("raceChooser") : nullptr;
    const auto race = chooser != nullptr ? chosenId(*chooser) : std::nullopt;
    showScreen(nullptr);
    std::string caption;
    const bool done = runWithProgress(this, undoProgress_, [&](const Progress& progress) {
        caption = zephra::undoLastAction(*db_, step, progress);
    });
    if (reopen) {
        openScreen(reopen);
        chooser = current_ != nullptr ? current_->findChild<QComboBox*>("raceChooser") : nullptr;
        const int index = race && chooser != nullptr
                              ? chooser->findData(QVariant::fromValue<qlonglong>(*race))
                              : -1;
        if (index >= 0 && index != chooser->currentIndex()) {
            // As the operator chooses it: the race shown in the status bar follows.
            chooser->setCurrentIndex(index);
            Q_EMIT chooser->activated(index);
        }
    } else {
        showScreen(createStartScreen());
    }
    if (done) {
        const QString what = QString::fromStdString(caption);
        announce(redo ? tr("Redone: %1").arg(what) : tr("Undone: %1").arg(what));
    }
    showUndoChoices();
}

void MainWindow::printResult() {
    // The clocking screen's own print, with its own checks.
    auto* print = current_ != nullptr && current_->objectName() == QLatin1String("clockingScreen")
                      ? current_->findChild<QPushButton*>("printButton")
                      : nullptr;
    if (print != nullptr && print->isEnabled()) {
        print->click();
    }
}

void MainWindow::openDialog(const std::function<void()>& run) {
    run();
}

void MainWindow::importRaceDataFile(const QString& path) {
    hooks_.importRaceData(*db_, this, path);
}

void MainWindow::showAbout() {
    const QString text =
        tr("Zephra %1\n\nRace calculator for pigeon-racing clubs and federations.\n\n"
           "Licence: GPL-3.0-or-later\nDatabase: %2\n\nQt %3, SQLite %4")
            .arg(QCoreApplication::applicationVersion(),
                 QString::fromStdString(db_->path().string()), QString(qVersion()),
                 QString(SQLite::getLibVersion()));
    showMessageBox(this, tr("About Zephra"), text, MessageIcon::Information);
}

QStringList MainWindow::recentDatabases() {
    return QSettings().value(recentKey).toStringList();
}

void MainWindow::rememberDatabase() {
    const QString path = QFileInfo(QString::fromStdString(db_->path().string())).absoluteFilePath();
    QStringList recent = recentDatabases();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > recentLimit) {
        recent.removeLast();
    }
    QSettings().setValue(recentKey, recent);
    // A greyed menu is never opened, so it is filled here as well as on opening.
    if (recentMenu_ != nullptr) {
        fillRecentMenu();
    }
}

void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    const QString inUse =
        QFileInfo(QString::fromStdString(db_->path().string())).absoluteFilePath();
    int number = 0;
    int others = 0;
    for (const QString& path : recentDatabases()) {
        ++number;
        others += path != inUse ? 1 : 0;
        auto* action =
            recentMenu_->addAction(tr("&%1 %2").arg(number).arg(QFileInfo(path).fileName()));
        action->setObjectName(QString("recentDatabase%1Action").arg(number));
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setEnabled(path != inUse);
        connect(action, &QAction::triggered, this, [this, path] { openDatabaseFile(path); });
    }
    // Greyed while it holds only the database in use.
    recentMenu_->setEnabled(others > 0);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // F1 in a dialog, where the menu's shortcut does not reach: the dialog's page, or the
    // page of the screen it was opened from.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && widget->window() != this) {
            QString screen = screenWithPage(widget);
            if (screen.isEmpty() && current_ != nullptr) {
                screen = current_->objectName();
            }
            openManual(widget->window(), screen);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* field = qobject_cast<QLineEdit*>(watched);
        // Not taken by the field, the key goes on to the menu's shortcut.
        if (field != nullptr && isAncestorOf(field) &&
            ((key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
             (key->matches(QKeySequence::Redo) && !field->isRedoAvailable()))) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() &&
        isRaceDataFile(urls.front().toLocalFile())) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() &&
        isRaceDataFile(urls.front().toLocalFile())) {
        event->acceptProposedAction();
        importRaceDataFile(urls.front().toLocalFile());
    }
}

} // namespace zephra::gui
