#pragma once

#include <QScrollArea>

namespace zephra::gui {

// A page of controls that asks for the whole of its content's size, yet shrinks to the
// room there is and scrolls what does not fit, so a screen never grows past a small or
// scaled display.
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    // `content` becomes the page's widget, resized with it.
    ScrollPage(QWidget* content, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace zephra::gui
