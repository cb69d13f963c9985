#pragma once

#include "gui/masterdata/masterdata_lists.h"
#include "lib/db/database_fwd.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;

namespace zephra::gui {

class MaskedLineEdit;

// "New / Edit Race": the racepoint, dates and times of one race.
class RaceDialog : public QDialog {
    Q_OBJECT
public:
    // editId 0 (or a race that no longer exists) for a new race.
    RaceDialog(Database& db, int64_t editId, QWidget* parent = nullptr);

    // The id of the race saved, once accepted.
    int64_t savedId() const { return editId_; }

    // "Save": checks the fields in order; the first that fails is reported and gets
    // the cursor; otherwise the race is saved and the dialog closes.
    void save();

private:
    Database& db_;
    int64_t editId_;
    racepointList::Model* racepoints_ = nullptr;
    QComboBox* racepointChooser_ = nullptr;
    std::array<MaskedLineEdit*, 5> fields_{};
};

} // namespace zephra::gui
