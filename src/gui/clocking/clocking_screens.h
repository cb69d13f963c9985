#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The clocking screen (frmClocking); nullptr while it is not part of the program.
QWidget* createClockingScreen(Database& db);

} // namespace zephra::gui
