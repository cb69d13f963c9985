#pragma once

#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/screen.h"
#include "gui/shell/screen_support.h"
#include "gui/widgets/searched_list.h"
#include "lib/db/database_fwd.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;

namespace zephra::gui {

// The races, the latest first, with New, Edit and Delete.
class RaceListScreen : public Screen {
    Q_OBJECT
public:
    explicit RaceListScreen(Database& db, QWidget* parent = nullptr);

    // Reloads the list and selects the race with this id (the first row when none).
    void loadRaces(int64_t id);
    // The id of the race of the grid's current row; 0 when there is none.
    int64_t currentRace() const;

private:
    void openEditor(int64_t editId);
    void editRace();
    void deleteRace();
    void updateButtons();

    Database& db_;
    SearchedList<raceList::Model> raceList_;
    ListButtons buttons_{};
};

} // namespace zephra::gui
