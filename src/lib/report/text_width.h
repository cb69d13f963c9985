#pragma once

#include "lib/report/page.h"

#include <string>
#include <string_view>

namespace zephra::report {

// Text measured in the report font without a printer: the advance widths of Liberation
// Sans, which has the metrics of Arial, so the widths hold on every device that prints
// Arial or its metric twin. A character outside the table counts as one em, so a text
// is never measured narrower than it prints.

// The height above the baseline of the report font, in ems.
constexpr double ascentEm = 0.905;
constexpr double millimetresPerPoint = 25.4 / 72.0;

// The width of a UTF-8 text in millimetres.
double textWidth(std::string_view text, const Font& font);

// The longest start of the text that fits `width` millimetres, ended with "…" when the
// text had to be cut; the whole text when it fits. A room too narrow even for "…"
// gives an empty text.
std::string elideText(std::string_view text, const Font& font, double width);

} // namespace zephra::report
