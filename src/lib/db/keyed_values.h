#pragma once

#include "lib/db/database_fwd.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zephra {

// Adds keyed_value and keyed_row to a connection; every Database has them.
void addKeyedFunctions(SQLite::Database& db);

// Values for many rows of one table, written by a single statement: an UPDATE walks
// the rows itself and asks for each row's new values by its key, an INSERT takes its
// rows from them. The rows cost what they cost in one statement over all of them, not
// one statement each.
//
// The statement reads the values with two SQL functions of the connection, which answer
// from the values whose run() runs: keyed_value(key, column) gives the value of a column
// of the row with that key (NULL when there is none), keyed_row(key) whether there is a
// row with that key. For example
//   UPDATE Clocks SET points = keyed_value(ID, 0), coef = keyed_value(ID, 1)
//   WHERE vlucht = ? AND keyed_row(ID)
class KeyedValues {
public:
    // A value of one column: NULL, a whole number, a number or a text.
    using Value = std::variant<std::monostate, int64_t, double, std::string>;

    explicit KeyedValues(int columns) : columns_(columns) {}

    // Makes room for `rows` rows in advance.
    void reserve(std::size_t rows);
    // Starts the values of the row with `key`; keys come in ascending order.
    void addRow(int64_t key);
    // Sets a column of the row added last.
    void set(int column, Value value);
    std::size_t rows() const { return keys_.size(); }

    // Runs `sql` with `parameters` bound to its parameters in order, and returns the
    // number of rows it changed. Throws SQLite::Exception when the engine refuses it.
    int run(Database& db, std::string_view sql, const std::vector<Value>& parameters = {});

    // Inserts the rows, whose keys must be 0, 1, 2, ...: `insert` names the table and
    // its columns ("INSERT INTO Results (pigeon, Race)"), one for each column of the
    // values, in order. Returns the number of rows inserted.
    int insert(Database& db, std::string_view insert);

    // The row of a key, or -1. The row found last and the one after it are tried first:
    // an UPDATE asks for each column of a row in turn and visits the rows in key order.
    std::ptrdiff_t find(int64_t key);
    const Value& value(std::size_t row, int column) const {
        return values_[row * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
    }
    int columns() const { return columns_; }

private:
    int columns_;
    std::vector<int64_t> keys_;
    std::vector<Value> values_;
    std::size_t last_ = 0;
};

// Binds `parameters` to the parameters of `st` in order.
void bindValues(SQLite::Statement& st, const std::vector<KeyedValues::Value>& parameters);

} // namespace zephra
