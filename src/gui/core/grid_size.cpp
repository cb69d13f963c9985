#include "core/grid_size.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zephra::gui {

void SizeGridToRows(QTableView* grid, int rows) {
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int header = grid->horizontalHeader()->isVisible() ? grid->horizontalHeader()->height() : 0;
    const int frame = 2 * grid->frameWidth();
    const int scrollBar = grid->horizontalScrollBar()->isVisible()
                              ? grid->horizontalScrollBar()->sizeHint().height()
                              : 0;
    grid->setFixedHeight(header + rows * rowHeight + frame + scrollBar);
}

} // namespace zephra::gui
