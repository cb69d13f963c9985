/*
 * Gives the fancier list four columns, licence, name, city and club, each shown through textOr,
 * and overrides the sort role so that licence and club order by sortkey::text of the stored text.
 */
#include "gui/masterdata/fancier_list_model.h"

#include "gui/widgets/list_search.h"
#include "lib/core/text.h"

namespace zephra::gui {

namespace {

// A stored text as shown: a single blank is an empty field.
QString shown(const std::string& text) {
    return QString::fromStdString(textOr(text));
}

} // namespace

FancierListModel::FancierListModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Licence"),
                      [](const auto& fancier) { return shown(fancier.licence); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Name"),
                      [](const auto& fancier) { return shown(fancier.name); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "City"),
                      [](const auto& fancier) { return shown(fancier.city); }},
                     {QT_TRANSLATE_NOOP("ColumnHeader", "Club"),
                      [](const auto& fancier) { return shown(fancier.club); }}},
                    parent) {}

QVariant FancierListModel::data(const QModelIndex& index, int role) const {
    // Any role other than the sort role, and any index outside the rows, goes to RowTableModel
    // unchanged.
    if (role != sortRole || !contains(index)) {
        return RowTableModel::data(index, role);
    }
    // For the sort role, licence and club give their sort key, while name and city give an empty
    // value.
    const auto& fancier = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Licence:
        return sortkey::text(fancier.licence);
    case Club:
        return sortkey::text(fancier.club);
    default:
        return {}; // the shown text
    }
}

} // namespace zephra::gui
