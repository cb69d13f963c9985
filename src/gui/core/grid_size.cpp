#include "core/grid_size.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zephra::gui {

void SizeGridToRows(QTableView* grid, int rows) {
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    // Not isVisible(): a grid sized before its screen is shown would lose its header.
    const int header =
        grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height();
    const int frame = 2 * grid->frameWidth();
    const int scrollBar = grid->horizontalScrollBar()->isVisible()
                              ? grid->horizontalScrollBar()->sizeHint().height()
                              : 0;
    grid->setFixedHeight(header + rows * rowHeight + frame + scrollBar);
}

} // namespace zephra::gui
