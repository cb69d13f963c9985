#include "masterdata/masterdata_screens.h"

namespace zephra::gui {

QWidget* createFancierScreen(Database&) { return nullptr; }
QWidget* createRacepointScreen(Database&) { return nullptr; }
QWidget* createDistanceScreen(Database&) { return nullptr; }
QWidget* createRaceScreen(Database&) { return nullptr; }
bool openSettingsDialog(Database&, QWidget*) { return false; }
std::optional<int> askMissingDistance(Database&, QWidget*, int64_t, int64_t) { return std::nullopt; }

} // namespace zephra::gui
