#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The screen that enters clockings from an electronic clock (ClockReadoutScreen);
// nullptr when it cannot open (no settings row: the operator has been told).
QWidget* createClockReadoutScreen(Database& db);

} // namespace zephra::gui
