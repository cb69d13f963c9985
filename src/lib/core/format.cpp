/*
 * Formats numbers, dates, times and other texts for display under a process-wide style. A mutex
 * guards the current number style and date separator. setDisplayStyle sets both and passes the
 * decimal mark on to setDecimalSeparator. Number patterns made of 0, #, comma and point are
 * reduced to digit counts by parsePattern, and formatDigits renders them, doing its own decimal
 * rounding on a digit string. formatText fills & placeholders from the right, and the show helpers
 * combine these pieces with fixed patterns.
 */
#include "lib/core/format.h"

#include "lib/core/text.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <mutex>
#include <vector>

namespace zephra {

namespace {

std::mutex styleMutex;
NumberStyle currentStyle;
char currentDateSeparator = '/';

// Digit counts taken from a pattern. minIntegerDigits counts zeros before the point, decimals
// counts every 0 or # after it, and minDecimals counts only the zeros after it.
struct NumberPattern {
    int minIntegerDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool grouping = false;
};

std::string formatDigits(double value, std::string_view pattern, const NumberStyle& style,
                         int significantDigits);

// For example, "###,##0" gives 1 minimum integer digit, no decimals and grouping. "0.000" gives 1
// minimum integer digit, 3 decimals and 3 minimum decimals. Commas after the point and any other
// characters are ignored.
NumberPattern parsePattern(std::string_view pattern) {
    NumberPattern p;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            p.grouping = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++p.decimals;
                if (c == '0') {
                    ++p.minDecimals;
                }
            } else if (c == '0') {
                ++p.minIntegerDigits;
            }
        }
    }
    return p;
}

} // namespace

const NumberStyle& displayNumberStyle() {
    std::lock_guard lock(styleMutex);
    return currentStyle;
}

void setDisplayNumberStyle(NumberStyle style) {
    std::lock_guard lock(styleMutex);
    currentStyle = std::move(style);
}

NumberStyle plainNumbers() {
    return NumberStyle{'.', ""};
}

namespace {
// "nl_BE.UTF-8" -> "NL".
std::string languagePart(std::string_view locale) {
    // Takes the part before the first _, -, . or @, upper-cased.
    return upperAscii(locale.substr(0, locale.find_first_of("_-.@")));
}
} // namespace

// For example, "nl_BE.UTF-8" gives a decimal comma, '.' thousands and a '/' date separator, while
// "nl_NL" gives a '-' date separator. A territory is read only when an underscore or hyphen
// follows the language.
DisplayStyle displayStyleFor(std::string_view language) {
    // "nl_BE.UTF-8" -> language "nl", territory "BE".
    const auto languageEnd = language.find_first_of("_-.@");
    const std::string code = languagePart(language);
    std::string territory;
    if (languageEnd != std::string_view::npos &&
        (language[languageEnd] == '_' || language[languageEnd] == '-')) {
        const auto rest = language.substr(languageEnd + 1);
        territory = upperAscii(rest.substr(0, rest.find_first_of(".@")));
    }
    if (code == "NL") {
        return {{',', "."}, territory == "BE" ? '/' : '-'};
    }
    if (code == "FR") {
        return {{',', "\xE2\x80\xAF"}, '/'}; // U+202F in UTF-8
    }
    if (code == "DE") {
        return {{',', "."}, '.'};
    }
    return {};
}

std::string displayLocale(std::string_view languageCode,
                          const std::function<const char*(const char* name)>& environment) {
    // The first of these variables that is set and non-empty decides the result. Its full value is
    // returned when its language matches, and otherwise languageCode is returned without looking
    // at later variables.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = environment(name);
        if (value != nullptr && *value != '\0') {
            if (languagePart(value) == languagePart(languageCode)) {
                return value;
            }
            break;
        }
    }
    return std::string(languageCode);
}

void setDisplayStyle(std::string_view language) {
    setDisplayStyle(displayStyleFor(language));
}

void setDisplayStyle(const DisplayStyle& style) {
    {
        std::lock_guard lock(styleMutex);
        currentStyle = style.numbers;
        currentDateSeparator = style.dateSeparator;
    }
    // The separator is passed on after the lock is released.
    setDecimalSeparator(static_cast<char16_t>(style.numbers.decimalMark));
}

DisplayStyle displayStyle() {
    std::lock_guard lock(styleMutex);
    return {currentStyle, currentDateSeparator};
}

std::string formatNumber(double value, std::string_view pattern) {
    return formatNumber(value, pattern, displayNumberStyle());
}

std::string formatSingle(float value, std::string_view pattern) {
    return formatSingle(value, pattern, displayNumberStyle());
}

std::string formatSingle(float value, std::string_view pattern, const NumberStyle& style) {
    // Single precision is rendered with 7 significant digits and double precision with 15, so
    // float noise in the later digits does not show.
    return formatDigits(value, pattern, style, 7);
}

std::string formatNumber(double value, std::string_view pattern, const NumberStyle& style) {
    return formatDigits(value, pattern, style, 15);
}

