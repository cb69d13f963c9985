#include "gui/readout/clock_readout_screen.h"

#include "gui/clocking/clocking_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/file_chooser.h"
#include "gui/widgets/scroll_page.h"
#include "gui/widgets/wait_cursor.h"
#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace zephra::gui {

namespace {

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// The first clock file (*.clk) on this computer among dropped links; empty when none.
QString droppedClockFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    for (const QUrl& url : mime->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(".clk", Qt::CaseInsensitive)) {
            return path;
        }
    }
    return {};
}

// A message shown while the hourglass is up, with the normal pointer.
void showWhileBusy(QWidget* parent, const std::string& text) {
    WaitCursor::stepAside([&] { showMessage(parent, qtext(text)); });
}

} // namespace

ClockReadoutScreen::ClockReadoutScreen(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName("clockReadoutScreen");
    setWindowTitle("Corvex");
    setAcceptDrops(true);
    askDistance_ = distanceDialog(db_, this);
    buildControls();
    auto clubAndProvince = loadClubAndProvince(db_, this);
    if (!clubAndProvince) {
        return;
    }
    clubAndProvince_ = std::move(*clubAndProvince);
    loadRaces();
    showRace();
    setFolder(defaultFolder());
    clock_.label->clear();
    clock_.races->clear();
    loaded_ = true;
}

