#include "processing/processing_screens.h"

namespace zephra::gui {

QWidget* createToolsScreen(Database&) { return nullptr; }

} // namespace zephra::gui
