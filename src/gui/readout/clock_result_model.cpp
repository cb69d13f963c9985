#include "readout/clock_result_model.h"

#include "shell/screen_support.h"

#include <QHeaderView>
#include <QTableView>
#include <array>

namespace zephra::gui {

namespace {
constexpr std::array<const char*, ClockResultModel::ColumnCount> headers = {
    "", "Pos", "Cat", "Competitor", "ID", "Club", "Bird", "Distance", "A", "F", "T", "Velocity"};
constexpr std::array<int, ClockResultModel::ColumnCount> widths = {0,    500, 500, 2400, 850, 850,
                                                                   1700, 900, 360, 360,  360, 1070};
} // namespace

int ClockResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClockResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClockResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignment(index.column()));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const auto& r = rows_[static_cast<std::size_t>(index.row())];
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    switch (index.column()) {
    case Id:
        return QVariant::fromValue(static_cast<qlonglong>(r.id));
    case Pos:
        return index.row() + 1;
    case Cat:
        return text(r.category);
    case Competitor:
        return text(r.competitor);
    case Licence:
        return text(r.licence);
    case Club:
        return text(r.club);
    case Bird:
        return text(r.bird);
    case Distance:
        return text(r.distance);
    case Hours:
        return text(r.hours);
    case Minutes:
        return text(r.minutes);
    case Seconds:
        return text(r.seconds);
    case Velocity:
        return text(r.velocity);
    default:
        return {};
    }
}

QVariant ClockResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromLatin1(headers[static_cast<std::size_t>(section)]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignment(section));
    }
    return {};
}

void ClockResultModel::setRows(std::vector<readout::ClockResultRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ClockResultModel::widthInTwips(int column) {
    return column >= 0 && column < ColumnCount ? widths[static_cast<std::size_t>(column)] : 0;
}

Qt::Alignment ClockResultModel::alignment(int column) {
    switch (column) {
    case Pos:
    case Club:
    case Velocity:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Cat:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void setupClockResultGrid(QTableView& grid, ClockResultModel& model) {
    setupListGrid(&grid, &model);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
    for (int c = 0; c < ClockResultModel::ColumnCount; ++c) {
        grid.setColumnWidth(c, ClockResultModel::widthInTwips(c) / 15);
    }
    grid.setColumnHidden(ClockResultModel::Id, true);
    model.clear();
}

} // namespace zephra::gui
