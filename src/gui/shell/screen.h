#pragma once

#include <QWidget>
#include <utility>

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

// Builds a screen that may refuse to open, having told the operator why (no settings
// row): nullptr then.
template <class Refusing, class... Args> Refusing* createLoaded(Args&&... args) {
    auto* screen = new Refusing(std::forward<Args>(args)...);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace zephra::gui
