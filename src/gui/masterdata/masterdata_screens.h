#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace zephra {
class Database;
}

namespace zephra::gui {

// The master data screens, shown in the main window's working area.
QWidget* createFancierScreen(Database& db);   // frmFancier
QWidget* createRacepointScreen(Database& db); // frmRacePoints
QWidget* createDistanceScreen(Database& db);  // frmDistance
QWidget* createRaceScreen(Database& db);      // frmRace

// The settings dialog (Frmsettings), modal; true when the operator saved the settings.
bool openSettingsDialog(Database& db, QWidget* parent);

// Asks for the unknown distance of a fancier to a racepoint (frminvoerdistance) and
// stores it; the distance in metres, or nothing when the operator left with "Exit".
std::optional<int> askMissingDistance(Database& db, QWidget* parent, int64_t fancierId,
                                      int64_t racepointId);

} // namespace zephra::gui
