/*
 * Tests the column helpers, which measure, pad, cut and align text by the columns a terminal shows
 * rather than by bytes or code points. displayWidth measures, padded and fitted fill or cut a
 * single cell, and alignedTable lays out whole rows.
 */
#include "lib/core/text_table.h"

#include <gtest/gtest.h>

using namespace zephra;

namespace {

struct Width {
    const char* text;
    std::size_t columns;
};

// Each text paired with the number of columns it takes on screen.
const Width widths[] = {
    {"", 0},
    {"Peeters", 7},
    {"Łukasz Żółw", 11}, // precomposed letters: one column each
    {"Zo\u0301lw", 4},   // a combining acute sits on its letter
    {"Иванов", 6},       // Cyrillic
    {"Σπύρος", 6},       // Greek
    {"王小明", 6},       // wide characters: two columns each
    {"Coëfficient", 11},
    {"\xff", 1}, // a stray byte counts as one
};

} // namespace

TEST(TextTable, DisplayWidthCountsWhatTheReaderSees) {
    for (const auto& w : widths) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(displayWidth(w.text), w.columns);
    }
}

// padded only adds blanks and leaves a too-long text whole. fitted also cuts, from the end for
// Left and from the start for Right, so its result is always exactly the width, as the last check
// asserts.
TEST(TextTable, PaddedAndFittedFillAndCutByColumns) {
    struct Case {
        const char* text;
        std::size_t width;
        ColumnAlign align;
        const char* padded;
        const char* fitted;
    };
    // For 王小明 in 5 columns, two wide characters fill 4 and the third would need 6, so fitted adds
    // one blank in its place.
    const Case cases[] = {
        {"Żółw", 6, ColumnAlign::Left, "Żółw  ", "Żółw  "},
        {"Żółw", 6, ColumnAlign::Right, "  Żółw", "  Żółw"},
        {"Łukasz Żółw", 8, ColumnAlign::Left, "Łukasz Żółw", "Łukasz Ż"},
        {"Łukasz Żółw", 4, ColumnAlign::Right, "Łukasz Żółw", "Żółw"},
        {"Zo\u0301lw", 2, ColumnAlign::Left, "Zo\u0301lw", "Zo\u0301"},
        {"Zo\u0301lw", 3, ColumnAlign::Right, "Zo\u0301lw", "o\u0301lw"},
        {"王小明", 5, ColumnAlign::Left, "王小明", "王小 "}, // no half of a wide character
        {"王小明", 7, ColumnAlign::Right, " 王小明", " 王小明"},
        {"", 3, ColumnAlign::Left, "   ", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(padded(c.text, c.width, c.align), c.padded);
        EXPECT_EQ(fitted(c.text, c.width, c.align), c.fitted);
        EXPECT_EQ(displayWidth(fitted(c.text, c.width, c.align)), c.width);
    }
}

TEST(TextTable, ColumnsLineUpWithAccentedAndNonLatinNames) {
    // Rows may be shorter than the header; a missing cell adds no trailing blanks, as the last row
    // shows.
    const std::string table =
        alignedTable({{"Pos", "Name", "Velocity"},
                      {"1", "Łukasz Żółw", "1596.008"},
                      {"2", "Иванов", "1500.5"},
                      {"10", "王小明", "999.125"},
                      {"11", "Peeters"}},
                     {ColumnAlign::Right, ColumnAlign::Left, ColumnAlign::Right});
    // Columns sit two blanks apart and each is as wide as its widest cell. "Łukasz Żółw" makes
    // Name 11 columns wide, so "Иванов" at 6 columns gets 5 blanks before the gap.
    EXPECT_EQ(table, "Pos  Name         Velocity\n"
                     "  1  Łukasz Żółw  1596.008\n"
                     "  2  Иванов         1500.5\n"
                     " 10  王小明        999.125\n"
                     " 11  Peeters\n");
}
