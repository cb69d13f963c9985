#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace zephra {

// Every table the program reads or writes, under the names it is created with.
const std::vector<std::string>& schemaTables();

// Creates every table and index of an empty database.
void createSchema(SQLite::Database& db);

// Field types the upgrade can add.
enum class FieldType { Text, Memo, Integer };

// Adds a field to a table when no field of that name exists (names compared trimmed
// and without regard to case). Returns true when the field was added.
bool AddFieldIfMissing(SQLite::Database& db, std::string_view table, std::string_view field,
                       FieldType type, int size, bool allowZeroLength);

// Makes an existing field optional: NULL and empty text allowed. Without such a
// field nothing changes.
void RelaxRaceCodeField(SQLite::Database& db, std::string_view table, std::string_view field);

// Brings a database of an older release up to the current fields; idempotent.
void UpgradeSchema(SQLite::Database& db);

// Adds the lookup indexes the program relies on, when missing.
void ensureIndexes(SQLite::Database& db);

} // namespace zephra
