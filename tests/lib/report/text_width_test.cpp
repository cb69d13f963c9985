#include "lib/report/text_width.h"

#include <gtest/gtest.h>
#include <string>

using namespace zephra::report;

namespace {

Font font(double points, bool bold = false) {
    Font f;
    f.points = points;
    f.bold = bold;
    return f;
}

// Millimetres of a text `units` thousandths of an em wide at `points`.
double mm(double units, double points) {
    return units / 1000.0 * points * 25.4 / 72.0;
}

} // namespace

TEST(TextWidth, MeasuresInTheWidthsOfArial) {
    struct Case {
        const char* text;
        double points;
        bool bold;
        double units;
    } cases[] = {
        {"", 8, false, 0},
        {"0123456789", 8, false, 5560},       // every digit 556
        {"1500.000", 8, true, 7 * 556 + 278}, // the point is narrow
        {"iiii", 10, false, 4 * 222},
        {"iiii", 10, true, 4 * 278}, // bold is wider
        {"WW", 12, false, 2 * 944},
        {"\xC3\xAB", 8, false, 556},      // ë: one character of two bytes
        {"\xE2\x80\xA6", 8, false, 1000}, // …
        {"\xE4\xB8\xAD", 8, false, 1000}, // outside the table: one em
        {"\xFF"
         "A",
         8, false, 1000 + 667},   // a stray byte: one em, the rest as usual
        {"\xC3", 8, false, 1000}, // cut off in the middle of a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(textWidth(c.text, font(c.points, c.bold)), mm(c.units, c.points), 1e-9);
    }
}

TEST(TextWidth, ElidesToTheRoomWithAnEllipsis) {
    const Font f = font(8);
    const std::string name = "VANDERBEKEN-DE SMEDT JOHANNES";
    struct Case {
        std::string text;
        double width;
        std::string expected;
    } cases[] = {
        {name, 100, name},                                      // fits: unchanged
        {name, textWidth(name, f), name},                       // exactly fits
        {"ABCDEFGH", textWidth("ABCD\u2026", f), "ABCD\u2026"}, // cut with room for …
        {"ABCDEFGH", textWidth("ABCD\u2026", f) - 0.01, "ABC\u2026"},
        {"AB CDEFGH", textWidth("AB \u2026", f), "AB\u2026"}, // no blank before …
        {"ABCDEFGH", textWidth("\u2026", f), "\u2026"},       // room for … alone
        {"ABCDEFGH", textWidth("\u2026", f) - 0.01, ""},      // not even …
        {"M\u00dcLLER-\u00c9MILE", textWidth("M\u00dc\u2026", f),
         "M\u00dc\u2026"}, // whole characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        const std::string elided = elideText(c.text, f, c.width);
        EXPECT_EQ(elided, c.expected);
        EXPECT_LE(textWidth(elided, f), c.width + 1e-9);
    }
}
