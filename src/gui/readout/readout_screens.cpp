#include "gui/readout/readout_screens.h"

#include "gui/readout/clock_readout_screen.h"

namespace zephra::gui {

QWidget* createClockReadoutScreen(Database& db) {
    auto* screen = new ClockReadoutScreen(db);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace zephra::gui
