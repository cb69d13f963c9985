#pragma once

#include <vector>

class QTableView;

namespace zephra::gui {

// Sets a grid's height so that exactly `rows` data rows and its header are visible.
void sizeGridToRows(QTableView* grid, int rows);

// Column widths for the room there is: each visible column as wide as its content and
// title; when they need more than `available` pixels, the widest columns give way
// (elided) down to a common width, so narrow columns such as numbers stay whole; room
// left over goes to `stretchColumn` (none when -1).
std::vector<int> fitColumnWidths(const std::vector<int>& wanted, int available,
                                 int stretchColumn = -1);

// Widens every visible column narrower than its title so that no caption is cut, in
// whichever language it reads; a column at least as wide keeps its width. Returns the
// width of the visible columns together.
int widenColumnsToTitles(QTableView* grid);

// Keeps a column at least as wide as its widest text, up to `maxWidth` pixels, as rows come
// and change. It never narrows the column: a width remembered or given by the operator stays
// while the texts fit in it.
void widenColumnToContent(QTableView* grid, int column, int maxWidth);

// Keeps a grid's columns sized to their content within the grid's width, as the rows
// change and as the grid is resized (see fitColumnWidths).
void sizeColumnsToContent(QTableView* grid, int stretchColumn = -1);

} // namespace zephra::gui
