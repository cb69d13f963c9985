#pragma once

#include "lib/db/database_fwd.h"

class QWidget;

namespace zephra::gui {

// The Tools screen (ToolsScreen).
QWidget* createToolsScreen(Database& db);

// The overnight corrections (OvernightDialog) and entered-pigeons count
// dialogs, modal. Without races they say "No Races in the database" and return false;
// otherwise true when the operator carried the action out.
bool openOvernightDialog(Database& db, QWidget* parent);
bool openPigeonCountDialog(Database& db, QWidget* parent);

} // namespace zephra::gui
