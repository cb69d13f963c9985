#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/snapshots/snapshots.h"

#include <vector>

namespace zephra::gui {

// The snapshots of the open database, the newest first.
class SnapshotListModel : public RowTableModel<SnapshotInfo> {
public:
    enum Column { Time, Action, Size, ColumnCount };

    explicit SnapshotListModel(QObject* parent = nullptr);

    // Shows these snapshots (oldest first, as listSnapshots gives them) newest first.
    void load(std::vector<SnapshotInfo> snapshots);

    // The cells also give the snapshot's file name as their tool tip.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The size's header says what a snapshot's size counts.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

} // namespace zephra::gui
