#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephra {

// The decimal separator of the operator's number format: ',' or '.'. Set once at
// start from the locale; textToFloat and the input masks read it.
char16_t decimalSeparator();
void setDecimalSeparator(char16_t separator);

std::string_view trim(std::string_view text);
std::string upperAscii(std::string_view text);

// A stored value as text: the default when it is null or only blanks, else the value
// as it stands (untrimmed).
std::string textOr(const std::optional<std::string>& value, std::string_view fallback = "");

// The leading number of a text, read with a point as decimal mark and stopping at the
// first character that cannot continue it; blanks are skipped. "12abc" gives 12,
// "abc" gives 0.
double leadingNumber(std::string_view text);

// A stored or typed value as a single-precision number under the current separator.
float textToFloat(const std::optional<std::string>& value);
float textToFloat(const std::optional<std::string>& value, char16_t separator);

// A decimal number as a person types it, with a point or a comma as decimal mark and
// thousands optionally grouped by the other mark or a blank: "12.5", "12,5",
// "1.234,5", "1,234.5", "1 234,5". When both marks appear, the last one is the decimal
// mark; a mark that appears more than once groups thousands. A single mark followed by
// exactly three digits, after one to three digits that do not start with 0, groups
// thousands when it is not the operator's decimal separator: "1.234" is 1234 under a
// comma separator and 1.234 under a point, "1,234" the other way round. Nothing for a
// text that is no such number (blank, letters, "1.2.3").
std::optional<double> readTypedNumber(std::string_view text);
std::optional<double> readTypedNumber(std::string_view text, char16_t separator);

// The one check of a typed or stored time of day. HHMM and HHMMSS: the text without
// surrounding blanks is exactly four or six digits, hours at most 23, minutes and seconds
// at most 59. A letter, a sign or a blank among them makes it no time ("12ab00", "1e0000").
bool isValidHhmm(std::string_view text);
bool isValidHhmmss(std::string_view text);
bool isValidDdmmyy(std::string_view text);

// Characters with a code below 10 become blanks; the length stays.
std::string blankControlCharacters(std::string_view text);

// A LIKE pattern matching every text that starts with prefix, the typed text taken
// literally; use it with "LIKE ? ESCAPE '\'".
std::string likePrefixPattern(std::string_view prefix);

// Windows-1252 bytes as UTF-8, and back (characters outside Windows-1252 become '?').
std::string windows1252ToUtf8(std::string_view bytes);
std::string utf8ToWindows1252(std::string_view text);
// The Windows-1252 bytes of a text, or nothing when a character of it has none (or the
// text is not valid UTF-8): for values that must be stored exactly as typed.
std::optional<std::string> windows1252Exactly(std::string_view text);

// A UTF-8 text as ISO-8859-1 bytes for an HTML page in that character set: every
// character above U+00FF as a numeric character reference ("Ł" as "&#321;"), a byte
// sequence that is not well-formed UTF-8 as "&#65533;". Nothing is lost.
std::string latin1WithCharacterReferences(std::string_view text);

// The text with every byte sequence that is not well-formed UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// The most characters of a value that a message quotes.
constexpr std::size_t mostQuotedCharacters = 80;

// A value as a message quotes it: at most its first mostQuotedCharacters characters,
// followed by "…" when it is longer; control characters and bytes that are not
// well-formed UTF-8 are shown as U+FFFD. Only what is shown is read and copied, so a
// field of many megabytes makes a short message.
std::string quotedValue(std::string_view value);

// The line, counted from 1, of the first NUL byte of a text; nothing when it holds none.
// No text a person writes holds one: it marks a damaged file or one that is no text, and
// a value read on as a C string would end at it.
std::optional<std::size_t> lineOfNulByte(std::string_view text);

// The number of characters of a UTF-8 text, as an entry field counts them (a byte that
// does not start a well-formed character counts as one).
std::size_t characterCount(std::string_view text);

} // namespace zephra
