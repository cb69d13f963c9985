#include "core/schema.h"

#include "core/text.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

namespace zephra {

namespace {

// The fields of Clocks; Archive carries exactly the same, in the same order, so rows
// move between them with INSERT ... SELECT *.
constexpr std::string_view clockFields = R"(
    KlokID TEXT COLLATE NOCASE,
    vlucht INTEGER,
    Liefhebber INTEGER,
    ring TEXT COLLATE NOCASE,
    el_code TEXT COLLATE NOCASE,
    club TEXT COLLATE NOCASE,
    province TEXT COLLATE NOCASE,
    kategorie TEXT COLLATE NOCASE,
    duivin TEXT COLLATE NOCASE,
    afstand INTEGER,
    ldatum TEXT COLLATE NOCASE,
    Lossing TEXT COLLATE NOCASE,
    rdatum TEXT COLLATE NOCASE,
    regeling TEXT COLLATE NOCASE,
    adatum TEXT COLLATE NOCASE,
    aftrek TEXT COLLATE NOCASE,
    klok TEXT COLLATE NOCASE,
    cdatum TEXT COLLATE NOCASE,
    "const" TEXT COLLATE NOCASE,
    neutral TEXT COLLATE NOCASE,
    neutre TEXT COLLATE NOCASE,
    snelheid REAL,
    wuur TEXT COLLATE NOCASE,
    points REAL,
    pointsduivin REAL,
    coef REAL,
    plaats INTEGER)";

// The fields of Pigeons; Pigeonsar carries exactly the same.
constexpr std::string_view pigeonFields = R"(
    KlokID TEXT COLLATE NOCASE,
    vlucht INTEGER,
    Liefhebber INTEGER,
    ring TEXT COLLATE NOCASE,
    el_code TEXT COLLATE NOCASE,
    club TEXT COLLATE NOCASE,
    Province TEXT COLLATE NOCASE,
    kategorie TEXT COLLATE NOCASE,
    duivin TEXT COLLATE NOCASE)";

constexpr std::string_view racepointsTable = R"(CREATE TABLE {} (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Racepoint TEXT COLLATE NOCASE,
    race_code TEXT COLLATE NOCASE))";

std::vector<std::string> tableStatements() {
    return {
        R"(CREATE TABLE Settings (
            line1 TEXT COLLATE NOCASE,
            line2 TEXT COLLATE NOCASE,
            validatie TEXT COLLATE NOCASE,
            club TEXT COLLATE NOCASE,
            province TEXT COLLATE NOCASE,
            com TEXT COLLATE NOCASE))",
        R"(CREATE TABLE Fancier (
            ID INTEGER PRIMARY KEY AUTOINCREMENT,
            Licence TEXT COLLATE NOCASE,
            name TEXT COLLATE NOCASE,
            adress TEXT COLLATE NOCASE,
            city TEXT COLLATE NOCASE,
            club TEXT COLLATE NOCASE,
            province TEXT COLLATE NOCASE,
            Federation TEXT COLLATE NOCASE,
            Nationality TEXT COLLATE NOCASE,
            Country TEXT COLLATE NOCASE))",
        fmt::format(racepointsTable, "Racepoints"),
        R"(CREATE TABLE Distance (
            Racepoint INTEGER,
            Fancier INTEGER,
            Distance INTEGER))",
        R"(CREATE TABLE Races (
            ID INTEGER PRIMARY KEY AUTOINCREMENT,
            Racepoint INTEGER,
            flight TEXT COLLATE NOCASE,
            Basketingdate TEXT COLLATE NOCASE,
            racedate TEXT COLLATE NOCASE,
            racetime TEXT COLLATE NOCASE,
            neutral TEXT COLLATE NOCASE,
            neutre TEXT COLLATE NOCASE,
            Sort TEXT COLLATE NOCASE,
            old INTEGER,
            yearling INTEGER,
            young INTEGER,
            females INTEGER,
            proces INTEGER DEFAULT 0))",
        fmt::format("CREATE TABLE Clocks (\n    ID INTEGER PRIMARY KEY AUTOINCREMENT,{})",
                    clockFields),
        // Archived rows keep the id they had in Clocks, so the id is a plain number here.
        fmt::format("CREATE TABLE Archive (\n    ID INTEGER,{})", clockFields),
        fmt::format("CREATE TABLE Pigeons ({})", pigeonFields),
        fmt::format("CREATE TABLE Pigeonsar ({})", pigeonFields),
        R"(CREATE TABLE PigeonTable (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            fed_band TEXT COLLATE NOCASE,
            fancier INTEGER,
            el_code TEXT COLLATE NOCASE,
            sex TEXT COLLATE NOCASE))",
        R"(CREATE TABLE Results (
            Race INTEGER,
            pigeon INTEGER,
            kat TEXT COLLATE NOCASE,
            competitors INTEGER,
            place INTEGER,
            points REAL,
            pointsduivin REAL,
            coef REAL))",
    };
}

