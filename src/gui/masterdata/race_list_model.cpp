#include "gui/masterdata/race_list_model.h"

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

RaceListModel::RaceListModel(QObject* parent)
    : RowTableModel({{"Racepoint", [](const auto& race) { return qs(race.flight); }},
                     {"Bask Date", [](const auto& race) { return qs(race.basketingDate); }},
                     {"Race Date", [](const auto& race) { return qs(race.raceDate); }},
                     {"Race Time", [](const auto& race) { return qs(race.raceTime); }}},
                    parent) {}

} // namespace zephra::gui
