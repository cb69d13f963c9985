#include "clocking/clocking_screens.h"

#include "clocking/frm_clocking.h"

namespace zephra::gui {

QWidget* createClockingScreen(Database& db) {
    auto* screen = new FrmClocking(db);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace zephra::gui
