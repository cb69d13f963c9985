#include "lib/db/schema.h"

#include "lib/core/escape.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/upgrade.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <optional>
#include <sqlite3.h>

namespace zephra {

namespace {

// The fields that begin both an entered pigeon and a clocking: the clock, the race, the
// fancier and the pigeon.
constexpr std::string_view entryFields = R"(
    KlokID TEXT COLLATE NOCASE,
    vlucht INTEGER,
    Liefhebber INTEGER,
    ring TEXT COLLATE NOCASE,
    el_code TEXT COLLATE NOCASE,
    club TEXT COLLATE NOCASE,)";

// The fields of Clocks after the entry fields; Archive carries the same fields, and rows
// move between the two field by field by name.
constexpr std::string_view clockFields = R"(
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

// The fields of Pigeons after the entry fields; Pigeonsar carries exactly the same.
constexpr std::string_view pigeonFields = R"(
    Province TEXT COLLATE NOCASE,
    kategorie TEXT COLLATE NOCASE,
    duivin TEXT COLLATE NOCASE)";

// Takes the table name through {}, which fmt::format fills in.
constexpr std::string_view racepointsTable = R"(CREATE TABLE {} (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Racepoint TEXT COLLATE NOCASE,
    race_code TEXT COLLATE NOCASE,
    Latitude REAL,
    Longitude REAL))";

// Lists the CREATE TABLE text in the order createTables runs it. The Clocks and Archive statements
// splice entryFields before clockFields, which is why entryFields ends in a comma and the other
// two lists do not.
std::vector<std::string> tableStatements() {
    return {
        R"(CREATE TABLE Settings (
            line1 TEXT COLLATE NOCASE,
            line2 TEXT COLLATE NOCASE,
            validatie TEXT COLLATE NOCASE,
            club TEXT COLLATE NOCASE,
            province TEXT COLLATE NOCASE,
            com TEXT COLLATE NOCASE,
            snapshots_kept INTEGER,
            snapshot_days INTEGER,
            snapshot_budget INTEGER))",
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
            Country TEXT COLLATE NOCASE,
            Latitude REAL,
            Longitude REAL))",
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
        fmt::format("CREATE TABLE Clocks (\n    ID INTEGER PRIMARY KEY AUTOINCREMENT,{}{})",
                    entryFields, clockFields),
        // Archived rows keep the id they had in Clocks, so the id is a plain number here.
        fmt::format("CREATE TABLE Archive (\n    ID INTEGER,{}{})", entryFields, clockFields),
        fmt::format("CREATE TABLE Pigeons ({}{})", entryFields, pigeonFields),
        fmt::format("CREATE TABLE Pigeonsar ({}{})", entryFields, pigeonFields),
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

// Each statement uses IF NOT EXISTS, so ensureIndexes can run again on a database that already has
// them. An existing index of the same name is kept as it is, whatever its columns.
constexpr std::string_view indexStatements[] = {
    "CREATE INDEX IF NOT EXISTS ClocksByRace ON Clocks (vlucht)",
    "CREATE INDEX IF NOT EXISTS ClocksByRaceFancierRing ON Clocks (vlucht, Liefhebber, ring)",
    "CREATE INDEX IF NOT EXISTS ArchiveByRace ON Archive (vlucht)",
    "CREATE INDEX IF NOT EXISTS PigeonsByRace ON Pigeons (vlucht)",
    "CREATE INDEX IF NOT EXISTS PigeonsByRaceFancierRing ON Pigeons (vlucht, Liefhebber, ring)",
    "CREATE INDEX IF NOT EXISTS PigeonsarByRace ON Pigeonsar (vlucht)",
    "CREATE INDEX IF NOT EXISTS ResultsByRace ON Results (Race)",
    // The standings read a category's results from this index alone; processing a race
    // adds its rows at the end of each category.
    "CREATE INDEX IF NOT EXISTS ResultsByCategoryRace ON Results (kat, Race, pigeon, coef, "
    "points, pointsduivin)",
    "CREATE INDEX IF NOT EXISTS PigeonTableByRingFancier ON PigeonTable (fed_band, fancier)",
    "CREATE INDEX IF NOT EXISTS FancierByLicence ON Fancier (Licence)",
    "CREATE INDEX IF NOT EXISTS RacesBySort ON Races (Sort)",
};

