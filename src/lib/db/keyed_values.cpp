/*
 * Lets one SQL statement read values for many rows from memory. KeyedValues keeps its rows in
 * strictly ascending key order in one flat vector. run() points a thread-local pointer at the
 * object while its statement executes, and keyed_value and keyed_row look rows up through find().
 * insert() builds a statement that counts keys 0 to n-1 itself and reads each row through
 * keyed_value.
 */
#include "lib/db/keyed_values.h"

#include "lib/db/database.h"

#include <algorithm>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>

namespace zephra {

namespace {

// The values of the statement that runs now on this thread; none between statements.
thread_local KeyedValues* running = nullptr;

// Gives NULL when no run is active, the key has no row, or the column is out of range; the null
// pointer case stops at row < 0 before running is used.
void keyedValue(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto row = running ? running->find(sqlite3_value_int64(arguments[0])) : -1;
    const int column = sqlite3_value_int(arguments[1]);
    if (row < 0 || column < 0 || column >= running->columns()) {
        sqlite3_result_null(context);
        return;
    }
    const auto& value = running->value(static_cast<std::size_t>(row), column);
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        sqlite3_result_int64(context, *whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        sqlite3_result_double(context, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // The values outlive the statement: the engine copies the text into the row.
        sqlite3_result_text(context, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
        sqlite3_result_null(context);
    }
}

void keyedRow(sqlite3_context* context, int, sqlite3_value** arguments) {
    const bool found = running && running->find(sqlite3_value_int64(arguments[0])) >= 0;
    sqlite3_result_int(context, found ? 1 : 0);
}

// Makes `values` the ones the functions read for as long as the object lives.
class Running {
public:
    // Keeps the pointer it replaces and puts it back on destruction, so a run started inside
    // another restores the outer values when it ends.
    explicit Running(KeyedValues* values) : previous_(running) { running = values; }
    ~Running() { running = previous_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    KeyedValues* previous_;
};

} // namespace

void addKeyedFunctions(SQLite::Database& db) {
    // Direct-only: no view or trigger of a database file can call them.
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    sqlite3* handle = db.getHandle();
    if (sqlite3_create_function_v2(handle, "keyed_value", 2, flags, nullptr, keyedValue, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "keyed_row", 1, flags, nullptr, keyedRow, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        // The exception carries the connection's current error, from whichever registration
        // failed.
        throw SQLite::Exception(handle, sqlite3_errcode(handle));
    }
}

void KeyedValues::reserve(std::size_t rows) {
    keys_.reserve(rows);
    // Row r, column c lives at r * columns + c.
    values_.reserve(rows * static_cast<std::size_t>(columns_));
}

void KeyedValues::addRow(int64_t key) {
    // Keys must rise strictly, so a duplicate is refused too; this keeps lower_bound in find()
    // correct.
    if (!keys_.empty() && key <= keys_.back()) {
        throw std::logic_error("KeyedValues: keys must come in ascending order");
    }
    keys_.push_back(key);
    // The new row's columns start as monostate and read as NULL until set.
    values_.resize(keys_.size() * static_cast<std::size_t>(columns_));
}

void KeyedValues::set(int column, Value value) {
    // Writes into the row added last, at the same offset value() reads.
    values_[(keys_.size() - 1) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(column)] = std::move(value);
}

std::ptrdiff_t KeyedValues::find(int64_t key) {
    // An UPDATE asking for columns 0 and 1 of key 7 and then key 8 is answered here: the first two
    // calls hit last_, the third hits last_ + 1.
    for (std::size_t at : {last_, last_ + 1}) {
        if (at < keys_.size() && keys_[at] == key) {
            last_ = at;
            return static_cast<std::ptrdiff_t>(at);
        }
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (at == keys_.end() || *at != key) {
        return -1;
    }
    last_ = static_cast<std::size_t>(at - keys_.begin());
    return static_cast<std::ptrdiff_t>(last_);
}

int KeyedValues::run(Database& db, std::string_view sql, const std::vector<Value>& parameters) {
    const Running values(this);
    // The guess starts at the first row for each run, since statements walk the rows in key order.
    last_ = 0;
    auto st = db.prepare(sql);
    bindValues(st, parameters);
    return st.exec();
}

void bindValues(SQLite::Statement& st, const std::vector<KeyedValues::Value>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const auto& value = parameters[i];
        if (const auto* whole = std::get_if<int64_t>(&value)) {
            st.bind(index, *whole);
        } else if (const auto* number = std::get_if<double>(&value)) {
            st.bind(index, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            st.bind(index, *text);
        } else {
            st.bind(index);
        }
    }
}

int KeyedValues::insert(Database& db, std::string_view insert) {
    if (keys_.empty()) {
        return 0;
    }
    // The statement makes exactly the keys 0 to n-1, so any gap or offset would write wrong rows;
    // for example keys 0, 1, 2 pass and keys 1, 2, 3 throw.
    if (keys_.front() != 0 || keys_.back() != static_cast<int64_t>(keys_.size()) - 1) {
        throw std::logic_error("KeyedValues::insert: keys must be 0, 1, 2, ...");
    }
    // The keys counted out by the statement itself, each giving one row.
    std::string sql(insert);
    // ?1 is the row count: with 3 rows and 2 columns this appends SELECT keyed_value(k, 0),
    // keyed_value(k, 1) FROM keyed over k = 0, 1, 2.
    sql += " WITH RECURSIVE keyed(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM keyed WHERE k + 1 "
           "< ?1) SELECT ";
    for (int c = 0; c < columns_; ++c) {
        sql += fmt::format("{}keyed_value(k, {})", c == 0 ? "" : ", ", c);
    }
    sql += " FROM keyed";
    // The count goes in through run(), so the functions read this object's values while the
    // statement runs.
    return run(db, sql, {static_cast<int64_t>(keys_.size())});
}

} // namespace zephra
