#pragma once

#include <QWidget>

namespace zephra::gui {

// A working screen of the main window. It never leaves on its own: it asks to, and the
// window shows the start screen in its place.
class Screen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    // The operator left the screen ("Exit").
    void leaveRequested();
};

} // namespace zephra::gui
