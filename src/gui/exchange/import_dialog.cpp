#include "gui/exchange/import_dialog.h"

#include "gui/exchange/exchange_widgets.h"
#include "gui/exchange/folder_list.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_import.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <fmt/format.h>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ImportDialog::ImportDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), raceChooser_(makeRaceChooser(this)),
      folderList_(new FolderList(this)), fileList_(new QListWidget(this)),
      headerLabel_(new QLabel(this)), passwordBox_(makePasswordBox(this)),
      addPigeonsButton_(makeButton(this, "addPigeonsButton", "Add Pigeons", "Add Pigeons to List")),
      cancelButton_(makeButton(this, "cancelButton", "Exit")),
      progress_(makeProgress(this, "progressBar")) {
    setObjectName("importDialog");
    setWindowTitle("Import Race Data");
    setModal(true);
    fileList_->setObjectName("fileList");
    fileList_->setMinimumHeight(90);
    fileList_->setMaximumHeight(140);
    headerLabel_->setObjectName("headerLabel");
    headerLabel_->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    form->addRow("Race", raceChooser_);
    form->addRow("Folder", folderList_);
    form->addRow("File", fileList_);
    form->addRow("", headerLabel_);
    form->addRow("Password", passwordBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addPigeonsButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(folderList_, &FolderList::folderChanged, this, &ImportDialog::folderChosen);
    connect(fileList_, &QListWidget::currentRowChanged, this, [this] { fileChosen(); });
    connect(addPigeonsButton_, &QPushButton::clicked, this, &ImportDialog::addPigeons);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    folderChosen(folderList_->folder());
}

bool ImportDialog::load() {
    if (!settingsPresent(db_, this)) {
        return false;
    }
    passwordBox_->clear();
    if (!fillRaces(db_, raceChooser_, this)) {
        return false;
    }
    headerLabel_->clear();
    return true;
}

void ImportDialog::folderChosen(const QString& folder) {
    const QSignalBlocker blocker(fileList_);
    fileList_->clear();
    fileList_->addItems(QDir(folder).entryList({"*.rdt"}, QDir::Files, QDir::Name));
    fileList_->setCurrentRow(-1);
    headerLabel_->clear();
}

QString ImportDialog::chosenFile() const {
    const auto* item = fileList_->currentItem();
    if (item == nullptr || fileList_->currentRow() < 0) {
        return {};
    }
    return folderWithSeparator(folderList_->folder()) + item->text();
}

void ImportDialog::fileChosen() {
    const QString file = chosenFile();
    headerLabel_->clear();
    if (file.isEmpty()) {
        return;
    }
    // Not a race data file: nothing to show until the import says why.
    attempt([&] { headerLabel_->setText(qs(exchange::rdtHeaderText(file.toStdString()))); });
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
        showMessage(this, qs(fmt::format("Added from {}: {} fanciers, {} distances, {} entered "
                                         "pigeons and {} clockings",
                                         result->header, result->fanciers, result->distances,
                                         result->pigeons, result->clockings)));
    }
}

} // namespace zephra::gui
