#pragma once

#include "gui/shell/screen.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QPushButton;
class QTableView;

namespace zephra {
class Database;
}

namespace zephra::gui {

class MaskedLineEdit;
class RaceListModel;
class RacepointModel;

// The races, the latest first, with New, Edit and Delete.
class RaceListScreen : public Screen {
    Q_OBJECT
public:
    explicit RaceListScreen(Database& db, QWidget* parent = nullptr);

    // Reloads the list and selects the race with this id (the first row when none).
    void loadRaces(int64_t id);

private:
    void openEditor(int64_t editId);
    void editRace();
    void deleteRace();
    int currentRow() const;
    void updateButtons();

    Database& db_;
    RaceListModel* model_ = nullptr;
    QTableView* raceGrid_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
};

} // namespace zephra::gui
