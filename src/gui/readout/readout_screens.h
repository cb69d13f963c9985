#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The electronic clock read-out screen (frmCorvex); nullptr when there is no settings row
// (the operator has been told).
QWidget* createCorvexScreen(Database& db);

} // namespace zephra::gui
