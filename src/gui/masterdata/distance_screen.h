#pragma once

#include "gui/masterdata/masterdata_lists.h"
#include "gui/shell/screen.h"
#include "lib/db/database_fwd.h"

#include <cstdint>

class QTableView;

namespace zephra::gui {

class DistanceGrid;
class DistanceModel;

// For the fancier chosen on the left, every racepoint with the loft's
// distance from it; a distance is stored the moment it is typed, or computed from the
// coordinates of lofts and racepoints.
class DistanceScreen : public Screen {
    Q_OBJECT
public:
    explicit DistanceScreen(Database& db, QWidget* parent = nullptr);

    // "Compute from coordinates": for the selected fancier or for all, adds the missing
    // distances and, when the operator agrees, replaces typed ones that differ.
    void computeFromCoordinates();

private:
    void fancierChanged();
    void store(int row);
    int64_t selectedFancier() const;
    void sizeDistanceColumn();

    Database& db_;
    fancierNameList::Model* fanciers_ = nullptr;
    DistanceModel* distances_ = nullptr;
    QTableView* fancierGrid_ = nullptr;
    DistanceGrid* distanceGrid_ = nullptr;
};

} // namespace zephra::gui
