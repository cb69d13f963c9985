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

ImportDialog::ImportDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), raceChooser_(makeRaceChooser(this)),
      folderLabel_(makeLabel(this, {}, "folderPathLabel")),
      fileLabel_(makeLabel(this, {}, "fileLabel")), chooseButton_(makeChooseButton(this)),
      headerLabel_(new QLabel(this)), passwordBox_(makePasswordBox(this)),
      addPigeonsButton_(
          makeButton(this, "addPigeonsButton", tr("Add Pigeons"), tr("Add Pigeons to List"))),
      cancelButton_(makeButton(this, "cancelButton", tr("Exit"))),
      progress_(makeProgress(this, "progressBar")) {
    setObjectName("importDialog");
    setWindowTitle(tr("Import Race Data"));
    setModal(true);
    fileLabel_->setMinimumWidth(twips(3000));
    headerLabel_->setObjectName("headerLabel");
    headerLabel_->setTextFormat(Qt::PlainText);

    layOutRaceFileDialog(this,
                         {raceChooser_, folderLabel_, fileLabel_, chooseButton_, headerLabel_,
                          passwordBox_, addPigeonsButton_, cancelButton_, progress_},
                         {tr("Race"), tr("Folder"), tr("File"), tr("Password")});

    connect(chooseButton_, &QPushButton::clicked, this, &ImportDialog::chooseFile);
    connect(addPigeonsButton_, &QPushButton::clicked, this, &ImportDialog::addPigeons);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(passwordBox_, &QLineEdit::returnPressed, this, &ImportDialog::addPigeons);
    setFile({});
}

bool ImportDialog::load() {
    if (!loadRaceFileDialog(db_, raceChooser_, passwordBox_, this)) {
        return false;
    }
    setFile(file_); // the header of a file chosen before, none otherwise
    return true;
}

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

void ImportDialog::setFile(const QString& file) {
    file_ = file;
    headerLabel_->clear();
    if (file_.isEmpty()) {
        folderLabel_->clear();
        fileLabel_->setText(tr("(none chosen)"));
        return;
    }
    const QFileInfo info(file_);
    folderLabel_->setText(folderWithSeparator(info.absolutePath()));
    fileLabel_->setText(info.fileName());
    // Not a race data file: nothing to show until the import says why.
    attempt([&] { headerLabel_->setText(qs(exchange::rdtHeaderText(file_.toStdString()))); });
}

void ImportDialog::addPigeons() {
    const QString file = chosenFile();
    const auto race = chosenId(*raceChooser_);
    if (file.isEmpty() || !race) {
        headerLabel_->clear();
        return;
    }
    std::optional<exchange::ImportResult> result;
    const bool done = runWithProgress(
        this, progress_,
        [&](const Progress& progress) {
            result = exchange::importRace(db_, file.toStdString(), *race,
                                          passwordBox_->text().toStdString(), progress);
        },
        cancelButton_);
    if (done && result) {
        headerLabel_->setText(qs(result->header));
        showMessage(
            this,
            tr("Added from %1: %2 fanciers, %3 distances, %4 entered pigeons and %5 clockings")
                .arg(qs(result->header), QString::number(result->fanciers),
                     QString::number(result->distances), QString::number(result->pigeons),
                     QString::number(result->clockings)));
        announce(tr("Race data added from %1").arg(qs(result->header).trimmed()));
    }
}

} // namespace zephra::gui
