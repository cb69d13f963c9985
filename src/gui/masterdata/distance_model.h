#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/distances.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zephra::gui {

// One racepoint line of the distance grid: the distance is the cell text typed into.
struct DistanceLine {
    int64_t racepointId;
    QString racepoint;
    QString text;
};

// One line per racepoint with the chosen fancier's distance as the cell text that is
// typed into.
class DistanceModel : public RowTableModel<DistanceLine> {
public:
    enum Column { RacepointId, Racepoint, Distance, ColumnCount };

    explicit DistanceModel(QObject* parent = nullptr);
    // The racepoint lines with their distances.
    void setDistanceRows(const std::vector<masterdata::DistanceRow>& rows);
    // Another fancier's distances on the same racepoint lines; lines without one empty.
    void showDistances(const std::vector<masterdata::DistanceRow>& rows);
    int64_t racepointId(int row) const { return rows_.at(row).racepointId; }
    const QString& racepointName(int row) const { return rows_.at(row).racepoint; }
    const QString& cellText(int row) const { return rows_.at(row).text; }
    void setCellText(int row, const QString& text);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace zephra::gui
