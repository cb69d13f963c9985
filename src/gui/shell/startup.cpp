#include "gui/shell/startup.h"

#include "lib/core/format.h"

#include <QLocale>

namespace zephra::gui {

void applyNumberFormat(const QLocale& locale) {
    setDisplayStyle(locale.name().toStdString());
}

} // namespace zephra::gui
