/*
 * Dialog that writes a race's result as an HTML page with a .htm name. The target is a folder plus
 * a name typed without its extension. The folder starts as the last file folder and changes
 * through chooseFile, and showTarget redraws both whenever either changes. The category options
 * choose the birds the page covers. save builds the page, writes it under the progress bar and
 * closes the dialog on success. Unlike the other exchange dialogs, load only fills the races and
 * does not check the settings row.
 */
#include "gui/exchange/result_page_dialog.h"

#include "gui/exchange/exchange_widgets.h"
#include "gui/shell/actions.h"
#include "gui/shell/failure.h"
#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/shell/status.h"
#include "gui/widgets/file_chooser.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/result_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zephra::gui {

// The widgets are made here and placed by the layout below. categoryOptions_ starts empty and is
// filled by the loop over the categories.
ResultPageDialog::ResultPageDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), folder_(lastFileFolder()), raceChooser_(makeRaceChooser(this)),
      folderLabel_(makeLabel(this, {}, "folderPathLabel")), chooseButton_(makeChooseButton(this)),
      fileNameBox_(new QLineEdit(this)), targetLabel_(new QLabel(this)),
      femalesOnly_(new QCheckBox(tr("Females"), this)),
      saveButton_(makeButton(this, "saveButton", tr("Save"), tr("Save Record"))),
      cancelButton_(makeButton(this, "cancelButton", tr("Exit"), tr("Cancel Update"))),
      progress_(makeProgress(this, "progressBar")) {
    setObjectName("resultPageDialog");
    setWindowTitle(tr("Internet File Generator"));
    setModal(true);
    fileNameBox_->setObjectName("fileNameBox");
    targetLabel_->setObjectName("targetLabel");
    targetLabel_->setTextFormat(Qt::PlainText);
    femalesOnly_->setObjectName("femalesOnlyBox");

    auto* frame = new QGroupBox(this);
    frame->setObjectName("categoryBox");
    auto* frameLayout = new QHBoxLayout(frame);
    // QT_TR_NOOP only marks the captions for translation; tr(caption) in the loop translates each
    // one as its option is made.
    const std::pair<const char*, exchange::PageCategory> categories[] = {
        {QT_TR_NOOP("Young"), exchange::PageCategory::Young},
        {QT_TR_NOOP("Yearling"), exchange::PageCategory::Yearling},
        {QT_TR_NOOP("Old"), exchange::PageCategory::Old},
        {QT_TR_NOOP("All birds"), exchange::PageCategory::AllBirds}};
    for (const auto& [caption, category] : categories) {
        auto* option = new QRadioButton(tr(caption), frame);
        // The size is read before each push_back, so the names run from categoryOption0 to
        // categoryOption3 in the array's order.
        option->setObjectName(QString("categoryOption%1").arg(categoryOptions_.size()));
        frameLayout->addWidget(option);
        categoryOptions_.push_back({option, category});
    }
    frameLayout->addWidget(femalesOnly_);

    // The "Folder" caption is separate from folderLabel_, which shows the path itself.
    auto* folderLabel = new QLabel(tr("Folder"), this);
    folderLabel->setObjectName("folderCaption");
    auto* nameLabel = new QLabel(tr("File name :"), this);
    nameLabel->setObjectName("fileNameCaption");

    nameLabel->setBuddy(fileNameBox_);
    auto* raceLabel = new QLabel(tr("Race"), this);
    raceLabel->setObjectName("raceCaption");
    raceLabel->setBuddy(raceChooser_);
    auto* grid = new QGridLayout;
    grid->addWidget(raceLabel, 0, 0);
    grid->addWidget(raceChooser_, 0, 1);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel_, 1);
    folderRow->addWidget(chooseButton_);
    grid->addWidget(folderLabel, 1, 0);
    grid->addLayout(folderRow, 1, 1);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(fileNameBox_, 2, 1);
    grid->addWidget(targetLabel_, 3, 1);
    grid->addWidget(frame, 4, 0, 1, 2);
    auto* buttons = buttonRow({saveButton_, cancelButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(chooseButton_, &QPushButton::clicked, this, &ResultPageDialog::chooseFile);
    // Every keystroke in the name redraws the full target shown under it.
    connect(fileNameBox_, &QLineEdit::textChanged, this, &ResultPageDialog::showTarget);
    connect(saveButton_, &QPushButton::clicked, this, &ResultPageDialog::save);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(fileNameBox_, &QLineEdit::returnPressed, this, &ResultPageDialog::save);
    // Tab follows the screen from top to bottom, the options as one stop.
    std::vector<QWidget*> order{raceChooser_, chooseButton_, fileNameBox_};
    for (const auto& option : categoryOptions_) {
        order.push_back(option.first);
    }
    order.insert(order.end(), {femalesOnly_, saveButton_, cancelButton_});
    chainTabOrder(order);
    // Shows the starting folder before load runs.
    showTarget();
}

// The name box is emptied on every load, so a name from an earlier run is not offered again.
bool ResultPageDialog::load() {
    if (!fillRaces(db_, raceChooser_, this)) {
        return false;
    }
    fileNameBox_->clear();
    showTarget();
    return true;
}

// Folder "/home/a" and name "race1" show "/home/a/" and "/home/a/race1". The ".htm" that save
// appends is not shown.
void ResultPageDialog::showTarget() {
    folderLabel_->setText(folderWithSeparator(folder_));
    targetLabel_->setText(folderWithSeparator(folder_) + fileNameBox_->text());
}

// A trimmed name gets ".htm" to form the starting path. With no name, the dialog starts in the
// folder itself.
void ResultPageDialog::chooseFile() {
    const QString name = fileNameBox_->text().trimmed();
    const QString start = name.isEmpty() ? folder_ : QDir(folder_).filePath(name + ".htm");
    const QString chosen = fileChooser().saveFile(
        this, {windowTitle(), start, tr("Web pages (*.htm)"), QStringLiteral("htm")});
    if (chosen.isEmpty()) {
        return;
    }
    const QFileInfo info(chosen);
    folder_ = info.absolutePath();
    rememberFileFolder(folder_);
    // The page is always written with ".htm" after its name.
    QString chosenName = info.fileName();
    // "Result.HTM" becomes "Result". chop(4) drops the extension in any case, so save's own ".htm"
    // is not doubled.
    if (chosenName.endsWith(".htm", Qt::CaseInsensitive)) {
        chosenName.chop(4);
    }
    fileNameBox_->setText(chosenName);
    showTarget();
}

void ResultPageDialog::save() {
    // Checked before the race, so a missing name is reported first.
    if (fileNameBox_->text().isEmpty()) {
        showFailure(this, UserError(tr("No Filename entered !").toStdString(),
                                    tr("Internet Generator").toStdString()));
        return;
    }
    const auto race = chosenId(*raceChooser_);
    if (!race) {
        showMessage(this, tr("No Race selected"));
        return;
    }
    // None stays when no option is checked, which is how the dialog opens. The options are radio
    // buttons in one group box, so at most one is checked and the loop takes it.
    auto category = exchange::PageCategory::None;
    for (const auto& [option, optionCategory] : categoryOptions_) {
        if (option->isChecked()) {
            category = optionCategory;
        }
    }
    // Folder "/home/a" and name " race1 " give "/home/a/race1.htm".
    const QString file =
        QDir(folder_).filePath(fileNameBox_->text().trimmed()) + QStringLiteral(".htm");
    if (!confirmOverwrite(this, windowTitle(), file)) {
        return;
    }
    // Building and writing share one run, so a failure in either step returns here before the
    // folder is remembered, and the dialog stays open.
    if (!runWithProgress(this, progress_, [&](const Progress& progress) {
            const auto page =
                exchange::buildResultPage(db_, *race, category, exchange::todayText(), progress);
            exchange::writeResultPage(file.toStdString(), page, db_.path());
        })) {
        return;
    }
    rememberFileFolder(folder_);
    announce(tr("HTML page written to %1").arg(QDir::toNativeSeparators(file)));
    // Unlike the export and import dialogs, a successful save closes this one.
    accept();
}

} // namespace zephra::gui
