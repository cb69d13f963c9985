#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The Tools screen (FrmTools); nullptr while it is not part of the program.
QWidget* createToolsScreen(Database& db);

} // namespace zephra::gui
