#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zephra {

// A date and time of day, to the second, as the program computes with it.
using Stamp = std::chrono::sys_seconds;

// Two-digit years: 70..99 are read as 1970..1999, 00..69 as 2000..2069.
constexpr int twoDigitYearPivot = 70;
int fullYear(int twoDigitYear);

// A DDMMYY text as a calendar date; nothing when it is not exactly six digits of a
// valid date.
std::optional<std::chrono::year_month_day> parseDdmmyy(std::string_view ddmmyy);

// A date DDMMYY and a time of day HHMMSS (or HHMM) joined into one stamp; nothing
// when either is not a valid date or time.
std::optional<Stamp> makeStamp(std::string_view ddmmyy, std::string_view time);

// Seconds from one stamp to another (negative when `to` is earlier).
long long secondsBetween(Stamp from, Stamp to);

// The number of day boundaries (midnights) crossed going from one stamp to another.
long long dayBoundariesBetween(Stamp from, Stamp to);

// The day after a DDMMYY date, written DDMMYY; the text unchanged when not a date.
std::string nextDayDdmmyy(std::string_view ddmmyy);

// DDMMYY rewritten as YYMMDD (characters 5-6, 3-4, 1-2), as used to sort and compare.
std::string ddmmyyToYymmdd(std::string_view ddmmyy);

} // namespace zephra
