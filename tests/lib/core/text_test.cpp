/*
 * Tests the text helpers: fallbacks for blank values, reading numbers in two styles, checks of
 * times and dates, shortened quoting for messages, blanking of control characters, escaping of
 * LIKE patterns, Windows-1252 conversion, and repair and counting of UTF-8. Each test is a table
 * of inputs with the exact output expected.
 */
#include "lib/core/text.h"

#include <gtest/gtest.h>

using namespace zephra;

// textOr returns the fallback for no value or a value of blanks only, and otherwise returns the
// text untouched, leading blank included.
TEST(textOr, NullBlankAndText) {
    EXPECT_EQ(textOr(std::nullopt), "");
    EXPECT_EQ(textOr(std::nullopt, " "), " ");
    EXPECT_EQ(textOr(std::string("   "), "000000"), "000000");
    EXPECT_EQ(textOr(std::string(" 12"), "x"), " 12");
    EXPECT_EQ(textOr(std::string(""), "0"), "0");
}

struct SingleCase {
    std::optional<std::string> value;
    char16_t separator;
    float expected;
};

// Parameterised over SingleCase, with one run per value in the list below.
class ToSingleTest : public testing::TestWithParam<SingleCase> {};

TEST_P(ToSingleTest, Reads) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(textToFloat(c.value, c.separator), c.expected);
}

// textToFloat reads the number at the start and stops where it can't read on: "12abc" gives 12 and
// "1.2.3" gives 1.2. No value, an empty text, a lone mark, or "12,5" under the separator 'x' all
// give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToSingleTest,
    testing::Values(
        SingleCase{std::string(","), u',', 0.0f}, SingleCase{std::string("."), u'.', 0.0f},
        SingleCase{std::string(""), u'.', 0.0f}, SingleCase{std::nullopt, u'.', 0.0f},
        SingleCase{std::string("12,5"), u',', 12.5f}, SingleCase{std::string("12.5"), u'.', 12.5f},
        SingleCase{std::string("12abc"), u'.', 12.0f}, SingleCase{std::string("abc"), u'.', 0.0f},
        SingleCase{std::string("-7.25"), u'.', -7.25f}, SingleCase{std::string("7.50"), u'.', 7.5f},
        SingleCase{std::string("1.2.3"), u'.', 1.2f}, SingleCase{std::string("12,5"), u'x', 0.0f},
        SingleCase{std::string("abc"), u',', 0.0f}));

// A decimal number typed with either mark, thousands grouped or not, under either
// decimal separator of the operator.
TEST(ReadTypedNumber, TakesThePointAndTheCommaAsDecimalMark) {
    struct Case {
        const char* typed;
        std::optional<double> underPoint; // the operator writes 1,234.5
        std::optional<double> underComma; // the operator writes 1.234,5
    };
    const Case cases[] = {
        {"12.5", 12.5, 12.5},
        {"12,5", 12.5, 12.5},
        {" -7,25 ", -7.25, -7.25},
        {"+3", 3, 3},
        {",5", 0.5, 0.5},
        {"12.", 12, 12},
        {"1.234,5", 1234.5, 1234.5},
        {"1,234.5", 1234.5, 1234.5},
        {"1.234.567", 1234567, 1234567},
        {"1,234,567", 1234567, 1234567},
        {"1 234,5", 1234.5, 1234.5},
        {"1\u00A0234,5", 1234.5, 1234.5},
        {"1\u202F234 567", 1234567, 1234567},
        // One mark before three digits: the operator's decimal separator is a decimal
        // mark, the other groups thousands.
        {"12.345", 12.345, 12345},
        {"12,345", 12345, 12.345},
        {"0,123", 0.123, 0.123},
        {"1234.567", 1234.567, 1234.567},
        // No number.
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
        {"1.234,5,6", std::nullopt, std::nullopt},
        {"12,34.5", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    // Under the point, "12.345" keeps the point as its decimal mark and reads 12.345. Under the
    // comma the point groups thousands and it reads 12345. With four digits before the mark, as in
    // "1234.567", it reads as a decimal under both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(readTypedNumber(c.typed, u'.'), c.underPoint);
        EXPECT_EQ(readTypedNumber(c.typed, u','), c.underComma);
    }
}

struct ValidCase {
    const char* text;
    bool hhmm;
    bool hhmmss;
    bool ddmmyy;
};

// A time is digits only: "12ab00" is no time, whatever its pieces would read as.
TEST(Validity, TimesAndDates) {
    // An hhmm time is four digits with the hour below 24 and the minutes below 60; hhmmss adds
    // seconds below 60. Blanks around the text are allowed, but inner blanks, signs and letters
    // are not. Under ddmmyy, 29 February passes with year 24 and fails with 23, and 31 February
    // never passes.
    const ValidCase cases[] = {
        {"2400", false, false, false},   {"1260", false, false, false},
        {"2359", true, false, false},    {"235", false, false, false},
        {"235960", false, false, false}, {"000000", false, true, false},
        {"235959", false, true, false},  {"310224", false, false, false},
        {"290224", false, false, true},  {"290223", false, false, false},
        {"310124", false, false, true},  {" 2359 ", true, false, false},
        {"010170", false, false, true},  {"311269", false, false, true},
        {"12a4", false, false, false},   {"00012a", false, false, false},
        {"12ab00", false, false, false}, {"abcdef", false, false, false},
        {"1e0000", false, false, false}, {"12345z", false, false, false},
        {"+12000", false, false, false}, {"12 000", false, false, false},
        {"-1200", false, false, false},  {"1 00", false, false, false},
        {" 120000", false, true, false}, {"0000", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidHhmm(c.text), c.hhmm);
        EXPECT_EQ(isValidHhmmss(c.text), c.hhmmss);
        EXPECT_EQ(isValidDdmmyy(c.text), c.ddmmyy);
    }
}

// The 83 bytes for a 50 MiB field are 80 one-byte digits plus the three bytes of the ellipsis.
TEST(QuotedValue, ShowsAtMostEightyCharactersOfAValue) {
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    const std::string eighty(80, 'x');
    const struct {
        std::string value;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"51.05", "51.05"},
        {eighty, eighty},
        {eighty + "y", eighty + "\xE2\x80\xA6"},
        // Characters are counted, not bytes, and none is cut in two.
        {std::string(79, 'x') + "\xC3\xA9\xC3\xA9", std::string(79, 'x') + "\xC3\xA9\xE2\x80\xA6"},
        {std::string("51.0\0005", 6), "51.0" + replacement + "5"},
        {"a\tb\x7F\xFF", "a" + replacement + "b" + replacement + replacement},
    };
    // A longer value keeps its first 80 characters and gains an ellipsis. Because the count is in
    // characters, 79 "x" followed by two "é" keeps one "é". Tab, NUL, DEL and the invalid byte
    // 0xFF each become one replacement character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 20));
        EXPECT_EQ(quotedValue(c.value), c.quoted);
    }
    // A field of many megabytes gives a message of a few bytes.
    EXPECT_EQ(quotedValue(std::string(50 * 1024 * 1024, '9')).size(), 80u + 3u);
}

