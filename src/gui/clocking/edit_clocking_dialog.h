#pragma once

#include "gui/clocking/clocking_widgets.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QPushButton;

namespace zephra::gui {

// The edit dialog of one stored clocking: the clock's set and control data, the clock
// id, the ring, the arrival, the category and the female mark. It computes nothing;
// the clocking screen recomputes the race when the dialog was left with "Save".
class EditClockingDialog : public QDialog {
    Q_OBJECT
public:
    EditClockingDialog(Database& db, int64_t editId, QWidget* parent = nullptr);

    int64_t editId() const { return editId_; }
    // False only after "Save"; "Exit" and the window's own close leave it true.
    bool cancelled() const { return cancelled_; }
    // The ring as the dialog shows it.
    QString ring() const;

    // "Save": writes the fields back and closes; does nothing while a check fails, and
    // stays open with the message of "Add Pigeon" for an arrival before the release.
    void save();
    // "Exit": closes without writing.
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadClocking();
    // False when the arrival lies before the release: refused, nothing written.
    bool saveChanges();
    bool fieldsValid() const;
    void updateSaveButton();

    Database& db_;
    int64_t editId_;
    bool cancelled_ = true;
    PigeonFieldEdits pigeonFields_;
    ClockFieldEdits clockFields_;
    CategoryOptions categoryOptions_{};
    QCheckBox* femalesBox_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zephra::gui
