/*
 * Sizes and centres a top-level window within the available area of its screen. availableArea
 * picks the screen, fitToScreen caps the size with room left for the frame, and fitWindowToScreen
 * applies both.
 */
#include "gui/widgets/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zephra::gui {

QSize fitToScreen(QSize wanted, const QRect& available) {
    // With no screen known, the empty area caps nothing and the wanted size passes through.
    if (available.isEmpty()) {
        return wanted;
    }
    // Each side stays at least 1, even on a screen narrower than the frame. For example, a
    // 1366x768 area caps a wanted 1600x900 at 1350x720.
    return {std::clamp(wanted.width(), 1, std::max(1, available.width() - windowFrameWidth)),
            std::clamp(wanted.height(), 1, std::max(1, available.height() - windowFrameHeight))};
}

QRect availableArea(const QWidget* widget) {
    const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void fitWindowToScreen(QWidget* window, QSize wanted) {
    // A child window is measured on the screen of its parent's top-level window.
    const QRect available = availableArea(
        window->parentWidget() != nullptr ? window->parentWidget()->window() : window);
    const QSize size = fitToScreen(wanted, available);
    window->resize(size);
    if (!available.isEmpty()) {
        // A window's position is that of its frame.
        const QSize outer(size.width() + windowFrameWidth, size.height() + windowFrameHeight);
        // For example, width 1350 plus 16 in a 1366-wide area gives a left offset of 0.
        window->move(available.x() + (available.width() - outer.width()) / 2,
                     available.y() + (available.height() - outer.height()) / 2);
    }
}

} // namespace zephra::gui
