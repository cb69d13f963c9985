/*
 * Builds the column tables for the master data lists; each entry pairs a translatable header with
 * a function that turns a row into its shown text and, where given, a sort key. Fancier texts pass
 * through textOr. Licence and club sort by sortkey::text, the race dates by sortkey::date and the
 * race time by sortkey::time; the other columns get no sort key here.
 */
#include "gui/masterdata/masterdata_lists.h"

#include "gui/widgets/list_search.h"
#include "lib/core/text.h"

namespace zephra::gui {

namespace fancierList {

namespace {

// A text of the fancier as shown: a single blank is an empty field.
Model::Column shownField(const char* header, std::string masterdata::Fancier::*field,
                         Model::SortKey sortKey = nullptr) {
    // The third field is left as std::nullopt, and sortKey stays null unless the caller passes
    // one.
    return {header,
            [field](const masterdata::Fancier& fancier) {
                return QString::fromStdString(textOr(fancier.*field));
            },
            std::nullopt, sortKey};
}

} // namespace

Model::Columns columns() {
    using masterdata::Fancier;
    return {
        shownField(QT_TRANSLATE_NOOP("ColumnHeader", "Licence"), &Fancier::licence, sortkey::text),
        shownField(QT_TRANSLATE_NOOP("ColumnHeader", "Name"), &Fancier::name),
        shownField(QT_TRANSLATE_NOOP("ColumnHeader", "City"), &Fancier::city),
        shownField(QT_TRANSLATE_NOOP("ColumnHeader", "Club"), &Fancier::club, sortkey::text)};
}

} // namespace fancierList

namespace raceList {

Model::Columns columns() {
    using masterdata::Race;
    // fieldColumn reads a member straight from the race; its optional third argument is the
    // column's sort key.
    return {Model::fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"), &Race::flight),
            Model::fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Bask Date"), &Race::basketingDate,
                               sortkey::date),
            Model::fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Race Date"), &Race::raceDate,
                               sortkey::date),
            Model::fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Race Time"), &Race::raceTime,
                               sortkey::time)};
}

} // namespace raceList

namespace fancierNameList {

Model::Columns columns() {
    return {Model::fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Fancier"),
                               &masterdata::FancierName::name)};
}

} // namespace fancierNameList

namespace racepointList {

Model::Columns columns() {
    return {{QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"),
             [](const masterdata::Racepoint& racepoint) {
                 // Racepoint names show with their surrounding blanks removed.
                 return QString::fromStdString(racepoint.name).trimmed();
             }}};
}

} // namespace racepointList

} // namespace zephra::gui
