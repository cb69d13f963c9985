#include "gui/exchange/export_dialog.h"

#include "gui/exchange/exchange_widgets.h"
#include "gui/exchange/folder_list.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_export.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

ExportDialog::ExportDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), raceChooser_(makeRaceChooser(this)),
      folderList_(new FolderList(this)), folderLabel_(new QLabel(this)),
      fileLabel_(new QLabel(this)), passwordBox_(makePasswordBox(this)),
      saveButton_(makeButton(this, "saveButton", "Save", "Save Record")),
      cancelButton_(makeButton(this, "cancelButton", "Exit", "Cancel Update")),
      progress_(makeProgress(this, "progressBar")) {
    setObjectName("exportDialog");
    setWindowTitle("Export Race Data");
    setModal(true);
    folderLabel_->setObjectName("folderPathLabel");
    fileLabel_->setObjectName("fileNameLabel");
    // Folder and file names are shown as they are, never read as markup.
    folderLabel_->setTextFormat(Qt::PlainText);
    fileLabel_->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    form->addRow("Race", raceChooser_);
    form->addRow("Folder", folderList_);
    form->addRow("", folderLabel_);
    form->addRow("File", fileLabel_);
    form->addRow("Password", passwordBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(raceChooser_, &QComboBox::currentIndexChanged, this, [this] { raceChosen(); });
    connect(folderList_, &FolderList::folderChanged, this, &ExportDialog::folderChosen);
    connect(saveButton_, &QPushButton::clicked, this, &ExportDialog::save);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(passwordBox_, &QLineEdit::returnPressed, this, &ExportDialog::save);
    folderChosen(folderList_->folder());
}

bool ExportDialog::load() {
    if (!settingsPresent(db_, this)) {
        return false;
    }
    passwordBox_->clear();
    if (!fillRaces(db_, raceChooser_, this)) {
        return false;
    }
    raceChosen();
    return true;
}

std::optional<int64_t> ExportDialog::chosenRace() const {
    return chosenId(*raceChooser_);
}

void ExportDialog::raceChosen() {
    const auto race = chosenRace();
    if (!race) {
        return;
    }
    runAction(this, [&] { fileLabel_->setText(qs(exchange::exportFileName(db_, *race))); });
}

void ExportDialog::folderChosen(const QString& folder) {
    folderLabel_->setText(folderWithSeparator(folder));
}

void ExportDialog::save() {
    const auto race = chosenRace();
    if (!race) {
        showMessage(this, "No Race selected");
        return;
    }
    // A refused password first; then what the file cannot hold, before anything is written.
    std::vector<exchange::TextLoss> losses;
    if (!runAction(this, [&] {
            exchange::checkExportPassword(passwordBox_->text().toStdString());
            losses = exchange::exportTextLosses(db_, *race);
        })) {
        return;
    }
    if (!losses.empty() &&
        !askYesNo(this, "Export Race Data",
                  qs(exchange::textLossesText(losses) + "\nWrite the file all the same?"))) {
        return;
    }
    std::optional<exchange::ExportResult> result;
    const bool done = runWithProgress(
        this, progress_,
        [&](const Progress& progress) {
            result = exchange::exportRace(db_, *race, folderList_->folder().toStdString(),
                                          passwordBox_->text().toStdString(), progress);
        },
        cancelButton_);
    if (done && result) {
        fileLabel_->setText(qs(result->file.filename().string()));
        showMessage(this,
                    qs(fmt::format("{} entered pigeons and {} clockings written to {}",
                                   result->pigeons, result->clockings, result->file.string())));
    }
}

} // namespace zephra::gui
