#include "gui/masterdata/race_list_model.h"

#include "gui/widgets/list_search.h"

namespace zephra::gui {

RaceListModel::RaceListModel(QObject* parent)
    : RowTableModel(
          {fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"), &masterdata::Race::flight),
           fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Bask Date"),
                       &masterdata::Race::basketingDate),
           fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Race Date"), &masterdata::Race::raceDate),
           fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Race Time"),
                       &masterdata::Race::raceTime)},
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
