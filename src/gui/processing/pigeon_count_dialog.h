#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;

namespace zephra {
class Database;
}

namespace zephra::gui {

// Counts a race's entered pigeons into its participant numbers.
class PigeonCountDialog : public QDialog {
    Q_OBJECT
public:
    static std::unique_ptr<PigeonCountDialog> create(Database& db, QWidget* parent);
    PigeonCountDialog(Database& db, QWidget* parent);

    // "Count Pigeons": counts, stores and closes.
    void countPigeons();

private:
    Database& db_;
    QComboBox* raceChooser_ = nullptr;
    QLineEdit* clubFilter_ = nullptr;
    QLineEdit* provinceFilter_ = nullptr;
};

} // namespace zephra::gui
