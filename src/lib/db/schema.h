#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace zephra {

// An identifier for SQL text: in double quotes, inner double quotes doubled.
std::string quoteIdentifier(std::string_view identifier);

// Every table the program reads or writes, under the names it is created with.
const std::vector<std::string>& schemaTables();

// A field that holds a position in decimal degrees on WGS84: a latitude (-90 to 90) or a
// longitude (-180 to 180).
struct CoordinateField {
    const char* table;
    const char* field;
    bool latitude;
};

// Every coordinate field of the program's tables.
const std::vector<CoordinateField>& coordinateFields();

// Creates every table of an empty database, without indexes, in the caller's
// transaction.
void createTables(SQLite::Database& db);

// Creates every table and index of an empty database.
void createSchema(SQLite::Database& db);

// Field types the upgrade can add.
enum class FieldType { Text, Memo, Integer, Real };

// Adds a field to a table when no field of that name exists (names compared trimmed
// and without regard to case). Returns true when the field was added.
bool addFieldIfMissing(SQLite::Database& db, std::string_view table, std::string_view field,
                       FieldType type, int size, bool allowZeroLength);

// Makes an existing field optional: NULL and empty text allowed. Without such a
// field nothing changes.
void relaxRaceCodeField(SQLite::Database& db, std::string_view table, std::string_view field);

// Adds to `to` every field of `from` it lacks, declared the same way; names compared
// trimmed and without regard to case.
void addMissingFields(SQLite::Database& db, const std::string& from, const std::string& to);

// The name a table has in the database, matched without regard to case (the name given
// when there is no such table).
std::string storedTableName(SQLite::Database& db, std::string_view table);

// Whether two field names are the same once trimmed, without regard to case.
bool sameFieldName(std::string_view a, std::string_view b);

// The fields of a table in their order; empty when there is no such table.
std::vector<std::string> fieldNames(SQLite::Database& db, std::string_view table);

// Raises the AUTOINCREMENT counter of a table to at least `counter` (adding its row to
// sqlite_sequence when it has none), so no id up to it is ever given out again.
void keepSequenceAtLeast(SQLite::Database& db, const std::string& table, int64_t counter);

// Adds the lookup indexes the program relies on, when missing, and drops those they
// replace. The distance index is unique unless the database already holds two rows for
// one racepoint and fancier.
void ensureIndexes(SQLite::Database& db);

} // namespace zephra
