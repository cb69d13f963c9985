#include "lib/core/text.h"

#include "lib/core/datetime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace zephra {

namespace {
std::atomic<char16_t> currentSeparator{u'.'};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A whole text read as a number with a point as decimal mark, as strtod reads it in the
// "C" locale, whatever the process's locale says (the window's toolkit sets it from the
// environment, where Dutch would make strtod stop at the point).
std::optional<double> plainNumber(const std::string& text) {
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cNumbers);
    if (text.empty() || end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

char16_t decimalSeparator() {
    return currentSeparator.load();
}
void setDecimalSeparator(char16_t separator) {
    currentSeparator.store(separator);
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string textOr(const std::optional<std::string>& value, std::string_view fallback) {
    if (!value) {
        return std::string(fallback);
    }
    if (trim(*value).empty()) {
        return std::string(fallback);
    }
    return *value;
}

double leadingNumber(std::string_view text) {
    std::string digits;
    bool seenPoint = false;
    bool seenDigit = false;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        digits += text[i++];
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) {
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E') && seenDigit) {
            // An exponent only counts when digits follow it.
            size_t j = i + 1;
            std::string exponent = "e";
            if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
                exponent += text[j++];
            }
            const size_t start = j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
                exponent += text[j++];
            }
            if (j > start) {
                digits += exponent;
            }
            break;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return 0.0;
    }
    return plainNumber(digits).value_or(0.0);
}

float textToFloat(const std::optional<std::string>& value) {
    return textToFloat(value, decimalSeparator());
}

float textToFloat(const std::optional<std::string>& value, char16_t separator) {
    if (!value || value->empty()) {
        return 0.0f;
    }
    if (value->size() == 1 && static_cast<char16_t>((*value)[0]) == separator) {
        return 0.0f;
    }
    if (separator == u'.') {
        return static_cast<float>(leadingNumber(*value));
    }
    if (separator == u',') {
        // The locale-aware reading: a comma is the decimal mark, points group thousands.
        std::string text;
        for (char c : trim(*value)) {
            if (c == ',') {
                text += '.';
            } else if (c != '.') {
                text += c;
            }
        }
        const auto v = plainNumber(text);
        return v ? static_cast<float>(*v) : 0.0f;
    }
    return 0.0f;
}

std::optional<double> readTypedNumber(std::string_view text) {
    return readTypedNumber(text, decimalSeparator());
}

std::optional<double> readTypedNumber(std::string_view text, char16_t separator) {
    // Blanks that group thousands: the space, the no-break space and the narrow one.
    std::string body;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 2) == "\xC2\xA0") {
            body += ' ';
            i += 2;
        } else if (text.substr(i, 3) == "\xE2\x80\xAF") {
            body += ' ';
            i += 3;
        } else {
            body += text[i++];
        }
    }
    std::string_view t = trim(body);
    std::string number;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        number += t.front();
        t.remove_prefix(1);
    }
    // Digits, marks and blanks only.
    if (t.find_first_not_of("0123456789., ") != std::string_view::npos ||
        t.find_first_of("0123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    // Which mark is the decimal one, if any.
    const auto lastPoint = t.rfind('.');
    const auto lastComma = t.rfind(',');
    const auto count = [&](char c) { return std::count(t.begin(), t.end(), c); };
    char decimal = 0;
    if (lastPoint != std::string_view::npos && lastComma != std::string_view::npos) {
        decimal = lastPoint > lastComma ? '.' : ',';
    } else if (lastPoint != std::string_view::npos || lastComma != std::string_view::npos) {
        const char mark = lastPoint != std::string_view::npos ? '.' : ',';
        const auto at = t.find(mark);
        const bool groupsThousands = count(mark) == 1 && static_cast<char16_t>(mark) != separator &&
                                     t.size() - at == 4 && at >= 1 && at <= 3 && t.front() != '0' &&
                                     t.substr(0, at).find(' ') == std::string_view::npos;
        if (count(mark) == 1 && !groupsThousands) {
            decimal = mark;
        }
    }
    if (decimal != 0 && count(decimal) != 1) {
        return std::nullopt;
    }

    // The whole part: groups after a grouping mark hold exactly three digits.
    const auto decimalAt = decimal != 0 ? t.find(decimal) : std::string_view::npos;
    const std::string_view whole = t.substr(0, decimalAt);
    const std::string_view fraction =
        decimalAt == std::string_view::npos ? std::string_view() : t.substr(decimalAt + 1);
    if (fraction.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t groupStart = 0;
    bool grouped = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(whole[i]))) {
            number += whole[i];
            continue;
        }
        // A grouping mark or blank closes the group before it.
        const std::size_t length = i - groupStart;
        if (length == 0 || length > 3 || (grouped && length != 3)) {
            return std::nullopt;
        }
        grouped = true;
        groupStart = i + 1;
    }
    if (grouped && whole.size() - groupStart != 3) {
        return std::nullopt;
    }
    if (number.empty() || number == "-" || number == "+") {
        number += '0'; // ".5" and ",5"
    }
    if (!fraction.empty()) {
        number += '.';
        number.append(fraction);
    }
    const auto value = plainNumber(number);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

