#pragma once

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

// The date, time and flying-time forms: DD/MM/YY, HH:MM:SS, HH:MM.
std::string showDate(std::string_view ddmmyy);
std::string showTime(std::string_view hhmmss);
std::string showHhmm(std::string_view hhmm);

// A velocity stored in thousandths of a metre per minute, shown as metres per minute
// with three decimals.
std::string showVelocity(double storedVelocity);
std::string showVelocity(double storedVelocity, const NumberStyle& style);

// A distance in metres with the thousands separator.
std::string showDistance(long long metres);

} // namespace zephra
