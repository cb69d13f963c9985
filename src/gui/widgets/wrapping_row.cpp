/*
 * Shows two widgets in a grid, side by side or stacked. Each resize compares the new width with
 * both parts' minimum widths plus spacing. arrange rebuilds the grid only when the arrangement
 * changes, and minimumSizeHint lets the row narrow to the stacked width so that it can wrap.
 */
#include "gui/widgets/wrapping_row.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>

namespace zephra::gui {

WrappingRow::WrappingRow(QWidget* head, QWidget* tail, QWidget* parent)
    : QWidget(parent), head_(head), tail_(tail), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    head_->setParent(this);
    tail_->setParent(this);
    // wrapped_ starts true, so arrange(false) differs and fills the grid; called with true, it
    // would return early and leave the grid empty.
    arrange(false);
}

int WrappingRow::oneLineWidth() const {
    return head_->minimumSizeHint().width() + grid_->horizontalSpacing() +
           tail_->minimumSizeHint().width();
}

QSize WrappingRow::minimumSizeHint() const {
    // Narrow enough for the wrapped arrangement; tall enough for the current one.
    const int width = std::max(head_->minimumSizeHint().width(), tail_->minimumSizeHint().width());
    return {width, grid_->minimumSize().height()};
}

void WrappingRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width() < oneLineWidth());
}

void WrappingRow::arrange(bool wrapped) {
    if (wrapped == wrapped_) {
        return;
    }
    wrapped_ = wrapped;
    grid_->removeWidget(head_);
    grid_->removeWidget(tail_);
    if (wrapped) {
        grid_->addWidget(head_, 0, 0, Qt::AlignLeft);
        grid_->addWidget(tail_, 1, 0);
        grid_->setColumnStretch(0, 1);
        grid_->setColumnStretch(1, 0);
    } else {
        grid_->addWidget(head_, 0, 0, Qt::AlignLeft);
        grid_->addWidget(tail_, 0, 1);
        grid_->setColumnStretch(0, 0);
        grid_->setColumnStretch(1, 1);
    }
    // The row's minimum height changes with the arrangement, so the parent layout is told to ask
    // again.
    updateGeometry();
}

} // namespace zephra::gui
