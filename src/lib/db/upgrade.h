#pragma once

namespace SQLite {
class Database;
}

namespace zephra {

// The shape of the database this release writes. Each upgrade step n brings a database
// of version n - 1 to version n; the version is kept in the database file itself.
inline constexpr int currentSchemaVersion = 5;

// The version a database file records (0 for one no release of this program has marked).
int schemaVersion(SQLite::Database& db);

// Records that a database has the current shape (a freshly made or converted one).
void markSchemaCurrent(SQLite::Database& db);

// Brings a database of an older release up to the current fields without losing a
// field, a row or a counter, running in order each step its version has not had; a
// database of the current version is left as it is. All or nothing: on failure the
// database is as it was (inside a caller's transaction it rolls back to where it began).
void upgradeSchema(SQLite::Database& db);

} // namespace zephra
