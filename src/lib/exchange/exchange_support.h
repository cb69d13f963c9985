#pragma once

#include "lib/exchange/progress_steps.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace SQLite {
class Column;
}

namespace zephra::exchange {

// A stored text as a file text: null or blank becomes one space (the fixed-width field
// then pads it), characters as Windows-1252.
std::string fileText(const std::optional<std::string>& stored);

// A fixed-width file text as it is stored: control characters padding it (NUL bytes
// among them) become blanks, the padding on the right is removed, characters come from
// Windows-1252, and a blank field is kept as the single blank " ".
std::string storedText(std::string_view field);

// A licence or ring read from a file: control characters blanked and trimmed on both
// sides, so it matches the same value typed or read from a clock.
std::string storedKey(std::string_view field);

// The key under which a licence or ring is compared: trimmed, capitals for letters, as
// the database compares texts.
std::string keyOf(std::string_view value);

// A stored number as a 32-bit whole number (half to even; null, blank or unreadable
// text 0; out of range clamped) and as a double (null or blank 0).
int32_t wholeNumber(const SQLite::Column& column);
double realNumber(const SQLite::Column& column);

} // namespace zephra::exchange
