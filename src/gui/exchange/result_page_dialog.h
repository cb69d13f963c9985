#pragma once

#include "lib/db/database_fwd.h"
#include "lib/exchange/result_page.h"

#include <QDialog>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zephra::gui {

// "Internet File Generator": writes the result of a race as an HTML page.
class ResultPageDialog : public QDialog {
    Q_OBJECT
public:
    ResultPageDialog(Database& db, QWidget* parent = nullptr);

    bool load();

private:
    // Asks for the page to write with the platform's file dialog: its folder and name.
    void chooseFile();
    void showTarget();
    void save();

    Database& db_;
    QString folder_; // the folder used last, until the operator chooses another
    QComboBox* raceChooser_;
    QLabel* folderLabel_;
    QPushButton* chooseButton_;
    QLineEdit* fileNameBox_;
    QLabel* targetLabel_;
    // The category options, each with the category of the page it asks for.
    std::vector<std::pair<QRadioButton*, exchange::PageCategory>> categoryOptions_;
    QCheckBox* femalesOnly_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
};

} // namespace zephra::gui
