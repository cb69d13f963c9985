#include "gui/processing/tools_screen.h"

#include "gui/exchange/exchange_screens.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/processing/race_dialogs.h"
#include "gui/processing/snapshot_dialog.h"
#include "gui/report/page_painter.h"
#include "gui/report/print_preview.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/masked_line_edit.h"
#include "gui/widgets/wait_cursor.h"
#include "gui/widgets/window_fit.h"
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

namespace zephra::gui {

namespace {

struct ButtonText {
    const char* caption;
    const char* toolTip;
};

constexpr ButtonText buttonTexts[ToolsScreen::ActionCount] = {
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

constexpr const char* questionTitle = "Delete Race Result";

// Runs one action; a refusal or a failure is shown to the operator: a titled refusal
// in its message box (OK/Cancel, exclamation), any other in the message dialog.
// True when the action ran to its end.
bool attempt(QWidget* parent, bool busy, const std::function<void()>& action) {
    try {
        WaitCursor cursor(busy);
        action();
        return true;
    } catch (const UserError& e) {
        if (!e.title().empty()) {
            messenger().ask(parent, {QString::fromStdString(e.title()),
                                     QString::fromStdString(e.what()), MessageIcon::Exclamation,
                                     MessageButtons::OkCancel, MessageAnswer::Ok, false});
        } else {
            showMessage(parent, QString::fromStdString(e.what()));
        }
    } catch (const std::exception& e) {
        showMessage(parent, failureText(e));
    }
    return false;
}

void previewReport(QWidget* parent, const ToolsHooks::ReportBuilder& build) {
    QPrinter printer(QPrinter::HighResolution);
    // The paper the standings are laid out for, as the race result's preview has it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const auto area = printableArea(printer);
    // Built before the preview opens, so a refusal is shown instead of an empty page.
    const auto report = build(area.width, area.height);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromStdString(report.title));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
        // The operator may have chosen another paper meanwhile: lay the pages out anew.
        const auto targetArea = printableArea(*target);
        try {
            paintReport(*target, build(targetArea.width, targetArea.height));
        } catch (const std::exception&) {
            paintReport(*target, report);
        }
    });
    fitWindowToScreen(&preview, previewSize);
    preview.exec();
}

ToolsHooks defaultHooks() {
    ToolsHooks hooks;
    hooks.showReport = previewReport;
    hooks.chooseBackupFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, "Make a Backup", suggested,
                                            "Database (*.mdb);;All files (*)");
    };
    hooks.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    hooks.programFolder = programDirectory();
    hooks.runDialog = [](QDialog& dialog) { return dialog.exec(); };
    hooks.openSettings = openSettingsDialog;
    hooks.openExport = openExportDialog;
    hooks.openImport = openImportDialog;
    hooks.openResultPage = openResultPageDialog;
    return hooks;
}

} // namespace

