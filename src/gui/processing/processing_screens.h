#pragma once

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The Tools screen (FrmTools).
QWidget* createToolsScreen(Database& db);

// The overnight corrections (Frmovernight) and entered-pigeons count (frmpigeons)
// dialogs, modal. Without races they say "No Races in the database" and return false;
// otherwise true when the operator carried the action out.
bool openOvernightDialog(Database& db, QWidget* parent);
bool openPigeonCountDialog(Database& db, QWidget* parent);

} // namespace zephra::gui
