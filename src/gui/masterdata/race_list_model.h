#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/races.h"

namespace zephra::gui {

// The races, the latest first.
class RaceListModel : public RowTableModel<masterdata::Race> {
public:
    enum Column { Flight, BasketingDate, RaceDate, RaceTime, ColumnCount };

    explicit RaceListModel(QObject* parent = nullptr);
};

} // namespace zephra::gui
