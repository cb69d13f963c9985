#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Writes Jet (Access) database files for tests: Jet 3 (2 KiB pages, Windows-1252 texts) and
// Jet 4 (4 KiB pages, UCS-2 texts), with a catalog, any number of tables, every common field
// type, long values on their own pages and usage maps that reach every data page, and the
// fields' Required and AllowZeroLength properties. No indexes are written.
namespace zephra::test {

enum class JetVersion { Jet3, Jet4 };
enum class JetType {
    Boolean,
    Byte,
    Integer,
    Long,
    Currency,
    Single,
    Double,
    DateTime,
    Text,
    Memo,
    Binary,
    Ole
};

struct JetColumn {
    std::string name; // UTF-8; may hold spaces and non-ASCII letters
    JetType type;
    int size = 0;            // Text: maximum characters (default 50 when 0); Binary: bytes
    bool autoNumber = false; // Long counter
    // Stored as the field's properties, which the catalog keeps with the table.
    bool required = false;       // a value must be entered
    bool allowZeroLength = true; // Text and Memo: an empty text is accepted
    // Jet 4 Text and Memo: texts are stored in the compressed form where that is shorter (a
    // Memo only up to 1024 characters), as files with Unicode compression hold them.
    bool unicodeCompression = false;
};

struct JetCurrency {
    std::int64_t tenThousandths; // the value times 10,000, exact
};
struct JetDateTime {
    double days; // days since 1899-12-30, as Jet stores it
};

// The value of one field. A Boolean field has no null in Jet: null is written as false.
using JetValue = std::variant<std::monostate /*NULL*/, bool, std::int64_t, float, double,
                              std::string /*UTF-8 text*/, JetCurrency, JetDateTime,
                              std::vector<std::uint8_t> /*binary/OLE*/>;

struct JetTable {
    std::string name;
    std::vector<JetColumn> columns;
    std::vector<std::vector<JetValue>> rows;
    // Rows deleted but still on the data pages, marked deleted, as a file keeps them until it
    // is compacted; each is placed just before rows[first] (after the last row when first is
    // past the end). A counter continues after them too.
    std::vector<std::pair<std::size_t, std::vector<JetValue>>> deletedRows = {};
    // Rows (indexes into rows) that grew too long for their page and were moved: their place
    // keeps a pointer to the row, flagged as moved, and the row itself is on a later page,
    // flagged deleted so that a walk over the pages meets it only through the pointer.
    std::vector<std::size_t> movedRows = {};
    // The table's entry in the catalog: its kind (1: a table) and its flags (0x80000002: a
    // system table), for files damaged on purpose.
    std::int64_t catalogType = 1;
    std::int64_t catalogFlags = 0;
    std::int64_t catalogParentId = 0;
    // The name's bytes as the catalog stores them, in place of the encoded name (a damaged
    // name); the table definition and rows are written as ever.
    std::optional<std::vector<std::uint8_t>> catalogNameBytes = {};
    // False: the table's definition and rows are in the file, but the catalog has no entry
    // for it (a definition page no entry names).
    bool catalogued = true;
    // True: the table was deleted and the file not compacted since. Its definition and data
    // pages stay in the file, but the file's own usage map marks them free and the rows of the
    // table's usage maps are marked deleted. With catalogued false too, as Access leaves it: the
    // catalog has no entry for it.
    bool deleted = false;
};

struct JetDatabase {
    JetVersion version = JetVersion::Jet4;
    std::vector<JetTable> tables;
};

// Memo and OLE values up to this many stored bytes are kept inside their row; longer ones go
// to long-value pages (one row there when they fit a page, a chain of pages otherwise).
inline constexpr std::size_t jetInlineLongValueLimit = 64;

// Where the writer put each table (the catalog MSysObjects first), for tests that damage
// a file on purpose.
struct JetFileLayout {
    struct Table {
        std::string name;
        int definitionPage;
        std::vector<int> dataPages;
        // How the usage map lists the data pages: 0 a bitmap in the map's own row, 1 a map of
        // map pages (once the pages lie too far apart for the row).
        int usageMapKind;
    };
    int pageSize;
    int rowCountOffset;             // of the row count on a data page
    int definitionRowCountOffset;   // of the row count in a table definition
    int definitionFieldCountOffset; // of the field count in a table definition
    int definitionColumnsStart;     // where the fields' entries begin in a table definition
    int columnEntrySize;            // the size of one, whose first byte is the field's type
    int definitionUsageMapOffset;   // of the row (page << 8 | row) of the table's usage map
    // How the file's own usage map (page 1, row 0), which marks every page in use, lists them:
    // 0 a bitmap in its row, 1 a map of map pages.
    int globalUsageMapKind;
    std::vector<Table> tables;
};

// Writes the whole file; throws std::runtime_error on failure.
JetFileLayout writeJet(const std::filesystem::path& path, const JetDatabase& database);

// A club's database in an older shape (before the start-up upgrade adds Pigeons.club,
// Pigeons.Province and the Neutre fields), with the cases a conversion must carry: accented
// and non-Latin names, nulls and blanks, single-precision velocities, IDs with gaps, a
// duplicate distance pair, an extra field, an extra table and every field type.
JetDatabase olderShapeClubDatabase(JetVersion version);

// The same club with the rows deleted before (fancier 6, racepoint 3, race 2) still in the
// file, marked deleted. A reader must skip them; mdbtools 1.0 reads the deleted flag as
// another and shows them.
JetDatabase olderShapeClubDatabaseWithDeletedRows(JetVersion version);

// A few fanciers and distances with every kind of long value, small enough to seed a fuzzer.
JetDatabase smallClubDatabase(JetVersion version);

// A large club for the conversion benchmark: fanciers, racepoints, distances, clockings (older
// shape).
JetDatabase largeClubDatabase(JetVersion version, int fanciers, int racepoints, int distances,
                              int clockings);

// The name of the extra table in olderShapeClubDatabase.
inline constexpr const char* jetExtraTableName = "Club Übersicht";

} // namespace zephra::test
