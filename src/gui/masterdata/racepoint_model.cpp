#include "gui/masterdata/racepoint_model.h"

namespace zephra::gui {

RacepointModel::RacepointModel(QObject* parent)
    : RowTableModel({{QT_TRANSLATE_NOOP("ColumnHeader", "Racepoint"),
                      [](const auto& racepoint) {
                          return QString::fromStdString(racepoint.name).trimmed();
                      }}},
                    parent) {}

} // namespace zephra::gui
