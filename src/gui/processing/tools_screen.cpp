#include "gui/processing/tools_screen.h"

#include "gui/exchange/exchange_screens.h"
#include "gui/live/live_results_dialog.h"
#include "gui/masterdata/masterdata_screens.h"
#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/processing/processing_widgets.h"
#include "gui/processing/snapshot_dialog.h"
#include "gui/report/page_painter.h"
#include "gui/report/print_preview.h"
#include "gui/shell/actions.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/button_grid.h"
#include "gui/widgets/masked_line_edit.h"
#include "gui/widgets/mnemonics.h"
#include "gui/widgets/window_fit.h"
#include "lib/calc/race_calc.h"
#include "lib/calc/velocity.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <functional>

namespace zephra::gui {

namespace {

constexpr const char* questionTitle =
    QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete Race Result");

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

} // namespace

ToolsHooks defaultToolsHooks() {
    ToolsHooks hooks;
    hooks.showReport = previewReport;
    hooks.chooseBackupFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("zephra::gui::ToolsScreen", "Make a Backup"),
            suggested,
            QCoreApplication::translate("zephra::gui::ToolsScreen",
                                        "Database (*.mdb);;All files (*)"));
    };
    hooks.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    hooks.programFolder = programDirectory();
    hooks.runDialog = [](QDialog& dialog) { return dialog.exec(); };
    hooks.openSettings = openSettingsDialog;
    hooks.openExport = openExportDialog;
    hooks.openImport = [](Database& db, QWidget* parent) { return openImportDialog(db, parent); };
    hooks.openResultPage = openResultPageDialog;
    return hooks;
}

const ToolsScreen::ActionButton ToolsScreen::actionTable[ActionCount] = {
    {"deleteRaceButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete Race"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the race from the database"),
     &ToolsScreen::deleteRace},
    {"processResultButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Process Result"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen",
                       "Process the selected file in to the results database"),
     &ToolsScreen::processResult},
    {"archiveRaceButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Archive Race"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Archive the selected race"),
     &ToolsScreen::archiveRace},
    {"countPigeonsButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Count Pigeons"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Write the pigeons in the pigeon table"),
     &ToolsScreen::countPigeons},
    {"undoProcessingButton",
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Undo Result Processing"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Remove the data of the selected race"),
     &ToolsScreen::undoProcessing},
    {"restoreRaceButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Restore Race"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Restore the race"), &ToolsScreen::restoreRace},
    {"deletePigeonTableButton",
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete Pigeon Table"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::deletePigeonTable},
    {"undoAllProcessingButton",
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Undo all Result Processing"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the race from the database"),
     &ToolsScreen::undoAllProcessing},
    {"printAcePigeonsButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Print Ace Pigeons"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Print the Ace Pigeons list"),
     &ToolsScreen::showStandingPanel},
    {"removeAllRacesButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Remove all race files"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Deleting all race files from the database"),
     &ToolsScreen::removeAllRaces},
    {"calculatePointsButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Calculate points"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Write the pigeons in the pigeon table"),
     &ToolsScreen::calculatePoints},
    {"settingsButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Settings"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::openSettings},
    {"startDriverButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Start Corvex Driver"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::startDriver},
    {"makeBackupButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Make a Backup"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::makeBackup},
    {"exportRaceDataButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Export Race Data"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::exportRaceData},
    {"importRaceDataButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Import Race Data"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::importRaceData},
    {"recalculateButton", QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Recalculate"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Write the pigeons in the pigeon table"),
     &ToolsScreen::recalculate},
    {"createInternetFileButton",
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Create Internet File"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Write the pigeons in the pigeon table"),
     &ToolsScreen::createInternetFile},
    {"overnightCorrectionsButton",
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Overnight Corrections"),
     QT_TRANSLATE_NOOP("zephra::gui::ToolsScreen", "Delete the entire Pigeon table"),
     &ToolsScreen::overnightCorrections},
};

QString ToolsScreen::buttonName(Action action) {
    return actionTable[action].name;
}

