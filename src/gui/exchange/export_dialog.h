#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zephra {
class Database;
}

namespace zephra::gui {

class FolderList;

// "Export Race Data": writes the race data file of the chosen race.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(Database& db, QWidget* parent = nullptr);

    // Reads the settings and the races; false, after telling the operator why, when the
    // screen has nothing to work with and must close.
    bool load();

private:
    void raceChosen();
    void folderChosen(const QString& folder);
    void save();
    std::optional<int64_t> chosenRace() const;

    Database& db_;
    QComboBox* raceChooser_;
    FolderList* folderList_;
    QLabel* folderLabel_;
    QLabel* fileLabel_;
    QLineEdit* passwordBox_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
};

} // namespace zephra::gui
