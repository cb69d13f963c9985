#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/db/database_error.h"
#include "lib/db/schema.h"
#include "lib/masterdata/menu_checks.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;

namespace {

// Returns the column names in their declared order. An unknown table gives an empty vector, which
// is how the schema test tells that a table exists.
std::vector<std::string> fieldNames(Database& db, const std::string& table) {
    auto st = db.prepare("SELECT name FROM pragma_table_info(?)");
    bindAll(st, table);
    std::vector<std::string> names;
    while (st.executeStep()) {
        names.push_back(st.getColumn(0).getString());
    }
    return names;
}

// Binary mode writes every byte unchanged, including the NULs of the Jet header built below.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file, so a refused open can be checked to have left every byte as it was.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(Schema, FreshDatabaseHasEveryTableAndMirroredCopies) {
    test::TempDatabase t;
    for (const auto& table : schemaTables()) {
        EXPECT_FALSE(fieldNames(t.db(), table).empty()) << table;
    }
    // The mirrored tables must match column for column and in order, because the archive moves use
    // INSERT ... SELECT *.
    EXPECT_EQ(fieldNames(t.db(), "Archive"), fieldNames(t.db(), "Clocks"));
    EXPECT_EQ(fieldNames(t.db(), "Pigeonsar"), fieldNames(t.db(), "Pigeons"));
    const std::vector<std::string> clocks = {
        "ID",       "KlokID",    "vlucht", "Liefhebber", "ring",         "el_code", "club",
        "province", "kategorie", "duivin", "afstand",    "ldatum",       "Lossing", "rdatum",
        "regeling", "adatum",    "aftrek", "klok",       "cdatum",       "const",   "neutral",
        "neutre",   "snelheid",  "wuur",   "points",     "pointsduivin", "coef",    "plaats"};
    // Vector equality, so both the names and their order must match.
    EXPECT_EQ(fieldNames(t.db(), "Clocks"), clocks);
}

TEST(Schema, CountersAreNeverReusedAndTextIgnoresCase) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", "Orleans");
    const auto first = db.lastInsertId();
    // The row removed is the one with the highest ID, so a counter that reused IDs would hand the
    // same number out again.
    db.execute("DELETE FROM Racepoints WHERE ID = ?", first);
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", "Tours");
    EXPECT_GT(db.lastInsertId(), first);
    // The value is stored as 'Tours' and looked up as 'TOURS', so the match must ignore case.
    EXPECT_TRUE(db.queryInt("SELECT ID FROM Racepoints WHERE Racepoint = ?", "TOURS"));
}

TEST(Schema, RowMovesToArchiveAndBackFieldForField) {
    test::TempDatabase t;
    auto& db = t.db();
    db.execute(
        "INSERT INTO Clocks (vlucht, ring, snelheid, neutre) VALUES (7, 'B-1', 1234.5, '050000')");
    // SELECT * copies by position, which works only because Archive has the same columns as Clocks
    // in the same order.
    db.execute("INSERT INTO Archive SELECT * FROM Clocks WHERE Clocks.vlucht = 7");
    db.execute("DELETE FROM Clocks WHERE vlucht = 7");
    db.execute("INSERT INTO Clocks SELECT * FROM Archive WHERE Archive.vlucht = 7");
    // 1234.5 must come back as 1234.5, and neutre must keep its leading zero, so it stays text
    // through both moves.
    EXPECT_EQ(db.queryText("SELECT ring || '|' || snelheid || '|' || neutre FROM Clocks"),
              "B-1|1234.5|050000");
}

