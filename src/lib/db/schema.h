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

// Brings a database of an older release up to the current fields without losing a
// field, a row or a counter; idempotent. All or nothing: on failure the database is
// as it was (inside a caller's transaction it rolls back to where it began).
void upgradeSchema(SQLite::Database& db);

// The user_version of a database whose indexes are those of ensureIndexes: 1 had the
// results by category and pigeon, 2 has them by category and race with the values the
// standings read.
inline constexpr int indexVersion = 2;

// Adds the lookup indexes the program relies on, when missing, and drops those they
// replace. The distance index is
// unique unless the database already holds two rows for one racepoint and fancier.
void ensureIndexes(SQLite::Database& db);

// Copies the rows of one race (vlucht) from a table to another, matching fields by
// name without regard to case; fields only one side has are left out. Returns the
// number of rows copied.
int copyRaceRows(SQLite::Database& db, std::string_view from, std::string_view to, int64_t raceId);

} // namespace zephra
