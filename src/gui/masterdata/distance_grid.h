#pragma once

#include <QTableView>
#include <functional>

namespace zephra::gui {

class DistanceModel;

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

} // namespace zephra::gui