ToolsScreen::ToolsScreen(Database& db, QWidget* parent)
    : QWidget(parent), db_(db), hooks_(defaultHooks()) {
    setObjectName("toolsScreen");
    setWindowTitle("Vuzovurivadora - Tools");
    setAutoFillBackground(true);

    auto* raceLabel = new QLabel("Race", this);
    raceLabel->setObjectName("raceLabel");
    raceChooser_ = new QComboBox(this);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(320);
    raceLabel->setBuddy(raceChooser_);
    auto* raceRow = new QHBoxLayout;
    raceRow->addWidget(raceLabel);
    raceRow->addWidget(raceChooser_);
    raceRow->addStretch(1);

    auto* grid = new QGridLayout;
    for (int i = 0; i < ActionCount; ++i) {
        auto* button = new QPushButton(buttonTexts[i].caption, this);
        button->setObjectName(QString("actionButton%1").arg(i));
        button->setToolTip(buttonTexts[i].toolTip);
        button->setMinimumHeight(32);
        grid->addWidget(button, i / 4, i % 4);
        connect(button, &QPushButton::clicked, this, [this, i] { run(i); });
        actionButtons_[i] = button;
    }
    // The way back from the destructive actions; usable even when no race is left.
    auto* snapshots = new QPushButton("Snapshots…", this);
    snapshots->setObjectName("snapshotsButton");
    snapshots->setToolTip("The snapshots taken before destructive actions; restore one");
    snapshots->setMinimumHeight(32);
    grid->addWidget(snapshots, ActionCount / 4, ActionCount % 4);
    connect(snapshots, &QPushButton::clicked, this, &ToolsScreen::openSnapshots);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("progressBar");
    progressBar_->setRange(0, 100);

    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("cancelButton");
    exit->setToolTip("Cancel Tools");
    connect(exit, &QPushButton::clicked, this, [this] { leaveScreen(this); });
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    exitRow->addWidget(exit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raceRow);
    layout->addLayout(grid);
    layout->addWidget(progressBar_);
    layout->addLayout(exitRow);
    layout->addStretch(1);

    // The season standings panel, laid over the buttons while it is open.
    standingPanel_ = new QGroupBox("Ace pigeon - Calculation", this);
    standingPanel_->setObjectName("standingPanel");
    // A panel of its own colour over the buttons, like a dialog.
    QPalette panelColours = standingPanel_->palette();
    panelColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    standingPanel_->setPalette(panelColours);
    standingPanel_->setAutoFillBackground(true);
    auto* categoryFrame = new QGroupBox("Category", standingPanel_);
    categoryFrame->setObjectName("categoryBox");
    auto* categories = new QVBoxLayout(categoryFrame);
    auto* categoryGroup = new QButtonGroup(categoryFrame);
    const char* categoryCaptions[] = {"Old", "Yearling", "Young", "Female"};
    const char* categoryNames[] = {"oldOption", "yearlingOption", "youngOption", "femaleOption"};
    for (int i = 0; i < 4; ++i) {
        categoryOptions_[i] = new QRadioButton(categoryCaptions[i], categoryFrame);
        categoryOptions_[i]->setObjectName(categoryNames[i]);
        categoryGroup->addButton(categoryOptions_[i], i);
        categories->addWidget(categoryOptions_[i]);
    }
    categoryOptions_[0]->setChecked(true);
    auto* kinds = new QVBoxLayout;
    auto* kindGroup = new QButtonGroup(standingPanel_);
    const char* kindCaptions[] = {"Ace Pigeon", "Championship"};
    const char* kindNames[] = {"acePigeonOption", "championshipOption"};
    for (int i = 0; i < 2; ++i) {
        standingOptions_[i] = new QRadioButton(kindCaptions[i], standingPanel_);
        standingOptions_[i]->setObjectName(kindNames[i]);
        kindGroup->addButton(standingOptions_[i], i);
        kinds->addWidget(standingOptions_[i]);
    }
    standingOptions_[0]->setChecked(true);
    auto* bestFrame = new QGroupBox("Best out of", standingPanel_);
    bestFrame->setObjectName("bestOfBox");
    auto* best = new QHBoxLayout(bestFrame);
    bestOfLimited_ = new QCheckBox("Number of Pigeons", bestFrame);
    bestOfLimited_->setObjectName("bestOfLimitedBox");
    bestOfCount_ = new MaskedLineEdit(bestFrame, "/N ");
    bestOfCount_->setObjectName("bestOfCountBox");
    bestOfCount_->setMaxLength(6);
    bestOfCount_->setMaximumWidth(70);
    best->addWidget(bestOfLimited_);
    best->addWidget(bestOfCount_);
    kinds->addWidget(bestFrame);
    kinds->addStretch(1);
    auto* printing = new QPushButton("Printing", standingPanel_);
    printing->setObjectName("printStandingButton");
    auto* close = new QPushButton("Exit", standingPanel_);
    close->setObjectName("closeStandingButton");
    connect(printing, &QPushButton::clicked, this, &ToolsScreen::printStanding);
    connect(close, &QPushButton::clicked, standingPanel_, &QWidget::hide);
    auto* panelButtons = new QVBoxLayout;
    panelButtons->addWidget(printing);
    panelButtons->addWidget(close);
    panelButtons->addStretch(1);
    auto* panel = new QHBoxLayout(standingPanel_);
    panel->addWidget(categoryFrame);
    panel->addLayout(kinds);
    panel->addLayout(panelButtons);
    standingPanel_->adjustSize();

    progressBar_->hide();
    standingPanel_->hide();
    loadRaces();
}

