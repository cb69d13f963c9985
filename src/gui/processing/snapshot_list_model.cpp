#include "gui/processing/snapshot_list_model.h"

#include <QCoreApplication>

namespace zephra::gui {

SnapshotListModel::SnapshotListModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Time"),
                      [](const auto& s) { return QString::fromStdString(s.shownTime()); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Action"),
                      [](const auto& s) { return QString::fromStdString(s.shownAction()); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Size"),
                      [](const auto& s) { return QString::fromStdString(sizeText(s.size)); },
                      Qt::AlignRight | Qt::AlignVCenter}},
                    parent) {}

void SnapshotListModel::load(std::vector<SnapshotInfo> snapshots) {
    setRows(std::vector<SnapshotInfo>(std::make_move_iterator(snapshots.rbegin()),
                                      std::make_move_iterator(snapshots.rend())));
}

QVariant SnapshotListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::ToolTipRole && contains(index)) {
        return QString::fromStdString(row(index.row()).name);
    }
    return RowTableModel::data(index, role);
}

QVariant SnapshotListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == Size && role == Qt::ToolTipRole) {
        return QCoreApplication::translate(
            "SnapshotListModel", "What the snapshot takes on the disk beyond the newer ones: "
                                 "snapshots share the parts of the database that did not change");
    }
    return RowTableModel::headerData(section, orientation, role);
}

} // namespace zephra::gui
