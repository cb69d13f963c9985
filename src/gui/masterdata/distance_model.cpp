/*
 * Holds the lines of the distance grid, with each distance kept as the editable cell text.
 * setDistanceRows fixes the racepoint lines. showDistances refills only their texts for another
 * fancier, so the rows and the grid's cursor stay where they are. setCellText changes one cell as
 * it is typed.
 */
#include "gui/masterdata/distance_model.h"

#include <unordered_map>

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

DistanceModel::DistanceModel(QObject* parent)
    : RowTableModel(
          {{nullptr, [](const auto& line) { return QString::number(line.racepointId); }, left},
           {nullptr, [](const auto& line) { return line.racepoint; }, left},
           {nullptr, [](const auto& line) { return line.text; }, right}},
          parent) {}

void DistanceModel::setDistanceRows(const std::vector<masterdata::DistanceRow>& rows) {
    std::vector<DistanceLine> lines;
    lines.reserve(rows.size());
    for (const auto& row : rows) {
        lines.push_back({row.racepointId, qs(row.racepoint),
                         row.distance ? QString::number(*row.distance) : QString()});
    }
    setRows(std::move(lines));
}

void DistanceModel::showDistances(const std::vector<masterdata::DistanceRow>& rows) {
    // Clearing first means a racepoint the new fancier has no distance for shows empty instead of
    // the previous fancier's value.
    for (auto& line : rows_) {
        line.text.clear();
    }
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
    // One signal covers the whole column; it is skipped when the model is empty, since row -1 has
    // no index.
    if (!rows_.empty()) {
        emit dataChanged(index(0, Distance), index(rowCount() - 1, Distance));
    }
}

void DistanceModel::setCellText(int row, const QString& text) {
    // at() throws std::out_of_range for a row outside the model.
    rows_.at(row).text = text;
    const auto cell = index(row, Distance);
    emit dataChanged(cell, cell);
}

Qt::ItemFlags DistanceModel::flags(const QModelIndex& index) const {
    if (!contains(index)) {
        return Qt::NoItemFlags;
    }
    // Only the distance is typed into; the racepoint columns stay fixed.
    return index.column() == Distance ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                      : Qt::ItemIsEnabled;
}

} // namespace zephra::gui
