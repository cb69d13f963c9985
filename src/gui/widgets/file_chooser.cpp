#include "gui/widgets/file_chooser.h"

#include "gui/shell/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zephra::gui {

namespace {

// Where the folder used last is kept in the user's settings, shared by the exchange
// dialogs.
constexpr const char* settingsApplication = "KOLT";
constexpr const char* lastFolderKey = "Folders/Last";

QString choose(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.start, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // The caller asks before replacing a file, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (QFileInfo(request.start).isDir()) {
        dialog.setDirectory(request.start);
    } else {
        dialog.setDirectory(QFileInfo(request.start).absolutePath());
        dialog.selectFile(QFileInfo(request.start).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

class DialogFileChooser : public FileChooser {
public:
    QString saveFile(QWidget* parent, const FileRequest& request) override {
        return choose(parent, request, QFileDialog::AcceptSave);
    }
    QString openFile(QWidget* parent, const FileRequest& request) override {
        return choose(parent, request, QFileDialog::AcceptOpen);
    }
};

DialogFileChooser dialogFileChooser;
FileChooser* installed = nullptr;

QSettings userSettings() {
    return QSettings(QCoreApplication::organizationName(), settingsApplication);
}

} // namespace

FileChooser& fileChooser() {
    return installed != nullptr ? *installed : dialogFileChooser;
}

void setFileChooser(FileChooser* replacement) {
    installed = replacement;
}

QString lastFileFolder() {
    const QString last = userSettings().value(lastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFileFolder(const QString& fileOrFolder) {
    const QFileInfo info(fileOrFolder);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    userSettings().setValue(lastFolderKey, QDir::cleanPath(folder));
}

bool confirmOverwrite(QWidget* parent, const QString& title, const QString& file) {
    if (!QFileInfo::exists(file)) {
        return true;
    }
    return askYesNo(parent, title,
                    QCoreApplication::translate("FileChooser", "The file %1 already exists.\n"
                                                               "Do you want to replace it?")
                        .arg(QDir::toNativeSeparators(file)));
}

ScriptedFileChooser::ScriptedFileChooser() {
    setFileChooser(this);
}

ScriptedFileChooser::~ScriptedFileChooser() {
    if (&fileChooser() == this) {
        setFileChooser(nullptr);
    }
}

QString ScriptedFileChooser::saveFile(QWidget*, const FileRequest& request) {
    return answer(request);
}

QString ScriptedFileChooser::openFile(QWidget*, const FileRequest& request) {
    return answer(request);
}

QString ScriptedFileChooser::answer(const FileRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) {
        return {};
    }
    QString file = answers_.front();
    answers_.pop_front();
    return file;
}

} // namespace zephra::gui
