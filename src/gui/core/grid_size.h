#pragma once

class QTableView;

namespace zephra::gui {

// Sets a grid's height so that exactly `rows` data rows and its header are visible.
void SizeGridToRows(QTableView* grid, int rows);

} // namespace zephra::gui
