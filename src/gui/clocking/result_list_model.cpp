#include "gui/clocking/result_list_model.h"

#include "gui/shell/screen_support.h"
#include "gui/widgets/grid_size.h"
#include "gui/widgets/list_search.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>

namespace zephra::gui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const auto& row = rows_[static_cast<size_t>(index.row())];
    if (role == clockingIdRole) {
        return QVariant::fromValue<qlonglong>(row.clockingId);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignment(index.column()));
    }
    if (role == sortRole) {
        return sortValue(row, index.row(), index.column());
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case Id:
        return QString::number(row.clockingId);
    case Pos:
        return QString::number(index.row() + 1);
    case Cat:
        return text(row.category);
    case Competitor:
        return text(row.competitor);
    case Licence:
        return text(row.licence);
    case Club:
        return text(row.club);
    case Bird:
        return text(row.bird);
    case Distance:
        return text(row.distanceText);
    case Hours:
        return text(row.hours);
    case Minutes:
        return text(row.minutes);
    case Seconds:
        return text(row.seconds);
    case Velocity:
        return text(row.velocityText);
    default:
        return {};
    }
}

QVariant ResultListModel::sortValue(const clocking::ResultListRow& row, int place, int column) {
    switch (column) {
    case Id:
        return QVariant::fromValue<qlonglong>(row.clockingId);
    case Pos:
        return place + 1;
    case Licence:
        return sortkey::text(row.licence);
    case Club:
        return sortkey::text(row.club);
    case Distance:
        return row.distance ? QVariant::fromValue<qlonglong>(*row.distance) : QVariant();
    case Hours:
    case Minutes:
    case Seconds:
        // Each part of the flying time sorts by the whole of it.
        return sortkey::time(row.hours + row.minutes + row.seconds);
    case Velocity:
        return row.velocity ? QVariant(*row.velocity) : QVariant();
    default:
        return {}; // the shown text
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignment(section));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    static const char* const titles[ColumnCount] = {"",
                                                    QT_TR_NOOP("Pos"),
                                                    QT_TR_NOOP("Cat"),
                                                    QT_TR_NOOP("Competitor"),
                                                    QT_TR_NOOP("ID"),
                                                    QT_TR_NOOP("Club"),
                                                    QT_TR_NOOP("Bird"),
                                                    QT_TR_NOOP("Distance"),
                                                    QT_TR_NOOP("A"),
                                                    QT_TR_NOOP("F"),
                                                    QT_TR_NOOP("T"),
                                                    QT_TR_NOOP("Velocity")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

void ResultListModel::setRows(std::vector<clocking::ResultListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int64_t ResultListModel::clockingId(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size())
               ? rows_[static_cast<size_t>(row)].clockingId
               : 0;
}

int ResultListModel::widthInTwips(int column) {
    static const int widths[ColumnCount] = {0,    500, 500, 2400, 850, 850,
                                            1700, 900, 360, 360,  360, 1070};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

Qt::Alignment ResultListModel::alignment(int column) {
    switch (column) {
    case Pos:
    case Club:
    case Velocity:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Cat:
        return Qt::AlignCenter;
    case Id:
        return Qt::AlignLeft | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

namespace {

// The column widths, the hidden id column and rows of one fixed height: the view never
// measures the rows, however many.
void layOutColumns(QTableView& grid, int rowPadding) {
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + rowPadding);
    for (int column = 0; column < ResultListModel::ColumnCount; ++column) {
        grid.setColumnWidth(column, ResultListModel::widthInTwips(column) / 15);
    }
    grid.setColumnHidden(ResultListModel::Id, true);
    widenColumnsToTitles(&grid);
    // Long names of fanciers (several first names, a partnership) whole, within reason.
    const int competitorWidth = ResultListModel::widthInTwips(ResultListModel::Competitor) / 15;
    widenColumnToContent(&grid, ResultListModel::Competitor, competitorWidth * 5 / 2);
}

// The model a grid shows the list through: a sorting proxy over it that the grid has
// already, else the list itself.
QAbstractItemModel* shownModel(QTableView& grid, ResultListModel& model) {
    auto* proxy = qobject_cast<QAbstractProxyModel*>(grid.model());
    return proxy != nullptr && proxy->sourceModel() == &model ? grid.model() : &model;
}

} // namespace

void setupResultGrid(QTableView& grid, ResultListModel& model) {
    setupListGrid(&grid, shownModel(grid, model));
    grid.setWordWrap(false);
    grid.setAlternatingRowColors(false);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.horizontalHeader()->setHighlightSections(false);
    grid.horizontalHeader()->setStretchLastSection(false);
    // The narrow flying-time columns keep their own width.
    grid.horizontalHeader()->setMinimumSectionSize(8);
    layOutColumns(grid, 4);
    model.clear();
}

void setupClockResultGrid(QTableView& grid, ResultListModel& model) {
    setupListGrid(&grid, shownModel(grid, model));
    layOutColumns(grid, 6);
    model.clear();
}

} // namespace zephra::gui
