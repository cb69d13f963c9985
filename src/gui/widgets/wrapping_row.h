#pragma once

#include <QWidget>

class QGridLayout;

namespace zephra::gui {

// A row of controls in two parts, side by side while the room holds both, the second
// part on a line of its own below the first when it does not: a row whose captions run
// longer in some languages wraps instead of widening its screen past the window.
class WrappingRow : public QWidget {
    Q_OBJECT
public:
    // `head` and `tail` become the row's children; each keeps its own layout.
    WrappingRow(QWidget* head, QWidget* tail, QWidget* parent);

    bool wrapped() const { return wrapped_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width that holds both parts on one line.
    int oneLineWidth() const;
    void arrange(bool wrapped);

    QWidget* head_;
    QWidget* tail_;
    QGridLayout* grid_;
    bool wrapped_ = true;
};

} // namespace zephra::gui
