/*
 * Checks number and text formatting and the display style chosen from a language or locale name.
 * formatNumber and formatSingle take a pattern and a NumberStyle of decimal mark and grouping
 * string. The forms without a style, and showVelocity, showDistance and showDate, use the
 * process-wide style, so tests that change it restore it afterwards.
 */
#include "lib/core/format.h"
#include "lib/core/text.h"

#include <gtest/gtest.h>

using namespace zephra;

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, Shows) {
    const auto& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern, NumberStyle{'.', ","}), c.expected);
}

// Halves round away from zero, 6.5 to 7 and -0.5 to -1, and a result that rounds to zero shows no
// minus. "00" pads but never cuts. 9.995, whose double lies just below the half, still shows
// 10.00, and 999.5 rounds into a new group as 1,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    testing::Values(NumberCase{7.125, "0.00", "7.13"}, NumberCase{-7.125, "0.00", "-7.13"},
                    NumberCase{7.5, "0", "8"}, NumberCase{6.5, "0", "7"},
                    NumberCase{-0.5, "0", "-1"}, NumberCase{0.004, "0.00", "0.00"},
                    NumberCase{-0.004, "0.00", "0.00"}, NumberCase{5, "00", "05"},
                    NumberCase{123, "00", "123"}, NumberCase{0, "0.000", "0.000"},
                    // A single-precision velocity: 1596007.5 / 1000 shows as 1596.008.
                    NumberCase{static_cast<double>(1596007.5f) / 1000.0, "0.000", "1596.008"},
                    NumberCase{1234567, "###,##0", "1,234,567"}, NumberCase{0, "###,##0", "0"},
                    NumberCase{999.5, "###,##0", "1,000"}, NumberCase{9.995, "0.00", "10.00"},
                    NumberCase{0.1 + 0.2, "0.000", "0.300"},
                    NumberCase{static_cast<double>(7.5f), "0.00", "7.50"}));

// formatSingle rounds the float's own decimal reading, while formatNumber rounds the widened
// double; -2.345f shows as -2.35.
TEST(FormatSingle, WritesTheSinglesOwnDigits) {
    // 0.285f is 0.2849999964... as a double; as a single it reads 0.285.
    EXPECT_EQ(formatSingle(0.285f, "0.00", NumberStyle{'.', ","}), "0.29");
    EXPECT_EQ(formatNumber(static_cast<double>(0.285f), "0.00", NumberStyle{'.', ","}), "0.28");
    EXPECT_EQ(formatSingle(7.5f, "0.00", NumberStyle{'.', ","}), "7.50");
    EXPECT_EQ(formatSingle(-2.345f, "0.00", NumberStyle{'.', ","}), "-2.35");
}

// With a comma decimal mark and dot grouping, 1234.5 rounds to 1235 before it is grouped as 1.235.
TEST(FormatNumber, UsesTheStyleMarks) {
    EXPECT_EQ(formatNumber(1234.5, "###,##0", NumberStyle{',', "."}), "1.235");
    EXPECT_EQ(formatNumber(12.5, "0.00", NumberStyle{',', "."}), "12,50");
}

struct TextCase {
    const char* text;
    const char* pattern;
    const char* expected;
};

// Each & takes one character, filled from the right, and a backslash makes the next pattern
// character a literal. Missing characters drop their placeholders but keep the literals, so
// "12345" gives 1/23/45 and "" gives ":". Extra characters go to the leftmost group, as with 100
// hours.
TEST(FormatText, FillsFromTheRight) {
    const TextCase cases[] = {
        {"010626", "&&\\/&&\\/&&", "01/06/26"},
        {"083000", "&&\\:&&\\:&&", "08:30:00"},
        {"0830", "&&\\:&&", "08:30"},
        {"12345", "&&\\/&&\\/&&", "1/23/45"},
        {"", "&&\\:&&", ":"},
        {"1000000", "&&\\:&&\\:&&", "100:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatText(c.text, c.pattern), c.expected);
    }
}

// Each language's marks and date separator on the values the program shows; English is
// exactly what the program showed before it spoke other languages.
TEST(DisplayStyle, EachLanguageWritesItsOwnMarks) {
    // Velocities are passed in thousandths, so 1234567.5 shows as 1234.568. French groups digits
    // with the narrow character held here, and each language has its own date separator. The style
    // is saved first and restored after the loop.
    const std::string narrow = "\u202F";
    struct Case {
        const char* language;
        const char* velocity;    // 1234.5675 m/min, stored in thousandths
        std::string distance;    // 123456 m
        const char* coefficient; // 12.345 (single)
        const char* points;      // 1234.5 (single), not grouped
        const char* date;        // 050426
    };
    const Case cases[] = {
        {"en", "1234.568", "123,456", "12.35", "1234.50", "05/04/26"},
        {"nl", "1234,568", "123.456", "12,35", "1234,50", "05-04-26"},
        {"fr", "1234,568", "123" + narrow + "456", "12,35", "1234,50", "05/04/26"},
        {"de", "1234,568", "123.456", "12,35", "1234,50", "05.04.26"},
    };
    const auto before = displayStyle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setDisplayStyle(c.language);
        EXPECT_EQ(showVelocity(1234567.5), c.velocity);
        EXPECT_EQ(showDistance(123456), c.distance);
        EXPECT_EQ(formatSingle(12.345f, "0.00"), c.coefficient);
        EXPECT_EQ(formatSingle(1234.5f, "0.00"), c.points);
        EXPECT_EQ(showDate("050426"), c.date);
        // Plain numbers for files and scripts never follow the language.
        EXPECT_EQ(showVelocity(1234567.5, plainNumbers()), "1234.568");
        EXPECT_EQ(showDistance(123456, plainNumbers()), "123456");
    }
    setDisplayStyle(before);
}

