#pragma once

#include "lib/db/database_fwd.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zephra::gui {

// Counts a race's entered pigeons into its participant numbers.
class PigeonCountDialog : public QDialog {
    Q_OBJECT
public:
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
