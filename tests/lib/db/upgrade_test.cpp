// Databases of an older shape: each case builds one from the current schema, opens it
// through the upgrade and checks that nothing in it was lost or moved.
#include "lib/calc/race_calc.h"
#include "lib/db/database.h"
#include "lib/db/database_error.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/masterdata/distances.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "support/test_database.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;

namespace {

// Reads the whole file as raw bytes, so two reads compare byte for byte.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A database as an older release left it: the current tables changed by `statements`,
// no indexes, schema version 0.
void makeOldDatabase(const std::filesystem::path& file,
                     const std::vector<std::string>& statements) {
    // A raw SQLite handle, so no upgrade runs while the old file is built; Database opens it
    // later.
    SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    createSchema(old);
    // The index names are all collected first and dropped after the query is done; the shape's own
    // statements run after the stamp, so an index a shape creates (RacepointsByNumber) stays.
    SQLite::Statement indexes(old, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql "
                                   "IS NOT NULL");
    std::vector<std::string> names;
    while (indexes.executeStep()) {
        names.push_back(indexes.getColumn(0).getString());
    }
    for (const auto& name : names) {
        old.exec("DROP INDEX " + quoteIdentifier(name));
    }
    old.exec("PRAGMA user_version = 0");
    for (const auto& statement : statements) {
        old.exec(statement);
    }
}

// Each row's columns are joined by "|" with NULL written as "NULL", and each row ends with ";";
// e.g. rows (1, 'a') and (2, NULL) give "1|a;2|NULL;", and no rows give "".
std::string rowText(Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    std::string out;
    while (st.executeStep()) {
        for (int i = 0; i < st.getColumnCount(); ++i) {
            out += (i == 0 ? "" : "|") +
                   (st.getColumn(i).isNull() ? std::string("NULL") : st.getColumn(i).getString());
        }
        out += ";";
    }
    return out;
}

// The seven fields of Pigeons without club and Province, shared by a shape and the failing-upgrade
// test.
const std::string pigeonsWithoutClubProvince =
    "CREATE TABLE Pigeons (KlokID TEXT, vlucht INTEGER, Liefhebber INTEGER, ring TEXT, "
    "el_code TEXT, kategorie TEXT, duivin TEXT)";

struct OldShape {
    const char* name;
    std::vector<std::string> statements;
    std::function<void(Database&)> check;
};

// Every shape that calls this sets up exactly one Pigeons row and one Clocks row for race 7, which
// the counts of 1 rely on; the round trip makes the archive tables take rows after the upgrade.
void archiveAndRestoreRace7(Database& db) {
    const auto archived = processing::archiveRace(db, 7);
    EXPECT_EQ(archived.pigeons, 1);
    EXPECT_EQ(archived.clockings, 1);
    EXPECT_EQ(processing::restoreRace(db, 7), 1);
}

const std::vector<OldShape>& oldShapes() {
    static const std::vector<OldShape> shapes = {
        {"Pigeonsar lacks the club and Province that Pigeons lacked too",
         {"DROP TABLE Pigeons", pigeonsWithoutClubProvince, "DROP TABLE Pigeonsar",
          "CREATE TABLE Pigeonsar (KlokID TEXT, vlucht INTEGER, Liefhebber INTEGER, ring TEXT, "
          "el_code TEXT, kategorie TEXT, duivin TEXT)",
          "INSERT INTO Pigeons VALUES ('K1', 7, 3, 'B-1', 'E1', '1', '4')",
          "INSERT INTO Clocks (ID, vlucht, ring) VALUES (5, 7, 'B-1')"},
         [](Database& db) {
             // The archived row has club and Province as NULL in their current places, so the
             // upgrade added them to both tables and the archiving matched the fields by name.
             archiveAndRestoreRace7(db);
             EXPECT_EQ(rowText(db, "SELECT KlokID, vlucht, Liefhebber, ring, el_code, club, "
                                   "Province, kategorie, duivin FROM Pigeonsar"),
                       "K1|7|3|B-1|E1|NULL|NULL|1|4;");
         }},
        {"Pigeonsar has club and Province in other places than Pigeons",
         {"DROP TABLE Pigeonsar",
          "CREATE TABLE Pigeonsar (KlokID TEXT, vlucht INTEGER, Liefhebber INTEGER, ring TEXT, "
          "el_code TEXT, kategorie TEXT, duivin TEXT, club TEXT, Province TEXT)",
          "INSERT INTO Pigeons VALUES ('K1', 7, 3, 'B-1', 'E1', 'C001', 'P002', '1', '4')",
          "INSERT INTO Clocks (ID, vlucht, ring) VALUES (5, 7, 'B-1')"},
         [](Database& db) {
             // Pigeons holds club and Province in the middle while the older Pigeonsar has them
             // last; C001 and P002 still land in club and Province, so values are moved by field
             // name, not by position.
             archiveAndRestoreRace7(db);
             EXPECT_EQ(rowText(db, "SELECT club, Province, kategorie, duivin FROM Pigeonsar"),
                       "C001|P002|1|4;");
         }},
        {"Archive has the fields of Clocks in another order and one more",
         {"DROP TABLE Archive",
          "CREATE TABLE Archive (vlucht INTEGER, ID INTEGER, snelheid REAL, ring TEXT, "
          "Liefhebber INTEGER, kategorie TEXT, Remark TEXT)",
          "INSERT INTO Archive VALUES (8, 11, 1234.5, 'B-9', 4, '3', 'late')",
          "INSERT INTO Pigeons (vlucht, ring) VALUES (7, 'B-1')",
          "INSERT INTO Clocks (ID, vlucht, Liefhebber, ring, snelheid, kategorie, neutre) "
          "VALUES (5, 7, 3, 'B-1', 987.25, '1', '050000')"},
         [](Database& db) {
             // The Clocks row, neutre included, comes back whole from an Archive whose fields are
             // in another order.
             archiveAndRestoreRace7(db);
             EXPECT_EQ(rowText(db, "SELECT ID, vlucht, Liefhebber, ring, snelheid, kategorie, "
                                   "neutre FROM Clocks"),
                       "5|7|3|B-1|987.25|1|050000;");
             // The archived field Clocks never had comes back with its race.
             EXPECT_EQ(processing::restoreRace(db, 8), 1);
             // Race 8 was only in Archive; its row comes back with its ID of 11 and the Remark
             // value.
             EXPECT_EQ(rowText(db, "SELECT ID, ring, snelheid, kategorie, Remark FROM Clocks "
                                   "WHERE vlucht = 8"),
                       "11|B-9|1234.5|3|late;");
         }},
        {"Racepoints requires race_code and carries a Number field",
         {"DROP TABLE Racepoints",
          "CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, Racepoint TEXT COLLATE "
          "NOCASE, race_code TEXT NOT NULL, Number INTEGER DEFAULT 0, UNIQUE (Racepoint))",
          "CREATE INDEX RacepointsByNumber ON Racepoints (Number)",
          "INSERT INTO Racepoints VALUES (1, 'Orleans', 'OR', 17)",
          "INSERT INTO Racepoints VALUES (2, 'Tours', 'TO', 23)",
          "INSERT INTO Racepoints VALUES (3, 'Blois', 'BL', 31)",
          "DELETE FROM Racepoints WHERE ID = 3"},
         [](Database& db) {
             // The rebuilt table keeps each row with its ID and Number.
             EXPECT_EQ(rowText(db, "SELECT ID, Racepoint, race_code, Number FROM Racepoints "
                                   "ORDER BY ID"),
                       "1|Orleans|OR|17;2|Tours|TO|23;");
             db.execute("INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Vierzon', NULL)");
             // IDs 1 to 3 were given and 3 deleted; with the sequence counter lost, the next ID
             // would be max(ID) + 1 = 3, while the kept counter of 3 gives 4.
             EXPECT_EQ(db.lastInsertId(), 4) << "the id of the deleted racepoint is given again";
             // The DEFAULT 0 on Number survived the rebuild.
             EXPECT_EQ(db.queryInt("SELECT Number FROM Racepoints WHERE ID = 4"), 0);
             // 'ORLEANS' finds 'Orleans' only because COLLATE NOCASE was kept on Racepoint.
             EXPECT_EQ(db.queryInt("SELECT ID FROM Racepoints WHERE Racepoint = 'ORLEANS'"), 1);
             // The shape's own index on Number is still there after the rebuild.
             EXPECT_EQ(db.queryInt("SELECT count(*) FROM sqlite_master WHERE name = "
                                   "'RacepointsByNumber'"),
                       1);
             // race_code now accepts NULL, so the throw comes from the UNIQUE (Racepoint)
             // constraint still holding for 'Tours'.
             EXPECT_THROW(db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Tours')"),
                          SQLite::Exception);
         }},
        {"Distance holds two rows for one racepoint and fancier",
         {"INSERT INTO Distance VALUES (1, 2, 100500)", "INSERT INTO Distance VALUES (1, 2, 99000)",
          "INSERT INTO Distance VALUES (1, 3, 80000)"},
         [](Database& db) {
             // Of the two rows for racepoint 1 and fancier 2, the one read is 100500.
             EXPECT_EQ(calc::loftDistance(db, 1, 2), 100500);
             // Storing for the same pair must replace what is read, despite the old duplicate
             // rows.
             masterdata::storeDistance(db, 1, 101000, 2);
             EXPECT_EQ(calc::loftDistance(db, 1, 2), 101000);
             // A pair with no row yet gets one.
             masterdata::storeDistance(db, 1, 70000, 4);
             EXPECT_EQ(calc::loftDistance(db, 1, 4), 70000);
         }},
    };
    return shapes;
}

} // namespace

