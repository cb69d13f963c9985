/*
 * Builds the grid and its search together, both named after `name`, and returns them with the
 * model they serve.
 */
#include "gui/widgets/searched_list.h"

#include "gui/shell/screen_support.h"

#include <QTableView>

namespace zephra::gui {

SearchedList<QAbstractItemModel> makeSearchedGrid(QWidget* parent, QAbstractItemModel* model,
                                                  const QString& name, const QString& placeholder) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name + "Grid");
    auto* search = new ListSearch(grid, model, {}, parent, name + "Search", placeholder);
    // The grid is set up over the search's proxy rather than over the model itself.
    setupListGrid(grid, search->proxy());
    compactRows(grid);
    return {model, grid, search};
}

} // namespace zephra::gui