void ClockReadoutScreen::buildControls() {
    auto* top = new QHBoxLayout;

    // The clock file: chosen in a file dialog, like every other file, and shown whole.
    auto* files = new QVBoxLayout;
    auto* fileLabel = makeLabel(this, tr("Clock &file:"), "clockFileLabel");
    files_.fileBox = new QLineEdit(this);
    files_.fileBox->setObjectName("clockFileBox");
    files_.fileBox->setReadOnly(true);
    files_.fileBox->setMinimumWidth(twips(3000));
    files_.fileBox->setPlaceholderText(tr("No clock file chosen"));
    fileLabel->setBuddy(files_.fileBox);
    auto* chooseButton = makeButton(this, "chooseClockFileButton", tr("&Choose…"),
                                    tr("Choose a clock file (*.clk)"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(files_.fileBox, 1);
    fileRow->addWidget(chooseButton);
    files->addWidget(fileLabel);
    files->addLayout(fileRow);
    files->addStretch(1);
    top->addLayout(files, 1);

    // Race, categories, mode.
    auto* middle = new QVBoxLayout;
    auto* raceGrid = new QGridLayout;
    raceChooser_ = new QComboBox(this);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(twips(3000));
    auto* raceLabel = makeLabel(this, tr("Race "));
    raceLabel->setBuddy(raceChooser_);
    raceGrid->addWidget(raceLabel, 0, 0);
    raceGrid->addWidget(raceChooser_, 0, 1, 1, 2);
    raceGrid->addWidget(makeLabel(this, tr("Date/Time ")), 1, 0);
    raceGrid->addWidget(makeLabel(this, tr("Particpants ")), 2, 0);
    const auto raceField = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setMaximumWidth(twips(1200));
        return box;
    };
    raceFields_.date = raceField("releaseDateField");
    raceFields_.time = raceField("releaseTimeField");
    raceFields_.participants = raceField("participantsField");
    raceFields_.nameForScreenReaders();
    raceGrid->addWidget(raceFields_.date, 1, 1);
    raceGrid->addWidget(raceFields_.time, 1, 2);
    raceGrid->addWidget(raceFields_.participants, 2, 1);
    raceGrid->addWidget(makeLabel(this, tr("Distance ")), 3, 0);
    distanceLabel_ = makeLabel(this, {}, "distanceLabel");
    raceGrid->addWidget(distanceLabel_, 3, 1);
    middle->addLayout(raceGrid);

    auto* categories = new QGroupBox(this);
    categories->setObjectName("categoryFrame");
    auto* categoryLayout = new QHBoxLayout(categories);
    categoryOptions_ = makeCategoryOptions(categories, categoryLayout,
                                           {tr("Young"), tr("Yearling"), tr("Old"), tr("Females")});
    for (auto* option : categoryOptions_) {
        connect(option, &QRadioButton::clicked, this, &ClockReadoutScreen::categoryChosen);
    }
    categoryOptions_[clocking::Young]->setChecked(true);
    middle->addWidget(categories);

    auto* modes = new QGroupBox(tr("Clocking or Basketting"), this);
    modes->setObjectName("modeFrame");
    auto* modeLayout = new QHBoxLayout(modes);
    auto* clockingMode = new QRadioButton(tr("Clocking or"), modes);
    clockingMode->setObjectName("clockingMode");
    baskettingMode_ = new QRadioButton(tr("Basketting"), modes);
    baskettingMode_->setObjectName("baskettingMode");
    clockingMode->setChecked(true);
    modeLayout->addWidget(clockingMode);
    modeLayout->addWidget(baskettingMode_);
    middle->addWidget(modes);
    middle->addStretch(1);
    top->addLayout(middle);

    // Clock races and actions.
    auto* right = new QVBoxLayout;
    auto* viewClockButton =
        makeButton(this, "viewClockButton", tr("View Clock"), tr("View Races in Clock"));
    clock_.races = new QTreeWidget(this);
    clock_.races->setObjectName("clockRaceList");
    clock_.races->setAccessibleName(tr("Races in the clock"));
    clock_.races->setRootIsDecorated(false);
    clock_.races->setUniformRowHeights(true);
    clock_.races->setAllColumnsShowFocus(true);
    clock_.races->setHeaderLabels(
        {tr("Race key B"), tr("Race key A"), tr("Set date"), tr("Read-out date"), tr("Owner")});
    // Every column as wide as its text, the owner's name whole; the list scrolls sideways
    // when it is narrow.
    clock_.races->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    clock_.races->header()->setStretchLastSection(false);
    clock_.races->setMinimumWidth(twips(3600));
    auto* addPigeonsButton =
        makeButton(this, "addPigeonsButton", tr("Add Pigeons"), tr("Add Pigeons to List"));
    auto* deleteButton =
        makeButton(this, "deleteButton", tr("Delete"), tr("Delete Clocking from current clock"));
    auto* exitButton = makeButton(this, "exitButton", tr("Exit"));
    auto* updateButton = makeButton(this, "updateButton", tr("Update"));
    updateButton->setEnabled(false); // the button has no action
    right->addWidget(viewClockButton);
    right->addStretch(1);
    top->addLayout(right);

    // The clock's races across the screen, so the owner shows whole; the actions on them
    // beside.
    clock_.races->setMaximumHeight(twips(1800));
    auto* clockRaces = new QHBoxLayout;
    clockRaces->addWidget(clock_.races, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(addPigeonsButton);
    actions->addWidget(deleteButton);
    actions->addWidget(updateButton);
    actions->addStretch(1);
    actions->addWidget(exitButton);
    clockRaces->addLayout(actions);

    // Everything on one page that scrolls when the screen is small or scaled up.
    auto* page = new QWidget(this);
    page->setObjectName("readoutPage");
    auto* outer = new QVBoxLayout(page);
    outer->addLayout(top);
    outer->addLayout(clockRaces);
    clock_.label = makeLabel(this, {}, "clockLabel");
    outer->addWidget(clock_.label);
    auto* resultGrid = new QTableView(this);
    resultGrid->setObjectName("resultGrid");
    resultGrid->setAccessibleName(tr("List of clockings"));
    resultGrid->setMinimumHeight(twips(1500));
    setupClockResultGrid(*resultGrid, model_);
    outer->addWidget(resultGrid, 1);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("progressBar");
    progressBar_->setRange(0, 100);
    progressBar_->hide();
    outer->addWidget(progressBar_);
    auto* screenLayout = new QVBoxLayout(this);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->addWidget(new ScrollPage(page, this));

    connect(chooseButton, &QPushButton::clicked, this, &ClockReadoutScreen::chooseClockFile);
    connect(raceChooser_, &QComboBox::currentIndexChanged, this, [this](int) { raceChosen(); });
    connect(clock_.races, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem*, int) { clockRaceChosen(); });
    connect(viewClockButton, &QPushButton::clicked, this, &ClockReadoutScreen::viewClock);
    connect(addPigeonsButton, &QPushButton::clicked, this, &ClockReadoutScreen::addPigeons);
    connect(deleteButton, &QPushButton::clicked, this, &ClockReadoutScreen::deleteClockings);
    connect(exitButton, &QPushButton::clicked, this, &ClockReadoutScreen::exitScreen);
}

void ClockReadoutScreen::loadRaces() {
    races_ = readout::readoutRaces(db_);
    fillChooser(*raceChooser_, races_, [](const readout::ReadoutRace& race) { return race.label; });
}

int64_t ClockReadoutScreen::selectedRaceId() const {
    return chosenId(*raceChooser_).value_or(0);
}

int ClockReadoutScreen::categoryOption() const {
    const int option = checkedOption(categoryOptions_);
    return option == clocking::NoOption ? 3 : option;
}

readout::ReadoutMode ClockReadoutScreen::mode() const {
    return baskettingMode_->isChecked() ? readout::ReadoutMode::Basketting
                                        : readout::ReadoutMode::Clocking;
}

void ClockReadoutScreen::showRace() {
    const int index = raceChooser_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= races_.size()) {
        for (auto* box : {raceFields_.date, raceFields_.time, raceFields_.participants}) {
            box->clear();
        }
        return;
    }
    const auto& race = races_[static_cast<std::size_t>(index)];
    raceFields_.date->setText(qtext(race.releaseDate));
    raceFields_.time->setText(qtext(race.releaseTime));
    raceFields_.participants->setText(qtext(readout::participantsText(race, categoryOption())));
}