// Builds an older file from the current CREATE statements, removes the five fields, and remakes
// Racepoints with a required race_code. The file is opened twice, so the second open must find
// everything in place and add nothing.
TEST(Upgrade, OlderDatabaseGainsTheFiveFieldsOnce) {
    test::TempFolder folder;
    const auto file = folder / "old.mdb";
    {
        // The inner block closes this connection before Database opens the file.
        SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        test::TempDatabase fresh;
        // Copy the current tables, then take away the fields an older release lacked.
        SQLite::Statement st(
            fresh.db().sql(),
            "SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        // Replays each table's CREATE statement; names starting with sqlite_ are skipped because
        // the engine makes those tables itself.
        while (st.executeStep()) {
            old.exec(st.getColumn(0).getString());
        }
        old.exec("ALTER TABLE Pigeons DROP COLUMN club");
        old.exec("ALTER TABLE Pigeons DROP COLUMN Province");
        old.exec("ALTER TABLE Races DROP COLUMN neutre");
        old.exec("ALTER TABLE Clocks DROP COLUMN neutre");
        old.exec("ALTER TABLE Archive DROP COLUMN neutre");
        old.exec("DROP TABLE Racepoints");
        old.exec("CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, Racepoint TEXT, "
                 "race_code TEXT NOT NULL)");
        old.exec("INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Orleans', 'OR')");
        // Existing data that must survive the upgrade.
        old.exec("INSERT INTO Races (flight, neutral) VALUES ('Orleans', '210000')");
    }
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Database db(file);
        const auto pigeons = fieldNames(db, "Pigeons");
        // Exactly one: a missing field gives 0 and a field added twice gives 2.
        EXPECT_EQ(std::count(pigeons.begin(), pigeons.end(), "club"), 1);
        EXPECT_EQ(std::count(pigeons.begin(), pigeons.end(), "Province"), 1);
        for (const char* table : {"Races", "Clocks", "Archive"}) {
            const auto fields = fieldNames(db, table);
            // Compared in upper case, so a field already there under other casing counts as the
            // same field.
            EXPECT_EQ(std::count_if(fields.begin(), fields.end(),
                                    [](const std::string& f) { return upperAscii(f) == "NEUTRE"; }),
                      1)
                << table;
        }
        // The new fields take empty text; race_code takes none at all.
        db.execute("INSERT INTO Pigeons (vlucht, club, Province) VALUES (1, '', '')");
        // This insert succeeds only if the upgrade dropped the NOT NULL rule on race_code.
        db.execute("INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Tours', NULL)");
        // The row written before the upgrade keeps its race_code.
        EXPECT_EQ(db.queryText("SELECT Racepoint FROM Racepoints WHERE race_code = 'OR'"),
                  "Orleans");
        EXPECT_EQ(db.queryText("SELECT neutral FROM Races"), "210000");
    }
}

// Runs two older Racepoints layouts through the upgrade twice each. Fancier loses its coordinates
// in both layouts and must get them back exactly once.
TEST(Upgrade, OlderDatabaseGainsTheCoordinateFieldsOnce) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        const char* racepoints; // the Racepoints table of the older database
        const char* racepointRow;
        std::optional<double> latitude; // of the racepoint after the upgrade
    };
    const Case cases[] = {
        {"without coordinates",
         "CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, Racepoint TEXT, "
         "race_code TEXT)",
         "INSERT INTO Racepoints (Racepoint, race_code) VALUES ('Orleans', 'OR')", std::nullopt},
        // The required race_code makes the upgrade rebuild the table: the coordinates
        // go along.
        {"rebuilt",
         "CREATE TABLE Racepoints (ID INTEGER PRIMARY KEY AUTOINCREMENT, Racepoint TEXT, "
         "race_code TEXT NOT NULL, latitude REAL, Longitude REAL)",
         "INSERT INTO Racepoints (Racepoint, race_code, latitude, Longitude) "
         "VALUES ('Orleans', 'OR', 47.9, 1.9)",
         47.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file, named after the case.
        const auto file = folder / (std::string(c.name) + ".mdb");
        {
            SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            test::TempDatabase fresh;
            SQLite::Statement st(
                fresh.db().sql(),
                "SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
            while (st.executeStep()) {
                old.exec(st.getColumn(0).getString());
            }
            old.exec("ALTER TABLE Fancier DROP COLUMN Latitude");
            old.exec("ALTER TABLE Fancier DROP COLUMN Longitude");
            old.exec("INSERT INTO Fancier (Licence, name) VALUES ('B-1', 'Peeters')");
            old.exec("DROP TABLE Racepoints");
            old.exec(c.racepoints);
            old.exec(c.racepointRow);
        }
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            Database db(file);
            // Latitude and Longitude appear with different casing across the tables, so each is
            // matched in upper case and must occur exactly once.
            for (const char* table : {"Fancier", "Racepoints"}) {
                const auto fields = fieldNames(db, table);
                for (const char* wanted : {"LATITUDE", "LONGITUDE"}) {
                    EXPECT_EQ(std::count_if(
                                  fields.begin(), fields.end(),
                                  [&](const std::string& f) { return upperAscii(f) == wanted; }),
                              1)
                        << table << " " << wanted;
                }
            }
            // The fancier stored before the upgrade gets empty coordinates.
            EXPECT_EQ(db.queryText("SELECT name FROM Fancier WHERE Latitude IS NULL AND "
                                   "Longitude IS NULL"),
                      "Peeters");
            auto st = db.prepare("SELECT Racepoint, Latitude FROM Racepoints");
            ASSERT_TRUE(st.executeStep());
            EXPECT_EQ(st.getColumn(0).getString(), "Orleans");
            // No value for the layout without coordinates; 47.9 for the rebuilt one, which shows
            // that the rebuild copied the values over.
            EXPECT_EQ(optReal(st.getColumn(1)), c.latitude);
        }
        // Stored as numbers, not as text.
        Database db(file);
        // The value is given as text; typeof reports real only if the column's affinity turned it
        // into a number.
        db.execute("UPDATE Fancier SET Latitude = '50.25'");
        EXPECT_EQ(db.queryText("SELECT typeof(Latitude) FROM Fancier"), "real");
    }
}

