#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zephra::gui {

// Room kept around a window for its frame and title bar.
constexpr int windowFrameWidth = 16;
constexpr int windowFrameHeight = 48;

// The size a window takes on a screen: as wanted, but never more than the screen's
// available area holds with the window's frame around it.
QSize fitToScreen(QSize wanted, const QRect& available);

// The available area of the screen a widget is on (the primary screen when it has none
// yet).
QRect availableArea(const QWidget* widget);

// Gives a top-level window the wanted size within the available area of its screen and
// places it there, centred.
void fitWindowToScreen(QWidget* window, QSize wanted);

} // namespace zephra::gui