// The second open has no check of its own; it must open the already upgraded file without
// throwing.
TEST(OlderDatabase, OpensWithEveryFieldRowAndCounterKept) {
    for (const auto& shape : oldShapes()) {
        SCOPED_TRACE(shape.name);
        test::TempFolder folder;
        const auto file = folder / "old.mdb";
        makeOldDatabase(file, shape.statements);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "first open" : "second open");
            Database db(file);
            if (run == 0) {
                shape.check(db);
            }
        }
    }
}

// Database must throw DatabaseError, and the file must match its earlier bytes exactly, so even
// the Pigeons fields added before the failure cannot be left in it.
TEST(OlderDatabase, AFailingUpgradeLeavesTheFileAsItWas) {
    test::TempFolder folder;
    const auto file = folder / "old.mdb";
    // The Pigeons fields are added first; renaming the rebuilt Racepoints then fails on
    // a view that names a table the database does not have.
    makeOldDatabase(file,
                    {"DROP TABLE Pigeons", pigeonsWithoutClubProvince, "DROP TABLE Racepoints",
                     "CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "Racepoint TEXT, race_code TEXT NOT NULL)",
                     "INSERT INTO Racepoints VALUES (1, 'Orleans', 'OR')",
                     "CREATE VIEW Broken AS SELECT * FROM NoSuchTable"});
    const auto before = readFile(file);
    EXPECT_THROW(Database db(file), DatabaseError);
    EXPECT_TRUE(readFile(file) == before) << "the file changed";
}

