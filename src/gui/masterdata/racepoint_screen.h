#pragma once

#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/screen.h"
#include "gui/shell/screen_support.h"
#include "lib/db/database_fwd.h"

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QTableView;

namespace zephra::gui {

// The racepoints by name, with New, Edit and Delete.
class RacepointScreen : public Screen {
    Q_OBJECT
public:
    explicit RacepointScreen(Database& db, QWidget* parent = nullptr);

    // Reloads the list and selects the racepoint with this id (the first row when none).
    void loadRacepoints(int64_t id);

private:
    void newRacepoint();
    void editRacepoint();
    void deleteRacepoint();
    void openEditor(int64_t editId, const QString& name);
    int currentRow() const;
    void selectRow(int row);
    void updateButtons();

    Database& db_;
    racepointList::Model* model_ = nullptr;
    QTableView* racepointGrid_ = nullptr;
    ListButtons buttons_{};
};

} // namespace zephra::gui
