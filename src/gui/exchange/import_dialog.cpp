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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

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

    auto* form = new QFormLayout;
    form->addRow(tr("Race"), raceChooser_);
    form->addRow(tr("Folder"), folderLabel_);
    auto* file = new QHBoxLayout;
    file->addWidget(fileLabel_, 1);
    file->addWidget(chooseButton_);
    form->addRow(tr("File"), file);
    form->addRow("", headerLabel_);
    form->addRow(tr("Password"), passwordBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addPigeonsButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(chooseButton_, &QPushButton::clicked, this, &ImportDialog::chooseFile);
    connect(addPigeonsButton_, &QPushButton::clicked, this, &ImportDialog::addPigeons);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(passwordBox_, &QLineEdit::returnPressed, this, &ImportDialog::addPigeons);
    setFile({});
    // Tab follows the screen from top to bottom.
    chainTabOrder({raceChooser_, chooseButton_, passwordBox_, addPigeonsButton_, cancelButton_});
}

bool ImportDialog::load() {
    if (!settingsPresent(db_, this)) {
        return false;
    }
    passwordBox_->clear();
    if (!fillRaces(db_, raceChooser_, this)) {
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
