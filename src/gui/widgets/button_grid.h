#pragma once

#include <QWidget>
#include <vector>

class QGridLayout;
class QPushButton;

namespace zephra::gui {

// Buttons in rows of equal columns, as many columns as the width holds up to a most:
// where the captions run longer (some languages), the grid takes fewer columns and more
// rows instead of widening its screen past the window.
class ButtonGrid : public QWidget {
    Q_OBJECT
public:
    ButtonGrid(int mostColumns, QWidget* parent);

    // Adds a button after the ones before, reading row by row; it becomes a child.
    void addButton(QPushButton* button);
    int columns() const { return columns_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width of one column: that of the widest button.
    int cellWidth() const;
    int columnsFor(int width) const;
    void arrange(int columns);

    int mostColumns_;
    int columns_;
    QGridLayout* grid_;
    std::vector<QPushButton*> buttons_;
};

} // namespace zephra::gui
