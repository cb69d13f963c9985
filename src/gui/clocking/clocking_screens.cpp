#include "gui/clocking/clocking_screens.h"

#include "gui/clocking/clocking_screen.h"
#include "gui/readout/clock_readout_screen.h"

namespace zephra::gui {

namespace {

template <class Screen> QWidget* createLoaded(Database& db) {
    auto* screen = new Screen(db);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace

QWidget* createClockingScreen(Database& db) {
    return createLoaded<ClockingScreen>(db);
}

QWidget* createClockReadoutScreen(Database& db) {
    return createLoaded<ClockReadoutScreen>(db);
}

} // namespace zephra::gui
