// The numbered upgrade steps: each case builds a database of the shape the step finds
// (the version before it), opens it, and checks that it ends with the fields of a fresh
// database, its rows kept, at the current version.
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "support/test_database.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

using namespace zephra;

namespace {

// The fields of every table, upper-cased and sorted: an upgraded table gains its fields
// at the end, so only the set is compared.
std::vector<std::string> shapeOf(SQLite::Database& db) {
    // Sorting is done within each table only, so tables keep the order schemaTables gives and
    // fields follow by name; e.g. Racepoints with ID, Racepoint, race_code gives Racepoints.ID,
    // Racepoints.RACEPOINT, Racepoints.RACE_CODE, since 'P' sorts before '_'.
    std::vector<std::string> shape;
    for (const auto& table : schemaTables()) {
        std::vector<std::string> fields;
        for (const auto& field : fieldNames(db, table)) {
            fields.push_back(upperAscii(field));
        }
        std::sort(fields.begin(), fields.end());
        for (const auto& field : fields) {
            shape.push_back(table + "." + field);
        }
    }
    return shape;
}

// Only entries with SQL text are listed, which leaves out the automatic indexes SQLite makes for
// UNIQUE and PRIMARY KEY; ordering by name lets two lists be compared with ==.
std::vector<std::string> indexesOf(SQLite::Database& db) {
    SQLite::Statement st(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                             "NULL ORDER BY name");
    std::vector<std::string> names;
    while (st.executeStep()) {
        names.push_back(st.getColumn(0).getString());
    }
    return names;
}

// The whole stored schema and every row count: what a no-op leaves unchanged.
std::string schemaAndCounts(SQLite::Database& db) {
    // Unlike indexesOf, this keeps the automatic indexes too, with their NULL sql shown as empty,
    // so any change to a table's definition, an index, a row count or the version makes the text
    // differ. Row contents themselves are not compared.
    std::string out;
    SQLite::Statement st(db, "SELECT type, name, coalesce(sql, '') FROM sqlite_master ORDER BY "
                             "type, name");
    while (st.executeStep()) {
        out += st.getColumn(0).getString() + " " + st.getColumn(1).getString() + ": " +
               st.getColumn(2).getString() + "\n";
    }
    for (const auto& table : schemaTables()) {
        out +=
            fmt::format("{} rows: {}\n", table,
                        db.execAndGet("SELECT count(*) FROM " + quoteIdentifier(table)).getInt());
    }
    return out + fmt::format("version {}\n", schemaVersion(db));
}

struct StepCase {
    // The upgrade step this case tests; the older database is stamped with version step - 1.
    int step;
    // Turn a current database into one of the shape step `step` finds.
    std::vector<std::string> olderShape;
    std::function<void(Database&)> check; // the rows the older database held
};

// The cases must be listed as steps 1, 2, 3 and so on with no gap, which EveryStepHasACase checks,
// so a new upgrade step needs a case appended here.
const std::vector<StepCase>& stepCases() {
    static const std::vector<StepCase> cases = {
        {1,
         {"DROP INDEX ClocksByRace", "DROP INDEX DistanceByRacepointFancier",
          "ALTER TABLE Pigeons DROP COLUMN club", "ALTER TABLE Pigeons DROP COLUMN Province",
          "ALTER TABLE Pigeonsar DROP COLUMN club", "ALTER TABLE Pigeonsar DROP COLUMN Province",
          "ALTER TABLE Races DROP COLUMN neutre", "ALTER TABLE Clocks DROP COLUMN neutre",
          "ALTER TABLE Archive DROP COLUMN neutre", "ALTER TABLE Archive DROP COLUMN coef",
          "DROP TABLE Racepoints",
          "CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, Racepoint TEXT, "
          "race_code TEXT NOT NULL, Latitude REAL, Longitude REAL)",
          "INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Orleans', 'OR')",
          "INSERT INTO Pigeons (vlucht, ring) VALUES (7, 'B-1')",
          "INSERT INTO Races (flight, neutral) VALUES ('Orleans', '210000')"},
         [](Database& db) {
             EXPECT_EQ(db.queryText("SELECT ring FROM Pigeons WHERE vlucht = 7"), "B-1");
             EXPECT_EQ(db.queryText("SELECT neutral FROM Races"), "210000");
             // The older Racepoints made race_code NOT NULL; this insert succeeds only if the
             // upgrade rebuilt the table without that rule, and the count of 2 shows the Orleans
             // row survived the rebuild.
             db.execute("INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Tours', NULL)");
             EXPECT_EQ(db.queryInt("SELECT count(*) FROM Racepoints"), 2);
         }},
        {2,
         {"DROP INDEX ResultsByCategoryRace",
          "CREATE INDEX ResultsByCategoryPigeon ON Results (kat, pigeon)",
          "INSERT INTO Results (Race, pigeon, kat, place) VALUES (3, 9, '1', 1)"},
         [](Database& db) {
             // The step swaps the Results index; the row must come through it unchanged.
             EXPECT_EQ(db.queryText("SELECT Race || '|' || pigeon || '|' || kat FROM Results"),
                       "3|9|1");
         }},
        {3,
         {"ALTER TABLE Settings DROP COLUMN snapshots_kept",
          "ALTER TABLE Settings DROP COLUMN snapshot_days",
          "INSERT INTO Settings (line1, club) VALUES ('Club results', '0012')"},
         [](Database& db) {
             EXPECT_EQ(db.queryText("SELECT line1 || '|' || club FROM Settings"),
                       "Club results|0012");
             // The field is added back with no value for the kept Settings row.
             EXPECT_EQ(db.queryInt("SELECT snapshots_kept FROM Settings"), std::nullopt);
         }},
        {4,
         {"ALTER TABLE Fancier DROP COLUMN Latitude", "ALTER TABLE Fancier DROP COLUMN Longitude",
          "ALTER TABLE Racepoints DROP COLUMN Latitude",
          "ALTER TABLE Racepoints DROP COLUMN Longitude",
          "INSERT INTO Fancier (Licence, name) VALUES ('B-1', 'Peeters')"},
         [](Database& db) {
             // Latitude is added to Fancier with no value for the existing row, which is how the
             // row is found.
             EXPECT_EQ(db.queryText("SELECT name FROM Fancier WHERE Latitude IS NULL"), "Peeters");
         }},
        {5,
         {"ALTER TABLE Settings DROP COLUMN snapshot_budget",
          "INSERT INTO Settings (line1, snapshots_kept) VALUES ('Club results', 12)"},
         [](Database& db) {
             // The older field keeps its value while the added snapshot_budget stays empty.
             EXPECT_EQ(db.queryInt("SELECT snapshots_kept FROM Settings"), 12);
             EXPECT_EQ(db.queryInt("SELECT snapshot_budget FROM Settings"), std::nullopt);
         }},
    };
    return cases;
}

} // namespace