// A database of the release whose results were indexed by category and pigeon: opened,
// it has the index the standings read instead, and its results stay as they were.
TEST(OlderDatabase, ResultsIndexedByCategoryAndRace) {
    // Built by hand at version 1, the version whose Results index is on kat and pigeon.
    test::TempFolder folder;
    const auto file = folder / "old.mdb";
    {
        SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        createSchema(old);
        old.exec("DROP INDEX ResultsByCategoryRace");
        old.exec("CREATE INDEX ResultsByCategoryPigeon ON Results (kat, pigeon)");
        old.exec("INSERT INTO Results (Race, pigeon, kat, place, points, coef) VALUES (3, 9, '1', "
                 "1, 100, 2.5)");
        old.exec("PRAGMA user_version = 1");
    }
    Database db(file);
    const auto indexes = rowText(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                     "tbl_name = 'Results' ORDER BY name");
    // ResultsByRace, made by createSchema, is untouched; the index on kat and pigeon is gone and
    // ResultsByCategoryRace has taken its place.
    EXPECT_EQ(indexes, "ResultsByCategoryRace;ResultsByRace;");
    EXPECT_EQ(schemaVersion(db.sql()), currentSchemaVersion);
    // points was inserted as 100 but reads back "100.0", as the column stores it as a real; the
    // row is otherwise kept as inserted.
    EXPECT_EQ(rowText(db, "SELECT Race, pigeon, kat, place, points, coef FROM Results"),
              "3|9|1|1|100.0|2.5;");
    // A covering index holds every column the query reads (kat, pigeon, coef), so the plan must
    // name ResultsByCategoryRace as covering.
    const auto plan = rowText(db, "EXPLAIN QUERY PLAN SELECT pigeon, coef FROM Results WHERE "
                                  "kat = '1'");
    EXPECT_NE(plan.find("COVERING INDEX ResultsByCategoryRace"), std::string::npos) << plan;
}
