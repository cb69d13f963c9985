#include "gui/shell/main_window.h"

#include "gui/clocking/clocking_screen.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/processing/processing_screens.h"
#include "gui/readout/clock_readout_screen.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/start_screen.h"
#include "gui/widgets/window_fit.h"
#include "lib/db/database.h"
#include "lib/masterdata/menu_checks.h"
#include "lib/snapshots/snapshots.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zephra::gui {

MainWindow::MainWindow(Database& db, QWidget* parent)
    : QMainWindow(parent), db_(db), programEnd_([] { QCoreApplication::exit(0); }) {
    setObjectName("mainWindow");
    setWindowTitle(caption);
    resize(fitToScreen({twips(13000), twips(8750)}, availableArea(this)));
    startSize_ = size();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panel_ = new QWidget(central);
    panel_->setObjectName("buttonPanel");
    auto* buttons = new QVBoxLayout(panel_);
    buttons->setContentsMargins(6, 6, 6, 6);

    connect(addButton("fanciersButton", "Fancier"), &QPushButton::clicked, this,
            &MainWindow::openFancier);
    connect(addButton("racepointsButton", "Racepoints"), &QPushButton::clicked, this,
            &MainWindow::openRacepoints);
    auto* distance = addButton("distancesButton", "Distances");
    distance->setToolTip("Distance to the racepoint");
    connect(distance, &QPushButton::clicked, this, &MainWindow::openDistance);
    connect(addButton("racesButton", "Races"), &QPushButton::clicked, this, &MainWindow::openRaces);
    connect(addButton("clockingButton", "Clocking"), &QPushButton::clicked, this,
            &MainWindow::openClocking);
    connect(addButton("clockReadoutButton", "Corvex"), &QPushButton::clicked, this,
            &MainWindow::openClockReadout);
    connect(addButton("toolsButton", "Tools"), &QPushButton::clicked, this, &MainWindow::openTools);
    buttons->addStretch(1);
    connect(addButton("exitProgramButton", "Exit Program"), &QPushButton::clicked, this,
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

    // A screen larger than the window can grow to scrolls instead of pushing the
    // window wider for good.
    scroller_ = new QScrollArea(central);
    scroller_->setObjectName("workScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(area_);

    layout->addWidget(panel_);
    layout->addWidget(scroller_, 1);
    setCentralWidget(central);

    showScreen(createStartScreen());

    // A snapshot dropped to keep within the size budget is told in the status bar, while
    // the action that took the new one goes on.
    setSnapshotNotice([this](const std::string& note) {
        statusBar()->showMessage(QString::fromStdString(note), 30000);
    });
}

MainWindow::~MainWindow() {
    setSnapshotNotice({});
}

QWidget* MainWindow::createStartScreen() const {
    auto* logo = new StartScreen;
    logo->showDatabaseFile(QString::fromStdString(db_.path().string()));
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
        return;
    }
    screen->setParent(area_);
    const bool start = screen->objectName() == "startScreen";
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
    fitToScreenShown();
}

void MainWindow::fitToScreenShown() {
    if (isMaximized() || isFullScreen() || current_ == nullptr) {
        return;
    }
    if (current_->objectName() == "startScreen") {
        resizing_ = true;
        resize(startSize_);
        resizing_ = false;
        return;
    }
    // Grows to show the whole screen, within the display; shrinks back with the start
    // screen.
    const QSize needed(panel_->sizeHint().width() + current_->sizeHint().width(),
                       std::max(panel_->sizeHint().height(), current_->sizeHint().height()));
    resizing_ = true;
    resize(fitToScreen(needed.expandedTo(startSize_), availableArea(this)));
    resizing_ = false;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The operator's own size, taken while the start screen shows, is the one to return to.
    if (!resizing_ && current_ != nullptr && current_->objectName() == "startScreen") {
        startSize_ = size();
    }
}

bool MainWindow::showFirstSteps(bool start) {
    QStringList lines;
    bool allDone = true;
    int number = 0;
    for (const auto& step : firstSteps(db_)) {
        allDone = allDone && step.done;
        lines << QString("%1 %2. %3  (%4)")
                     .arg(step.done ? QString(QChar(0x2713)) : QString("  "))
                     .arg(++number)
                     .arg(QString::fromStdString(step.what), QString::fromStdString(step.where));
    }
    const bool show = start && !allDone;
    if (show) {
        firstSteps_->setText("First steps on a new database:\n" + lines.join('\n'));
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

void MainWindow::openScreen(const std::function<QWidget*()>& create) {
    // The open screen is closed first, so what it keeps (the clock fields of the
    // clocking screen) is saved before the next screen reads it.
    showScreen(nullptr);
    QWidget* screen = create();
    showScreen(screen != nullptr ? screen : createStartScreen());
}

void MainWindow::openFancier() {
    openScreen([this] { return createFancierScreen(db_); });
}
void MainWindow::openRacepoints() {
    openScreen([this] { return createRacepointScreen(db_); });
}
void MainWindow::openDistance() {
    openScreen([this] { return createDistanceScreen(db_); });
}

void MainWindow::openRaces() {
    if (!racepointsExist(db_)) {
        showMessage(this, "No Racepoints entered");
        return;
    }
    openScreen([this] { return createRaceListScreen(db_); });
}

bool MainWindow::readyForClocking() {
    if (racesExist(db_) && settingsAreProper(db_)) {
        return true;
    }
    if (settingsAreProper(db_)) {
        showMessage(this, "No Races entered");
    } else {
        showMessage(this, "No proper settings entered", settingsHint);
    }
    return false;
}

void MainWindow::openClocking() {
    if (readyForClocking()) {
        openScreen([this] { return createLoaded<ClockingScreen>(db_); });
    }
}

void MainWindow::openClockReadout() {
    if (readyForClocking()) {
        openScreen([this] { return createLoaded<ClockReadoutScreen>(db_); });
    }
}

void MainWindow::openTools() {
    openScreen([this] { return createToolsScreen(db_); });
}

} // namespace zephra::gui
