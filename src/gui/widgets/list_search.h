#pragma once

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <string_view>
#include <vector>

class QLineEdit;
class QTableView;
class QWidget;

namespace zephra::gui {

// The role under which a list model gives the value a column sorts by: a number for
// numbers, a day number for dates, seconds for times, a text for texts. A cell without
// one sorts by its shown text.
constexpr int sortRole = Qt::UserRole + 50;

// Sort values of the texts the lists show.
namespace sortkey {
// A text of digits only (a licence, a club code) as a number; any other text as it is.
QVariant text(const QString& text);
QVariant text(std::string_view text);
// A DDMMYY date as its day number; nothing when it is not a date.
QVariant date(std::string_view ddmmyy);
// An HHMM or HHMMSS time of day, or a flying time with hours past 99, as seconds;
// nothing when it is not digits.
QVariant time(std::string_view digits);
} // namespace sortkey

// Sorts a list by the sort values of one column, texts without regard to case, numbers
// before texts and empty cells last either way; keeps the rows where a searched column contains the
// search text, case aside.
class ListFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The columns the search looks in; every column when empty.
    ListFilterModel(std::vector<int> searchedColumns, QObject* parent);

    // Keeps the rows that contain this text; every row when it is empty.
    void setSearchText(const QString& text);
    const QString& searchText() const { return searchText_; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::vector<int> searchedColumns_;
    QString searchText_;
};

// Sorting and searching of a list grid. The grid shows the list through a proxy: a click
// on a column header sorts by that column, ascending, then descending, then back to the
// list's own order; the search box keeps the rows that contain what is typed. A
// double-click or Enter on a row opens it. Row numbers given and taken are rows of the
// list's own model, whatever the grid shows.
class ListSearch : public QObject {
    Q_OBJECT
public:
    // Puts the proxy between `grid` and `source`; the search box is made with `boxParent`
    // and named `boxName`, its placeholder says what it searches.
    ListSearch(QTableView* grid, QAbstractItemModel* source, std::vector<int> searchedColumns,
               QWidget* boxParent, const QString& boxName, const QString& placeholder);

    QLineEdit* searchBox() const { return searchBox_; }
    ListFilterModel* proxy() const { return proxy_; }

    // The list's row of the grid's current row; -1 when there is none.
    int currentRow() const;
    // The list's row shown at a grid index; -1 for an invalid one.
    int sourceRow(const QModelIndex& gridIndex) const;
    // The grid's row of a list row; -1 when it is filtered out or does not exist.
    int gridRow(int sourceRow) const;
    // Makes a list row the current and selected one, scrolled into view; when the search
    // hides it, the first row shown instead. False when no row is shown.
    bool selectRow(int sourceRow, int column = 0);
    // The list row shown after or else before the current one, for the selection after
    // the current row goes; -1 when it is the only one shown.
    int neighbourRow() const;

signals:
    // A double-click or Enter on a row of the list.
    void rowOpened(int sourceRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid_;
    ListFilterModel* proxy_;
    QLineEdit* searchBox_;
};

} // namespace zephra::gui