namespace {
// Hours, minutes and (when six digits) seconds of a time without surrounding blanks.
bool isTimeOfDay(std::string_view text, std::size_t digits) {
    const auto t = trim(text);
    if (t.size() != digits ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const auto two = [t](std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
    return two(0) <= 23 && two(2) <= 59 && (digits == 4 || two(4) <= 59);
}
} // namespace

bool isValidHhmm(std::string_view text) {
    return isTimeOfDay(text, 4);
}

bool isValidHhmmss(std::string_view text) {
    return isTimeOfDay(text, 6);
}

bool isValidDdmmyy(std::string_view text) {
    return text.size() == 6 && parseDdmmyy(text).has_value();
}

std::string blankControlCharacters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 10) {
            c = ' ';
        }
    }
    return out;
}

std::string likePrefixPattern(std::string_view prefix) {
    std::string out;
    for (char c : prefix) {
        if (c == '%' || c == '_' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '%';
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = cp1252High[b - 0x80] != 0 ? cp1252High[b - 0x80] : b;
        }
        appendUtf8(out, c);
    }
    return out;
}

namespace {

// The character that starts at text[i], with its length in bytes; nothing when the bytes
// there are not well-formed UTF-8 (a stray continuation byte, a cut sequence, an overlong
// form, a surrogate or a code past U+10FFFF), which then counts as one byte.
struct Decoded {
    std::optional<char32_t> character;
    std::size_t length = 1;
};

Decoded decodeUtf8(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        return {b, 1};
    }
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
        smallest = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
        smallest = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
        smallest = 0x10000;
    } else {
        return {};
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return {};
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {};
    }
    return {c, extra + 1};
}

// The Windows-1252 byte of a character, when the code page has one.
std::optional<char> windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // The five bytes the code page leaves undefined read as the control characters of
    // the same number, and go back to those bytes.
    if (c >= 0x80 && c < 0xA0 && cp1252High[c - 0x80] == 0) {
        return static_cast<char>(c);
    }
    for (size_t k = 0; k < cp1252High.size(); ++k) {
        if (cp1252High[k] != 0 && cp1252High[k] == c) {
            return static_cast<char>(0x80 + k);
        }
    }
    return std::nullopt;
}

// Encodes UTF-8 text as Windows-1252; a character the code page lacks becomes
// `unmappable`, or, without one, makes the whole text unencodable.
std::optional<std::string> encodeWindows1252(std::string_view text,
                                             std::optional<char> unmappable) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto d = decodeUtf8(text, i);
        i += d.length;
        const auto byte = d.character ? windows1252Byte(*d.character) : std::nullopt;
        if (!byte && !unmappable) {
            return std::nullopt;
        }
        out += byte ? *byte : *unmappable;
    }
    return out;
}

} // namespace

std::string utf8ToWindows1252(std::string_view text) {
    return *encodeWindows1252(text, '?');
}

std::optional<std::string> windows1252Exactly(std::string_view text) {
    return encodeWindows1252(text, std::nullopt);
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto d = decodeUtf8(text, i);
        if (d.character) {
            out.append(text.substr(i, d.length));
        } else {
            appendUtf8(out, 0xFFFD);
        }
        i += d.length;
    }
    return out;
}

std::string quotedValue(std::string_view value) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t shown = 0; i < value.size() && shown < mostQuotedCharacters; ++shown) {
        const auto d = decodeUtf8(value, i);
        const bool control = d.character && (*d.character < 0x20 || *d.character == 0x7F);
        if (d.character && !control) {
            out.append(value.substr(i, d.length));
        } else {
            appendUtf8(out, 0xFFFD);
        }
        i += d.length;
    }
    if (i < value.size()) {
        out += "\u2026";
    }
    return out;
}

std::optional<std::size_t> lineOfNulByte(std::string_view text) {
    const auto at = text.find('\0');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (size_t i = 0; i < text.size(); i += decodeUtf8(text, i).length) {
        ++count;
    }
    return count;
}

std::string latin1WithCharacterReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto d = decodeUtf8(text, i);
        const char32_t c = d.character.value_or(0xFFFD);
        if (c <= 0xFF) {
            out += static_cast<char>(c);
        } else {
            out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ';';
        }
        i += d.length;
    }
    return out;
}

} // namespace zephra
