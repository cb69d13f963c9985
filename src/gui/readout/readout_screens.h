#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The electronic clock read-out screen (frmCorvex); nullptr while it is not part of the program.
QWidget* createCorvexScreen(Database& db);

} // namespace zephra::gui