TEST(Upgrade, ExistingFieldIsMatchedTrimmedAndWithoutCase) {
    test::TempDatabase t;
    // " NEUTRE " matches the existing neutre only after trimming and ignoring case, so the result
    // is false and nothing is added. A new name gives true, and a missing table throws.
    EXPECT_FALSE(addFieldIfMissing(t.db().sql(), "Races", " NEUTRE ", FieldType::Text, 6, true));
    EXPECT_TRUE(addFieldIfMissing(t.db().sql(), "Races", "Extra", FieldType::Text, 6, true));
    EXPECT_THROW(addFieldIfMissing(t.db().sql(), "NoSuchTable", "x", FieldType::Text, 6, true),
                 SQLite::Exception);
}

// Each file must be refused with a message that names the file and the reason, and its bytes must
// stay exactly as written.
TEST(OpenDatabase, RefusesFilesItCannotUseAndWritesNothing) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    std::string jet(64, '\0');
    // Writes the 15 characters of the text over the bytes from offset 4 to 18, so the string stays
    // 64 bytes long.
    jet.replace(4, 15, "Standard Jet DB");
    const Case cases[] = {
        {"text.mdb", std::string(4096, 'x'), "not a database"},
        {"jet.mdb", jet, "is a Jet database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / c.name;
        writeFile(file, c.bytes);
        try {
            Database db(file);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "opened";
        } catch (const DatabaseError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        // The refused open must not have written anything, such as a schema, into the file.
        EXPECT_EQ(readFile(file), c.bytes);
    }
}

// A file that the engine can open but that lacks the application's tables is refused; the message
// must name Settings, one of the missing tables.
TEST(OpenDatabase, RefusesADatabaseLackingATable) {
    test::TempFolder folder;
    const auto file = folder / "partial.mdb";
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE Fancier (ID INTEGER)");
    }
    try {
        Database db(file);
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Settings"), std::string::npos) << e.what();
    }
}

TEST(OpenDatabase, RefusesALockedDatabase) {
    test::TempDatabase t;
    // Exclusive locking mode with an exclusive transaction holds the file, so a second open has to
    // fail with DatabaseError.
    t.db().sql().exec("PRAGMA locking_mode = EXCLUSIVE");
    t.db().sql().exec("BEGIN EXCLUSIVE");
    EXPECT_THROW(Database second(t.path()), DatabaseError);
    // Ends the transaction before the temporary database is torn down.
    t.db().sql().exec("COMMIT");
}

TEST(MenuChecks, SettingsRacesAndRacepoints) {
    test::TempDatabase t;
    auto& db = t.db();
    // An empty database fails every check.
    EXPECT_FALSE(settingsAreProper(db));
    EXPECT_FALSE(racesExist(db));
    EXPECT_FALSE(racepointsExist(db));
    db.execute("INSERT INTO Settings (club, province) VALUES ('123', '4567')");
    // With a three-character club the settings are not yet proper; the four-character club below
    // makes them proper.
    EXPECT_FALSE(settingsAreProper(db));
    db.execute("UPDATE Settings SET club = '1234'");
    EXPECT_TRUE(settingsAreProper(db));
    db.execute("INSERT INTO Races (flight) VALUES ('x')");
    EXPECT_TRUE(racesExist(db));
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('x')");
    EXPECT_TRUE(racepointsExist(db));
}

