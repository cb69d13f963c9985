#pragma once

class QLocale;

namespace zephra::gui {

// Shows numbers and dates as the locale's language writes them (the library's display
// style, see setDisplayStyle): the decimal mark, the thousands grouping and the date
// separator, and the decimal separator typed numbers are read with. A language the
// program has no style for is shown as English.
void applyNumberFormat(const QLocale& locale);

} // namespace zephra::gui
