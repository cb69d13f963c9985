#include "gui/processing/processing_screens.h"

#include "gui/processing/overnight_dialog.h"
#include "gui/processing/pigeon_count_dialog.h"
#include "gui/processing/processing_widgets.h"
#include "gui/processing/tools_screen.h"

namespace zephra::gui {

QWidget* createToolsScreen(Database& db) {
    return new ToolsScreen(db);
}

bool openOvernightDialog(Database& db, QWidget* parent) {
    auto dialog = createWithRaces<OvernightDialog>(db, parent);
    return dialog && dialog->exec() == QDialog::Accepted;
}

bool openPigeonCountDialog(Database& db, QWidget* parent) {
    auto dialog = createWithRaces<PigeonCountDialog>(db, parent);
    return dialog && dialog->exec() == QDialog::Accepted;
}

} // namespace zephra::gui
