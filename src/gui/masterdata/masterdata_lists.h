#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"

namespace zephra::gui {

// The lists of the master data screens. Each is a RowTableModel over its table of
// columns (header, shown text, sort value); its Column enum numbers them in that order.

// The fancier screen's list, in name order: licence, name, city and club. Licences and
// club codes of digits sort as numbers.
namespace fancierList {
enum Column { Licence, Name, City, Club, ColumnCount };
using Model = RowTableModel<masterdata::Fancier>;
Model::Columns columns();
} // namespace fancierList

// The races, the latest first. The dates sort as dates and the release time as a time.
namespace raceList {
enum Column { Flight, BasketingDate, RaceDate, RaceTime, ColumnCount };
using Model = RowTableModel<masterdata::Race>;
Model::Columns columns();
} // namespace raceList

// The fanciers by name and licence, as the distance screen chooses them.
namespace fancierNameList {
enum Column { Name, ColumnCount };
using Model = RowTableModel<masterdata::FancierName>;
Model::Columns columns();
} // namespace fancierNameList

// The racepoints by name: the grid of the racepoint screen and the race dialog's chooser.
namespace racepointList {
enum Column { Name, ColumnCount };
using Model = RowTableModel<masterdata::Racepoint>;
Model::Columns columns();
} // namespace racepointList

} // namespace zephra::gui
