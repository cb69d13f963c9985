#pragma once

#include "gui/widgets/list_search.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zephra::gui {

// A read-only table over a list of rows of one type, described by its table of columns:
// a list needs no class of its own. Each column gives its header, the text it shows for
// a row and, when they differ from the defaults, its alignment and how its text sorts.
// Headers are marked with QT_TRANSLATE_NOOP("ColumnHeader", ...) and shown in the
// operator's language.
template <typename Row> class RowTableModel : public QAbstractTableModel {
public:
    // How a shown text sorts (sortkey::text, sortkey::date or sortkey::time): its value
    // under sortRole.
    using SortKey = QVariant (*)(std::string_view);
    struct Column {
        const char* header; // nullptr: no header text
        std::function<QString(const Row&)> text;
        std::optional<Qt::Alignment> alignment = std::nullopt;
        SortKey sortKey = nullptr; // nullptr: by the text as it stands
    };
    using Columns = std::vector<Column>;

    // A column that shows a text field of the row as it stands.
    static Column fieldColumn(const char* header, std::string Row::*field,
                              SortKey sortKey = nullptr) {
        return {header, [field](const Row& row) { return QString::fromStdString(row.*field); },
                std::nullopt, sortKey};
    }

    explicit RowTableModel(Columns columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const Row& row(int index) const { return rows_.at(index); }
    // The row of the entry with this id, or -1.
    int rowOf(int64_t id) const {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].id == id) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!contains(index)) {
            return {};
        }
        const Column& column = columns_[index.column()];
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return column.text(rows_[index.row()]);
        }
        if (role == Qt::TextAlignmentRole && column.alignment) {
            return QVariant::fromValue(*column.alignment);
        }
        if (role == sortRole && column.sortKey != nullptr) {
            return column.sortKey(column.text(rows_[index.row()]).toStdString());
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount() || columns_[section].header == nullptr) {
            return {};
        }
        return QCoreApplication::translate("ColumnHeader", columns_[section].header);
    }

protected:
    // True for a cell of this table.
    bool contains(const QModelIndex& index) const {
        return index.isValid() && !index.parent().isValid() && index.row() >= 0 &&
               index.row() < rowCount() && index.column() >= 0 && index.column() < columnCount();
    }

    std::vector<Row> rows_;

private:
    Columns columns_;
};

} // namespace zephra::gui
