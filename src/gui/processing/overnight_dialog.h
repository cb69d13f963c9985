#pragma once

#include "lib/db/database_fwd.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zephra::processing {
struct OvernightCorrection;
}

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
    // The boxes of the correction: start and end of the neutralised night and the club.
    struct CorrectionBoxes {
        MaskedLineEdit* start = nullptr;
        MaskedLineEdit* end = nullptr;
        QLineEdit* club = nullptr;

        // What they hold.
        processing::OvernightCorrection correction() const;
    };

    Database& db_;
    QComboBox* raceChooser_ = nullptr;
    CorrectionBoxes boxes_;
};

} // namespace zephra::gui