void ToolsScreen::loadRaces() {
    racesPresent_ = fillRaceChooser(raceChooser_, db_);
    if (!racesPresent_) {
        showMessage(this, "No Races in the database");
        disableActions();
        return;
    }
    // Races may be back after a restore.
    for (auto* button : actionButtons_) {
        button->setEnabled(true);
    }
    raceChooser_->setEnabled(true);
}

void ToolsScreen::disableActions() {
    for (auto* button : actionButtons_) {
        button->setEnabled(false);
    }
    actionButtons_[Settings]->setEnabled(true);
    raceChooser_->setEnabled(false);
}

int64_t ToolsScreen::selectedRace() const {
    return raceChooser_->currentData().toLongLong();
}

bool ToolsScreen::confirm(const char* question) {
    return askYesNo(this, questionTitle, question);
}

std::function<void(int)> ToolsScreen::progress() {
    return [this, last = -1](int percent) mutable {
        if (percent == last) {
            return;
        }
        last = percent;
        progressBar_->setValue(percent);
        // Repaint the bar without taking the operator's clicks in the middle of the run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void ToolsScreen::run(int action) {
    if (runAction(action) && racesPresent_ && raceChooser_->isEnabled()) {
        raceChooser_->setFocus();
    }
}

bool ToolsScreen::runAction(int action) {
    const int64_t race = selectedRace();
    // Shows the progress bar, from 0, for the length of an action.
    auto withProgress = [this](const std::function<void(const std::function<void(int)>&)>& work) {
        progressBar_->setValue(0);
        progressBar_->show();
        struct Hide {
            QProgressBar* bar;
            ~Hide() { bar->hide(); }
        } hide{progressBar_};
        work(progress());
    };
    switch (action) {
    case DeleteRace: {
        if (!confirm("Do you want to delete the selected race ?")) {
            return false;
        }
        const bool done = attempt(this, true, [&] { processing::deleteRace(db_, race); });
        loadRaces();
        return done;
    }
    case ProcessResult:
        return attempt(this, true, [&] {
            withProgress([&](const auto& p) { processing::processResult(db_, race, p); });
        });
    case ArchiveRace:
        return attempt(this, true, [&] { processing::archiveRace(db_, race); });
    case CountPigeons:
        if (auto dialog = PigeonCountDialog::create(db_, this)) {
            hooks_.runDialog(*dialog);
        }
        return true;
    case UndoProcessing:
        return confirm("Do you want to Unprocess the selected race result?") &&
               attempt(this, true, [&] { processing::undoProcessing(db_, race); });
    case RestoreRace:
        return confirm("Do you want to Restore the race?") &&
               attempt(this, true, [&] { processing::restoreRace(db_, race); });
    case DeletePigeonTable:
        return confirm(
                   "Do you want to remove all pigeons from the Pigeon Table and resultslist ?") &&
               attempt(this, true, [&] { processing::deletePigeonTable(db_); });
    case UndoAllProcessing:
        return confirm("Do you want to delete all results?") &&
               attempt(this, true, [&] { processing::undoAllProcessing(db_); });
    case PrintAcePigeons:
        standingPanel_->adjustSize();
        standingPanel_->move(twips(240), twips(1080));
        standingPanel_->raise();
        standingPanel_->show();
        categoryOptions_[0]->setFocus();
        return false;
    case RemoveAllRaces: {
        if (!confirm("Do you want to remove all race files?")) {
            return false;
        }
        const bool done = attempt(this, true, [&] { processing::removeAllRaces(db_); });
        loadRaces();
        return done;
    }
    case CalculatePoints:
        return attempt(this, true, [&] {
            withProgress([&](const auto& p) { processing::calculatePoints(db_, race, p); });
        });
    case Settings:
        hooks_.openSettings(db_, this);
        return true;
    case StartDriver:
        startDriver();
        return false;
    case MakeBackup:
        makeBackup();
        return true;
    case ExportRaceData:
        hooks_.openExport(db_, this);
        return true;
    case ImportRaceData:
        hooks_.openImport(db_, this);
        return true;
    case Recalculate: {
        std::vector<int64_t> notComputed;
        const bool done = attempt(this, true, [&] {
            withProgress([&](const auto& p) { notComputed = calc::recalculateRace(db_, race, p); });
        });
        if (done && !notComputed.empty()) {
            showMessage(this, QString::fromStdString(calc::notComputedWarning(notComputed)));
        }
        return done;
    }
    case CreateInternetFile:
        hooks_.openResultPage(db_, this);
        return true;
    case OvernightCorrections:
        if (auto dialog = OvernightDialog::create(db_, this)) {
            hooks_.runDialog(*dialog);
        }
        return true;
    default:
        return false;
    }
}

void ToolsScreen::startDriver() {
    processing::DriverCommand command;
    if (!attempt(this, false,
                 [&] { command = processing::clockDriverCommand(db_, hooks_.programFolder); })) {
        return;
    }
    if (!hooks_.startDetached(QString::fromStdString(command.program.string()),
                              {QString::fromStdString(command.port)})) {
        messenger().ask(this, {"RS 485", "Driver not found !", MessageIcon::Exclamation,
                               MessageButtons::OkCancel, MessageAnswer::Ok, false});
        return;
    }
    if (racesPresent_ && raceChooser_->isEnabled()) {
        raceChooser_->setFocus();
    }
}

void ToolsScreen::makeBackup() {
    const auto suggested =
        processing::defaultBackupPath(db_.path(), std::chrono::system_clock::now());
    const QString file = hooks_.chooseBackupFile(this, QString::fromStdString(suggested.string()));
    if (file.isEmpty()) {
        return;
    }
    if (attempt(this, true, [&] { processing::makeBackup(db_, file.toStdString()); })) {
        showMessage(this, "The backup has been written to " + file);
    }
}

void ToolsScreen::openSnapshots() {
    SnapshotDialog dialog(db_, this);
    hooks_.runDialog(dialog);
    if (dialog.restored()) {
        // Every table may have changed: read the races anew.
        loadRaces();
    }
}

void ToolsScreen::printStanding() {
    const bool limited = bestOfLimited_->isChecked();
    const double number = leadingNumber(bestOfCount_->text().toStdString());
    if (limited && number < 1) {
        showMessage(this, "Number of pigeons not entered !");
        bestOfCount_->setFocus();
        return;
    }
    const int bestOf = limited ? static_cast<int>(std::min<double>(number, processing::everyResult))
                               : processing::everyResult;
    auto category = processing::Category::Female;
    if (categoryOptions_[0]->isChecked()) {
        category = processing::Category::Old;
    } else if (categoryOptions_[1]->isChecked()) {
        category = processing::Category::Yearling;
    } else if (categoryOptions_[2]->isChecked()) {
        category = processing::Category::Young;
    }
    const bool ace = standingOptions_[0]->isChecked();
    processing::StandingTable table;
    if (!attempt(this, true, [&] {
            table = ace ? processing::calculateAcePigeons(db_, category, bestOf)
                        : processing::calculateChampionship(db_, category, bestOf);
        })) {
        return;
    }
    attempt(this, false, [&] {
        hooks_.showReport(this, [&](double width, double height) {
            return ace ? processing::printAcePigeons(db_, category, table, width, height)
                       : processing::printChampionship(db_, category, table, width, height);
        });
    });
}

} // namespace zephra::gui
