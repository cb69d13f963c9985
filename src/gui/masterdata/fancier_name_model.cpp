#include "gui/masterdata/fancier_name_model.h"

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FancierNameModel::FancierNameModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Fancier"),
                      [](const auto& fancier) { return qs(fancier.name); }}},
                    parent) {}

} // namespace zephra::gui
