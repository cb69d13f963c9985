#pragma once

#include "readout/readout_lists.h"

#include <QAbstractTableModel>
#include <vector>

class QTableView;

namespace zephra::gui {

// The clock owner's clockings of the race on the read-out screen (grdclock), fastest
// first.
class ClockResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Id = 0, // the clocking's id, hidden
        Pos,
        Cat,
        Competitor,
        Licence, // "ID"
        Club,
        Bird,
        Distance,
        Hours,   // "A"
        Minutes, // "F"
        Seconds, // "T"
        Velocity,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setRows(std::vector<readout::ClockResultRow> rows);
    void clear() { setRows({}); }
    const std::vector<readout::ClockResultRow>& rows() const { return rows_; }

    static int widthInTwips(int column);
    static Qt::Alignment alignment(int column);

private:
    std::vector<readout::ClockResultRow> rows_;
};

// The grid's layout: twelve columns with their widths (twips as pixels, 15 to the
// pixel) and alignments, the id column hidden, header row only until it is filled.
void setupClockResultGrid(QTableView& grid, ClockResultModel& model);

} // namespace zephra::gui