ToolsScreen::ToolsScreen(Database& db, QWidget* parent)
    : Screen(parent), db_(db), hooks_(defaultToolsHooks()) {
    setObjectName("toolsScreen");
    setWindowTitle(tr("Vuzovurivadora - Tools"));
    setAutoFillBackground(true);

    auto* raceLabel = new QLabel(tr("Race"), this);
    raceLabel->setObjectName("raceLabel");
    raceChooser_ = new QComboBox(this);
    raceChooser_->setObjectName("raceChooser");
    raceChooser_->setMinimumWidth(320);
    raceLabel->setBuddy(raceChooser_);
    auto* raceRow = new QHBoxLayout;
    raceRow->addWidget(raceLabel);
    raceRow->addWidget(raceChooser_);
    raceRow->addStretch(1);

    // Four columns, fewer where the captions run too long for the window.
    auto* grid = new ButtonGrid(4, this);
    grid->setObjectName("actionGrid");
    for (int i = 0; i < ActionCount; ++i) {
        const auto& row = actionTable[i];
        auto* button = new QPushButton(tr(row.caption), this);
        button->setObjectName(row.name);
        button->setToolTip(tr(row.toolTip));
        button->setMinimumHeight(32);
        grid->addButton(button);
        connect(button, &QPushButton::clicked, this, [this, i] { run(static_cast<Action>(i)); });
        actionButtons_[i] = button;
    }
    // The way back from the destructive actions; usable even when no race is left.
    auto* snapshots = new QPushButton(tr("Snapshots…"), this);
    snapshots->setObjectName("snapshotsButton");
    snapshots->setToolTip(tr("The snapshots taken before destructive actions; restore one"));
    snapshots->setMinimumHeight(32);
    grid->addButton(snapshots);
    connect(snapshots, &QPushButton::clicked, this, &ToolsScreen::openSnapshots);
    auto* liveResults = new QPushButton(tr("Live results on the network…"), this);
    liveResults->setObjectName("liveResultsButton");
    liveResults->setToolTip(
        tr("Publish the results on the club's network while the clocks come in"));
    liveResults->setMinimumHeight(32);
    grid->addButton(liveResults);
    connect(liveResults, &QPushButton::clicked, this, [this] {
        LiveResultsDialog dialog(db_.path(), this);
        hooks_.runDialog(dialog);
    });

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("progressBar");
    progressBar_->setRange(0, 100);

    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName("cancelButton");
    exit->setToolTip(tr("Cancel Tools"));
    connect(exit, &QPushButton::clicked, this, &Screen::leaveRequested);
    auto* exitRow = buttonRow({exit});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raceRow);
    layout->addWidget(grid);
    layout->addWidget(progressBar_);
    layout->addLayout(exitRow);
    layout->addStretch(1);

    // The season standings panel, below the buttons while it is open: it leaves them
    // in sight and usable.
    auto* standingPanel = new QGroupBox(tr("Ace pigeon - Calculation"), this);
    standingPanel_ = standingPanel;
    standingPanel->setObjectName("standingPanel");
    layout->insertWidget(layout->indexOf(progressBar_), standingPanel);
    auto* categoryFrame = new QGroupBox(tr("Category"), standingPanel);
    categoryFrame->setObjectName("categoryBox");
    auto* categories = new QVBoxLayout(categoryFrame);
    auto* categoryGroup = new QButtonGroup(categoryFrame);
    const auto option = [](QWidget* parent, QButtonGroup* group, QBoxLayout* layout,
                           const char* name, const QString& caption, int id = -1) {
        auto* button = new QRadioButton(caption, parent);
        button->setObjectName(name);
        group->addButton(button, id);
        layout->addWidget(button);
        return button;
    };
    const auto category = [&](const char* name, const QString& caption,
                              processing::Category value) {
        return option(categoryFrame, categoryGroup, categories, name, caption,
                      static_cast<int>(value));
    };
    standing_.categories = categoryGroup;
    category("oldOption", tr("Old"), processing::Category::Old)->setChecked(true);
    category("yearlingOption", tr("Yearling"), processing::Category::Yearling);
    category("youngOption", tr("Young"), processing::Category::Young);
    category("femaleOption", tr("Female"), processing::Category::Female);
    auto* kinds = new QVBoxLayout;
    auto* kindGroup = new QButtonGroup(standingPanel);
    standing_.acePigeons =
        option(standingPanel, kindGroup, kinds, "acePigeonOption", tr("Ace Pigeon"));
    option(standingPanel, kindGroup, kinds, "championshipOption", tr("Championship"));
    standing_.acePigeons->setChecked(true);
    auto* bestFrame = new QGroupBox(tr("Best out of"), standingPanel);
    bestFrame->setObjectName("bestOfBox");
    auto* best = new QHBoxLayout(bestFrame);
    standing_.bestOfLimited = new QCheckBox(tr("Number of Pigeons"), bestFrame);
    standing_.bestOfLimited->setObjectName("bestOfLimitedBox");
    auto* bestOfCount = new MaskedLineEdit(bestFrame, "/N ");
    standing_.bestOfCount = bestOfCount;
    bestOfCount->setObjectName("bestOfCountBox");
    bestOfCount->setMaxLength(6);
    bestOfCount->setMaximumWidth(70);
    best->addWidget(standing_.bestOfLimited);
    best->addWidget(bestOfCount);
    kinds->addWidget(bestFrame);
    kinds->addStretch(1);
    auto* printing = new QPushButton(tr("Printing"), standingPanel);
    printing->setObjectName("printStandingButton");
    auto* close = new QPushButton(tr("Exit"), standingPanel);
    close->setObjectName("closeStandingButton");
    close->setToolTip(tr("Close the standings"));
    close->setAccessibleName(close->toolTip());
    connect(printing, &QPushButton::clicked, this, &ToolsScreen::printStanding);
    connect(close, &QPushButton::clicked, standingPanel, &QWidget::hide);
    auto* panelButtons = new QVBoxLayout;
    panelButtons->addWidget(printing);
    panelButtons->addWidget(close);
    panelButtons->addStretch(1);
    auto* panel = new QHBoxLayout(standingPanel);
    panel->addWidget(categoryFrame);
    panel->addLayout(kinds);
    panel->addLayout(panelButtons);
    standingPanel->adjustSize();

    progressBar_->hide();
    standingPanel->hide();
    loadRaces();
}