TEST(blankControlCharacters, ControlCharactersBecomeBlanks) {
    // NUL, 0x01 and tab become blanks, while the newline is kept.
    EXPECT_EQ(blankControlCharacters(std::string("AB\0\x01\x09", 5) + "\x0A" + "C"),
              std::string("AB   \nC"));
}

TEST(LikePrefixPattern, TypedWildcardsMatchThemselves) {
    EXPECT_EQ(likePrefixPattern("ab"), "ab%");
    // "%", "_" and the backslash each get a backslash before the trailing "%" is added, so "5%"
    // matches a literal percent sign.
    EXPECT_EQ(likePrefixPattern("5%_x\\"), "5\\%\\_x\\\\%");
}

TEST(Windows1252, RoundTripsAndMapsTheHighRange) {
    const std::string bytes = "Caf\xE9 \x80 \x9C";
    // The bytes 0xE9, 0x80 and 0x9C map to é, € and œ, and converting back restores them. A
    // character with no byte becomes "?".
    const std::string utf8 = windows1252ToUtf8(bytes);
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xC5\x93");
    EXPECT_EQ(utf8ToWindows1252(utf8), bytes);
    EXPECT_EQ(utf8ToWindows1252("\xE4\xB8\xAD"), "?");
}

// windows1252Exactly gives no bytes at all, instead of "?", when any character has no byte or the
// input is not valid UTF-8. U+0081 maps straight to byte 0x81.
TEST(Windows1252, ExactlyRefusesWhatTheCodePageCannotHold) {
    const struct {
        const char* text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC", std::string("Caf\xE9 \x80")},
        {"?", std::string("?")},
        {"\xC2\x81", std::string("\x81")}, // a byte the code page leaves undefined
        {"\xE6\x97\xA5\xE6\x9C\xAC", std::nullopt},
        {"abc\xF0\x9F\x90\xA6", std::nullopt},
        {"ab\xFF", std::nullopt},   // not UTF-8
        {"\xC0\xA9", std::nullopt}, // overlong form of a character it could hold
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252Exactly(c.text), c.bytes) << c.text;
    }
}

TEST(Utf8, InvalidBytesAreReplacedAndCharactersCounted) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string text;
        std::string valid;
        std::size_t characters;
    } cases[] = {
        {"", "", 0},
        {"ABCD", "ABCD", 4},
        {"\xC3\x91\xC3\xA9\xC3\xA5\xC3\xB6", "\xC3\x91\xC3\xA9\xC3\xA5\xC3\xB6", 4},
        {"\xE6\x97\xA5\xF0\x9F\x90\xA6", "\xE6\x97\xA5\xF0\x9F\x90\xA6", 2},
        {"a\xFF"
         "b",
         "a" + replacement + "b", 3},
        {"\xC3", replacement, 1},                                     // cut short at the end
        {"\xE6\x97z", replacement + replacement + "z", 3},            // cut short before a letter
        {"\xED\xA0\x80", replacement + replacement + replacement, 3}, // a surrogate
        {"\xC0\xAF", replacement + replacement, 2},                   // overlong
        {std::string("a\0b", 3), std::string("a\0b", 3), 3},
    };
    // Each byte that cannot start or continue a valid sequence becomes one replacement and counts
    // as one character. "\xE6\x97" cut short before "z" gives two replacements plus z, three in
    // all, and the three bytes of the surrogate give three.
    for (const auto& c : cases) {
        EXPECT_EQ(validUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
    }
}