// Language codes and locale names are read regardless of case and of any encoding or @ suffix.
// Belgian Dutch keeps '/' for dates. An unknown language, an empty name, C or POSIX gives the
// English style.
TEST(DisplayStyle, ReadFromALanguageCodeOrALocaleName) {
    struct Case {
        const char* name;
        char decimalMark;
        const char* grouping;
        char dateSeparator;
    };
    const Case cases[] = {
        {"", '.', ",", '/'},
        {"C", '.', ",", '/'},
        {"POSIX", '.', ",", '/'},
        {"en_US.UTF-8", '.', ",", '/'},
        {"es_ES.UTF-8", '.', ",", '/'}, // no style of its own: English
        {"nl", ',', ".", '-'},
        {"nl_NL.UTF-8", ',', ".", '-'},
        {"nl_BE.UTF-8", ',', ".", '/'},
        {"nl-BE", ',', ".", '/'},
        {"fr_BE.UTF-8", ',', "\u202F", '/'},
        {"FR", ',', "\u202F", '/'},
        {"de_DE.UTF-8@euro", ',', ".", '.'},
        {"de_BE", ',', ".", '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto style = displayStyleFor(c.name);
        EXPECT_EQ(style.numbers.decimalMark, c.decimalMark);
        EXPECT_EQ(style.numbers.thousandsSeparator, c.grouping);
        EXPECT_EQ(style.dateSeparator, c.dateSeparator);
    }
}

// setDisplayStyle also sets the separator that decimalSeparator() returns, and a separator passed
// to showDate overrides the style's own.
TEST(DisplayStyle, SetsTheSeparatorTypedNumbersAreReadWith) {
    const auto before = displayStyle();
    setDisplayStyle("de");
    EXPECT_EQ(decimalSeparator(), u',');
    EXPECT_EQ(showDate("050426", '/'), "05/04/26");
    setDisplayStyle("en");
    EXPECT_EQ(decimalSeparator(), u'.');
    setDisplayStyle(before);
}

// The chosen language's style comes from the environment's locale for numbers when that
// is of the same language, so that a Belgian system keeps its date separator.
TEST(DisplayStyle, TheEnvironmentsLocaleServesWhenItIsOfTheChosenLanguage) {
    // displayLocale reads LC_ALL, LC_NUMERIC and LANG in that order through the given function,
    // skipping unset or empty ones. It returns the first one that is set when that one is of the
    // chosen language, and otherwise returns the chosen code itself.
    struct Case {
        const char* chosen;
        const char* all;
        const char* numeric;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"nl", nullptr, nullptr, "nl_BE.UTF-8", "nl_BE.UTF-8"},
        {"nl", nullptr, "nl_BE.UTF-8", "en_US.UTF-8", "nl_BE.UTF-8"},
        {"nl", "", "nl_BE", nullptr, "nl_BE"},               // an empty variable counts as unset
        {"nl", "de_DE.UTF-8", "nl_BE.UTF-8", nullptr, "nl"}, // LC_ALL rules, of another language
        {"fr", nullptr, nullptr, "fr_BE.UTF-8", "fr_BE.UTF-8"},
        {"de", nullptr, nullptr, "nl_BE.UTF-8", "de"},
        {"en", nullptr, nullptr, "C.UTF-8", "en"},
        {"nl", nullptr, nullptr, nullptr, "nl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Answers each variable from the case, so the test never reads the process environment.
        const auto environment = [&c](const char* name) -> const char* {
            const std::string_view n(name);
            return n == "LC_ALL"       ? c.all
                   : n == "LC_NUMERIC" ? c.numeric
                   : n == "LANG"       ? c.lang
                                       : nullptr;
        };
        EXPECT_EQ(displayLocale(c.chosen, environment), c.expected);
    }
    // A Belgian Dutch locale used for "nl" yields the '/' date separator rather than the Dutch
    // '-'.
    EXPECT_EQ(displayStyleFor(displayLocale("nl", [](const char*) { return "nl_BE.UTF-8"; }))
                  .dateSeparator,
              '/');
}
