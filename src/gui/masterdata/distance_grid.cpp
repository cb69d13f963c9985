/*
 * A table view in which keys edit the distance cell directly, without an editor. Printable keys go
 * to masterdata::typeDistanceKey together with firstKey_. An accepted result is written into the
 * model and handed to the store callback. The cursor is held in the distance column, and every
 * move to a new cell sets firstKey_ again.
 */
#include "gui/masterdata/distance_grid.h"

#include "gui/masterdata/distance_model.h"
#include "lib/core/text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace zephra::gui {

DistanceGrid::DistanceGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No editor is ever opened; keyPressEvent changes the cell text itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves to the next widget instead of the next cell.
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

void DistanceGrid::setDistanceModel(DistanceModel* model) {
    model_ = model;
    setModel(model);
    setColumnHidden(DistanceModel::RacepointId, true);
}

void DistanceGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The redirecting setCurrentIndex calls currentChanged again with the distance cell, and that
    // call sets firstKey_.
    if (current.isValid() && current.column() != DistanceModel::Distance) {
        // The racepoint columns are fixed: the cursor stays in the distance column.
        setCurrentIndex(model()->index(current.row(), DistanceModel::Distance));
        return;
    }
    firstKey_ = true;
}

void DistanceGrid::keyPressEvent(QKeyEvent* event) {
    if (model_ == nullptr) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int rows = model_->rowCount();
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (rows > 1 && current.isValid()) {
            // The move wraps: with 3 rows, Enter on row 2 goes to row 0. With a single row, Enter
            // does nothing.
            const int next = current.row() + 1 < rows ? current.row() + 1 : 0;
            const auto index = model_->index(next, DistanceModel::Distance);
            setCurrentIndex(index);
            scrollTo(index);
        }
        return;
    case Qt::Key_Backspace:
        event->accept();
        if (current.isValid()) {
            // Backspace changes only the model; store_ is not called.
            const std::string cell = model_->cellText(current.row()).toStdString();
            model_->setCellText(current.row(),
                                QString::fromStdString(masterdata::backspaceDistance(cell)));
        }
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only a single printable character without Ctrl or Alt is taken here, so shortcuts and Alt
    // mnemonics reach the base class.
    if (text.size() == 1 && text.at(0).unicode() >= 32 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        if (!current.isValid()) {
            return;
        }
        const std::string cell = model_->cellText(current.row()).toStdString();
        // When no value is returned the key is rejected, and the cell and the store are left
        // untouched.
        const auto typed = masterdata::typeDistanceKey(cell, text.at(0).unicode(), firstKey_);
        if (typed) {
            model_->setCellText(current.row(), QString::fromStdString(*typed));
            if (store_) {
                store_(current.row());
            }
        }
        return;
    }
    // Arrows, pages, Home and End move between the cells; Tab leaves the grid.
    QTableView::keyPressEvent(event);
}

} // namespace zephra::gui
