#pragma once

#include "lib/clocking/result_list.h"

#include <QAbstractTableModel>
#include <vector>

class QTableView;

namespace zephra::gui {

// The rows of a result list, fastest first: the clocking screen's list of a fancier or
// of the whole race, and the read-out screen's list of the clock owner's clockings.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Id = 0, // the clocking's id, hidden
        Pos,    // 1, 2, 3 ... in list order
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

    // The clocking id of a row, in every column.
    static constexpr int clockingIdRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Replaces every row at once; an empty list leaves only the header.
    void setRows(std::vector<clocking::ResultListRow> rows);
    void clear() { setRows({}); }

    // The clocking id of a row; 0 for a row that does not exist.
    int64_t clockingId(int row) const;
    const std::vector<clocking::ResultListRow>& rows() const { return rows_; }

    // What a cell sorts by (see sortRole): numbers, the flying time in seconds; nothing
    // for a text, which sorts as shown. `place` is the row's place in the list.
    static QVariant sortValue(const clocking::ResultListRow& row, int place, int column);

    // Column widths in twips and alignments of the list.
    static int widthInTwips(int column);
    static Qt::Alignment alignment(int column);

private:
    std::vector<clocking::ResultListRow> rows_;
};

// Lays the clocking screen's grid out for the result list: its model (or the sorting proxy
// over it the grid shows already), the twelve columns
// with their widths (twips as pixels, 15 to the pixel) and alignments, the id column
// hidden, one row selected at a time, rows of a fixed height so a long list fills at once.
void setupResultGrid(QTableView& grid, ResultListModel& model);

// The read-out screen's grid: the same columns, rows a little higher, the list's own
// header and wrapping; header row only until it is filled.
void setupClockResultGrid(QTableView& grid, ResultListModel& model);

} // namespace zephra::gui
