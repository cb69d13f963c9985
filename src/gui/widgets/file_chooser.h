#pragma once

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace zephra::gui {

// One file to choose, as the platform's file dialog asks for it.
struct FileRequest {
    QString title;
    // Where the dialog starts: a folder, or a file whose name is suggested.
    QString start;
    // The kinds of file offered, "Race data files (*.rdt)".
    QString filter;
    // Added to a name typed without an extension ("rdt").
    QString defaultSuffix{};
};

// Every file the program reads or writes by the operator's choice is chosen here, so
// tests can answer without a modal window.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to write; empty when the operator cancelled. An existing file is not
    // questioned here: the caller asks before writing over it (confirmOverwrite).
    virtual QString saveFile(QWidget* parent, const FileRequest& request) = 0;
    // An existing file to read; empty when the operator cancelled.
    virtual QString openFile(QWidget* parent, const FileRequest& request) = 0;
};

// The chooser in use: the platform's file dialogs unless a test installed another.
FileChooser& fileChooser();
// Installs a chooser (nullptr restores the file dialogs); the caller keeps ownership.
void setFileChooser(FileChooser* replacement);

// The folder the exchange files were chosen in last; the user's documents folder at
// first, and again when that folder is gone.
QString lastFileFolder();
// Remembers the folder of a chosen file (or a folder itself) for the next choice.
void rememberFileFolder(const QString& fileOrFolder);

// True when `file` may be written: it does not exist, or the operator agreed to replace
// it (asked through the messenger, "No" the default).
bool confirmOverwrite(QWidget* parent, const QString& title, const QString& file);

// Answers from a script, for tests: records every request and gives the queued file
// names in turn, then an empty one (cancelled).
class ScriptedFileChooser : public FileChooser {
public:
    ScriptedFileChooser();
    ~ScriptedFileChooser() override;

    void queue(const QString& file) { answers_.push_back(file); }
    const std::vector<FileRequest>& requests() const { return requests_; }

    QString saveFile(QWidget* parent, const FileRequest& request) override;
    QString openFile(QWidget* parent, const FileRequest& request) override;

private:
    QString answer(const FileRequest& request);

    std::vector<FileRequest> requests_;
    std::deque<QString> answers_;
};

} // namespace zephra::gui
