#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zephra {

// The marks numbers are shown with. The program sets them once from the operator's
// locale; scripts and files that need plain numbers pass plainNumbers().
struct NumberStyle {
    char decimalMark = '.';
    std::string thousandsSeparator = ",";
};

const NumberStyle& displayNumberStyle();
void setDisplayNumberStyle(NumberStyle style);
NumberStyle plainNumbers();

// How numbers and dates are shown to people in one language: the marks of numbers and
// the mark between day, month and year (dates are always day first).
struct DisplayStyle {
    NumberStyle numbers;
    char dateSeparator = '/';
};

// The style a language writes, from a language code or a locale name ("nl",
// "nl_BE.UTF-8", "de-DE"):
//   en  1,234.5   05/04/26   (also every language without a style of its own, "C")
//   nl  1.234,5   05-04-26   (Belgian Dutch, nl_BE: 05/04/26)
//   fr  1 234,5   05/04/26   (thousands grouped with a narrow no-break space, U+202F)
//   de  1.234,5   05.04.26
DisplayStyle displayStyleFor(std::string_view language);

// The style every screen, printed page and text output shows numbers and dates with, and
// the decimal separator typed numbers are read with (decimalSeparator()). Set once at
// start from the operator's language; English until then. Files and output for scripts
// (JSON, CSV, stored values) pass plainNumbers() and never follow it.
void setDisplayStyle(std::string_view language);
void setDisplayStyle(const DisplayStyle& style);
DisplayStyle displayStyle();

// What the display style of the operator's chosen language (a code, "nl") is taken from:
// the environment's locale for numbers (the first set of LC_ALL, LC_NUMERIC and LANG)
// when it is of that language, so that a Belgian system keeps its own date separator
// ("nl_BE.UTF-8"); else the language's code itself.
std::string displayLocale(std::string_view languageCode,
                          const std::function<const char*(const char* name)>& environment);

// A number shown with a pattern: "0", "00", "0.00", "0.000", "###,##0" and their kin
// (zeros are digits always shown, '#' digits shown when needed, ',' groups thousands,
// '.' the decimal mark). The value is first written with 15 significant digits, then
// rounded half away from zero: 7.125 gives "7.13", a velocity of 1596.0075 "1596.008".
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(double value, std::string_view pattern, const NumberStyle& style);

// A single-precision value shown with a pattern: written with the 7 significant digits
// of a single first, then rounded half away from zero.
std::string formatSingle(float value, std::string_view pattern);
std::string formatSingle(float value, std::string_view pattern, const NumberStyle& style);

// A text shown with a pattern of '&' placeholders and '\'-escaped literals, such as
// "&&\/&&\/&&". Placeholders are filled from the right: a shorter text leaves the first
// ones empty, a longer one puts its extra characters before the first.
std::string formatText(std::string_view text, std::string_view pattern);

// The date, time and flying-time forms: DD/MM/YY, HH:MM:SS, HH:MM. A date is shown with
// the display style's separator (DD-MM-YY in Dutch, DD.MM.YY in German), or the one given.
std::string showDate(std::string_view ddmmyy);
std::string showDate(std::string_view ddmmyy, char separator);
std::string showTime(std::string_view hhmmss);
std::string showHhmm(std::string_view hhmm);

// A velocity stored in thousandths of a metre per minute, shown as metres per minute
// with three decimals.
std::string showVelocity(double storedVelocity);
std::string showVelocity(double storedVelocity, const NumberStyle& style);

// A distance in metres with the thousands separator.
std::string showDistance(long long metres);
std::string showDistance(long long metres, const NumberStyle& style);

// A text written with a point as decimal mark ("12.50", as fmt writes numbers) with the
// style's decimal mark instead.
std::string withDecimalMark(std::string text, const NumberStyle& style);

} // namespace zephra
