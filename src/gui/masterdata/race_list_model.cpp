#include "gui/masterdata/race_list_model.h"

#include "gui/widgets/list_search.h"

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

RaceListModel::RaceListModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"),
                      [](const auto& race) { return qs(race.flight); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Bask Date"),
                      [](const auto& race) { return qs(race.basketingDate); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Race Date"),
                      [](const auto& race) { return qs(race.raceDate); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Race Time"),
                      [](const auto& race) { return qs(race.raceTime); }}},
                    parent) {}

QVariant RaceListModel::data(const QModelIndex& index, int role) const {
    if (role != sortRole || !contains(index)) {
        return RowTableModel::data(index, role);
    }
    const auto& race = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case BasketingDate:
        return sortkey::date(race.basketingDate);
    case RaceDate:
        return sortkey::date(race.raceDate);
    case RaceTime:
        return sortkey::time(race.raceTime);
    default:
        return {}; // the shown text
    }
}

} // namespace zephra::gui
