#pragma once

#include "gui/widgets/row_table_model.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"

#include <vector>

namespace zephra::gui {

// The racepoints by name: the grid of the racepoint screen and the race dialog's chooser.
class RacepointModel : public RowTableModel<masterdata::Racepoint> {
public:
    enum Column { Name, ColumnCount };

    explicit RacepointModel(QObject* parent = nullptr);
};

// The fanciers by name and licence, as the distance screen chooses them.
class FancierNameModel : public RowTableModel<masterdata::FancierName> {
public:
    enum Column { Name, ColumnCount };

    explicit FancierNameModel(QObject* parent = nullptr);
};

// The races, the latest first.
class RaceListModel : public RowTableModel<masterdata::Race> {
public:
    enum Column { Flight, BasketingDate, RaceDate, RaceTime, ColumnCount };

    explicit RaceListModel(QObject* parent = nullptr);
};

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
    const QString& cellText(int row) const { return rows_.at(row).text; }
    void setCellText(int row, const QString& text);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace zephra::gui
