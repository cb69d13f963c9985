#pragma once

#include "gui/widgets/list_search.h"

#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace zephra::gui {

// A list the operator sorts and searches: its model, the grid that shows it and the
// search between them, made together by makeSearchedList.
template <class Model> struct SearchedList {
    Model* model = nullptr;
    QTableView* grid = nullptr;
    ListSearch* search = nullptr;
};

// The grid ("<name>Grid") over `model` and its search, its box ("<name>Search") saying
// what it searches: a read-only grid of whole rows, each one line high, and a search of
// every column.
SearchedList<QAbstractItemModel> makeSearchedGrid(QWidget* parent, QAbstractItemModel* model,
                                                  const QString& name, const QString& placeholder);

template <class Model>
SearchedList<Model> makeSearchedList(QWidget* parent, Model* model, const QString& name,
                                     const QString& placeholder) {
    const auto shown = makeSearchedGrid(parent, model, name, placeholder);
    return {model, shown.grid, shown.search};
}

} // namespace zephra::gui
