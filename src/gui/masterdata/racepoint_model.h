#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/racepoints.h"

namespace zephra::gui {

// The racepoints by name: the grid of the racepoint screen and the race dialog's chooser.
class RacepointModel : public RowTableModel<masterdata::Racepoint> {
public:
    enum Column { Name, ColumnCount };

    explicit RacepointModel(QObject* parent = nullptr);
};

} // namespace zephra::gui