namespace {
std::string formatDigits(double value, std::string_view pattern, const NumberStyle& style,
                         int significantDigits) {
    const NumberPattern p = parsePattern(pattern);
    if (!std::isfinite(value)) {
        return value != value ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    }

    // The value with 15 significant digits: digits d1..d15 and the position of the
    // decimal point counted from the first digit.
    std::string digits;
    int point = 1;
    if (value != 0.0) {
        // For example, 1234.5 at 15 digits gives "1.23450000000000e+03", so digits is
        // "123450000000000" and point is 4.
        const std::string sci = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
        const auto e = sci.find('e');
        digits = sci.substr(0, 1) + sci.substr(2, e - 2);
        point = std::atoi(sci.c_str() + e + 1) + 1;
    } else {
        digits = "0";
    }

    // Round half away from zero at `decimals` places after the point.
    int keep = point + p.decimals;
    if (keep < 0) {
        digits = "0";
        point = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // The carry turns trailing 9s into 0s. For example, 9.9996 at 3 decimals keeps "9999"
            // and rounds up to "0000", so a leading 1 is added and point moves to 2, giving
            // "10.000".
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[i];
            } else {
                digits = std::string(1, '1').append(digits);
                ++point;
            }
        }
        if (digits.empty()) {
            digits = "0";
            point = 1;
        }
    }

    // Integer and fraction digits.
    std::string integer;
    std::string fraction;
    for (int i = 0; i < point; ++i) {
        integer += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    }
    for (int i = point; i < point + p.decimals; ++i) {
        fraction += (i >= 0 && i < static_cast<int>(digits.size())) ? digits[i] : '0';
    }
    // Leading zeros are stripped and the integer is padded back to minIntegerDigits. With a
    // pattern such as "#.##", 0.5 therefore gives ".5".
    const auto firstSignificant = integer.find_first_not_of('0');
    integer =
        firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer = std::string(p.minIntegerDigits - integer.size(), '0').append(integer);
    }
    // Trailing fraction zeros are dropped, but never below minDecimals.
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }

    // A negative value that rounds to zero gets no minus sign, so "-0.000" cannot appear.
    const bool isZero = integer.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (value < 0 && !isZero) {
        out += '-';
    }
    if (p.grouping && !style.thousandsSeparator.empty()) {
        for (size_t i = 0; i < integer.size(); ++i) {
            // A separator goes before each group of three digits counted from the right. For
            // example, 1234567 becomes "1.234.567" in a style whose separator is ".".
            if (i > 0 && (integer.size() - i) % 3 == 0) {
                out += style.thousandsSeparator;
            }
            out += integer[i];
        }
    } else {
        out += integer;
    }
    if (!fraction.empty()) {
        out += style.decimalMark;
        out += fraction;
    }
    return out;
}
} // namespace

// A backslash makes the next pattern character literal, and & is a placeholder. Characters fill
// placeholders from the right. Surplus characters all go before the first placeholder, and missing
// ones leave the leading placeholders out. For example, "930" under "&&\:&&" gives "9:30", and
// "12345" gives "123:45".
std::string formatText(std::string_view text, std::string_view pattern) {
    struct Token {
        bool placeholder;
        char literal;
    };
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({false, pattern[++i]});
        } else if (pattern[i] == '&') {
            tokens.push_back({true, 0});
        } else {
            tokens.push_back({false, pattern[i]});
        }
    }
    size_t slots = 0;
    for (const auto& t : tokens) {
        slots += t.placeholder ? 1 : 0;
    }
    // Placeholders take characters from the right.
    const size_t empty = text.size() < slots ? slots - text.size() : 0;
    const size_t extra = text.size() > slots ? text.size() - slots : 0;
    std::string out;
    size_t slot = 0;
    size_t next = extra;
    for (const auto& t : tokens) {
        if (!t.placeholder) {
            out += t.literal;
            continue;
        }
        if (slot == 0 && extra > 0) {
            out += text.substr(0, extra);
        }
        if (slot >= empty) {
            out += text[next++];
        }
        ++slot;
    }
    return out;
}

std::string showDate(std::string_view ddmmyy) {
    return showDate(ddmmyy, displayStyle().dateSeparator);
}
std::string showDate(std::string_view ddmmyy, char separator) {
    // The pattern is built at run time from the separator. The backslash keeps the separator
    // literal even when it is '&'.
    const char pattern[] = {'&', '&', '\\', separator, '&', '&', '\\', separator, '&', '&', 0};
    return formatText(ddmmyy, pattern);
}
std::string showTime(std::string_view hhmmss) {
    return formatText(hhmmss, "&&\\:&&\\:&&");
}
std::string showHhmm(std::string_view hhmm) {
    return formatText(hhmm, "&&\\:&&");
}

std::string showVelocity(double storedVelocity) {
    return showVelocity(storedVelocity, displayNumberStyle());
}

std::string showVelocity(double storedVelocity, const NumberStyle& style) {
    // Stored thousandths become metres per minute. For example, 1234567 shows as "1234.567" with a
    // '.' mark and no grouping, since the pattern has no comma.
    return formatNumber(storedVelocity / 1000.0, "0.000", style);
}

std::string showDistance(long long metres) {
    return showDistance(metres, displayNumberStyle());
}

std::string showDistance(long long metres, const NumberStyle& style) {
    return formatNumber(static_cast<double>(metres), "###,##0", style);
}

std::string withDecimalMark(std::string text, const NumberStyle& style) {
    // Every point is replaced, not just the first.
    for (char& c : text) {
        if (c == '.') {
            c = style.decimalMark;
        }
    }
    return text;
}

} // namespace zephra