void ClockReadoutScreen::raceChosen() {
    showRace();
}

void ClockReadoutScreen::categoryChosen() {
    // The counts may have changed (a Basketting run): read the races again and keep the
    // chosen one.
    const int64_t chosen = selectedRaceId();
    loadRaces();
    chooseId(*raceChooser_, chosen);
    showRace();
}

QString ClockReadoutScreen::defaultFolder() {
    const QString home = QDir::homePath();
    const QString folder =
        QSettings().value(folderSetting, QDir(home).filePath("clockup")).toString();
    return QDir(folder).exists() ? QDir(folder).absolutePath() : home;
}

void ClockReadoutScreen::setFolder(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
}

void ClockReadoutScreen::chooseClockFile() {
    const QString path = fileChooser().openFile(
        this, {tr("Clock file"), folder_, tr("Clock files (*.clk);;All files (*)")});
    if (!path.isEmpty()) {
        clockFileChosen(path);
    }
}

void ClockReadoutScreen::resetClock() {
    clock_.state.reset();
    clock_.races->clear();
    clock_.label->clear();
    model_.clear();
}

void ClockReadoutScreen::clockFileChosen(const QString& path) {
    clockFile_ = QFileInfo(path).absoluteFilePath();
    files_.fileBox->setText(QDir::toNativeSeparators(clockFile_));
    files_.fileBox->setCursorPosition(files_.fileBox->text().size()); // the name shows
    files_.fileBox->setToolTip(files_.fileBox->text());
    resetClock();
    // The next choice, here or when the screen opens again, starts in this folder.
    setFolder(QFileInfo(clockFile_).absolutePath());
    QSettings().setValue(folderSetting, folder_);
}

bool ClockReadoutScreen::openClockFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || file.suffix().compare("clk", Qt::CaseInsensitive) != 0) {
        return false;
    }
    clockFileChosen(file.absoluteFilePath());
    viewClock();
    return true;
}

void ClockReadoutScreen::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedClockFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void ClockReadoutScreen::dropEvent(QDropEvent* event) {
    const QString path = droppedClockFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    if (!openClockFile(path)) {
        showMessage(
            this,
            tr("%1 is not a clock file that can be read.").arg(QDir::toNativeSeparators(path)));
    }
}

void ClockReadoutScreen::showClockRaces(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        const QStringList columns = qtext(line).split('\t');
        auto* item = new QTreeWidgetItem(clock_.races, columns);
        item->setToolTip(static_cast<int>(columns.size()) - 1, columns.back());
    }
}

int ClockReadoutScreen::clockRaceRow() const {
    auto* item = clock_.races->currentItem();
    return item != nullptr ? clock_.races->indexOfTopLevelItem(item) : -1;
}

