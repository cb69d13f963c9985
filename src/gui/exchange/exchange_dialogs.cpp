#include "gui/exchange/exchange_dialogs.h"

#include "gui/shell/messages.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/wait_cursor.h"
#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_import.h"
#include "lib/exchange/result_page.h"
#include "lib/masterdata/race_choices.h"
#include "lib/masterdata/settings_row.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <fmt/format.h>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A refusal as the operator sees it: a titled message box when it has a title, the
// message dialog otherwise.
void tell(QWidget* parent, const UserError& e) {
    if (e.title().empty()) {
        showMessage(parent, qs(e.what()));
        return;
    }
    messenger().ask(parent, {qs(e.title()), qs(e.what()), MessageIcon::Exclamation,
                             MessageButtons::OkCancel, MessageAnswer::Ok, false});
}

// Runs the work of a button and hands back what it refused, or what failed on the way,
// so it can be shown once the screen is out of its busy state; nothing escapes into the
// event loop.
template <class Work> std::optional<UserError> attempt(Work&& work) {
    try {
        work();
        return std::nullopt;
    } catch (const UserError& e) {
        return e;
    } catch (const std::exception& e) {
        return UserError(failureText(e).toStdString());
    }
}

exchange::Progress progressTo(QProgressBar* bar) {
    return [bar](int percent) {
        bar->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

// Runs a long exchange with the wait cursor and the progress bar, from 0, shown and the
// Exit button (when there is one) disabled meanwhile; hands back what was refused or failed.
template <class Work>
std::optional<UserError> attemptWithProgress(QProgressBar* bar, QPushButton* exit, Work&& work) {
    WaitCursor wait;
    if (exit != nullptr) {
        exit->setEnabled(false);
    }
    bar->setValue(0);
    bar->setVisible(true);
    auto error = attempt([&] { work(progressTo(bar)); });
    bar->setVisible(false);
    if (exit != nullptr) {
        exit->setEnabled(true);
    }
    return error;
}

// The settings row must exist before the exchange screens open.
bool settingsPresent(Database& db, QWidget* parent) {
    if (masterdata::loadSettings(db)) {
        return true;
    }
    tell(parent, UserError("No Settings available !", "Club - Province"));
    return false;
}

// Fills a race chooser, the latest race first and chosen; false when there is no race.
bool fillRaces(Database& db, QComboBox* chooser, QWidget* parent) {
    const auto races = masterdata::raceChoices(db);
    if (races.empty()) {
        showMessage(parent, "No Races in the database");
        return false;
    }
    fillChooser(*chooser, races, [](const auto& race) { return race.label; });
    return true;
}

QComboBox* makeRaceChooser(QWidget* parent) {
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName("raceChooser");
    chooser->setMinimumWidth(260);
    return chooser;
}

QLineEdit* makePasswordBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName("passwordBox");
    box->setEchoMode(QLineEdit::Password);
    return box;
}

QProgressBar* makeProgress(QWidget* parent, const char* name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setVisible(false);
    return bar;
}

} // namespace

QString folderWithSeparator(const QString& folder) {
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

FolderList::FolderList(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    setObjectName("folderList");
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setMinimumHeight(180);
    setMinimumWidth(320);
    // The folders are read in the background: keep the chosen one in sight as they arrive.
    connect(model_, &QFileSystemModel::directoryLoaded, this,
            [this] { scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) {
                    return;
                }
                const QString path = model_->filePath(current);
                if (path != folder_) {
                    folder_ = path;
                    emit folderChanged(folder_);
                }
            });
    // The folder used last, by any of the exchange screens, is where the next one starts.
    connect(this, &FolderList::folderChanged, this, [](const QString& folder) {
        QSettings settings(QCoreApplication::organizationName(), settingsApplication);
        settings.setValue(lastFolderKey, folder);
    });
    const QString last = QSettings(QCoreApplication::organizationName(), settingsApplication)
                             .value(lastFolderKey)
                             .toString();
    setFolder(!last.isEmpty() && QDir(last).exists() ? last : QDir::homePath());
}

void FolderList::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // Only a shown tree knows its rows' places: bring the chosen folder into sight.
    QTimer::singleShot(0, this,
                       [this] { scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter); });
}

void FolderList::setFolder(const QString& path) {
    const QModelIndex index = model_->index(QDir(path).absolutePath());
    if (!index.isValid()) {
        return;
    }
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        expand(above);
    }
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    // The current index can stay put when the same row is chosen again.
    if (folder_ != model_->filePath(index)) {
        folder_ = model_->filePath(index);
        emit folderChanged(folder_);
    }
}

// ---------------------------------------------------------------- Export Race Data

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
    if (const auto error =
            attempt([&] { fileLabel_->setText(qs(exchange::exportFileName(db_, *race))); })) {
        tell(this, *error);
    }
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
    std::optional<exchange::ExportResult> result;
    const auto error = attemptWithProgress(progress_, cancelButton_, [&](const auto& progress) {
        result = exchange::exportRace(db_, *race, folderList_->folder().toStdString(),
                                      passwordBox_->text().toStdString(), progress);
    });
    if (error) {
        tell(this, *error);
    } else if (result) {
        fileLabel_->setText(qs(result->file.filename().string()));
        showMessage(this,
                    qs(fmt::format("{} entered pigeons and {} clockings written to {}",
                                   result->pigeons, result->clockings, result->file.string())));
    }
}

