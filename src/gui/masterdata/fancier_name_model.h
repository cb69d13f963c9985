#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/fanciers.h"

namespace zephra::gui {

// The fanciers by name and licence, as the distance screen chooses them.
class FancierNameModel : public RowTableModel<masterdata::FancierName> {
public:
    enum Column { Name, ColumnCount };

    explicit FancierNameModel(QObject* parent = nullptr);
};

} // namespace zephra::gui
