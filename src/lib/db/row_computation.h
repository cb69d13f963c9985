#pragma once

#include "lib/db/database_fwd.h"
#include "lib/db/keyed_values.h"

#include <SQLiteCpp/Database.h>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3_value;

namespace zephra {

// Adds computed_row and computed_value to a connection; every Database has them.
void addRowComputationFunctions(SQLite::Database& db);

// The stored values of one row as a computation receives them, by position.
class StoredValues {
public:
    StoredValues(sqlite3_value** values, int count) : values_(values), count_(count) {}

    int size() const { return count_; }
    bool isNull(int at) const;
    bool isInteger(int at) const;
    bool isReal(int at) const;
    // The value as text, nothing when NULL; valid while the row is computed.
    std::optional<std::string_view> text(int at) const;
    int64_t integer(int at) const;
    double real(int at) const;

private:
    sqlite3_value** values_;
    int count_;
};

// A computation that an UPDATE runs on each row it visits, inside the statement: the
// rows are read, computed and written in one pass, none of them copied out of the
// statement and back. The statement hands a row's stored values to
// computed_row(key, value, ...), which computes the row and says whether it is to be
// written; computed_value(key, column) gives the computed values to its SET clause.
// For example
//   UPDATE Clocks SET wuur = computed_value(ID, 0), snelheid = computed_value(ID, 1)
//   WHERE vlucht = ? AND computed_row(ID, klok, cdatum, "const")
// The engine writes each row right after its WHERE clause holds when the UPDATE changes
// no column of the index it walks, and walks an index of equal values in key order; the
// rows must come in ascending key order, and computed_value answers for the row
// computed last only.
class RowComputation {
public:
    explicit RowComputation(int columns) : values_(static_cast<std::size_t>(columns)) {}
    virtual ~RowComputation() = default;
    RowComputation(const RowComputation&) = delete;
    RowComputation& operator=(const RowComputation&) = delete;

    // Runs `sql` with `parameters` bound in order, and returns the number of rows it
    // changed. What compute() throws stops the statement and comes out of run() as it
    // was thrown; so does SQLite::Exception when the engine refuses the statement, and
    // std::logic_error when the rows do not come in ascending key order.
    int run(Database& db, std::string_view sql,
            const std::vector<KeyedValues::Value>& parameters = {});

    // For the functions of the connection: computes one row, whose values are then read.
    bool computeRow(int64_t key, const StoredValues& stored);
    const KeyedValues::Value* valueOf(int64_t key, int column) const;

protected:
    // Computes the row with `key` from its stored values (the arguments after the key)
    // and sets the values to write with set(); returns whether the row is to be written.
    virtual bool compute(int64_t key, const StoredValues& stored) = 0;
    // Sets a value of the row being computed.
    void set(int column, KeyedValues::Value value) {
        values_[static_cast<std::size_t>(column)] = std::move(value);
    }

private:
    std::vector<KeyedValues::Value> values_;
    std::optional<int64_t> key_; // the row computed last
};

} // namespace zephra