// The name and NOT NULL flag of a field, which is all that the lookups below need.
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

bool hasField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const auto& f : fields) {
        if (sameFieldName(f.name, name)) {
            return true;
        }
    }
    return false;
}

// One field as the table declares it: what a rebuilt table needs to declare it again.
struct FieldDeclaration {
    std::string name;
    std::string type;
    std::string collation;
    // The default as its SQL expression text; unset when the field has none.
    std::optional<std::string> defaultValue;
    bool notNull = false;
    int primaryKeyOrder = 0;
    bool autoIncrement = false;
};

// A declared type is written back only when it is a plain type name such as
// "TEXT" or "VARCHAR(30)"; anything else is left out rather than spliced.
std::string plainTypeName(const char* declared) {
    if (declared == nullptr) {
        return {};
    }
    const std::string type = declared;
    // For example "VARCHAR(30)" passes. A type holding a quote or a semicolon is dropped, and the
    // field is then declared without a type.
    for (unsigned char c : type) {
        if (!std::isalnum(c) && c != ' ' && c != '_' && c != '(' && c != ')' && c != ',') {
            return {};
        }
    }
    return type;
}

std::vector<FieldDeclaration> declarationsOf(SQLite::Database& db, std::string_view table) {
    SQLite::Statement st(
        db, "SELECT name, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid");
    st.bind(1, std::string(table));
    std::vector<FieldDeclaration> fields;
    while (st.executeStep()) {
        FieldDeclaration f;
        f.name = st.getColumn(0).getString();
        f.notNull = st.getColumn(1).getInt() != 0;
        if (!st.getColumn(2).isNull()) {
            f.defaultValue = st.getColumn(2).getString();
        }
        f.primaryKeyOrder = st.getColumn(3).getInt();
        const char* type = nullptr;
        const char* collation = nullptr;
        int notNull = 0;
        int primaryKey = 0;
        int autoIncrement = 0;
        const std::string tableName(table);
        if (sqlite3_table_column_metadata(db.getHandle(), "main", tableName.c_str(), f.name.c_str(),
                                          &type, &collation, &notNull, &primaryKey,
                                          &autoIncrement) == SQLITE_OK) {
            f.type = plainTypeName(type);
            f.collation = collation != nullptr ? collation : "";
            f.autoIncrement = autoIncrement != 0;
        }
        fields.push_back(std::move(f));
    }
    return fields;
}

// soleKey puts PRIMARY KEY inline, the only place the engine accepts AUTOINCREMENT. A key of
// several fields is added by the caller as a separate clause.
std::string fieldDefinition(const FieldDeclaration& f, bool soleKey) {
    std::string out = quoteIdentifier(f.name);
    if (!f.type.empty()) {
        out += ' ' + f.type;
    }
    if (soleKey) {
        out += " PRIMARY KEY";
        if (f.autoIncrement) {
            out += " AUTOINCREMENT";
        }
    }
    if (f.notNull) {
        out += " NOT NULL";
    }
    if (f.defaultValue) {
        // The parentheses keep an expression default a single expression when it is declared
        // again.
        out += " DEFAULT (" + *f.defaultValue + ")";
    }
    // BINARY is the engine's default collation, so it is not written out.
    if (!f.collation.empty() && upperAscii(f.collation) != "BINARY") {
        out += " COLLATE " + quoteIdentifier(f.collation);
    }
    return out;
}

