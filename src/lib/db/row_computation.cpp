/*
 * Binds a RowComputation to the SQL functions computed_row and computed_value, so that an UPDATE
 * computes each row inside its own statement. run() puts the computation in a thread-local slot
 * for the length of the statement and afterwards restores the slot it found, so a run nested on
 * the same thread gives the outer one its slot back. The two functions reach the computation only
 * through that slot. computed_row records the key and asks compute() for the row, and
 * computed_value then reads the values set for that same key. Anything thrown is parked in the
 * slot and rethrown by run() once the engine has stopped the statement.
 */
#include "lib/db/row_computation.h"

#include "lib/db/database.h"

#include <exception>
#include <sqlite3.h>
#include <stdexcept>

namespace zephra {

namespace {

// The computation of the statement that runs now on this thread, and what it threw.
struct Running {
    RowComputation* computation = nullptr;
    std::exception_ptr thrown;
};
// Null outside run(). While a statement runs it points at run()'s local state, so run() resets it
// on both the normal and the throwing path.
thread_local Running* running = nullptr;

// The key is the first argument and the stored values follow it. Returns 1 or 0, so a WHERE clause
// that ends in computed_row(...) keeps or skips the row.
void computedRow(sqlite3_context* context, int count, sqlite3_value** arguments) {
    if (running == nullptr) {
        sqlite3_result_error(context, "computed_row outside its statement", -1);
        return;
    }
    try {
        // Skips the key: for computed_row(ID, klok, cdatum) the computation sees two values, at
        // positions 0 and 1.
        const StoredValues stored(arguments + 1, count - 1);
        const bool write =
            running->computation->computeRow(sqlite3_value_int64(arguments[0]), stored);
        sqlite3_result_int(context, write ? 1 : 0);
    } catch (...) {
        // Nothing may leave through the engine: the statement stops, run() throws it.
        running->thrown = std::current_exception();
        sqlite3_result_error(context, "computation stopped", -1);
    }
}

// Answers with the value set for `column` of the row computed last. Any other key, a column out of
// range, or no running statement gives an SQL error instead of a value.
void computedValue(sqlite3_context* context, int, sqlite3_value** arguments) {
    const KeyedValues::Value* value =
        running ? running->computation->valueOf(sqlite3_value_int64(arguments[0]),
                                                sqlite3_value_int(arguments[1]))
                : nullptr;
    if (value == nullptr) {
        sqlite3_result_error(context, "computed_value for a row not computed", -1);
    } else if (const auto* whole = std::get_if<int64_t>(value)) {
        sqlite3_result_int64(context, *whole);
    } else if (const auto* number = std::get_if<double>(value)) {
        sqlite3_result_double(context, *number);
    } else if (const auto* text = std::get_if<std::string>(value)) {
        // The value stays until the next row is computed: the engine copies it first.
        sqlite3_result_text(context, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
        // A value of any other kind becomes NULL.
        sqlite3_result_null(context);
    }
}

} // namespace

// computed_row takes any number of arguments (-1); computed_value takes exactly two. A refusal of
// either comes out as SQLite::Exception carrying the connection's error.
void addRowComputationFunctions(SQLite::Database& db) {
    // Direct-only: no view or trigger of a database file can call them.
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    sqlite3* handle = db.getHandle();
    if (sqlite3_create_function_v2(handle, "computed_row", -1, flags, nullptr, computedRow, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "computed_value", 2, flags, nullptr, computedValue,
                                   nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw SQLite::Exception(handle, sqlite3_errcode(handle));
    }
}

bool StoredValues::isNull(int at) const {
    return sqlite3_value_type(values_[at]) == SQLITE_NULL;
}

bool StoredValues::isInteger(int at) const {
    return sqlite3_value_type(values_[at]) == SQLITE_INTEGER;
}

bool StoredValues::isReal(int at) const {
    return sqlite3_value_type(values_[at]) == SQLITE_FLOAT;
}

std::optional<std::string_view> StoredValues::text(int at) const {
    const auto* text = sqlite3_value_text(values_[at]);
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_value_bytes(values_[at])));
}

int64_t StoredValues::integer(int at) const {
    return sqlite3_value_int64(values_[at]);
}

double StoredValues::real(int at) const {
    return sqlite3_value_double(values_[at]);
}

// A key not greater than the last one fails, for example 7 after 9, or 7 twice, because values_
// holds one row at a time. The key is recorded before compute() runs, so it stays recorded even
// when compute() throws.
bool RowComputation::computeRow(int64_t key, const StoredValues& stored) {
    if (key_ && key <= *key_) {
        throw std::logic_error("RowComputation: rows must come in ascending key order");
    }
    key_ = key;
    return compute(key, stored);
}

// Null unless `key` is the row computed last and `column` lies in 0 to columns-1. The pointer
// stays valid until set() replaces that value.
const KeyedValues::Value* RowComputation::valueOf(int64_t key, int column) const {
    if (!key_ || *key_ != key || column < 0 || static_cast<std::size_t>(column) >= values_.size()) {
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(column)];
}

int RowComputation::run(Database& db, std::string_view sql,
                        const std::vector<KeyedValues::Value>& parameters) {
    // The slot is set before prepare, so both functions find it during exec. key_ is cleared so
    // that the first row of this statement may have any key.
    Running state{this, {}};
    Running* const previous = running;
    running = &state;
    key_.reset();
    try {
        auto st = db.prepare(sql);
        bindValues(st, parameters);
        const int changed = st.exec();
        running = previous;
        return changed;
    } catch (...) {
        running = previous;
        // When compute() threw, the engine's own error ("computation stopped") is replaced by what
        // compute() threw.
        if (state.thrown) {
            std::rethrow_exception(state.thrown);
        }
        throw;
    }
}

} // namespace zephra