constexpr std::string_view indexStatements[] = {
    "CREATE INDEX IF NOT EXISTS ClocksByRace ON Clocks (vlucht)",
    "CREATE INDEX IF NOT EXISTS ClocksByRaceFancierRing ON Clocks (vlucht, Liefhebber, ring)",
    "CREATE INDEX IF NOT EXISTS ArchiveByRace ON Archive (vlucht)",
    "CREATE INDEX IF NOT EXISTS PigeonsByRace ON Pigeons (vlucht)",
    "CREATE INDEX IF NOT EXISTS PigeonsByRaceFancierRing ON Pigeons (vlucht, Liefhebber, ring)",
    "CREATE INDEX IF NOT EXISTS PigeonsarByRace ON Pigeonsar (vlucht)",
    "CREATE UNIQUE INDEX IF NOT EXISTS DistanceByRacepointFancier ON Distance (Racepoint, "
    "Fancier)",
    "CREATE INDEX IF NOT EXISTS ResultsByRace ON Results (Race)",
    "CREATE INDEX IF NOT EXISTS ResultsByCategoryPigeon ON Results (kat, pigeon)",
    "CREATE INDEX IF NOT EXISTS PigeonTableByRingFancier ON PigeonTable (fed_band, fancier)",
    "CREATE INDEX IF NOT EXISTS FancierByLicence ON Fancier (Licence)",
    "CREATE INDEX IF NOT EXISTS RacesBySort ON Races (Sort)",
};

struct FieldInfo {
    std::string name;
    bool notNull = false;
};

std::vector<FieldInfo> fieldsOf(SQLite::Database& db, std::string_view table) {
    // Table names cannot be bound; the pragma function takes the name as a value instead.
    SQLite::Statement st(db, "SELECT name, \"notnull\" FROM pragma_table_info(?)");
    st.bind(1, std::string(table));
    std::vector<FieldInfo> fields;
    while (st.executeStep()) {
        fields.push_back({st.getColumn(0).getString(), st.getColumn(1).getInt() != 0});
    }
    return fields;
}

std::string quoted(std::string_view identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

} // namespace

const std::vector<std::string>& schemaTables() {
    static const std::vector<std::string> tables = {
        "Settings", "Fancier", "Racepoints", "Distance",    "Races",  "Clocks",
        "Archive",  "Pigeons", "Pigeonsar",  "PigeonTable", "Results"};
    return tables;
}

void createSchema(SQLite::Database& db) {
    SQLite::Transaction tx(db);
    for (const auto& statement : tableStatements()) {
        db.exec(statement);
    }
    for (auto statement : indexStatements) {
        db.exec(std::string(statement));
    }
    db.exec("PRAGMA user_version = 1");
    tx.commit();
}

void ensureIndexes(SQLite::Database& db) {
    for (auto statement : indexStatements) {
        db.exec(std::string(statement));
    }
}

bool AddFieldIfMissing(SQLite::Database& db, std::string_view table, std::string_view field,
                       FieldType type, int size, bool allowZeroLength) {
    const auto fields = fieldsOf(db, table);
    if (fields.empty()) {
        throw SQLite::Exception(fmt::format("The table '{}' does not exist.", table));
    }
    const std::string wanted = upperAscii(trim(field));
    for (const auto& f : fields) {
        if (upperAscii(trim(f.name)) == wanted) {
            return false;
        }
    }
    // SQLite keeps no length limit or zero-length flag: a text field takes any text,
    // empty included, which is what allowZeroLength asks for.
    (void)size;
    (void)allowZeroLength;
    const char* sqlType = type == FieldType::Integer ? "INTEGER" : "TEXT COLLATE NOCASE";
    db.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", quoted(table), quoted(trim(field)),
                        sqlType));
    return true;
}

void RelaxRaceCodeField(SQLite::Database& db, std::string_view table, std::string_view field) {
    const auto fields = fieldsOf(db, table);
    const std::string wanted = upperAscii(field);
    for (const auto& f : fields) {
        if (upperAscii(f.name) != wanted) {
            continue;
        }
        if (!f.notNull) {
            return;
        }
        // SQLite cannot drop a NOT NULL constraint in place: rebuild the table with the
        // current definition and copy the rows over, ids kept.
        SQLite::Transaction tx(db);
        db.exec(fmt::format(racepointsTable, "RacepointsRelaxed"));
        db.exec(fmt::format("INSERT INTO RacepointsRelaxed (ID, Racepoint, race_code) "
                            "SELECT ID, Racepoint, race_code FROM {}",
                            quoted(table)));
        db.exec(fmt::format("DROP TABLE {}", quoted(table)));
        db.exec("ALTER TABLE RacepointsRelaxed RENAME TO Racepoints");
        tx.commit();
        return;
    }
}

void UpgradeSchema(SQLite::Database& db) {
    SQLite::Transaction tx(db);
    AddFieldIfMissing(db, "Pigeons", "club", FieldType::Text, 4, true);
    AddFieldIfMissing(db, "Pigeons", "Province", FieldType::Text, 4, true);
    AddFieldIfMissing(db, "Races", "Neutre", FieldType::Text, 6, true);
    AddFieldIfMissing(db, "Clocks", "Neutre", FieldType::Text, 6, true);
    AddFieldIfMissing(db, "Archive", "Neutre", FieldType::Text, 6, true);
    tx.commit();
    RelaxRaceCodeField(db, "racepoints", "race_code");
}

} // namespace zephra