void ToolsScreen::loadRaces() {
    racesPresent_ = fillRaceChooser(raceChooser_, db_);
    if (!racesPresent_) {
        showMessage(this, tr("No Races in the database"));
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

bool ToolsScreen::confirm(const QString& question) {
    return askYesNo(this, tr(questionTitle), question);
}

void ToolsScreen::run(Action action) {
    const auto& row = actionTable[static_cast<std::size_t>(action)];
    const QString race = raceChooser_->currentText().trimmed();
    const bool ran = std::invoke(row.run, this);
    if (ran) {
        announceOutcome(action, race);
    }
    if (ran && racesPresent_ && raceChooser_->isEnabled()) {
        raceChooser_->setFocus();
    }
}

void ToolsScreen::announceOutcome(Action action, const QString& race) {
    // The caption as the button shows it, in the operator's language, without its mnemonic.
    const QString caption = QString(tr(actionTable[static_cast<std::size_t>(action)].caption))
                                .remove(QRegularExpression("&(?!&)"));
    switch (action) {
    case DeleteRace:
    case ProcessResult:
    case ArchiveRace:
    case UndoProcessing:
    case RestoreRace:
    case CalculatePoints:
    case Recalculate:
        announce(tr("%1: done for %2").arg(caption, race));
        break;
    case DeletePigeonTable:
    case UndoAllProcessing:
    case RemoveAllRaces:
        announce(tr("%1: done").arg(caption));
        break;
    default:
        // The dialogs and the backup tell their own outcome.
        break;
    }
}

bool ToolsScreen::deleteRace() {
    if (!confirm(tr("Do you want to delete the selected race ?"))) {
        return false;
    }
    const int64_t race = selectedRace();
    const bool done = runAction(
        this, [&] { processing::deleteRace(db_, race); }, Waiting::Cursor);
    loadRaces();
    return done;
}

bool ToolsScreen::processResult() {
    const int64_t race = selectedRace();
    return runWithProgress(this, progressBar_, [&](const Progress& progress) {
        processing::processResult(db_, race, progress);
    });
}

bool ToolsScreen::archiveRace() {
    const int64_t race = selectedRace();
    return runAction(
        this, [&] { processing::archiveRace(db_, race); }, Waiting::Cursor);
}

bool ToolsScreen::countPigeons() {
    if (auto dialog = createWithRaces<PigeonCountDialog>(db_, this)) {
        hooks_.runDialog(*dialog);
    }
    return true;
}

bool ToolsScreen::undoProcessing() {
    const int64_t race = selectedRace();
    return confirm(tr("Do you want to Unprocess the selected race result?")) &&
           runAction(
               this, [&] { processing::undoProcessing(db_, race); }, Waiting::Cursor);
}

bool ToolsScreen::restoreRace() {
    const int64_t race = selectedRace();
    return confirm(tr("Do you want to Restore the race?")) &&
           runAction(
               this, [&] { processing::restoreRace(db_, race); }, Waiting::Cursor);
}

bool ToolsScreen::deletePigeonTable() {
    return confirm(
               tr("Do you want to remove all pigeons from the Pigeon Table and resultslist ?")) &&
           runAction(
               this, [&] { processing::deletePigeonTable(db_); }, Waiting::Cursor);
}

bool ToolsScreen::undoAllProcessing() {
    return confirm(tr("Do you want to delete all results?")) &&
           runAction(
               this, [&] { processing::undoAllProcessing(db_); }, Waiting::Cursor);
}

bool ToolsScreen::showStandingPanel() {
    standingPanel_->show();
    // The panel's buttons and options come first for the Alt+letters while it is open.
    assignMnemonics(window(), menuBarMnemonics(window()), standingPanel_);
    standing_.categories->button(static_cast<int>(processing::Category::Old))->setFocus();
    return false;
}

bool ToolsScreen::removeAllRaces() {
    if (!confirm(tr("Do you want to remove all race files?"))) {
        return false;
    }
    const bool done = runAction(
        this, [&] { processing::removeAllRaces(db_); }, Waiting::Cursor);
    loadRaces();
    return done;
}

bool ToolsScreen::calculatePoints() {
    const int64_t race = selectedRace();
    return runWithProgress(this, progressBar_, [&](const Progress& progress) {
        processing::calculatePoints(db_, race, progress);
    });
}

bool ToolsScreen::openSettings() {
    hooks_.openSettings(db_, this);
    return true;
}

bool ToolsScreen::exportRaceData() {
    hooks_.openExport(db_, this);
    return true;
}

bool ToolsScreen::importRaceData() {
    hooks_.openImport(db_, this);
    return true;
}

bool ToolsScreen::recalculate() {
    const int64_t race = selectedRace();
    calc::ClockingWarnings warnings;
    const bool done = runWithProgress(this, progressBar_, [&](const Progress& progress) {
        warnings = calc::recalculateRace(db_, race, progress);
    });
    if (done && !warnings.empty()) {
        showMessage(this, QString::fromStdString(calc::clockingWarning(warnings)));
    }
    return done;
}

bool ToolsScreen::createInternetFile() {
    hooks_.openResultPage(db_, this);
    return true;
}

bool ToolsScreen::overnightCorrections() {
    if (auto dialog = createWithRaces<OvernightDialog>(db_, this)) {
        hooks_.runDialog(*dialog);
    }
    return true;
}

bool ToolsScreen::startDriver() {
    processing::DriverCommand command;
    if (!runAction(this,
                   [&] { command = processing::clockDriverCommand(db_, hooks_.programFolder); })) {
        return false;
    }
    if (!hooks_.startDetached(QString::fromStdString(command.program.string()),
                              {QString::fromStdString(command.port)})) {
        messenger().ask(this, {tr("RS 485"), tr("Driver not found !"), MessageIcon::Exclamation,
                               MessageButtons::OkCancel, MessageAnswer::Ok, false});
        return false;
    }
    if (racesPresent_ && raceChooser_->isEnabled()) {
        raceChooser_->setFocus();
    }
    return false;
}

bool ToolsScreen::makeBackup() {
    makeDatabaseBackup(db_, this, hooks_);
    return true;
}

void makeDatabaseBackup(Database& db, QWidget* parent, const ToolsHooks& hooks) {
    const auto suggested =
        processing::defaultBackupPath(db.path(), std::chrono::system_clock::now());
    const QString file = hooks.chooseBackupFile(parent, QString::fromStdString(suggested.string()));
    if (file.isEmpty()) {
        return;
    }
    if (runAction(
            parent, [&] { processing::makeBackup(db, file.toStdString()); }, Waiting::Cursor)) {
        showMessage(parent, QCoreApplication::translate("zephra::gui::ToolsScreen",
                                                        "The backup has been written to %1")
                                .arg(file));
        announce(QCoreApplication::translate("zephra::gui::ToolsScreen", "Backup written to %1")
                     .arg(file));
    }
}

void ToolsScreen::openSnapshots() {
    SnapshotDialog dialog(db_, this);
    hooks_.runDialog(dialog);
    if (dialog.restored()) {
        // Every table may have changed: read the races anew.
        loadRaces();
        announce(tr("Snapshot restored"));
    }
}

processing::Category ToolsScreen::StandingChoice::category() const {
    const int checked = categories->checkedId();
    return checked < 0 ? processing::Category::Female : static_cast<processing::Category>(checked);
}

void ToolsScreen::printStanding() {
    const bool limited = standing_.bestOfLimited->isChecked();
    const double number = leadingNumber(standing_.bestOfCount->text().toStdString());
    if (limited && number < 1) {
        showMessage(this, tr("Number of pigeons not entered !"));
        standing_.bestOfCount->setFocus();
        return;
    }
    const int bestOf = limited ? static_cast<int>(std::min<double>(number, processing::everyResult))
                               : processing::everyResult;
    const auto category = standing_.category();
    const bool ace = standing_.acePigeons->isChecked();
    processing::StandingTable table;
    if (!runAction(
            this,
            [&] {
                table = ace ? processing::calculateAcePigeons(db_, category, bestOf)
                            : processing::calculateChampionship(db_, category, bestOf);
            },
            Waiting::Cursor)) {
        return;
    }
    const bool printed = runAction(this, [&] {
        hooks_.showReport(this, [&](double width, double height) {
            return ace ? processing::printAcePigeons(db_, category, table, width, height)
                       : processing::printChampionship(db_, category, table, width, height);
        });
    });
    // Done with: the panel goes, the buttons have the focus again.
    if (printed) {
        standingPanel_->hide();
        actionButtons_[PrintAcePigeons]->setFocus();
    }
}

} // namespace zephra::gui
