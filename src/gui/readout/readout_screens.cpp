#include "readout/readout_screens.h"

namespace zephra::gui {

QWidget* createCorvexScreen(Database&) { return nullptr; }

} // namespace zephra::gui
