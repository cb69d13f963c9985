#include "gui/widgets/button_grid.h"

#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace zephra::gui {

ButtonGrid::ButtonGrid(int mostColumns, QWidget* parent)
    : QWidget(parent), mostColumns_(std::max(mostColumns, 1)), columns_(mostColumns_),
      grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
}

void ButtonGrid::addButton(QPushButton* button) {
    const int i = static_cast<int>(buttons_.size());
    buttons_.push_back(button);
    grid_->addWidget(button, i / columns_, i % columns_);
    grid_->setColumnStretch(i % columns_, 1);
}

int ButtonGrid::cellWidth() const {
    int widest = 0;
    for (const auto* button : buttons_) {
        widest = std::max(widest, button->minimumSizeHint().width());
        widest = std::max(widest, button->sizeHint().width());
    }
    return widest;
}

int ButtonGrid::columnsFor(int width) const {
    const int spacing = grid_->horizontalSpacing();
    const int fitting = (width + spacing) / std::max(cellWidth() + spacing, 1);
    return std::clamp(fitting, 1, mostColumns_);
}

QSize ButtonGrid::minimumSizeHint() const {
    // One column at the narrowest; as tall as the current arrangement.
    return {cellWidth(), grid_->minimumSize().height()};
}

void ButtonGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(columnsFor(event->size().width()));
}

void ButtonGrid::arrange(int columns) {
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    for (auto* button : buttons_) {
        grid_->removeWidget(button);
    }
    for (int c = 0; c < mostColumns_; ++c) {
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const int index = static_cast<int>(i);
        grid_->addWidget(buttons_[i], index / columns, index % columns);
    }
    updateGeometry();
}

} // namespace zephra::gui
