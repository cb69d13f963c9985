/*
 * Puts a sorting and filtering proxy between a list grid and its model, and wires a search box and
 * keys to it. The sortkey functions turn shown texts into numbers (digit texts, day counts,
 * seconds) that a list model hands out under sortRole. ListFilterModel::lessThan compares those
 * values, falling back on the shown text, and filterAcceptsRow matches the search text in the
 * searched columns. ListSearch owns the proxy and the box, keeps the current row across each
 * change of the search, and maps between grid rows and source rows, so callers deal only in rows
 * of the source model.
 */
#include "gui/widgets/list_search.h"

#include "lib/core/datetime.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <chrono>

namespace zephra::gui {

namespace sortkey {

QVariant text(const QString& text) {
    const QString trimmed = text.trimmed();
    // Eighteen digits at most keeps toLongLong in range, since eighteen nines lie below 2^63:
    // "007" becomes 7, while a nineteen-digit text stays a text.
    bool number = !trimmed.isEmpty() && trimmed.size() <= 18;
    for (const QChar c : trimmed) {
        number = number && c >= u'0' && c <= u'9';
    }
    if (number) {
        return trimmed.toLongLong();
    }
    // A blank text gives an invalid QVariant, which lessThan sorts after every value.
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

QVariant text(std::string_view text) {
    return sortkey::text(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QVariant date(std::string_view ddmmyy) {
    const auto day = parseDdmmyy(ddmmyy);
    if (!day) {
        return {};
    }
    // A day count from the sys_days epoch, so dates compare as plain integers.
    return QVariant::fromValue<qlonglong>(std::chrono::sys_days(*day).time_since_epoch().count());
}

QVariant time(std::string_view digits) {
    if (digits.size() < 4 || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    // HHMM is a time to the minute; HHMMSS (hours maybe past 99) one to the second.
    const bool minutesOnly = digits.size() == 4;
    const auto number = [&](std::size_t from, std::size_t length) {
        long long value = 0;
        for (char c : digits.substr(from, length)) {
            value = value * 10 + (c - '0');
        }
        return value;
    };
    if (minutesOnly) {
        return QVariant::fromValue<qlonglong>(number(0, 2) * 3600 + number(2, 2) * 60);
    }
    // The digits before the last four are hours: "10530" gives 1*3600 + 5*60 + 30 = 3930 and
    // "1000000" gives 100 hours, 360000; "1234" took the branch above, 12*3600 + 34*60 = 45240.
    const std::size_t hours = digits.size() - 4;
    return QVariant::fromValue<qlonglong>(number(0, hours) * 3600 + number(hours, 2) * 60 +
                                          number(hours + 2, 2));
}

} // namespace sortkey

namespace {

// Only these types compare as numbers. A shown text without a sort value stays a QString, so its
// digits compare as text.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The value a cell sorts by: its sort value, else its shown text.
QVariant sortValue(const QModelIndex& index) {
    // Read through the proxy index, so the source model's sortRole value is used when it gives
    // one.
    const QVariant value = index.data(sortRole);
    if (value.isValid()) {
        return value;
    }
    const QString shown = index.data(Qt::DisplayRole).toString().trimmed();
    return shown.isEmpty() ? QVariant() : QVariant(shown);
}

} // namespace

ListFilterModel::ListFilterModel(std::vector<int> searchedColumns, QObject* parent)
    : QSortFilterProxyModel(parent), searchedColumns_(std::move(searchedColumns)) {}

void ListFilterModel::setSearchText(const QString& text) {
    // An unchanged text returns early and avoids filtering every row again.
    if (text == searchText_) {
        return;
    }
    searchText_ = text;
    // Runs filterAcceptsRow again for every source row.
    invalidateFilter();
}

bool ListFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = sortValue(left);
    const QVariant b = sortValue(right);
    // Empty cells after every value, whichever way the list is sorted.
    if (!a.isValid() || !b.isValid()) {
        // Qt reverses the sense of lessThan for descending order. So the test flips with the
        // order: valid before invalid when ascending, invalid before valid when descending. Either
        // way empties end up last, and two empties compare false.
        return sortOrder() == Qt::AscendingOrder ? a.isValid() && !b.isValid()
                                                 : !a.isValid() && b.isValid();
    }
    const bool numberA = isNumber(a);
    const bool numberB = isNumber(b);
    if (numberA && numberB) {
        // Integers and doubles of any width compare together as doubles.
        return a.toDouble() < b.toDouble();
    }
    // Numbers before texts.
    if (numberA != numberB) {
        return numberA;
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

bool ListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QString& wanted = searchText_;
    if (wanted.isEmpty()) {
        return true;
    }
    const auto* model = sourceModel();
    // Matches the shown text, not the sort value, so a date is found as it reads on screen.
    const auto contains = [&](int column) {
        return model->index(sourceRow, column, sourceParent)
            .data(Qt::DisplayRole)
            .toString()
            .contains(wanted, Qt::CaseInsensitive);
    };
    if (searchedColumns_.empty()) {
        for (int column = 0; column < model->columnCount(sourceParent); ++column) {
            if (contains(column)) {
                return true;
            }
        }
        return false;
    }
    // A listed column beyond the model's columns gives an invalid index with no text, so it never
    // matches.
    return std::any_of(searchedColumns_.begin(), searchedColumns_.end(), contains);
}

ListSearch::ListSearch(QTableView* grid, QAbstractItemModel* source,
                       std::vector<int> searchedColumns, QWidget* boxParent, const QString& boxName,
                       const QString& placeholder)
    : QObject(grid), grid_(grid), proxy_(new ListFilterModel(std::move(searchedColumns), this)),
      searchBox_(new QLineEdit(boxParent)) {
    // The proxy is a child of this object and this object a child of the grid, so both go with the
    // grid.
    proxy_->setSourceModel(source);
    grid_->setModel(proxy_);
    // The list's own order until the operator clicks a header; a third click returns to it.
    auto* header = grid_->horizontalHeader();
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    // Turning sorting on sorts by the header's indicator, which is why it is set to -1 beforehand:
    // the list keeps its own order at start.
    grid_->setSortingEnabled(true);

    searchBox_->setObjectName(boxName);
    searchBox_->setPlaceholderText(placeholder);
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setToolTip(placeholder);
    // No label shows beside the box: a screen reader names it by what it searches.
    searchBox_->setAccessibleName(placeholder);
    connect(searchBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The source row is taken before the filter changes, because the proxy's rows shift.
        // selectRow finds it again, or the first shown row when it is hidden or there was none.
        const int current = currentRow();
        proxy_->setSearchText(text.trimmed());
        // An invalid current index has column -1; 0 is used then.
        selectRow(current < 0 ? 0 : current, std::max(grid_->currentIndex().column(), 0));
    });
    // From the search box, Enter or Down goes on to the rows found.
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] {
        // With nothing found, the focus stays in the box.
        if (proxy_->rowCount() > 0) {
            grid_->setFocus(Qt::TabFocusReason);
        }
    });
    searchBox_->installEventFilter(this);
    // Both widgets feed eventFilter: Enter on the grid, Escape and Down in the box.
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = sourceRow(index);
        if (row >= 0) {
            emit rowOpened(row);
        }
    });
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only an unmodified Enter with a current row is taken. Otherwise the key goes on to the
        // grid.
        if (watched == grid_ && enter && key->modifiers() == Qt::NoModifier) {
            const int row = currentRow();
            if (row >= 0) {
                emit rowOpened(row);
                return true;
            }
        }
        // Escape empties the search first; in an empty box it goes on to the screen.
        if (watched == searchBox_ && key->key() == Qt::Key_Escape &&
            !searchBox_->text().isEmpty()) {
            searchBox_->clear();
            return true;
        }
        if (watched == searchBox_ && key->key() == Qt::Key_Down && proxy_->rowCount() > 0) {
            grid_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

int ListSearch::sourceRow(const QModelIndex& gridIndex) const {
    if (!gridIndex.isValid()) {
        return -1;
    }
    // Accepts an index of the proxy or one already of the source model, telling them apart by its
    // model.
    const QModelIndex index =
        gridIndex.model() == proxy_ ? proxy_->mapToSource(gridIndex) : gridIndex;
    return index.isValid() ? index.row() : -1;
}

int ListSearch::currentRow() const {
    return sourceRow(grid_->currentIndex());
}

int ListSearch::gridRow(int sourceRow) const {
    auto* source = proxy_->sourceModel();
    // Out-of-range rows are refused before index() is asked for them.
    if (sourceRow < 0 || sourceRow >= source->rowCount()) {
        return -1;
    }
    // Column 0 is enough, since the filter keeps or drops whole rows.
    const QModelIndex shown = proxy_->mapFromSource(source->index(sourceRow, 0));
    return shown.isValid() ? shown.row() : -1;
}

bool ListSearch::selectRow(int sourceRow, int column) {
    // A row the search hides, or -1, falls back to the first shown row; an empty proxy then
    // returns false below.
    int row = gridRow(sourceRow);
    if (row < 0) {
        row = 0;
    }
    if (row >= proxy_->rowCount()) {
        return false;
    }
    const QModelIndex index = proxy_->index(row, std::clamp(column, 0, proxy_->columnCount() - 1));
    grid_->setCurrentIndex(index);
    // setCurrentIndex moves the caret, and selectRow then highlights the whole row.
    grid_->selectRow(row);
    grid_->scrollTo(index);
    return true;
}

int ListSearch::neighbourRow() const {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) {
        return -1;
    }
    // The next row is tried before the previous one. With five rows shown, current 2 gives 3 and
    // current 4 gives 3; a single row gives -1.
    for (int row : {current.row() + 1, current.row() - 1}) {
        if (row >= 0 && row < proxy_->rowCount()) {
            return sourceRow(proxy_->index(row, 0));
        }
    }
    return -1;
}

} // namespace zephra::gui
