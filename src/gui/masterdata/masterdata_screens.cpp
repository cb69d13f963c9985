#include "masterdata/masterdata_screens.h"

#include "masterdata/distance_dialog.h"
#include "masterdata/settings_dialog.h"

namespace zephra::gui {

QWidget* createFancierScreen(Database&) {
    return nullptr;
}
QWidget* createRacepointScreen(Database&) {
    return nullptr;
}
QWidget* createDistanceScreen(Database&) {
    return nullptr;
}
QWidget* createRaceScreen(Database&) {
    return nullptr;
}

bool openSettingsDialog(Database& db, QWidget* parent) {
    FrmSettings dialog(db, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> askMissingDistance(Database& db, QWidget* parent, int64_t fancierId,
                                      int64_t racepointId) {
    FrmInvoerDistance dialog(db, fancierId, racepointId, parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.distance()) {
        return std::nullopt;
    }
    return static_cast<int>(*dialog.distance());
}

} // namespace zephra::gui