// sqlite_sequence exists only once some table uses AUTOINCREMENT. Its absence, or no row for the
// table, means there is no counter.
std::optional<int64_t> sequenceOf(SQLite::Database& db, std::string_view table) {
    if (!db.tableExists("sqlite_sequence")) {
        return std::nullopt;
    }
    SQLite::Statement st(db, "SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE");
    st.bind(1, std::string(table));
    if (!st.executeStep() || st.getColumn(0).isNull()) {
        return std::nullopt;
    }
    return st.getColumn(0).getInt64();
}

// Tries base, then base2, base3 and so on until no table has the name; for example, if
// ClocksRebuilt is taken, the result is ClocksRebuilt2.
std::string freeTableName(SQLite::Database& db, std::string_view base) {
    std::string name(base);
    for (int n = 2; db.tableExists(name); ++n) {
        name = fmt::format("{}{}", base, n);
    }
    return name;
}

// Rebuilds a table with the same fields, rows, indexes and counter, with the NOT NULL
// of one field taken away (SQLite cannot drop that constraint in place). Runs inside
// the caller's transaction.
void rebuildWithoutNotNull(SQLite::Database& db, const std::string& table,
                           std::string_view relaxedField) {
    auto fields = declarationsOf(db, table);
    // The count decides where the key goes: inline when one field forms it, as a trailing PRIMARY
    // KEY clause when several do.
    int keyFields = 0;
    for (auto& f : fields) {
        if (f.primaryKeyOrder > 0) {
            ++keyFields;
        }
        if (sameFieldName(f.name, relaxedField)) {
            f.notNull = false;
        }
    }
    std::vector<std::string> definitions;
    std::vector<std::pair<int, std::string>> compositeKey;
    std::string fieldList;
    for (const auto& f : fields) {
        definitions.push_back(fieldDefinition(f, keyFields == 1 && f.primaryKeyOrder == 1));
        if (keyFields > 1 && f.primaryKeyOrder > 0) {
            compositeKey.emplace_back(f.primaryKeyOrder, quoteIdentifier(f.name));
        }
        fieldList += (fieldList.empty() ? "" : ", ") + quoteIdentifier(f.name);
    }
    if (!compositeKey.empty()) {
        // Sorting by key position restores the declared key order: field a at position 2 and field
        // b at position 1 give PRIMARY KEY (b, a).
        std::sort(compositeKey.begin(), compositeKey.end());
        std::string key;
        for (const auto& [order, name] : compositeKey) {
            key += (key.empty() ? "" : ", ") + name;
        }
        definitions.push_back("PRIMARY KEY (" + key + ")");
    }

    // Indexes and triggers go with the old table; their own statements bring them back.
    std::vector<std::string> companions;
    {
        // Read before the DROP below, while the old table still has them. Indexes the engine made
        // for constraints have no stored sql and are filtered out.
        SQLite::Statement st(db, "SELECT sql FROM sqlite_master WHERE type IN ('index', "
                                 "'trigger') AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL");
        st.bind(1, table);
        while (st.executeStep()) {
            companions.push_back(st.getColumn(0).getString());
        }
    }
    // UNIQUE constraints come back as unique indexes.
    {
        // The primary key's own index (origin 'pk') is not listed, because the rebuilt definition
        // declares the key again.
        SQLite::Statement list(db, "SELECT name FROM pragma_index_list(?) WHERE origin = 'u'");
        list.bind(1, table);
        int n = 0;
        while (list.executeStep()) {
            SQLite::Statement columns(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
            columns.bind(1, list.getColumn(0).getString());
            std::string names;
            while (columns.executeStep()) {
                names +=
                    (names.empty() ? "" : ", ") + quoteIdentifier(columns.getColumn(0).getString());
            }
            companions.push_back(fmt::format("CREATE UNIQUE INDEX {} ON {} ({})",
                                             quoteIdentifier(fmt::format("{}Unique{}", table, ++n)),
                                             quoteIdentifier(table), names));
        }
    }

    // Read before the DROP, because dropping the table also removes its row from sqlite_sequence.
    const auto counter = sequenceOf(db, table);
    const std::string rebuilt = freeTableName(db, table + "Rebuilt");
    std::string create = "CREATE TABLE " + quoteIdentifier(rebuilt) + " (";
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        create += (i == 0 ? "" : ", ") + definitions[i];
    }
    db.exec(create + ")");
    // Names every field on both sides, so each value lands in its own column and ids keep their
    // numbers.
    db.exec(fmt::format("INSERT INTO {} ({}) SELECT {} FROM {}", quoteIdentifier(rebuilt),
                        fieldList, fieldList, quoteIdentifier(table)));
    // Dropping first frees the name for the rename. The companion statements, which name the
    // original table, then attach to the rebuilt one.
    db.exec("DROP TABLE " + quoteIdentifier(table));
    db.exec(fmt::format("ALTER TABLE {} RENAME TO {}", quoteIdentifier(rebuilt),
                        quoteIdentifier(table)));
    for (const auto& statement : companions) {
        db.exec(statement);
    }
    // The counter carries on from where it stood, not from the highest id still present,
    // so the id of a row deleted earlier is never given out again.
    if (counter) {
        keepSequenceAtLeast(db, table, *counter);
    }
}

} // namespace

