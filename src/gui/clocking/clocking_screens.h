#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The screen that enters clockings by hand (ClockingScreen); nullptr when it cannot
// open (no settings row: the operator has been told).
QWidget* createClockingScreen(Database& db);

} // namespace zephra::gui
