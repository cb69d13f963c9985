#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zephra {
class Database;
}

namespace zephra::gui {

class FolderList;

// "Import Race Data": adds a race data file's pigeons and clockings to the
// chosen race.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(Database& db, QWidget* parent = nullptr);

    bool load();

private:
    void folderChosen(const QString& folder);
    void fileChosen();
    void addPigeons();
    QString chosenFile() const;

    Database& db_;
    QComboBox* raceChooser_;
    FolderList* folderList_;
    QListWidget* fileList_;
    QLabel* headerLabel_;
    QLineEdit* passwordBox_;
    QPushButton* addPigeonsButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
};

} // namespace zephra::gui
