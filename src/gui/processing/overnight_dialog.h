#pragma once

#include "lib/db/database_fwd.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zephra::gui {

class MaskedLineEdit;

// Sets the overnight neutralisation of one club's clockings in a race.
class OvernightDialog : public QDialog {
    Q_OBJECT
public:
    OvernightDialog(Database& db, QWidget* parent);

    // "Execute": checks both times, stores them and closes; an invalid time is refused
    // with the cursor put back into its box.
    void execute();

private:
    Database& db_;
    QComboBox* raceChooser_ = nullptr;
    MaskedLineEdit* startBox_ = nullptr;
    MaskedLineEdit* endBox_ = nullptr;
    QLineEdit* clubBox_ = nullptr;
};

} // namespace zephra::gui
