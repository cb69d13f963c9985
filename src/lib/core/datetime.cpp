/*
 * Converts DDMMYY dates and HHMM or HHMMSS times into std::chrono values and back. twoDigits reads
 * one two-digit field. parseDdmmyy and makeStamp build on it and reject anything that is not a
 * valid calendar date or time of day. The remaining functions compute with stamps or rewrite
 * DDMMYY texts.
 */
#include "lib/core/datetime.h"

#include <cctype>

namespace zephra {

namespace {
// Gives nothing when fewer than two characters remain at `at` or either character is not a decimal
// digit.
std::optional<int> twoDigits(std::string_view text, size_t at) {
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
        return std::nullopt;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}
} // namespace

int fullYear(int twoDigitYear) {
    // For example, 69 becomes 2069 and 70 becomes 1970.
    return twoDigitYear >= twoDigitYearPivot ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

std::optional<std::chrono::year_month_day> parseDdmmyy(std::string_view ddmmyy) {
    if (ddmmyy.size() != 6) {
        return std::nullopt;
    }
    const auto d = twoDigits(ddmmyy, 0);
    const auto m = twoDigits(ddmmyy, 2);
    const auto y = twoDigits(ddmmyy, 4);
    if (!d || !m || !y) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{fullYear(*y)},
                                           std::chrono::month{static_cast<unsigned>(*m)},
                                           std::chrono::day{static_cast<unsigned>(*d)}};
    // ok() rejects dates that do not exist. For example, "310424" is a 31st of April and "290223"
    // is a 29th of February in a non-leap year.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::optional<Stamp> makeStamp(std::string_view ddmmyy, std::string_view time) {
    const auto date = parseDdmmyy(ddmmyy);
    if (!date || (time.size() != 4 && time.size() != 6)) {
        return std::nullopt;
    }
    const auto h = twoDigits(time, 0);
    const auto m = twoDigits(time, 2);
    // An HHMM time gets 0 seconds.
    const auto s = time.size() == 6 ? twoDigits(time, 4) : std::optional<int>(0);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days{*date} + std::chrono::hours{*h} + std::chrono::minutes{*m} +
           std::chrono::seconds{*s};
}

long long secondsBetween(Stamp from, Stamp to) {
    return (to - from).count();
}

long long dayBoundariesBetween(Stamp from, Stamp to) {
    // Flooring both stamps to whole days counts midnights, not elapsed days. For example, 23:59 to
    // 00:01 the next day gives 1, although only 120 seconds pass.
    const auto fromDay = std::chrono::floor<std::chrono::days>(from);
    const auto toDay = std::chrono::floor<std::chrono::days>(to);
    return (toDay - fromDay).count();
}

std::string nextDayDdmmyy(std::string_view ddmmyy) {
    const auto date = parseDdmmyy(ddmmyy);
    if (!date) {
        return std::string(ddmmyy);
    }
    const std::chrono::year_month_day next{std::chrono::sys_days{*date} + std::chrono::days{1}};
    const int d = static_cast<int>(static_cast<unsigned>(next.day()));
    const int m = static_cast<int>(static_cast<unsigned>(next.month()));
    // Only the last two year digits are kept. For example, "311299" becomes 1 January 2000,
    // written "010100".
    const int y = static_cast<int>(next.year()) % 100;
    std::string out(6, '0');
    out[0] = static_cast<char>('0' + d / 10);
    out[1] = static_cast<char>('0' + d % 10);
    out[2] = static_cast<char>('0' + m / 10);
    out[3] = static_cast<char>('0' + m % 10);
    out[4] = static_cast<char>('0' + y / 10);
    out[5] = static_cast<char>('0' + y % 10);
    return out;
}

std::string ddmmyyToYymmdd(std::string_view ddmmyy) {
    std::string text(ddmmyy);
    // Short texts are padded with blanks so each substr stays in range, and longer texts are cut
    // to their first six characters.
    text.resize(6, ' ');
    return text.substr(4, 2) + text.substr(2, 2) + text.substr(0, 2);
}

} // namespace zephra
