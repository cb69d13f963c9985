/*
 * Dialog that writes the chosen race's data to a race data file, using the password typed in it.
 * The target is kept as a folder and a file name. The folder starts as the last file folder. The
 * name comes from exportFileName whenever the race changes, and chooseFile can replace both. load
 * must run before showing so that the races are present. save then checks the password and the
 * text the file would lose, confirms any overwrite, and writes the file through runWithProgress,
 * which is also given the Exit button.
 */
#include "gui/exchange/export_dialog.h"

#include "gui/exchange/exchange_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/file_chooser.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_export.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zephra::gui {

namespace {

// Turns library strings into QString through fromStdString, which reads them as UTF-8.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The braced values follow the field order of RaceFileWidgets: race, folder, file, chooseFile,
// header, password, run, cancel, progress. The header is null here, so layOutRaceFileDialog adds
// no header row.
ExportDialog::ExportDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db),
      folder_(lastFileFolder()), form_{
                                     makeRaceChooser(this),
                                     new QLabel(this),
                                     new QLabel(this),
                                     makeChooseButton(this),
                                     nullptr,
                                     makePasswordBox(this),
                                     makeButton(this, "saveButton", tr("Save"), tr("Save Record")),
                                     makeButton(this, "cancelButton", tr("Exit"),
                                                tr("Cancel Update")),
                                     makeProgress(this, "progressBar")} {
    setObjectName("exportDialog");
    setWindowTitle(tr("Export Race Data"));
    setModal(true);
    form_.folder->setObjectName("folderPathLabel");
    form_.file->setObjectName("fileNameLabel");
    // Folder and file names are shown as they are, never read as markup.
    form_.folder->setTextFormat(Qt::PlainText);
    form_.file->setTextFormat(Qt::PlainText);

    layOutRaceFileDialog(this, form_, {tr("Race"), tr("Folder"), tr("File"), tr("Password")});

    // Each change of race replaces the file name with that race's own name, even a name the
    // operator chose.
    connect(form_.race, &QComboBox::currentIndexChanged, this, [this] { raceChosen(); });
    connect(form_.chooseFile, &QPushButton::clicked, this, &ExportDialog::chooseFile);
    connect(form_.run, &QPushButton::clicked, this, &ExportDialog::save);
    connect(form_.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(form_.password, &QLineEdit::returnPressed, this, &ExportDialog::save);
    // Shows the starting folder before load runs. The file name stays empty until a race is
    // chosen.
    showTarget();
}

bool ExportDialog::load() {
    if (!loadRaceFileDialog(db_, form_.race, form_.password, this)) {
        return false;
    }
    // Sets the file name for the race shown after filling, without depending on whether filling
    // the chooser fired currentIndexChanged.
    raceChosen();
    return true;
}

std::optional<int64_t> ExportDialog::chosenRace() const {
    return chosenId(*form_.race);
}

// With no race chosen the name stays as it was. If exportFileName fails inside runAction, the
// assignment never happens and fileName_ keeps its old value.
void ExportDialog::raceChosen() {
    const auto race = chosenRace();
    if (!race) {
        return;
    }
    runAction(this, [&] { fileName_ = qs(exchange::exportFileName(db_, *race)); });
    showTarget();
}

// QDir::filePath joins the two parts: folder "/home/a" and name "r.rdt" give "/home/a/r.rdt".
QString ExportDialog::target() const {
    return QDir(folder_).filePath(fileName_);
}

void ExportDialog::showTarget() {
    form_.folder->setText(folderWithSeparator(folder_));
    form_.file->setText(fileName_);
}

// The file dialog opens at the current target, limited to .rdt files. An empty result means the
// operator backed out, so nothing changes. Otherwise the path is split into folder and name, and
// the folder is remembered for the next exchange screen.
void ExportDialog::chooseFile() {
    const QString chosen = fileChooser().saveFile(
        this, {windowTitle(), target(), tr("Race data files (*.rdt)"), QStringLiteral("rdt")});
    if (chosen.isEmpty()) {
        return;
    }
    const QFileInfo info(chosen);
    folder_ = info.absolutePath();
    fileName_ = info.fileName();
    rememberFileFolder(folder_);
    showTarget();
}

void ExportDialog::save() {
    const auto race = chosenRace();
    if (!race) {
        showMessage(this, tr("No Race selected"));
        return;
    }
    // A refused password first; then what the file cannot hold, before anything is written.
    std::vector<exchange::TextLoss> losses;
    if (!runAction(this, [&] {
            exchange::checkExportPassword(form_.password->text().toStdString());
            losses = exchange::exportTextLosses(db_, *race);
        })) {
        return;
    }
    // Lost text only asks for confirmation. Answering no returns before anything is written.
    if (!losses.empty() &&
        !askYesNo(
            this, tr("Export Race Data"),
            tr("%1\nWrite the file all the same?").arg(qs(exchange::textLossesText(losses))))) {
        return;
    }
    // The target is read once, so the confirmation and the write use the same path.
    const QString file = target();
    if (!confirmOverwrite(this, windowTitle(), file)) {
        return;
    }
    std::optional<exchange::ExportResult> result;
    // `done` reports whether the run went through, and `result` is set only once exportRaceToFile
    // returns, so both are checked before the success is reported.
    const bool done = runWithProgress(
        this, form_.progress,
        [&](const Progress& progress) {
            result = exchange::exportRaceToFile(db_, *race, file.toStdString(),
                                                form_.password->text().toStdString(), progress);
        },
        form_.cancel);
    if (done && result) {
        // The folder is remembered only after a successful write. The messages name result->file,
        // the path the export reports, not target().
        rememberFileFolder(folder_);
        showMessage(this,
                    tr("%1 entered pigeons and %2 clockings written to %3")
                        .arg(QString::number(result->pigeons), QString::number(result->clockings),
                             qs(result->file.string())),
                    {}, MessageIcon::Information);
        announce(tr("Race data written to %1").arg(qs(result->file.string())));
    }
}

} // namespace zephra::gui
