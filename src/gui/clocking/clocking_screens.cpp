#include "clocking/clocking_screens.h"

namespace zephra::gui {

QWidget* createClockingScreen(Database&) { return nullptr; }

} // namespace zephra::gui
