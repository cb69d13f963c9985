#include "gui/masterdata/racepoint_model.h"

namespace zephra::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

RacepointModel::RacepointModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"),
                      [](const auto& racepoint) { return qs(racepoint.name).trimmed(); }}},
                    parent) {}

} // namespace zephra::gui