// ---------------------------------------------------------------- Import Race Data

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
    try {
        headerLabel_->setText(qs(exchange::rdtHeaderText(file.toStdString())));
    } catch (const UserError&) {
        // Not a race data file: nothing to show until the import says why.
    }
}

void ImportDialog::addPigeons() {
    const QString file = chosenFile();
    const auto race = chosenId(*raceChooser_);
    if (file.isEmpty() || !race) {
        headerLabel_->clear();
        return;
    }
    std::optional<exchange::ImportResult> result;
    const auto error = attemptWithProgress(progress_, cancelButton_, [&](const auto& progress) {
        result = exchange::importRace(db_, file.toStdString(), *race,
                                      passwordBox_->text().toStdString(), progress);
    });
    if (error) {
        tell(this, *error);
    } else if (result) {
        headerLabel_->setText(qs(result->header));
        showMessage(this, qs(fmt::format("Added from {}: {} fanciers, {} distances, {} entered "
                                         "pigeons and {} clockings",
                                         result->header, result->fanciers, result->distances,
                                         result->pigeons, result->clockings)));
    }
}

// ---------------------------------------------------------------- Internet File Generator

ResultPageDialog::ResultPageDialog(Database& db, QWidget* parent)
    : QDialog(parent), db_(db), raceChooser_(makeRaceChooser(this)),
      folderList_(new FolderList(this)), fileNameBox_(new QLineEdit(this)),
      targetLabel_(new QLabel(this)), categoryOptions_{},
      femalesOnly_(new QCheckBox("Females", this)),
      saveButton_(makeButton(this, "saveButton", "Save", "Save Record")),
      cancelButton_(makeButton(this, "cancelButton", "Exit", "Cancel Update")),
      progress_(makeProgress(this, "progressBar")) {
    setObjectName("resultPageDialog");
    setWindowTitle("Internet File Generator");
    setModal(true);
    fileNameBox_->setObjectName("fileNameBox");
    targetLabel_->setObjectName("targetLabel");
    targetLabel_->setTextFormat(Qt::PlainText);
    femalesOnly_->setObjectName("femalesOnlyBox");

    auto* frame = new QGroupBox(this);
    frame->setObjectName("categoryBox");
    auto* frameLayout = new QHBoxLayout(frame);
    const char* captions[] = {"Young", "Yearling", "Old", "All birds"};
    for (int i = 0; i < 4; ++i) {
        categoryOptions_[i] = new QRadioButton(captions[i], frame);
        categoryOptions_[i]->setObjectName(QString("categoryOption%1").arg(i));
        frameLayout->addWidget(categoryOptions_[i]);
    }
    frameLayout->addWidget(femalesOnly_);

    auto* folderLabel = new QLabel("Folder", this);
    folderLabel->setObjectName("folderCaption");
    auto* nameLabel = new QLabel("File name :", this);
    nameLabel->setObjectName("fileNameCaption");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Race", this), 0, 0);
    grid->addWidget(raceChooser_, 0, 1);
    grid->addWidget(folderLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(folderList_, 1, 1);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(fileNameBox_, 2, 1);
    grid->addWidget(targetLabel_, 3, 1);
    grid->addWidget(frame, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(folderList_, &FolderList::folderChanged, this, &ResultPageDialog::showTarget);
    connect(fileNameBox_, &QLineEdit::textChanged, this, &ResultPageDialog::showTarget);
    connect(saveButton_, &QPushButton::clicked, this, &ResultPageDialog::save);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    showTarget();
}

bool ResultPageDialog::load() {
    if (!fillRaces(db_, raceChooser_, this)) {
        return false;
    }
    fileNameBox_->clear();
    showTarget();
    return true;
}

void ResultPageDialog::showTarget() {
    targetLabel_->setText(folderWithSeparator(folderList_->folder()) + fileNameBox_->text());
}

void ResultPageDialog::save() {
    if (fileNameBox_->text().isEmpty()) {
        tell(this, UserError("No Filename entered !", "Internet Generator"));
        return;
    }
    const auto race = chosenId(*raceChooser_);
    if (!race) {
        showMessage(this, "No Race selected");
        return;
    }
    constexpr exchange::PageCategory categories[] = {
        exchange::PageCategory::Young, exchange::PageCategory::Yearling,
        exchange::PageCategory::Old, exchange::PageCategory::AllBirds};
    auto category = exchange::PageCategory::None;
    for (int i = 0; i < 4; ++i) {
        if (categoryOptions_[i]->isChecked()) {
            category = categories[i];
        }
    }
    const std::string file = targetLabel_->text().trimmed().toStdString() + ".htm";
    const auto error = attemptWithProgress(progress_, nullptr, [&](const auto& progress) {
        const auto page =
            exchange::buildResultPage(db_, *race, category, exchange::todayText(), progress);
        exchange::writeResultPage(file, page, db_.path());
    });
    if (error) {
        tell(this, *error);
        return;
    }
    accept();
}

} // namespace zephra::gui
