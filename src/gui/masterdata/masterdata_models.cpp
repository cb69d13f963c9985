/*
 * Implements four flat table models over vectors of master-data rows: racepoints, fancier names,
 * races, and distances per racepoint. Each keeps its rows in rows_ and replaces them whole between
 * beginResetModel and endResetModel. Each answers Qt's queries through validRow, which refuses
 * child and out-of-range indexes, and through horizontalHeader for its captions. DistanceModel
 * stores each distance as text, so showDistances and setCellText can change that column without
 * resetting its rows.
 */
#include "masterdata/masterdata_models.h"

#include <unordered_map>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The models are flat, so an index with a valid parent is refused. With 3 rows and 2 columns, row
// 3 or column 2 fails, as does any negative value.
bool validRow(const QModelIndex& index, std::size_t rows, int columns) {
    return index.isValid() && !index.parent().isValid() && index.row() >= 0 &&
           static_cast<std::size_t>(index.row()) < rows && index.column() >= 0 &&
           index.column() < columns;
}

QVariant horizontalHeader(int section, Qt::Orientation orientation, int role,
                          std::initializer_list<const char*> captions) {
    // Only the horizontal display role gets a caption; the section indexes the caption list, and
    // anything past its end yields an empty QVariant.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(captions.size())) {
        return {};
    }
    return QString(captions.begin()[section]);
}

} // namespace

// --- RacepointModel

void RacepointModel::setRacepoints(std::vector<masterdata::Racepoint> racepoints) {
    // The reset tells attached views to drop every index they hold before the vector is replaced.
    beginResetModel();
    rows_ = std::move(racepoints);
    endResetModel();
}

int RacepointModel::rowOf(int64_t id) const {
    // A linear search that returns the first row with this id, or -1 when none matches.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RacepointModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RacepointModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RacepointModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rows_.size(), ColumnCount) ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // The display and edit roles both give the name with its surrounding blanks removed.
    return qs(rows_[index.row()].name).trimmed();
}

QVariant RacepointModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return horizontalHeader(section, orientation, role, {"Racepoint"});
}

// --- FancierNameModel

void FancierNameModel::setFanciers(std::vector<masterdata::FancierName> fanciers) {
    beginResetModel();
    rows_ = std::move(fanciers);
    endResetModel();
}

int FancierNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FancierNameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FancierNameModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rows_.size(), ColumnCount) || role != Qt::DisplayRole) {
        return {};
    }
    // Only the display role answers, and the name is shown untrimmed.
    return qs(rows_[index.row()].name);
}

QVariant FancierNameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return horizontalHeader(section, orientation, role, {"Fancier"});
}

// --- RaceListModel

void RaceListModel::setRaces(std::vector<masterdata::Race> races) {
    beginResetModel();
    rows_ = std::move(races);
    endResetModel();
}

int RaceListModel::rowOf(int64_t id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RaceListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RaceListModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rows_.size(), ColumnCount) || role != Qt::DisplayRole) {
        return {};
    }
    const auto& race = rows_[index.row()];
    // ColumnCount cannot get past validRow; the case is listed so that the switch names the whole
    // enum.
    switch (static_cast<Column>(index.column())) {
    case Flight:
        return qs(race.flight);
    case BasketingDate:
        return qs(race.basketingDate);
    case RaceDate:
        return qs(race.raceDate);
    case RaceTime:
        return qs(race.raceTime);
    case ColumnCount:
        break;
    }
    return {};
}

QVariant RaceListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return horizontalHeader(section, orientation, role,
                            {"Racepoint", "Bask Date", "Race Date", "Race Time"});
}

// --- DistanceModel

void DistanceModel::setRows(const std::vector<masterdata::DistanceRow>& rows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (const auto& row : rows) {
        // A row without a distance shows an empty cell, while a stored 0 shows as 0.
        rows_.push_back({row.racepointId, qs(row.racepoint),
                         row.distance ? QString::number(*row.distance) : QString()});
    }
    endResetModel();
}

void DistanceModel::showDistances(const std::vector<masterdata::DistanceRow>& rows) {
    // The lines, their order and their racepoints stay as they are; only the distance texts are
    // refilled, so a view keeps its current row.
    for (auto& line : rows_) {
        line.text.clear();
    }
    // Keyed by racepoint id; emplace keeps the first distance when an id repeats. Example: lines
    // for racepoints 1 and 2 with input {1: 120, 3: 80} give 120 and an empty cell, and racepoint
    // 3, having no line, is ignored.
    std::unordered_map<int64_t, int64_t> distances;
    for (const auto& row : rows) {
        if (row.distance) {
            distances.emplace(row.racepointId, *row.distance);
        }
    }
    for (auto& line : rows_) {
        const auto found = distances.find(line.racepointId);
        if (found != distances.end()) {
            line.text = QString::number(found->second);
        }
    }
    // One signal spans the distance column from the first line to the last; with no lines the last
    // row would be -1, so nothing is emitted.
    if (!rows_.empty()) {
        emit dataChanged(index(0, Distance), index(rowCount() - 1, Distance));
    }
}

void DistanceModel::setCellText(int row, const QString& text) {
    // at() throws std::out_of_range for a row outside the lines, before any signal is sent.
    rows_.at(row).text = text;
    const auto cell = index(row, Distance);
    emit dataChanged(cell, cell);
}

int DistanceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DistanceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DistanceModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rows_.size(), ColumnCount)) {
        return {};
    }
    const auto& line = rows_[index.row()];
    // Alignment is answered for every column before the display check: distances right, racepoint
    // id and name left.
    if (role == Qt::TextAlignmentRole) {
        return index.column() == Distance ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (static_cast<Column>(index.column())) {
    // The racepoint id has a column of its own and is shown as a number.
    case RacepointId:
        return QString::number(line.racepointId);
    case Racepoint:
        return line.racepoint;
    case Distance:
        return line.text;
    case ColumnCount:
        break;
    }
    return {};
}

Qt::ItemFlags DistanceModel::flags(const QModelIndex& index) const {
    if (!validRow(index, rows_.size(), ColumnCount)) {
        return Qt::NoItemFlags;
    }
    // Only the distance is typed into; the racepoint columns stay fixed.
    return index.column() == Distance ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                      : Qt::ItemIsEnabled;
}

} // namespace zephra::gui
