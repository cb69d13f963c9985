#include "gui/widgets/grid_size.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace zephra::gui {

void sizeGridToRows(QTableView* grid, int rows) {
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

std::vector<int> fitColumnWidths(const std::vector<int>& wanted, int available, int stretchColumn) {
    std::vector<int> widths = wanted;
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    if (total > available) {
        // The largest common cap that fits: columns under it keep their width.
        std::vector<int> sorted = wanted;
        std::sort(sorted.begin(), sorted.end());
        int rest = std::max(available, 0);
        int cap = 0;
        for (size_t i = 0; i < sorted.size(); ++i) {
            const int share = rest / static_cast<int>(sorted.size() - i);
            if (sorted[i] > share) {
                cap = share;
                break;
            }
            rest -= sorted[i];
            cap = sorted[i];
        }
        for (auto& width : widths) {
            width = std::min(width, cap);
        }
    } else if (stretchColumn >= 0 && stretchColumn < static_cast<int>(widths.size())) {
        widths[static_cast<size_t>(stretchColumn)] += available - total;
    }
    return widths;
}

namespace {

// The room a column's title needs: its text in the header's font (bold where a selected
// row highlights the sections) between the header's margins.
int titleWidth(const QHeaderView* header, int column) {
    const QAbstractItemModel* model = header->model();
    const QString title = model->headerData(column, header->orientation()).toString();
    const QVariant fontData = model->headerData(column, header->orientation(), Qt::FontRole);
    QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : header->font();
    if (header->highlightSections()) {
        font.setBold(true);
    }
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // One pixel of the section's frame on each side.
    return QFontMetrics(font).horizontalAdvance(title) + 2 * margin + 2;
}

} // namespace

int widenColumnsToTitles(QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (grid->isColumnHidden(c)) {
            continue;
        }
        const int width = std::max(grid->columnWidth(c), titleWidth(header, c));
        grid->setColumnWidth(c, width);
        total += width;
    }
    return total;
}

namespace {

void fitColumns(QTableView* grid, int stretchColumn) {
    auto* header = grid->horizontalHeader();
    const QAbstractItemView* view = grid; // where the content measure is public
    const int columns = header->count();
    std::vector<int> wanted(static_cast<size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        if (!grid->isColumnHidden(c)) {
            wanted[static_cast<size_t>(c)] =
                std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
        }
    }
    const int available = grid->viewport()->width();
    const auto widths = fitColumnWidths(wanted, available, stretchColumn);
    for (int c = 0; c < columns; ++c) {
        if (!grid->isColumnHidden(c)) {
            header->resizeSection(c, widths[static_cast<size_t>(c)]);
        }
    }
}

// Sizes the columns again whenever the grid's width changes.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView* grid, int stretchColumn)
        : QObject(grid), grid_(grid), stretchColumn_(stretchColumn) {}

    void fit() { fitColumns(grid_, stretchColumn_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* grid_;
    int stretchColumn_;
};

} // namespace

void widenColumnToContent(QTableView* grid, int column, int maxWidth) {
    const auto widen = [grid, column, maxWidth] {
        const QAbstractItemView* view = grid; // where the content measure is public
        const int wanted = std::min(view->sizeHintForColumn(column), maxWidth);
        if (wanted > grid->columnWidth(column)) {
            grid->setColumnWidth(column, wanted);
        }
    };
    auto* model = grid->model();
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, widen);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, widen);
    QObject::connect(model, &QAbstractItemModel::dataChanged, grid, widen);
    widen();
}

void sizeColumnsToContent(QTableView* grid, int stretchColumn) {
    auto* fitter = new ColumnFitter(grid, stretchColumn);
    grid->viewport()->installEventFilter(fitter);
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, fitter,
                     [fitter] { fitter->fit(); });
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, fitter,
                     [fitter] { fitter->fit(); });
    QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, fitter,
                     [fitter] { fitter->fit(); });
    fitter->fit();
}

} // namespace zephra::gui
