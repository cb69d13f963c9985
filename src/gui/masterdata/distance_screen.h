#pragma once

#include "gui/shell/screen.h"

#include <QTableView>
#include <cstdint>
#include <functional>

namespace zephra {
class Database;
}

namespace zephra::gui {

class DistanceModel;
class FancierNameModel;

// The distance grid: digits are typed straight into the current distance cell and
// every accepted digit is handed on to be stored at once. Enter moves one row down
// (from the last row back to the first); Backspace shortens the cell without storing.
class DistanceGrid : public QTableView {
    Q_OBJECT
public:
    explicit DistanceGrid(QWidget* parent = nullptr);

    void setDistanceModel(DistanceModel* model);
    // Called with the row after every accepted digit.
    void setStore(std::function<void(int row)> store) { store_ = std::move(store); }
    // The next digit replaces the cell rather than extending it.
    void restartTyping() { firstKey_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    DistanceModel* model_ = nullptr;
    std::function<void(int)> store_;
    bool firstKey_ = true;
};

// For the fancier chosen on the left, every racepoint with the loft's
// distance from it; a distance is stored the moment it is typed, or computed from the
// coordinates of lofts and racepoints.
class DistanceScreen : public Screen {
    Q_OBJECT
public:
    explicit DistanceScreen(Database& db, QWidget* parent = nullptr);

    // "Compute from coordinates": for the selected fancier or for all, adds the missing
    // distances and, when the operator agrees, replaces typed ones that differ.
    void computeFromCoordinates();

private:
    void fancierChanged();
    void store(int row);
    int64_t selectedFancier() const;
    void sizeDistanceColumn();

    Database& db_;
    FancierNameModel* fanciers_ = nullptr;
    DistanceModel* distances_ = nullptr;
    QTableView* fancierGrid_ = nullptr;
    DistanceGrid* distanceGrid_ = nullptr;
};

} // namespace zephra::gui