// wanted is 1..currentSchemaVersion from std::iota; were it 5, that gives {1, 2, 3, 4, 5}, and
// exact equality rules out a gap, a duplicate or cases out of order.
TEST(UpgradeSteps, EveryStepHasACase) {
    std::vector<int> steps;
    for (const auto& c : stepCases()) {
        steps.push_back(c.step);
    }
    std::vector<int> wanted(currentSchemaVersion);
    std::iota(wanted.begin(), wanted.end(), 1);
    EXPECT_EQ(steps, wanted);
}

// Each case gets its own folder and file, so one step's leftovers cannot reach the next;
// SCOPED_TRACE names the step in any failure.
TEST(UpgradeSteps, EachStepBringsTheShapeBeforeItToTheCurrentOne) {
    test::TempDatabase fresh;
    const auto currentShape = shapeOf(fresh.db().sql());
    const auto currentIndexes = indexesOf(fresh.db().sql());
    for (const auto& c : stepCases()) {
        SCOPED_TRACE(fmt::format("step {}", c.step));
        test::TempFolder folder;
        const auto file = folder / "older.mdb";
        {
            // A raw SQLite handle rather than Database, so no upgrade runs while the older shape
            // is built; the block closes it before Database opens the same file.
            SQLite::Database older(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            createSchema(older);
            for (const auto& statement : c.olderShape) {
                older.exec(statement);
            }
            // Stamping step - 1 marks the file as the version before the step; after the open, the
            // version must equal currentSchemaVersion.
            older.exec(fmt::format("PRAGMA user_version = {}", c.step - 1));
        }
        std::string afterFirstOpen;
        // The first open upgrades and runs the case's check; the second open must find the file
        // current and change nothing at all.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "first open" : "second open");
            Database db(file);
            EXPECT_EQ(schemaVersion(db.sql()), currentSchemaVersion);
            EXPECT_EQ(shapeOf(db.sql()), currentShape);
            EXPECT_EQ(indexesOf(db.sql()), currentIndexes);
            if (run == 0) {
                c.check(db);
                // Taken after the check because a check may add rows (step 1 inserts a second
                // racepoint), which the second open must then leave as they are.
                afterFirstOpen = schemaAndCounts(db.sql());
            } else {
                EXPECT_EQ(schemaAndCounts(db.sql()), afterFirstOpen) << "the second open changed";
            }
        }
    }
}

// A fresh database is already at the current version, so calling upgradeSchema directly and
// reopening the file must both leave the schema, the counts and the version as they were.
TEST(UpgradeSteps, AFreshDatabaseIsCurrentAndTheUpgradeLeavesItAlone) {
    test::TempDatabase t;
    auto& db = t.db().sql();
    EXPECT_EQ(schemaVersion(db), currentSchemaVersion);
    const auto before = schemaAndCounts(db);
    upgradeSchema(db);
    EXPECT_EQ(schemaAndCounts(db), before);
    t.reopen();
    EXPECT_EQ(schemaAndCounts(t.db().sql()), before);
}
