#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/fanciers.h"

namespace zephra::gui {

// The fanciers of the fancier screen's list, in name order: licence, name, city and club.
class FancierListModel : public RowTableModel<masterdata::Fancier> {
public:
    enum Column { Licence, Name, City, Club, ColumnCount };

    explicit FancierListModel(QObject* parent = nullptr);

    // Licences and club codes of digits sort as numbers (see sortRole).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace zephra::gui
