/*
 * Dialog that adds the pigeons and clockings of a race data file to a race in the database. The
 * chosen file is kept in file_, and only setFile changes it. setFile also refreshes the folder,
 * file and header labels. setFile can run before load, and load repeats it so the header is read
 * again. addPigeons runs the import under the progress bar and, on success, shows the file's
 * header and the counts the import returns.
 */
#include "gui/exchange/import_dialog.h"

#include "gui/exchange/exchange_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/file_chooser.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_import.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Unlike the export, a header label is created here, so the form gains a header row under the
// file. The Exit button is made without a tool tip.
ImportDialog::ImportDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), form_{makeRaceChooser(this),
                                      makeLabel(this, {}, "folderPathLabel"),
                                      makeLabel(this, {}, "fileLabel"),
                                      makeChooseButton(this),
                                      new QLabel(this),
                                      makePasswordBox(this),
                                      makeButton(this, "addPigeonsButton", tr("Add Pigeons"),
                                                 tr("Add Pigeons to List")),
                                      makeButton(this, "cancelButton", tr("Exit")),
                                      makeProgress(this, "progressBar")} {
    setObjectName("importDialog");
    setWindowTitle(tr("Import Race Data"));
    setModal(true);
    // Keeps room for long file names, with the width given in twips.
    form_.file->setMinimumWidth(twips(3000));
    form_.header->setObjectName("headerLabel");
    form_.header->setTextFormat(Qt::PlainText);

    layOutRaceFileDialog(this, form_, {tr("Race"), tr("Folder"), tr("File"), tr("Password")});

    connect(form_.chooseFile, &QPushButton::clicked, this, &ImportDialog::chooseFile);
    connect(form_.run, &QPushButton::clicked, this, &ImportDialog::addPigeons);
    connect(form_.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(form_.password, &QLineEdit::returnPressed, this, &ImportDialog::addPigeons);
    // Starts with no file: the file label reads "(none chosen)" and the folder label is empty.
    setFile({});
}

bool ImportDialog::load() {
    if (!loadRaceFileDialog(db_, form_.race, form_.password, this)) {
        return false;
    }
    setFile(file_); // the header of a file chosen before, none otherwise
    return true;
}

// The file dialog starts at the current file when there is one, else in the last file folder. The
// whole chosen path, not just its folder, goes to rememberFileFolder.
void ImportDialog::chooseFile() {
    const QString start = file_.isEmpty() ? lastFileFolder() : file_;
    const QString chosen = fileChooser().openFile(
        this, {windowTitle(), start, tr("Race data files (*.rdt);;All files (*)")});
    if (chosen.isEmpty()) {
        return;
    }
    rememberFileFolder(chosen);
    setFile(chosen);
}

// The header is cleared first, so a file whose header cannot be read leaves it empty rather than
// showing the previous file's header.
void ImportDialog::setFile(const QString& file) {
    file_ = file;
    form_.header->clear();
    if (file_.isEmpty()) {
        form_.folder->clear();
        form_.file->setText(tr("(none chosen)"));
        return;
    }
    const QFileInfo info(file_);
    form_.folder->setText(folderWithSeparator(info.absolutePath()));
    form_.file->setText(info.fileName());
    // Not a race data file: nothing to show until the import says why.
    attempt([&] { form_.header->setText(qs(exchange::rdtHeaderText(file_.toStdString()))); });
}

// With no file or no race the header is cleared and nothing else happens; the operator gets no
// message.
void ImportDialog::addPigeons() {
    const QString file = chosenFile();
    const auto race = chosenId(*form_.race);
    if (file.isEmpty() || !race) {
        form_.header->clear();
        return;
    }
    std::optional<exchange::ImportResult> result;
    const bool done = runWithProgress(
        this, form_.progress,
        [&](const Progress& progress) {
            result = exchange::importRace(db_, file.toStdString(), *race,
                                          form_.password->text().toStdString(), progress);
        },
        form_.cancel);
    // The header from the import result replaces the one read when the file was chosen.
    if (done && result) {
        form_.header->setText(qs(result->header));
        showMessage(
            this,
            tr("Added from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings")
                .arg(qs(result->header), QString::number(result->fanciers),
                     QString::number(result->distances), QString::number(result->pigeons),
                     QString::number(result->clockings)));
        // Trimmed for the status line, while the message box above shows the header as the import
        // returned it.
        announce(tr("Race data added from %1").arg(qs(result->header).trimmed()));
    }
}

} // namespace zephra::gui
