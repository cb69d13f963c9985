#include "lib/db/upgrade.h"

#include "lib/db/savepoint.h"
#include "lib/db/schema.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <utility>

namespace zephra {

namespace {

void setSchemaVersion(SQLite::Database& db, int version) {
    // A pragma takes no bound value; the number is the program's own.
    db.exec(fmt::format("PRAGMA user_version = {}", version));
}

// Step 1: the fields older releases lacked, race codes made optional, each working table
// and its archive carrying the same fields, and the lookup indexes.
void upgradeStep1(SQLite::Database& db) {
    addFieldIfMissing(db, "Pigeons", "club", FieldType::Text, 4, true);
    addFieldIfMissing(db, "Pigeons", "Province", FieldType::Text, 4, true);
    addFieldIfMissing(db, "Races", "Neutre", FieldType::Text, 6, true);
    addFieldIfMissing(db, "Clocks", "Neutre", FieldType::Text, 6, true);
    addFieldIfMissing(db, "Archive", "Neutre", FieldType::Text, 6, true);
    relaxRaceCodeField(db, "racepoints", "race_code");
    // Rows move between a working table and its archive field by field, so each of the
    // pair carries every field of the other and a round trip loses nothing.
    for (const auto& [working, archive] :
         {std::pair{"Pigeons", "Pigeonsar"}, std::pair{"Clocks", "Archive"}}) {
        const auto workingName = storedTableName(db, working);
        const auto archiveName = storedTableName(db, archive);
        addMissingFields(db, workingName, archiveName);
        addMissingFields(db, archiveName, workingName);
    }
    ensureIndexes(db);
}

// Step 2: the results indexed by category and race with the values the standings read,
// in place of the index by category and pigeon.
void upgradeStep2(SQLite::Database& db) {
    ensureIndexes(db);
}

// Step 3: how many automatic snapshots are kept (empty: the defaults). Databases marked
// with an earlier version after the fields came may have them already.
void upgradeStep3(SQLite::Database& db) {
    addFieldIfMissing(db, "Settings", "snapshots_kept", FieldType::Integer, 0, true);
    addFieldIfMissing(db, "Settings", "snapshot_days", FieldType::Integer, 0, true);
}

// Step 4: loft and release-site positions, decimal degrees on WGS84; likewise possibly
// there already.
void upgradeStep4(SQLite::Database& db) {
    for (const auto& coordinate : coordinateFields()) {
        addFieldIfMissing(db, coordinate.table, coordinate.field, FieldType::Real, 0, false);
    }
}

// Step 5: the megabytes the snapshots may take (empty: twice the database's size).
void upgradeStep5(SQLite::Database& db) {
    addFieldIfMissing(db, "Settings", "snapshot_budget", FieldType::Integer, 0, true);
}

struct UpgradeStep {
    int version; // the version the step brings the database to
    void (*run)(SQLite::Database&);
};

constexpr UpgradeStep upgradeSteps[] = {
    {1, upgradeStep1}, {2, upgradeStep2}, {3, upgradeStep3}, {4, upgradeStep4}, {5, upgradeStep5},
};

static_assert(std::size(upgradeSteps) == currentSchemaVersion);

} // namespace

int schemaVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

void markSchemaCurrent(SQLite::Database& db) {
    setSchemaVersion(db, currentSchemaVersion);
}

void upgradeSchema(SQLite::Database& db) {
    Savepoint whole(db, "upgrade");
    const int version = schemaVersion(db);
    for (const auto& step : upgradeSteps) {
        if (step.version <= version) {
            continue;
        }
        Savepoint one(db, "upgrade_step");
        step.run(db);
        setSchemaVersion(db, step.version);
        one.release();
    }
    whole.release();
}

} // namespace zephra
