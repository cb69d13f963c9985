#include "gui/masterdata/masterdata_screens.h"

#include "gui/masterdata/distance_screen.h"
#include "gui/masterdata/fancier_screen.h"
#include "gui/masterdata/missing_distance_dialog.h"
#include "gui/masterdata/race_list_screen.h"
#include "gui/masterdata/racepoint_screen.h"
#include "gui/masterdata/settings_dialog.h"
#include "gui/shell/actions.h"
#include "gui/shell/screen_support.h"
#include "lib/core/translation.h"

#include <QLineEdit>

namespace zephra::gui {

QWidget* createFancierScreen(Database& db) {
    return new FancierScreen(db);
}
QWidget* createRacepointScreen(Database& db) {
    return new RacepointScreen(db);
}
QWidget* createDistanceScreen(Database& db) {
    return new DistanceScreen(db);
}
QWidget* createRaceListScreen(Database& db) {
    return new RaceListScreen(db);
}

bool openSettingsDialog(Database& db, QWidget* parent) {
    SettingsDialog dialog(db, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> askMissingDistance(Database& db, QWidget* parent, int64_t fancierId,
                                      int64_t racepointId) {
    MissingDistanceDialog dialog(db, fancierId, racepointId, parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.distance()) {
        return std::nullopt;
    }
    return static_cast<int>(*dialog.distance());
}

bool readCoordinate(QWidget* parent, const QString& title, QLineEdit* box, masterdata::Axis axis,
                    std::optional<double>& value) {
    if (!runAction(parent, title, [&] {
            value = masterdata::parseEditedCoordinate(box->text().toStdString(), axis, value);
        })) {
        box->setFocus();
        return false;
    }
    return true;
}

} // namespace zephra::gui
