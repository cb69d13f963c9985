#pragma once

#include "lib/db/database_fwd.h"
#include "lib/report/page.h"

#include <string>
#include <utility>
#include <vector>

namespace zephra::report {

// How a cell keeps to the room of its column.
enum class Fit {
    Elide,  // a text such as a name: cut with "…" (its start tells enough)
    Shrink, // an identifier such as a ring: set smaller to fit, down to frame::smallestCellPoints,
            // and only then cut
    Whole,  // a number: never cut; the whole table is set smaller instead
    Title,  // a column title: in the table's size, set smaller to fit its column down to
            // frame::smallestCellPoints, and only then cut; it never makes the table smaller
};

// A column title or a body cell: a text placed at x (millimetres) with an alignment.
// With a width (millimetres, 0: no limit) the cell keeps to its column as `fit` says.
struct Cell {
    double x = 0;
    std::string text;
    Align align = Align::Left;
    bool bold = false;
    double width = 0;
    Fit fit = Fit::Elide;
};

using BodyLine = std::vector<Cell>;

// What a report puts into the shared page frame: the two title lines of the settings
// row, the three subtitle texts and the column titles.
struct FrameHeader {
    std::string line1;
    std::string line2;
    std::string subtitleLeft;   // at x = 10
    std::string subtitleMiddle; // at x = 100
    std::string subtitleRight;  // right-aligned at x = W - 10
    std::vector<Cell> columns;  // at y = 35
};

// Frame measures in millimetres.
namespace frame {
constexpr double firstBodyLine = 42;
constexpr double linePitch = 4;
constexpr double bodyPoints = 8;
// The smallest font a table is shrunk to so that its numbers fit (a page far narrower
// than the columns were laid out for).
constexpr double smallestPoints = 2;
// The smallest size an identifier is set in to fit its column.
constexpr double smallestCellPoints = 6;
} // namespace frame

// Lays the body lines out in the frame: every page carries the titles, the subtitle
// between its rules, the column titles, the bottom rule and "Page : n". A new page is
// started only when more lines follow and the next line would pass H - 15. Column
// titles and body cells keep to their columns (see Cell).
Report framedReport(std::string title, const FrameHeader& header,
                    const std::vector<BodyLine>& lines, double width, double height);

// The two title lines of the settings row (a blank for an empty one). Throws UserError
// "No Settings in the database !" titled "Settings" when there is no settings row.
std::pair<std::string, std::string> reportTitleLines(Database& db);

// The font size at which every cell kept whole fits its column: the body size, or
// smaller when one would not fit at the body size.
double tablePoints(const std::vector<Cell>& columns, const std::vector<BodyLine>& lines);

} // namespace zephra::report