TEST(MenuChecks, FirstStepsAreTickedOffInTheirOrder) {
    test::TempDatabase t;
    auto& db = t.db();
    // Calls firstSteps again each time, so the flags show the database as it is at that moment.
    const auto done = [&] {
        std::vector<bool> out;
        for (const auto& step : firstSteps(db)) {
            out.push_back(step.done);
        }
        return out;
    };
    const auto steps = firstSteps(db);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].where, "Settings are under Tools");
    EXPECT_EQ(done(), (std::vector<bool>{false, false, false, false, false}));
    // Each step entered ticks off its own line only; settings count once they are proper.
    const std::pair<const char*, std::vector<bool>> entries[] = {
        {"INSERT INTO Races (flight) VALUES ('x')", {false, false, false, false, true}},
        {"INSERT INTO Settings (club, province) VALUES ('123', '4567')",
         {false, false, false, false, true}},
        {"UPDATE Settings SET club = '1234'", {true, false, false, false, true}},
        {"INSERT INTO Racepoints (Racepoint) VALUES ('x')", {true, false, true, false, true}},
        {"INSERT INTO Fancier (Licence, name) VALUES ('1', 'x')", {true, true, true, false, true}},
        {"INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 5)",
         {true, true, true, true, true}},
    };
    // The entries build on each other, so each expected vector keeps the ticks of earlier entries.
    for (const auto& [sql, expected] : entries) {
        SCOPED_TRACE(sql);
        db.execute(sql);
        EXPECT_EQ(done(), expected);
    }
}

// The live results read while the window writes: neither waits for the other. A reader
// in the middle of its read sees the state it started from, the writer commits past it
// at once, and the next read sees the commit.
TEST(Concurrency, ReadersAndTheWriterNeverWaitForEachOther) {
    test::TempDatabase t;
    auto& writer = t.db();
    writer.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'A'), (2, 'B')");
    // A second, read-only connection on the same file.
    Database reader(t.path(), Database::ReadOnly{});
    // No waiting at all: a lock would fail at once instead of being waited for.
    writer.sql().setBusyTimeout(0);
    reader.sql().setBusyTimeout(0);

    auto reading = reader.prepare("SELECT Racepoint FROM Racepoints ORDER BY ID");
    ASSERT_TRUE(reading.executeStep()); // the read has begun and holds its view
    // Commits while the reader is in the middle of its read; with no busy timeout, a lock held by
    // the reader would make this throw.
    writer.execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (3, 'C')");
    int seen = 1;
    while (reading.executeStep()) {
        ++seen;
    }
    // Only the two rows that were there when the read began; row 3 is not in its view.
    EXPECT_EQ(seen, 2);
    // Ends the read so that the next statement starts from a new view.
    reading.reset();

    {
        // A write transaction left open does not keep the reader out.
        SQLite::Transaction open(writer.sql());
        writer.execute("DELETE FROM Racepoints");
        // The uncommitted delete is invisible to the reader, which still counts 3.
        EXPECT_EQ(reader.queryInt("SELECT count(*) FROM Racepoints"), 3);
    }
    // The reader writes nothing.
    EXPECT_THROW(reader.execute("DELETE FROM Racepoints"), SQLite::Exception);
    // Still 3: the transaction left its scope without a commit, and SQLiteCpp rolls it back.
    EXPECT_EQ(writer.queryInt("SELECT count(*) FROM Racepoints"), 3);
}

// Everything committed is in the file itself once the writer closes, whichever connection
// closes last. The log beside goes with the writer when it is the last; a reader makes and
// removes nothing, and leaves the log to the next program that writes.
TEST(Concurrency, TheWriterLeavesEveryCommitInTheFileAsItCloses) {
    for (const bool readerLast : {false, true}) {
        SCOPED_TRACE(readerLast ? "the reader closes last" : "the writer closes last");
        test::TempFolder folder;
        const auto file = folder / "zephra.mdb";
        // Held by unique_ptr so that the test chooses which connection closes first.
        auto writer = std::make_unique<Database>(file);
        writer->execute("INSERT INTO Racepoints (ID, Racepoint) VALUES (1, 'A')");
        auto reader = std::make_unique<Database>(file, Database::ReadOnly{});
        EXPECT_EQ(reader->queryInt("SELECT count(*) FROM Racepoints"), 1);
        if (readerLast) {
            writer.reset();
            reader.reset();
        } else {
            reader.reset();
            writer.reset();
        }
        // Its size, read from its pages, is the file's.
        EXPECT_EQ(databaseBytes(file), std::filesystem::file_size(file));
        for (const char* beside : {"zephra.mdb-wal", "zephra.mdb-shm"}) {
            // The log and its index stay only when the reader closes last; when the writer closes
            // last, both go with it.
            EXPECT_EQ(std::filesystem::exists(folder / beside), readerLast) << beside;
        }
        test::TempFolder elsewhere;
        std::filesystem::copy_file(file, elsewhere / "copy.mdb");
        // Opened immutable in another folder, the copy is read from its own pages alone, so a
        // count of 1 proves the commit reached the file.
        SQLite::Database copy(databaseUri(elsewhere / "copy.mdb", "immutable=1"),
                              SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        EXPECT_EQ(copy.execAndGet("SELECT count(*) FROM Racepoints").getInt(), 1);
    }
}