// For example " ring" and "RING" count as the same name.
bool sameFieldName(std::string_view a, std::string_view b) {
    return upperAscii(trim(a)) == upperAscii(trim(b));
}

std::vector<std::string> fieldNames(SQLite::Database& db, std::string_view table) {
    std::vector<std::string> names;
    for (auto& f : fieldsOf(db, table)) {
        names.push_back(std::move(f.name));
    }
    return names;
}

// max(seq, ?) never lowers a counter: seq 50 with counter 40 stays 50. When no row was updated,
// the table had no entry, and one is inserted.
void keepSequenceAtLeast(SQLite::Database& db, const std::string& table, int64_t counter) {
    SQLite::Statement raise(db, "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?");
    raise.bind(1, counter);
    raise.bind(2, table);
    if (raise.exec() == 0) {
        SQLite::Statement add(db, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
        add.bind(1, table);
        add.bind(2, counter);
        add.exec();
    }
}

// Only the name, type and collation are carried over; NOT NULL, defaults and keys are not. Rows
// already in `to` hold NULL in each added field.
void addMissingFields(SQLite::Database& db, const std::string& from, const std::string& to) {
    const auto present = fieldsOf(db, to);
    for (const auto& f : declarationsOf(db, from)) {
        if (hasField(present, f.name)) {
            continue;
        }
        std::string definition = quoteIdentifier(f.name);
        if (!f.type.empty()) {
            definition += ' ' + f.type;
        }
        if (!f.collation.empty() && upperAscii(f.collation) != "BINARY") {
            definition += " COLLATE " + quoteIdentifier(f.collation);
        }
        db.exec(fmt::format("ALTER TABLE {} ADD COLUMN {}", quoteIdentifier(to), definition));
    }
}

// The name a table has in the database, matched without regard to case.
std::string storedTableName(SQLite::Database& db, std::string_view table) {
    SQLite::Statement st(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    st.bind(1, std::string(table));
    // Falls back to the name as given when no table matches.
    return st.executeStep() ? st.getColumn(0).getString() : std::string(table);
}

std::string quoteIdentifier(std::string_view identifier) {
    return doubleQuoted(identifier);
}

const std::vector<std::string>& schemaTables() {
    static const std::vector<std::string> tables = {
        "Settings", "Fancier", "Racepoints", "Distance",    "Races",  "Clocks",
        "Archive",  "Pigeons", "Pigeonsar",  "PigeonTable", "Results"};
    return tables;
}

// latitude is true for the Latitude fields and false for the Longitude ones.
const std::vector<CoordinateField>& coordinateFields() {
    static const std::vector<CoordinateField> fields = {{"Fancier", "Latitude", true},
                                                        {"Fancier", "Longitude", false},
                                                        {"Racepoints", "Latitude", true},
                                                        {"Racepoints", "Longitude", false}};
    return fields;
}

// Plain CREATE TABLE without IF NOT EXISTS, so a table already present makes it throw partway
// through.
void createTables(SQLite::Database& db) {
    for (const auto& statement : tableStatements()) {
        db.exec(statement);
    }
}

void createSchema(SQLite::Database& db) {
    // Tables, indexes and the current-schema mark appear together. A throw before commit rolls all
    // of them back when tx is destroyed.
    SQLite::Transaction tx(db);
    createTables(db);
    ensureIndexes(db);
    markSchemaCurrent(db);
    tx.commit();
}

void ensureIndexes(SQLite::Database& db) {
    // Replaced by ResultsByCategoryRace.
    db.exec("DROP INDEX IF EXISTS ResultsByCategoryPigeon");
    for (auto statement : indexStatements) {
        db.exec(std::string(statement));
    }
    // At most one distance per racepoint and fancier. A database that already holds
    // two for one pair (an older distance dialog added rows without looking) keeps
    // them and gets a plain index; the distance of a pair is read from its first row.
    const bool duplicates =
        db.execAndGet("SELECT EXISTS (SELECT 1 FROM Distance WHERE Racepoint IS NOT NULL AND "
                      "Fancier IS NOT NULL GROUP BY Racepoint, Fancier HAVING count(*) > 1)")
            .getInt() != 0;
    // Rows with a NULL racepoint or fancier are not counted, because a unique index lets NULLs
    // repeat. Two rows (3, 8) make the index plain; two rows (3, NULL) do not. Once made, the
    // index keeps its kind, because IF NOT EXISTS leaves it alone later.
    db.exec(fmt::format("CREATE {}INDEX IF NOT EXISTS DistanceByRacepointFancier ON Distance "
                        "(Racepoint, Fancier)",
                        duplicates ? "" : "UNIQUE "));
}

bool addFieldIfMissing(SQLite::Database& db, std::string_view table, std::string_view field,
                       FieldType type, int size, bool allowZeroLength) {
    const auto fields = fieldsOf(db, table);
    // An empty field list means there is no such table, which is reported in the program's
    // language.
    if (fields.empty()) {
        throw SQLite::Exception(translate("Database", "The table '%1' does not exist.").arg(table));
    }
    if (hasField(fields, field)) {
        return false;
    }
    // SQLite keeps no length limit or zero-length flag: a text field takes any text,
    // empty included, which is what allowZeroLength asks for.
    (void)size;
    (void)allowZeroLength;
    // Text and Memo both become TEXT COLLATE NOCASE, the same as the other text fields.
    const char* sqlType = type == FieldType::Integer ? "INTEGER"
                          : type == FieldType::Real  ? "REAL"
                                                     : "TEXT COLLATE NOCASE";
    // The name is trimmed before quoting, the same way hasField compared it.
    db.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", quoteIdentifier(table),
                        quoteIdentifier(trim(field)), sqlType));
    return true;
}

void relaxRaceCodeField(SQLite::Database& db, std::string_view table, std::string_view field) {
    const auto fields = fieldsOf(db, table);
    const std::string wanted = upperAscii(field);
    // Only the first field that matches is examined. A field that already allows NULL needs no
    // rebuild.
    for (const auto& f : fields) {
        if (upperAscii(f.name) != wanted) {
            continue;
        }
        if (f.notNull) {
            // storedTableName gives the table's own spelling. keepSequenceAtLeast matches the
            // sqlite_sequence row by exact name, so the rebuild must use that spelling.
            rebuildWithoutNotNull(db, storedTableName(db, table), f.name);
        }
        return;
    }
}

} // namespace zephra
