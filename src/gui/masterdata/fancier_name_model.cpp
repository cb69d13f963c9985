/*
 * Gives the fancier-name model a single column, headed Fancier, that shows each FancierName's name
 * member.
 */
#include "gui/masterdata/fancier_name_model.h"

namespace zephra::gui {

FancierNameModel::FancierNameModel(QObject* parent)
    : RowTableModel({fieldColumn(QT_TRANSLATE_NOOP("ColumnHeader", "Fancier"),
                                 &masterdata::FancierName::name)},
                    parent) {}

} // namespace zephra::gui
