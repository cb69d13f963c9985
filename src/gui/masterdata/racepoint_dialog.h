#pragma once

#include "lib/db/database_fwd.h"
#include "lib/masterdata/coordinates.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QKeyEvent;
class QLineEdit;

namespace zephra::gui {

// Enters a new racepoint's name or changes one, with the site's
// latitude and longitude. Enter saves a name that is not blank and closes (accepted);
// Escape closes without saving. A coordinate that does not read keeps the dialog open.
class RacepointDialog : public QDialog {
    Q_OBJECT
public:
    // editId 0 for a new racepoint; otherwise its id and its present name.
    RacepointDialog(Database& db, int64_t editId, const QString& name, QWidget* parent = nullptr);

    // The id of the racepoint saved, once accepted.
    int64_t savedId() const { return editId_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void save();

    Database& db_;
    int64_t editId_;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* latitudeBox_ = nullptr;
    QLineEdit* longitudeBox_ = nullptr;
    masterdata::Location shownLocation_; // as stored when the dialog opened
};

} // namespace zephra::gui
