#include "gui/shell/startup.h"

#include "lib/core/format.h"
#include "lib/core/text.h"

#include <QLocale>

namespace zephra::gui {

void applyNumberFormat(const QLocale& locale) {
    const QString zero = locale.toString(0.0, 'f', 1);
    const char16_t separator = zero.size() > 1 ? zero.at(1).unicode() : u'.';
    setDecimalSeparator(separator);
    NumberStyle style;
    style.decimalMark = separator == u',' ? ',' : '.';
    style.thousandsSeparator = locale.groupSeparator().toStdString();
    setDisplayNumberStyle(style);
}

} // namespace zephra::gui
