#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/races.h"

namespace zephra::gui {

// The races, the latest first.
class RaceListModel : public RowTableModel<masterdata::Race> {
public:
    enum Column { Flight, BasketingDate, RaceDate, RaceTime, ColumnCount };

    explicit RaceListModel(QObject* parent = nullptr);

    // The dates sort as dates and the release time as a time (see sortRole).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace zephra::gui
