#include "readout/readout_screens.h"

#include "readout/frm_corvex.h"

namespace zephra::gui {

QWidget* createCorvexScreen(Database& db) {
    auto* screen = new FrmCorvex(db);
    if (!screen->loaded()) {
        delete screen;
        return nullptr;
    }
    return screen;
}

} // namespace zephra::gui
