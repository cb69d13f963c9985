#pragma once

#include "lib/db/database_fwd.h"
#include "lib/masterdata/coordinates.h"

#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;

namespace zephra::gui {

// The master data screens, shown in the main window's working area.
QWidget* createFancierScreen(Database& db);
QWidget* createRacepointScreen(Database& db);
QWidget* createDistanceScreen(Database& db);
QWidget* createRaceListScreen(Database& db);

// The settings dialog, modal; true when the operator saved the settings.
bool openSettingsDialog(Database& db, QWidget* parent);

// Asks for the unknown distance of a fancier to a racepoint and
// stores it; the distance in metres, or nothing when the operator left with "Exit".
std::optional<int> askMissingDistance(Database& db, QWidget* parent, int64_t fancierId,
                                      int64_t racepointId);

// Reads a coordinate box into `value` (nothing when the box is empty). On entry `value`
// holds the coordinate the box was filled with: while the box still shows it, it stays
// exactly as stored. A coordinate that does not read is refused under `title` and the
// cursor goes back into the box; false then.
bool readCoordinate(QWidget* parent, const QString& title, QLineEdit* box, masterdata::Axis axis,
                    std::optional<double>& value);

} // namespace zephra::gui
