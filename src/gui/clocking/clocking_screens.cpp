#include "gui/clocking/clocking_screens.h"

#include "gui/clocking/clocking_screen.h"

namespace zephra::gui {

QWidget* createClockingScreen(Database& db) {
    auto* screen = new ClockingScreen(db);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace zephra::gui
