/*
 * Translates between database values and the fixed-width fields of a race data file. Texts go to
 * and from Windows-1252, with a blank field held as one space. Licences and rings get trimmed,
 * upper-case comparison keys. Stored columns are read as clamped 32-bit whole numbers or as
 * doubles. The export uses fileText and the number readers; the import uses storedText, storedKey
 * and keyOf.
 */
#include "lib/exchange/exchange_support.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"

#include <SQLiteCpp/Column.h>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <limits>

namespace zephra::exchange {

std::string fileText(const std::optional<std::string>& stored) {
    return utf8ToWindows1252(textOr(stored, " "));
}

std::string storedText(std::string_view field) {
    const std::string clean = blankControlCharacters(field);
    std::string_view text = clean;
    // Only blanks on the right are removed, after control characters became blanks, so NUL padding
    // goes too while leading blanks stay: "AB" followed by two NUL bytes becomes "AB".
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text.empty() ? std::string(" ") : windows1252ToUtf8(text);
}

std::string storedKey(std::string_view field) {
    const std::string clean = blankControlCharacters(field);
    const auto t = trim(clean);
    return t.empty() ? std::string(" ") : windows1252ToUtf8(t);
}

std::string keyOf(std::string_view value) {
    return upperAscii(trim(value));
}

namespace {
int32_t clampToInt32(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // nearbyint rounds in the current mode, half to even by default: 2.5 gives 2 and 3.5 gives 4.
    // Infinities fall to the clamps below.
    const double r = std::nearbyint(v);
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(r);
}
} // namespace

int32_t wholeNumber(const SQLite::Column& column) {
    if (column.isNull()) {
        return 0;
    }
    if (column.isInteger()) {
        const int64_t v = column.getInt64();
        // Stored integers are 64-bit, so 3000000000 clamps to 2147483647.
        if (v < std::numeric_limits<int32_t>::min()) {
            return std::numeric_limits<int32_t>::min();
        }
        if (v > std::numeric_limits<int32_t>::max()) {
            return std::numeric_limits<int32_t>::max();
        }
        return static_cast<int32_t>(v);
    }
    if (column.isFloat()) {
        return clampToInt32(column.getDouble());
    }
    return clampToInt32(leadingNumber(column.getString()));
}

double realNumber(const SQLite::Column& column) {
    if (column.isNull()) {
        return 0.0;
    }
    if (column.isInteger() || column.isFloat()) {
        return column.getDouble();
    }
    return leadingNumber(column.getString());
}

} // namespace zephra::exchange