void ClockReadoutScreen::clockRaceChosen() {
    if (!clock_.state) {
        return;
    }
    std::optional<std::string> warning;
    if (runAction(this,
                  [&] {
                      warning = readout::checkClockRace(db_, selectedRaceId(), *clock_.state,
                                                        clockRaceRow() + 1, mode());
                  }) &&
        warning) {
        showMessage(this, qtext(*warning));
    }
}

void ClockReadoutScreen::viewClock() {
    const int64_t raceId = selectedRaceId();
    if (raceId < 1) {
        showMessage(this, tr("No Race entered"));
        return;
    }
    if (clockFile_.isEmpty()) {
        showMessage(this, tr("No Clocking - File selected"));
        return;
    }
    resetClock();
    distanceLabel_->clear();

    // Read without blocking on a pipe or reading a device without end; what the layout
    // cannot describe is not read.
    std::string bytes;
    try {
        bytes = readInputFile(clockFile_.toStdString(), readout::maxClockFileSize,
                              LongerFile::ReadHead);
    } catch (const UserError& e) {
        showMessage(this, e.what());
        return;
    }

    readout::ReadHooks hooks;
    hooks.warn = [this](const std::string& message) { showWhileBusy(this, message); };
    hooks.askDistance = [this](int64_t fancierId, int64_t racepointId) -> std::optional<long long> {
        QApplication::restoreOverrideCursor();
        askDistance_(fancierId, racepointId);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return std::nullopt;
    };
    runAction(
        this,
        [&] {
            auto read = readout::readClock(db_, raceId, bytes, mode(), hooks);
            clock_.label->setText(qtext(read.label));
            if (read.distance) {
                distanceLabel_->setText(QString::number(*read.distance));
            }
            if (!read.failure.empty()) {
                showWhileBusy(this, read.failure);
                return;
            }
            showClockRaces(read.raceLines);
            clock_.state = std::move(read.clock);
        },
        Waiting::Cursor);
}

void ClockReadoutScreen::addPigeons() {
    const int position = clockRaceRow() + 1;
    if (position < 1 || !clock_.state) {
        showMessage(this, tr("No race selected"));
        clock_.races->clear();
        return;
    }
    const int64_t raceId = selectedRaceId();
    const auto runMode = mode();
    readout::AddPigeonsResult added;
    if (!runWithProgress(this, progressBar_, [&](const Progress& progress) {
            readout::AddPigeonsHooks hooks;
            hooks.progress = progress;
            hooks.message = [this](const std::string& message) { showWhileBusy(this, message); };
            added = readout::addPigeons(db_, *clock_.state, raceId, position, runMode,
                                        clubAndProvince_.club, clubAndProvince_.province, hooks);
        })) {
        return;
    }
    if (!added.warnings.empty()) {
        showMessage(this, QString::fromStdString(calc::clockingWarning(added.warnings)));
    }
    if (runMode == readout::ReadoutMode::Clocking) {
        showClockResults(raceId, clock_.state->fancierId);
    } else {
        categoryChosen(); // the race's new counts
    }
    clock_.races->clear();
    announce(tr("Added from the clock: %1 entered pigeons and %2 clockings")
                 .arg(QString::number(added.enteredAdded), QString::number(added.clockingsAdded)));
}

void ClockReadoutScreen::showClockResults(int64_t raceId, int64_t fancierId) {
    model_.setRows(readout::clockResults(db_, raceId, fancierId));
}

void ClockReadoutScreen::deleteClockings() {
    if (!askYesNo(this, tr("Delete Race Result"),
                  tr("Do you want to delete the current clockings ?"))) {
        return;
    }
    if (clock_.state) {
        const int deleted =
            readout::deleteClockClockings(db_, clock_.state->clockId, clock_.state->fancierId);
        announce(tr("%1 clockings of clock %2 deleted")
                     .arg(QString::number(deleted), qtext(clock_.state->clockId).trimmed()));
    }
    resetClock();
}

void ClockReadoutScreen::exitScreen() {
    emit leaveRequested();
}

} // namespace zephra::gui
