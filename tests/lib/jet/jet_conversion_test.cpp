// A Jet file converts into a database holding what the mdbtools reader sees in it,
// value for value, and a file that cannot be read whole is refused with nothing written.
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/jet/jet_conversion.h"
#include "support/jet_writer.h"
#include "support/run_program.h"
#include "support/test_database.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zephra;
using test::JetVersion;

namespace {

// Reads a whole file in binary mode. A file that cannot be opened gives an empty string rather
// than an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates first, so content shorter than the old file replaces it entirely.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The name of a case of a table run for both versions: the version, then the case's name
// with every character that is no letter or digit as '_'.
const auto versionAndCaseName = [](const auto& info) {
    // Googletest allows only letters, digits and '_' in parameter names. For example Jet4 with "a
    // deleted row with the highest id" becomes "Jet4_a_deleted_row_with_the_highest_id".
    std::string name = std::get<0>(info.param) == JetVersion::Jet3 ? "Jet3_" : "Jet4_";
    for (const char* c = std::get<1>(info.param).name; *c != 0; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
};

// Sorted so that before-and-after listings compare regardless of directory order. Names that start
// with a dot are listed too, which the temporaries test depends on.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// quoted tells an empty quoted cell ("") apart from an empty unquoted one. The NULL comparison in
// mismatch accepts only the unquoted one.
struct Cell {
    std::string text;
    bool quoted = false;
};
using CsvRow = std::vector<Cell>;

// The CSV mdb-export writes: comma-separated, texts in double quotes doubled inside.
std::vector<CsvRow> parseCsv(const std::string& text) {
    // A small state machine. Inside quotes, a doubled quote is one literal quote, and commas and
    // newlines belong to the cell. For example `"a""b",,3` followed by a newline gives the cells
    // {a"b, quoted}, {empty, unquoted} and {3}. A row is closed only by '\n', so the text must end
    // with one for its last row to be kept.
    std::vector<CsvRow> rows;
    CsvRow row;
    Cell cell;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell.text += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cell.text += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            cell.quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell = {};
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell = {};
            rows.push_back(std::move(row));
            row = {};
        } else {
            cell.text += c;
        }
    }
    return rows;
}

// Two uppercase hex digits per byte, as `mdb-export -b hex` writes them. For example the bytes
// 0x0A 0xFF give "0AFF".
std::string hexOf(const void* data, int size) {
    std::string out;
    for (int i = 0; i < size; ++i) {
        out += fmt::format("{:02X}", static_cast<const unsigned char*>(data)[i]);
    }
    return out;
}

// One stored value against the text mdb-export shows for it. mdb-export shows an
// empty text as it shows null, and a binary value only up to its first zero byte.
std::string mismatch(const SQLite::Column& value, const Cell& shown) {
    const auto differs = [&](const std::string& stored) {
        return fmt::format("stored {}, mdb-export shows {}", stored, shown.text);
    };
    switch (value.getType()) {
    case SQLITE_NULL:
        // A NULL matches only an empty cell that had no quotes.
        return shown.text.empty() && !shown.quoted ? "" : differs("NULL");
    case SQLITE_INTEGER:
        return shown.text == std::to_string(value.getInt64()) ? "" : differs(value.getString());
    case SQLITE_FLOAT: {
        // mdb-export writes a Double with 16 significant digits and a Single with 8.
        const double d = value.getDouble();
        // A double that survives a round trip through float may have been a Single, so its 8-digit
        // form is also accepted. For example 1234.5678 stored as a Single reads back as
        // 1234.5677490234375, which mdb-export shows as "1234.5677".
        const auto single = static_cast<float>(d);
        if (shown.text == fmt::format("{:.16g}", d) ||
            (static_cast<double>(single) == d && shown.text == fmt::format("{:.8g}", single))) {
            return "";
        }
        return differs(fmt::format("{}", d));
    }
    case SQLITE_BLOB: {
        // Either the whole value or the part before its first zero byte may be shown. For example
        // the bytes 41 00 42 match "410042" or "41".
        const std::string all = hexOf(value.getBlob(), value.getBytes());
        const auto* bytes = static_cast<const unsigned char*>(value.getBlob());
        const int untilZero =
            static_cast<int>(std::find(bytes, bytes + value.getBytes(), 0) - bytes);
        return shown.text == all || shown.text == hexOf(bytes, untilZero) ? "" : differs(all);
    }
    default:
        return shown.text == value.getString() ? "" : differs(value.getString());
    }
}

// `mdb-tables -1` prints one name per line. Empty lines are skipped, and a last name without a
// newline is still taken, because end is npos there.
std::vector<std::string> jetTables(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::string all = test::programOutput({"mdb-tables", "-1", file.string()});
    std::size_t start = 0;
    while (start < all.size()) {
        const auto end = all.find('\n', start);
        const auto name = all.substr(start, end - start);
        if (!name.empty()) {
            names.push_back(name);
        }
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return names;
}

// Double-quotes an SQL identifier and doubles any quote inside it: My"T becomes "My""T".
std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return out + "\"";
}

class JetConversion : public testing::TestWithParam<JetVersion> {};

} // namespace

// Every table that mdbtools lists is exported with binaries in hex and dates in one fixed text
// form. Each converted value is then compared cell by cell, with columns selected in the export's
// own order.
TEST_P(JetConversion, MatchesWhatMdbExportReadsTableForTableAndValueForValue) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    const auto converted = folder / "club.sqlite";
    test::writeJet(jet, test::olderShapeClubDatabase(GetParam()));
    const auto summary = convertJetDatabase(jet, converted);
    EXPECT_EQ(summary.format, GetParam() == JetVersion::Jet3 ? "Jet 3" : "Jet 4");
    Database db(converted);

    int duplicatesLeftOut = 0;
    for (const auto& table : jetTables(jet)) {
        SCOPED_TRACE(table);
        auto exported =
            parseCsv(test::programOutput({"mdb-export", "-b", "hex", "-D", "%Y-%m-%dT%H:%M:%S",
                                          "-T", "%Y-%m-%dT%H:%M:%S", jet.string(), table}));
        ASSERT_FALSE(exported.empty());
        // The header is copied before it is erased from the row list.
        const CsvRow header = exported.front();
        exported.erase(exported.begin());
        std::string columns;
        for (const auto& h : header) {
            columns += (columns.empty() ? "" : ", ") + quoted(h.text);
        }
        // Of two distances for one pair the first stays; the others are left out.
        if (table == "Distance") {
            std::set<std::pair<std::string, std::string>> seen;
            std::vector<CsvRow> kept;
            for (auto& row : exported) {
                if (seen.insert({row[0].text, row[1].text}).second) {
                    kept.push_back(std::move(row));
                } else {
                    ++duplicatesLeftOut;
                }
            }
            exported = std::move(kept);
        }
        // An ID column, whatever its case, makes both sides ordered by it. Rows are sorted
        // numerically, so "10" comes after "9". Without an ID column, rowid order must match the
        // file's order.
        const bool byId = upperAscii(header.front().text) == "ID";
        if (byId) {
            std::stable_sort(exported.begin(), exported.end(), [](const auto& a, const auto& b) {
                return std::stoll(a[0].text) < std::stoll(b[0].text);
            });
        }
        auto st = db.prepare(fmt::format("SELECT {} FROM {} ORDER BY {}", columns, quoted(table),
                                         byId ? quoted(header.front().text) : "rowid"));
        std::size_t row = 0;
        while (st.executeStep()) {
            // Stops before indexing past the exported rows when SQLite returns more rows than the
            // file holds.
            ASSERT_LT(row, exported.size()) << "more rows than the file holds";
            for (std::size_t c = 0; c < header.size(); ++c) {
                const auto why = mismatch(st.getColumn(static_cast<int>(c)), exported[row][c]);
                EXPECT_EQ(why, "") << "row " << row << ", field " << header[c].text;
            }
            ++row;
        }
        // Catches the opposite case, fewer converted rows than exported ones.
        EXPECT_EQ(row, exported.size());
    }
    // The fixture holds exactly one duplicated distance, and the summary's changes must name its
    // pair exactly once.
    EXPECT_EQ(duplicatesLeftOut, 1);
    const auto listed = std::count_if(
        summary.changes.begin(), summary.changes.end(), [](const std::string& change) {
            return change.find("racepoint 2, fancier 5") != std::string::npos;
        });
    EXPECT_EQ(listed, 1) << describeConversion(summary);
}

TEST_P(JetConversion, KeepsIdsCountersExtrasAndExactValues) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    const auto converted = folder / "club.sqlite";
    test::writeJet(jet, test::olderShapeClubDatabase(GetParam()));
    convertJetDatabase(jet, converted);
    Database db(converted);
    // Counters carry on after the highest id the file holds.
    for (const char* table : {"Fancier", "Racepoints", "Races", "Clocks"}) {
        SCOPED_TRACE(table);
        // sqlite_sequence must stand at the highest ID, so the next row added to the converted
        // file gets the following number.
        const auto highest = db.queryInt(fmt::format("SELECT max(ID) FROM {}", table));
        ASSERT_TRUE(highest);
        EXPECT_EQ(db.queryInt("SELECT seq FROM sqlite_sequence WHERE name = ?", table), highest);
    }
    // Fields an older release lacked come in empty; every single-precision velocity is
    // a single exactly.
    EXPECT_EQ(db.queryInt("SELECT count(*) FROM Pigeons WHERE club IS NOT NULL"), 0);
    auto st = db.prepare("SELECT snelheid FROM Clocks WHERE snelheid IS NOT NULL");
    int velocities = 0;
    while (st.executeStep()) {
        const double v = st.getColumn(0).getDouble();
        // Each velocity must round-trip through float unchanged, so no stored value differs from
        // the Single the file held.
        EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v);
        ++velocities;
    }
    EXPECT_GT(velocities, 0);
    // The extra field of Racepoints and the extra table are kept.
    EXPECT_TRUE(db.queryInt("SELECT count(Number) FROM Racepoints").value_or(0) > 0);
    EXPECT_TRUE(db.queryInt(fmt::format("SELECT count(*) FROM {}", quoted(test::jetExtraTableName)))
                    .value_or(0) > 0);
    // A unique distance index once the duplicates are left out.
    EXPECT_THROW(db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) SELECT "
                            "Racepoint, Fancier, 1 FROM Distance LIMIT 1"),
                 SQLite::Exception);
}

// The original is kept under the name with "-jet" before its extension, and the new SQLite file
// takes the original path. The folder must then hold exactly these two files, with no temporaries.
TEST_P(JetConversion, InPlaceKeepsTheJetFileBesideTheNewDatabase) {
    test::TempFolder folder;
    const auto file = folder / "zephra.mdb";
    test::writeJet(file, test::olderShapeClubDatabase(GetParam()));
    const auto original = readFile(file);
    const auto summary = convertJetInPlace(file);
    EXPECT_EQ(summary.keptJetFile, folder / "zephra-jet.mdb");
    EXPECT_TRUE(readFile(summary.keptJetFile) == original);
    EXPECT_FALSE(isJetFile(file));
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"zephra-jet.mdb", "zephra.mdb"}));
    Database db(file);
    EXPECT_GT(db.queryInt("SELECT count(*) FROM Fancier").value_or(0), 0);
}

namespace {

// The name is compared exactly, case included. A missing table throws, so a mistyped case fails
// loudly instead of editing nothing.
test::JetTable& tableNamed(test::JetDatabase& database, const std::string& name) {
    for (auto& table : database.tables) {
        if (table.name == name) {
            return table;
        }
    }
    throw std::runtime_error("no table " + name);
}

// Every table's rows as texts, in one order whatever order the file kept them in, and every
// counter.
struct Contents {
    // Maps each table to its rows as texts, sorted, so the order the file kept rows in does not
    // matter.
    std::map<std::string, std::vector<std::string>> rows;
    // Maps each table to its sqlite_sequence value. These are compared separately from the rows.
    std::map<std::string, int64_t> counters;
};

// Builds one expression per table, such as quote("ID") || ',' || quote("Name"). quote() keeps
// NULL, '' and blobs apart, so a row (1, NULL, 'x') becomes the text 1,NULL,'x'. sqlite_sequence
// is left out of the rows and read on its own below.
Contents contentsOf(const std::filesystem::path& file) {
    Database db(file);
    Contents out;
    auto tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                             "'sqlite_sequence'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        std::string row;
        auto fields = db.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
        fields.bind(1, table);
        while (fields.executeStep()) {
            row += (row.empty() ? "quote(" : " || ',' || quote(") +
                   quoted(fields.getColumn(0).getString()) + ")";
        }
        auto st = db.prepare(fmt::format("SELECT {} FROM {}", row, quoted(table)));
        auto& rows = out.rows[table];
        while (st.executeStep()) {
            rows.push_back(st.getColumn(0).getString());
        }
        std::sort(rows.begin(), rows.end());
    }
    auto counters = db.prepare("SELECT name, seq FROM sqlite_sequence");
    while (counters.executeStep()) {
        out.counters[counters.getColumn(0).getString()] = counters.getColumn(1).getInt64();
    }
    return out;
}

// A file keeps deleted rows, and the old places of rows moved to another page, until it is
// compacted. Converted, it holds what the same file compacted would: the live rows, each
// once, with their values whole.
struct LeftoverRowsCase {
    const char* name;
    std::function<void(test::JetDatabase&)> leave;
    // Counters that stand higher than in the compacted file: a deleted row had a higher id.
    std::map<std::string, int64_t> counters;
};

// olderShapeClubDatabaseWithDeletedRows already holds deleted rows, so the first case adds
// nothing. The second also moves rows to other pages. The third adds a deleted Racepoints row with
// ID 6, which leaves the converted counter at 6 above the compacted file's.
const LeftoverRowsCase leftoverRowsCases[] = {
    {"deleted rows between live ones", [](test::JetDatabase&) {}, {}},
    {"rows moved to another page, long values among them",
     [](test::JetDatabase& db) {
         tableNamed(db, "Fancier").movedRows = {0, 4};
         tableNamed(db, "racepoints").movedRows = {1};
         tableNamed(db, "Distance").movedRows = {0};
         tableNamed(db, test::jetExtraTableName).movedRows = {0, 2};
     },
     {}},
    {"a deleted row with the highest id",
     [](test::JetDatabase& db) {
         tableNamed(db, "racepoints")
             .deletedRows.push_back(
                 {99,
                  {int64_t{6}, std::string("Latest Removed"), std::string("LR"), int64_t{106}}});
     },
     {{"Racepoints", 6}}},
};

// Googletest prints the case's name instead of its bytes when a parameter is shown in a failure.
void PrintTo(const LeftoverRowsCase& leftover, std::ostream* out) {
    *out << leftover.name;
}

class JetLeftoverRows : public testing::TestWithParam<std::tuple<JetVersion, LeftoverRowsCase>> {};

} // namespace

TEST_P(JetLeftoverRows, ConvertLikeTheCompactedFile) {
    const auto& [version, leftover] = GetParam();
    test::TempFolder folder;
    test::writeJet(folder / "compacted.mdb", test::olderShapeClubDatabase(version));
    auto database = test::olderShapeClubDatabaseWithDeletedRows(version);
    // The leftovers are applied only to the second database; the compacted file is written from
    // the plain fixture.
    leftover.leave(database);
    test::writeJet(folder / "club.mdb", database);

    const auto expectedSummary =
        convertJetDatabase(folder / "compacted.mdb", folder / "compacted.sqlite");
    const auto summary = convertJetDatabase(folder / "club.mdb", folder / "club.sqlite");
    // The two conversions must also report the same summary text, not only hold the same data.
    EXPECT_EQ(describeConversion(summary), describeConversion(expectedSummary));
    auto expected = contentsOf(folder / "compacted.sqlite");
    const auto converted = contentsOf(folder / "club.sqlite");
    for (const auto& [table, rows] : expected.rows) {
        SCOPED_TRACE(table);
        // at() throws if the converted file lacks a table, which fails the test. The size check
        // after the loop catches extra tables.
        EXPECT_EQ(converted.rows.at(table), rows);
    }
    EXPECT_EQ(converted.rows.size(), expected.rows.size());
    // Only the counters a case lists are raised on the expected side; all others must match the
    // compacted file.
    for (const auto& [table, counter] : leftover.counters) {
        expected.counters[table] = counter;
    }
    EXPECT_EQ(converted.counters, expected.counters);
}

// Combine runs every case under both versions.
INSTANTIATE_TEST_SUITE_P(Cases, JetLeftoverRows,
                         testing::Combine(testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                                          testing::ValuesIn(leftoverRowsCases)),
                         versionAndCaseName);

INSTANTIATE_TEST_SUITE_P(Versions, JetConversion,
                         testing::Values(JetVersion::Jet3, JetVersion::Jet4), [](const auto& info) {
                             return info.param == JetVersion::Jet3 ? "Jet3" : "Jet4";
                         });

TEST(JetConversionRefusal, ClearMessageNothingWrittenOriginalUntouched) {
    test::TempFolder folder;
    const auto good = folder / "good.mdb";
    test::writeJet(good, test::olderShapeClubDatabase(JetVersion::Jet4));
    const std::string bytes = readFile(good);
    // The page size used by the cuts and overwrites below, matching the Jet 4 fixture written
    // above.
    constexpr std::size_t page = 4096;

    struct Case {
        const char* name;
        std::function<std::string()> content;
        const char* says;
        bool targetExists = false;
    };
    // The first cut leaves the file at no whole number of pages. The second keeps half the pages,
    // rounded down to whole pages. The first overwrite fills every second page from page 8 with a
    // fixed byte. The second zeroes the two pages that start at page 1.
    const Case cases[] = {
        {"cut inside a page", [&] { return bytes.substr(0, bytes.size() - 1000); }, "cut off"},
        {"cut after its table definitions",
         [&] { return bytes.substr(0, (bytes.size() / page / 2) * page); }, "damaged"},
        {"data pages overwritten",
         [&] {
             std::string damaged = bytes;
             for (std::size_t p = 8; p * page < damaged.size(); p += 2) {
                 std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(p * page), page, '\xA5');
             }
             return damaged;
         },
         "damaged"},
        {"catalogue overwritten",
         [&] {
             std::string damaged = bytes;
             std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(page), 2 * page, '\0');
             return damaged;
         },
         "cannot"},
        {"not a Jet file", [] { return std::string(8192, 'x'); }, "not a Jet database"},
        {"an ACE file the reader cannot read",
         [] {
             // A two-page buffer carrying an ACE signature text, which the reader must refuse by
             // name rather than as a damaged Jet file.
             std::string ace(2 * page, '\0');
             ace.replace(4, 15, "Standard ACE DB");
             ace[0x14] = 3;
             return ace;
         },
         "ACE format"},
        {"target exists", [&] { return bytes; }, "already exists", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder work;
        const auto jet = work / "club.mdb";
        const auto target = work / "new.sqlite";
        const std::string content = c.content();
        writeFile(jet, content);
        if (c.targetExists) {
            writeFile(target, "mine");
        }
        // The listing is taken after the inputs are written, so only what the conversion leaves
        // behind can differ.
        const auto before = filesIn(work.path());
        try {
            convertJetDatabase(jet, target);
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << "converted";
        } catch (const UserError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        EXPECT_EQ(filesIn(work.path()), before);
        EXPECT_TRUE(readFile(jet) == content) << "the Jet file changed";
        if (c.targetExists) {
            EXPECT_EQ(readFile(target), "mine");
        }
    }
}

TEST(JetConversionRefusal, InPlaceLeavesBothFilesWhenTheKeptNameIsTaken) {
    test::TempFolder folder;
    const auto file = folder / "zephra.mdb";
    test::writeJet(file, test::olderShapeClubDatabase(JetVersion::Jet3));
    writeFile(folder / "zephra-jet.mdb", "older copy");
    const auto original = readFile(file);
    // A taken name for the kept copy must stop the conversion before either file is touched.
    EXPECT_THROW(convertJetInPlace(file), UserError);
    EXPECT_TRUE(readFile(file) == original);
    EXPECT_EQ(readFile(folder / "zephra-jet.mdb"), "older copy");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"zephra-jet.mdb", "zephra.mdb"}));
}

namespace {

// Little-endian writes. For example put16(b, 0, 0x1234) sets b[0] to 0x34 and b[1] to 0x12.
void put16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}
void put32(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}
unsigned get16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}
// Two little-endian 16-bit halves, the low half first.
uint32_t get32(const std::string& bytes, std::size_t at) {
    return get16(bytes, at) | (static_cast<uint32_t>(get16(bytes, at + 2)) << 16);
}

// The same lookup as tableNamed, over the layout that writeJet returned.
const test::JetFileLayout::Table& placeOf(const test::JetFileLayout& layout,
                                          const std::string& name) {
    for (const auto& table : layout.tables) {
        if (table.name == name) {
            return table;
        }
    }
    throw std::runtime_error("no table " + name);
}

// Where the usage map of a table's data pages starts in the file.
std::size_t usageMapAt(const std::string& bytes, const test::JetFileLayout& layout,
                       const std::string& table) {
    const auto size = static_cast<std::size_t>(layout.pageSize);
    const uint32_t map =
        get32(bytes, static_cast<std::size_t>(placeOf(layout, table).definitionPage) * size +
                         static_cast<std::size_t>(layout.definitionUsageMapOffset));
    const auto page = static_cast<std::size_t>(map >> 8);
    const auto row = static_cast<std::size_t>(map & 0xff);
    const std::size_t offsets = page * size + static_cast<std::size_t>(layout.rowCountOffset) + 2;
    return page * size + (get16(bytes, offsets + 2 * row) & 0x1fff);
}

// One way a file is damaged, and what the refusal must name.
struct Damage {
    const char* name;
    std::function<void(std::string& bytes, const test::JetFileLayout& layout)> apply;
    const char* says;
};

// Byte position of an offset within a page, with pages numbered from 0.
std::size_t at(const test::JetFileLayout& layout, int page, int offset = 0) {
    return static_cast<std::size_t>(page) * static_cast<std::size_t>(layout.pageSize) +
           static_cast<std::size_t>(offset);
}

// Each damage edits the bytes of a sound file, and the refusal must name the table or catalogue it
// touched. The row counts are moved by one in each direction, or set past what a page can hold.
// The field count is raised by 40 or set to 0. Whole pages are zeroed. The first byte of a usage
// map is set to a value the reader does not know as a kind.
const Damage damages[] = {
    {"a data page claims one row more than it holds",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where =
             at(layout, placeOf(layout, "Fancier").dataPages.front(), layout.rowCountOffset);
         put16(bytes, where, get16(bytes, where) + 1);
     },
     "the table Fancier"},
    {"a data page claims more rows than a page can hold",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         put16(bytes,
               at(layout, placeOf(layout, "Fancier").dataPages.front(), layout.rowCountOffset),
               0xfff0);
     },
     "the table Fancier"},
    {"a table definition counts a row more than the pages hold",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "Distance").definitionPage,
                               layout.definitionRowCountOffset);
         put32(bytes, where, get32(bytes, where) + 1);
     },
     "the table Distance"},
    {"a table definition counts a row less than the pages hold",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "Distance").definitionPage,
                               layout.definitionRowCountOffset);
         put32(bytes, where, get32(bytes, where) - 1);
     },
     "the table Distance"},
    {"a table definition claims more fields than it has",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where =
             at(layout, placeOf(layout, "Races").definitionPage, layout.definitionFieldCountOffset);
         put16(bytes, where, get16(bytes, where) + 40);
     },
     "the table Races"},
    {"a table definition claims no fields",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         put16(
             bytes,
             at(layout, placeOf(layout, "Races").definitionPage, layout.definitionFieldCountOffset),
             0);
     },
     "the table Races"},
    {"a data page of a table overwritten",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "Clocks").dataPages.front());
         std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(where), layout.pageSize, '\0');
     },
     "the table Clocks"},
    {"a table definition overwritten",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "Pigeons").definitionPage);
         std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(where), layout.pageSize, '\0');
     },
     "the table Pigeons"},
    {"a usage map of no known kind",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const uint32_t map = get32(bytes, at(layout, placeOf(layout, "Pigeons").definitionPage,
                                              layout.definitionUsageMapOffset));
         const auto page = static_cast<int>(map >> 8);
         const auto row = static_cast<int>(map & 0xff);
         // The same walk as usageMapAt, giving the map's start within its page.
         const unsigned start =
             get16(bytes, at(layout, page, layout.rowCountOffset + 2 + 2 * row)) & 0x1fff;
         bytes[at(layout, page, static_cast<int>(start))] = 7;
     },
     "the table Pigeons: its list of pages is of no known kind"},
    {"the catalogue counts an entry less than it holds",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "MSysObjects").definitionPage,
                               layout.definitionRowCountOffset);
         put32(bytes, where, get32(bytes, where) - 1);
     },
     "list of tables"},
    {"a data page of the catalogue overwritten",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where = at(layout, placeOf(layout, "MSysObjects").dataPages.back());
         std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(where), layout.pageSize, '\0');
     },
     "list of tables"},
    {"the catalogue's field of the kinds of entries changed kind",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         // Its fields are Id, ParentId, Name, Type, ...: Type becomes a text.
         bytes[at(layout, placeOf(layout, "MSysObjects").definitionPage,
                  layout.definitionColumnsStart + 3 * layout.columnEntrySize)] = 0x0a;
     },
     "list of tables"},
    {"the catalogue's data page claims a row more",
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto where =
             at(layout, placeOf(layout, "MSysObjects").dataPages.front(), layout.rowCountOffset);
         put16(bytes, where, get16(bytes, where) + 1);
     },
     "list of tables"},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class JetDamage : public testing::TestWithParam<std::tuple<JetVersion, Damage>> {};

// Converts and expects a refusal whose message holds `says`, with nothing left beside the
// Jet file, which is unchanged.
void expectRefused(const std::filesystem::path& jet, const std::string& says) {
    const auto folder = jet.parent_path();
    const auto before = filesIn(folder);
    const auto content = readFile(jet);
    try {
        const auto summary = convertJetDatabase(jet, folder / "new.sqlite");
        ADD_FAILURE() << "converted:\n" << describeConversion(summary);
        std::filesystem::remove(folder / "new.sqlite");
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_TRUE(readFile(jet) == content) << "the Jet file changed";
}

} // namespace

TEST_P(JetDamage, RefusedNamingWhatIsDamagedWithNothingWritten) {
    const auto& [version, damage] = GetParam();
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    // The layout tells each damage where pages and fields lie in this version's file.
    const auto layout = test::writeJet(jet, test::olderShapeClubDatabase(version));
    std::string bytes = readFile(jet);
    damage.apply(bytes, layout);
    writeFile(jet, bytes);
    expectRefused(jet, damage.says);
}

INSTANTIATE_TEST_SUITE_P(Cases, JetDamage,
                         testing::Combine(testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                                          testing::ValuesIn(damages)),
                         versionAndCaseName);

// A file cut after any whole number of pages lacks something it lists, and is refused.
TEST(JetConversionRefusal, AFileCutAtAnyPageIsRefused) {
    for (const auto version : {JetVersion::Jet3, JetVersion::Jet4}) {
        test::TempFolder folder;
        const auto whole = folder / "whole.mdb";
        const auto layout = test::writeJet(whole, test::olderShapeClubDatabase(version));
        const std::string bytes = readFile(whole);
        // The whole file is removed, so the folder holds only the cut copy while each cut is
        // tried.
        std::filesystem::remove(whole);
        const auto pages = bytes.size() / static_cast<std::size_t>(layout.pageSize);
        // Every prefix from 1 page up to one page short of the whole file must be refused.
        for (std::size_t kept = 1; kept < pages; ++kept) {
            SCOPED_TRACE(fmt::format("{} of {} pages", kept, pages));
            const auto jet = folder / "club.mdb";
            writeFile(jet, bytes.substr(0, kept * static_cast<std::size_t>(layout.pageSize)));
            expectRefused(jet, "cannot be converted");
            std::filesystem::remove(jet);
        }
    }
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(JetConversionRefusal, AConversionOverItsMemoryIsRefused) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    test::writeJet(jet, test::olderShapeClubDatabase(JetVersion::Jet4));
    const auto before = filesIn(folder.path());
    try {
        // The limits are a memory bound in bytes and a time bound. 64 KiB is small enough for this
        // fixture to trip the memory bound, and the minute leaves time unable to trip first.
        convertJetDatabase(jet, folder / "new.sqlite",
                           JetConversionLimits{64 * 1024, std::chrono::seconds(60)});
        ADD_FAILURE() << "converted";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("memory"), std::string::npos) << e.what();
    }
    EXPECT_EQ(filesIn(folder.path()), before);
}
#endif

TEST(JetConversionRefusal, AConversionOverItsTimeIsRefused) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    test::writeJet(jet, test::largeClubDatabase(JetVersion::Jet4, 400, 20, 4000, 4000));
    const auto before = filesIn(folder.path());
    try {
        // A large file with 1 GiB of memory and 1 ms of time, so the time bound is what refuses.
        convertJetDatabase(jet, folder / "new.sqlite",
                           JetConversionLimits{1024 * 1024 * 1024, std::chrono::milliseconds(1)});
        ADD_FAILURE() << "converted";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("longer than"), std::string::npos) << e.what();
    }
    EXPECT_EQ(filesIn(folder.path()), before);
}

// A conversion killed with its process leaves its temporaries; the next conversion into
// the same folder removes them, and leaves those of a conversion still running.
TEST(JetConversion, TemporariesOfAConversionWhoseProcessIsGoneAreRemoved) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    test::writeJet(jet, test::olderShapeClubDatabase(JetVersion::Jet3));
    // The child exits at once and is reaped, so its pid stands for a process that no longer
    // exists.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // Leftovers are named ".<target>.converting-<pid>-<hex>". The stale pair, with its journal,
    // belongs to the dead pid; the running one uses this process's pid. ".keep.converting-x"
    // carries no pid and must be left alone.
    const auto stale = fmt::format(".new.sqlite.converting-{}-0badcafe", gone);
    const auto running = fmt::format(".other.sqlite.converting-{}-12345678", ::getpid());
    for (const auto& name :
         {stale, stale + "-journal", running, std::string(".keep.converting-x")}) {
        writeFile(folder / name, "left over");
    }
    convertJetDatabase(jet, folder / "new.sqlite");
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{".keep.converting-x", running, "club.mdb", "new.sqlite"}));
}

// Coordinates in a Jet file may be texts as people write them; they are read as typed
// input is, and what is no coordinate is left empty and listed.
TEST(JetConversion, CoordinatesAreReadAsTypedOnesAndTheOthersListed) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    auto database = test::olderShapeClubDatabase(JetVersion::Jet4);
    auto& fanciers = tableNamed(database, "Fancier");
    fanciers.columns.push_back({"Latitude", test::JetType::Text, 40});
    fanciers.columns.push_back({"Longitude", test::JetType::Double});
    // Rows take these places in turn. Latitudes are texts and longitudes doubles, so each column
    // is tested with its own kind of bad value.
    const std::vector<std::pair<test::JetValue, test::JetValue>> places = {
        {std::string("50°51'23.4\"N"), 4.352},
        {std::string("51.5"), 181.0},
        {std::string("north"), std::monostate{}},
        {std::string(""), -180.0},
        {std::monostate{}, std::numeric_limits<double>::infinity()},
    };
    for (std::size_t i = 0; i < fanciers.rows.size(); ++i) {
        const auto& place = places[i % places.size()];
        fanciers.rows[i].push_back(place.first);
        fanciers.rows[i].push_back(place.second);
    }
    test::writeJet(jet, database);
    const auto summary = convertJetDatabase(jet, folder / "new.sqlite");
    Database db(folder / "new.sqlite");
    auto st = db.prepare("SELECT ID, typeof(Latitude), Latitude, typeof(Longitude), Longitude "
                         "FROM Fancier ORDER BY rowid");
    std::vector<std::string> stored;
    while (st.executeStep()) {
        stored.push_back(
            fmt::format("{} {}", st.getColumn(2).getString(), st.getColumn(4).getString()));
        // Both columns must be stored as numbers or NULL, never as the text that was in the file.
        EXPECT_NE(st.getColumn(1).getString(), "text");
        EXPECT_NE(st.getColumn(3).getString(), "text");
    }
    ASSERT_GE(stored.size(), places.size());
    // 50°51'23.4" is 50 + 51/60 + 23.4/3600 = 50.8565. A NULL is printed as an empty string, so
    // "51.5 " means the longitude 181 was emptied.
    EXPECT_EQ(stored[0], "50.8565 4.352");
    EXPECT_EQ(stored[1], "51.5 ");
    EXPECT_EQ(stored[2], " ");
    // An empty latitude text becomes NULL, and -180 is still a coordinate.
    EXPECT_EQ(stored[3], " -180.0");
    EXPECT_EQ(stored[4], " ");
    const std::string text = describeConversion(summary);
    for (const char* listed :
         {"the longitude 181 is not a coordinate", "the latitude north is not a coordinate",
          "the longitude inf is not a coordinate"}) {
        EXPECT_NE(text.find(listed), std::string::npos) << listed << "\n" << text;
    }
}

namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// One way the catalogue's word about a table is damaged while the table's definition and
// rows stay in the file, and what the refusal must say.
struct CatalogueDamage {
    const char* name;
    std::function<void(test::JetTable& clocks, JetVersion version)> apply;
    const char* says;
};

// The kinds a table entry may not have are each refused and named by number; a kind unknown
// altogether is refused as an unknown entry. 0x8005 as int16_t is 32773 - 65536 = -32763, which is
// the number the message must show. The flag and name cases refuse system tables under a club's
// name, and names one letter off or cut short.
const CatalogueDamage catalogueDamages[] = {
    {"the entry is of the kind of a database", [](auto& t, auto) { t.catalogType = 2; },
     "named Clocks by an entry of kind 2"},
    {"the entry is of the kind of a container", [](auto& t, auto) { t.catalogType = 3; },
     "named Clocks by an entry of kind 3"},
    {"the entry is of the kind of a query", [](auto& t, auto) { t.catalogType = 5; },
     "named Clocks by an entry of kind 5"},
    {"the entry is of the kind of a relationship", [](auto& t, auto) { t.catalogType = 8; },
     "named Clocks by an entry of kind 8"},
    {"the entry is of kind 10", [](auto& t, auto) { t.catalogType = 10; },
     "named Clocks by an entry of kind 10"},
    {"the entry has the high bit of an Access object",
     [](auto& t, auto) { t.catalogType = static_cast<int16_t>(0x8005); },
     "named Clocks by an entry of kind -32763"},
    {"the entry is of the kind of a report", [](auto& t, auto) { t.catalogType = -32764; },
     "named Clocks by an entry of kind -32764"},
    {"the entry is of the kind of a linked table", [](auto& t, auto) { t.catalogType = 6; },
     "named Clocks by an entry of kind 6"},
    {"the entry is of the kind of an ODBC table", [](auto& t, auto) { t.catalogType = 4; },
     "named Clocks by an entry of kind 4"},
    {"the entry is of no kind there is", [](auto& t, auto) { t.catalogType = 77; },
     "its list of tables: an entry is of no known kind"},
    {"the table has no entry at all", [](auto& t, auto) { t.catalogued = false; },
     "is named by no entry as a table"},
    {"flagged as a system table under a club's name",
     [](auto& t, auto) { t.catalogFlags = static_cast<int32_t>(0x80000002u); },
     "the table Clocks is marked as one of the file's own system tables"},
    {"flagged with the other system flag",
     [](auto& t, auto) { t.catalogFlags = static_cast<int32_t>(0x80000000u); },
     "the table Clocks is marked as one of the file's own system tables"},
    {"named as a system table without its flags", [](auto& t, auto) { t.name = "MSysClocks"; },
     "the table MSysClocks is named as one of the file's own system tables"},
    {"a letter of the name changed into another", [](auto& t, auto) { t.name = "Clocjs"; },
     "the table Clocjs is not one of this program's, but its name is so near that of the table "
     "Clocks"},
    {"the name cut short", [](auto& t, auto) { t.name = "Cl"; },
     "so near that of the table Clocks"},
    {"a linked entry flagged and named as a system table",
     [](auto& t, auto) {
         t.name = "MSysClocks";
         t.catalogType = 6;
         t.catalogFlags = static_cast<int32_t>(0x80000002u);
     },
     "the table MSysClocks is linked to another file, but marked or named as one of the file's "
     "own system tables"},
    {"a byte of the name no character of the code page (Jet 3) or half a character (Jet 4)",
     [](auto& t, JetVersion v) {
         // The Jet 4 bytes are 11, an odd count, so the last character is cut in half.
         t.catalogNameBytes = v == JetVersion::Jet3 ? bytesOf("Cl\x81"
                                                              "cks")
                                                    : bytesOf(std::string("C\0l\0o\0c\0k\0s", 11));
     },
     "the name of the table"},
    {"a control character in the name",
     [](auto& t, JetVersion v) {
         t.catalogNameBytes = v == JetVersion::Jet3
                                  ? bytesOf("Clo\x07ks")
                                  : bytesOf(std::string("C\0l\0o\0\x07\0k\0s\0", 12));
     },
     "the name of the table"},
    {"a character Jet allows in no name",
     [](auto& t, JetVersion v) {
         t.catalogNameBytes = v == JetVersion::Jet3
                                  ? bytesOf("Clo[ks")
                                  : bytesOf(std::string("C\0l\0o\0[\0k\0s\0", 12));
     },
     "the name of the table"},
    {"half of a pair of surrogates (Jet 4), a leading blank (Jet 3)",
     [](auto& t, JetVersion v) {
         t.catalogNameBytes = v == JetVersion::Jet3
                                  ? bytesOf(" Clocks")
                                  : bytesOf(std::string("C\0l\0o\0\x01\xD8k\0s\0", 12));
     },
     "the name of the table"},
    {"a compressed name cut inside a character (Jet 4), an empty name (Jet 3)",
     [](auto& t, JetVersion v) {
         // For Jet 4, the 0xFF 0xFE prefix marks the compressed form, and the bytes are cut inside
         // a character.
         t.catalogNameBytes = v == JetVersion::Jet3 ? bytesOf("")
                                                    : bytesOf(std::string("\xFF\xFE"
                                                                          "Clo\0k",
                                                                          7));
     },
     "its list of tables"},
};

void PrintTo(const CatalogueDamage& damage, std::ostream* out) {
    *out << damage.name;
}

class JetCatalogueDamage : public testing::TestWithParam<std::tuple<JetVersion, CatalogueDamage>> {
};

} // namespace

// A damaged catalogue never makes a table vanish or come over under a damaged name: the
// table's definition is still in the file, and the entry that no longer names it as a
// table, or names it in a way no sound file does, is refused.
TEST_P(JetCatalogueDamage, RefusedNamingTheTableWithNothingWritten) {
    const auto& [version, damage] = GetParam();
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    auto database = test::olderShapeClubDatabase(version);
    // Only the Clocks entry is changed, before the file is written.
    damage.apply(tableNamed(database, "Clocks"), version);
    test::writeJet(jet, database);
    expectRefused(jet, damage.says);
}

INSTANTIATE_TEST_SUITE_P(Cases, JetCatalogueDamage,
                         testing::Combine(testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                                          testing::ValuesIn(catalogueDamages)),
                         versionAndCaseName);

namespace {

// A table deleted in Access, the file not compacted since: its pages are still there, no
// entry names it, and the file's own usage map marks its pages free.
test::JetTable deletedTable(const std::string& name, int rows) {
    test::JetTable table;
    table.name = name;
    table.columns = {{"Number", test::JetType::Long}, {"Note", test::JetType::Text, 200}};
    for (int i = 0; i < rows; ++i) {
        table.rows.push_back({int64_t{i}, std::string(150, static_cast<char>('a' + i % 26))});
    }
    table.catalogued = false;
    table.deleted = true;
    return table;
}

// Where the file's own usage map (page 1, row 0) starts.
std::size_t globalMapAt(const std::string& bytes, const test::JetFileLayout& layout) {
    return at(layout, 1,
              static_cast<int>(get16(bytes, at(layout, 1, layout.rowCountOffset + 2)) & 0x1fff));
}

// A table left behind in the file, and whether the file converts as the compacted one does
// or is refused, saying what.
struct LeftTableCase {
    const char* name;
    std::function<void(test::JetDatabase&)> leave;
    // 0 or 1. The test asserts it against the layout, so each case really uses the map form it
    // names.
    int globalMapKind; // how the file's own map lists its pages
    std::function<void(std::string& bytes, const test::JetFileLayout& layout)> damage;
    // When not null, this is the text the refusal must contain.
    const char* refusal; // nullptr: converts as the compacted file does
};

// Fifteen thousand rows make the file list its pages in map pages, kind 1. The damages set the
// definition page's bit in the file's map, at byte 5 + page / 8 and bit page % 8, so page 19 is
// byte 7, bit 3. They also give the map an unknown kind, or point its first map page at page 2,
// which is no map page.
const LeftTableCase leftTableCases[] = {
    {"a deleted table, its pages free",
     [](auto& db) { db.tables.push_back(deletedTable("Old Results", 20)); }, 0, nullptr, nullptr},
    {"a deleted copy of the clockings beside the live ones",
     [](auto& db) { db.tables.push_back(deletedTable("Clocks", 5)); }, 0, nullptr, nullptr},
    {"a deleted table of over a thousand pages, the file's map in map pages",
     [](auto& db) { db.tables.push_back(deletedTable("Old Results", 15000)); }, 1, nullptr,
     nullptr},
    {"the same table, its pages in use",
     [](auto& db) {
         auto table = deletedTable("Old Results", 20);
         table.deleted = false;
         db.tables.push_back(table);
     },
     0, nullptr, "the table definition on page"},
    {"a deleted table whose definition the file marks in use",
     [](auto& db) { db.tables.push_back(deletedTable("Old Results", 20)); }, 0,
     [](std::string& bytes, const test::JetFileLayout& layout) {
         const auto page = static_cast<std::size_t>(placeOf(layout, "Old Results").definitionPage);
         bytes[globalMapAt(bytes, layout) + 5 + page / 8] |= static_cast<char>(1u << (page % 8));
     },
     "is named by no entry as a table"},
    {"a deleted table, the file's map of no known kind",
     [](auto& db) { db.tables.push_back(deletedTable("Old Results", 20)); }, 0,
     [](std::string& bytes, const test::JetFileLayout& layout) {
         bytes[globalMapAt(bytes, layout)] = 7;
     },
     "is named by no entry as a table"},
    {"a deleted table, the file's map naming a page that is no map page",
     [](auto& db) { db.tables.push_back(deletedTable("Old Results", 15000)); }, 1,
     [](std::string& bytes, const test::JetFileLayout& layout) {
         put32(bytes, globalMapAt(bytes, layout) + 1, 2);
     },
     "is named by no entry as a table"},
    {"a free definition an entry of another kind still names",
     [](auto& db) {
         auto table = deletedTable("Old Results", 20);
         table.catalogued = true;
         table.catalogType = 5;
         db.tables.push_back(table);
     },
     0, nullptr, "named Old Results by an entry of kind 5"},
};

void PrintTo(const LeftTableCase& left, std::ostream* out) {
    *out << left.name;
}

class JetLeftTable : public testing::TestWithParam<std::tuple<JetVersion, LeftTableCase>> {};

} // namespace

// A deleted table's pages stay in the file until it is compacted, marked free in the file's
// own map of its pages: the file converts as the compacted one does. A table definition that
// the file has in use, or where its map cannot be read, is still refused when no entry names
// it as a table.
TEST_P(JetLeftTable, ConvertsLikeTheCompactedFileOnlyWhereItsPagesAreFree) {
    const auto& [version, left] = GetParam();
    test::TempFolder folder;
    test::writeJet(folder / "compacted.mdb", test::olderShapeClubDatabase(version));
    auto database = test::olderShapeClubDatabase(version);
    left.leave(database);
    const auto jet = folder / "club.mdb";
    const auto layout = test::writeJet(jet, database);
    // Checked before any damage, which only later edits the written bytes.
    ASSERT_EQ(layout.globalUsageMapKind, left.globalMapKind);
    if (left.damage) {
        std::string bytes = readFile(jet);
        left.damage(bytes, layout);
        writeFile(jet, bytes);
    }
    if (left.refusal != nullptr) {
        expectRefused(jet, left.refusal);
        return;
    }
    const auto expectedSummary =
        convertJetDatabase(folder / "compacted.mdb", folder / "compacted.sqlite");
    const auto summary = convertJetDatabase(jet, folder / "club.sqlite");
    EXPECT_EQ(describeConversion(summary), describeConversion(expectedSummary));
    const auto expected = contentsOf(folder / "compacted.sqlite");
    const auto converted = contentsOf(folder / "club.sqlite");
    EXPECT_EQ(converted.rows, expected.rows);
    EXPECT_EQ(converted.counters, expected.counters);
}

INSTANTIATE_TEST_SUITE_P(Cases, JetLeftTable,
                         testing::Combine(testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                                          testing::ValuesIn(leftTableCases)),
                         versionAndCaseName);

// What a sound catalogue may hold besides the club's tables: system tables of the file's
// own (flagged and named so), which are left out; tables whose names use the whole code
// page or UCS-2 in either of its forms; entries whose parent is any container.
TEST(JetConversion, SystemTablesAndNamesOfEveryScriptAreAccountedFor) {
    for (const auto version : {JetVersion::Jet3, JetVersion::Jet4}) {
        SCOPED_TRACE(version == JetVersion::Jet3 ? "Jet 3" : "Jet 4");
        test::TempFolder folder;
        const auto jet = folder / "club.mdb";
        auto database = test::olderShapeClubDatabase(version);
        // Three flag values, each on a table named MSys... that the conversion must leave out.
        for (const auto flags : {0x80000002u, 0x80000000u, 0x00000002u}) {
            test::JetTable system{fmt::format("MSysTable{:x}", flags),
                                  {{"Name", test::JetType::Text}},
                                  {{std::string("kept out")}}};
            system.catalogFlags = static_cast<int32_t>(flags);
            database.tables.push_back(system);
        }
        // Clocks is given another parent, and must still convert and not be reported missing.
        tableNamed(database, "Clocks").catalogParentId = 0x0F000001;
        const std::string accented =
            version == JetVersion::Jet3 ? "Übersicht – Saison €" : "Список";
        database.tables.push_back(
            {accented, {{"Number", test::JetType::Long}}, {{std::int64_t{7}}}});
        // Jet 4 keeps a name in the compressed form as well: one byte a character below
        // U+0100, a zero byte switching to two.
        if (version == JetVersion::Jet4) {
            auto compressed = database.tables.back();
            compressed.name = "Compressed П";
            // The 16 bytes are the 2-byte marker, 11 one-byte characters, a zero byte switching to
            // two bytes a character, and one two-byte character.
            compressed.catalogNameBytes = bytesOf(std::string("\xFF\xFE"
                                                              "Compressed \0\x1F\x04",
                                                              16));
            database.tables.push_back(compressed);
        }
        test::writeJet(jet, database);
        const auto summary = convertJetDatabase(jet, folder / "new.sqlite");
        Database db(folder / "new.sqlite");
        // None of the system tables may reach the converted file.
        EXPECT_EQ(db.queryInt("SELECT count(*) FROM sqlite_master WHERE name LIKE 'MSys%'"), 0);
        EXPECT_GT(db.queryInt("SELECT count(*) FROM Clocks"), 0);
        EXPECT_EQ(db.queryInt(fmt::format("SELECT Number FROM {}", quoted(accented))), 7);
        if (version == JetVersion::Jet4) {
            EXPECT_EQ(db.queryInt("SELECT Number FROM \"Compressed П\""), 7);
        }
        EXPECT_EQ(describeConversion(summary).find("The file has no table Clocks"),
                  std::string::npos);
    }
}

// A club with a few seasons of clockings outgrows the list of data pages kept in the table's
// definition: Jet then lists them in map pages of their own, which the conversion reads as
// Jet writes them.
TEST(JetConversion, ATableOfAHundredThousandClockingsConvertsWhole) {
    for (const auto version : {JetVersion::Jet3, JetVersion::Jet4}) {
        SCOPED_TRACE(version == JetVersion::Jet3 ? "Jet 3" : "Jet 4");
        test::TempFolder folder;
        const auto jet = folder / "club.mdb";
        const auto layout =
            test::writeJet(jet, test::largeClubDatabase(version, 200, 10, 0, 100000));
        // 100000 rows must be enough to push Clocks into map pages; otherwise the test would not
        // exercise them.
        ASSERT_EQ(placeOf(layout, "Clocks").usageMapKind, 1) << "no map of map pages";
        const auto summary = convertJetDatabase(jet, folder / "new.sqlite");
        Database db(folder / "new.sqlite");
        EXPECT_EQ(db.queryInt("SELECT count(*) FROM Clocks"), 100000);
        // Distinct IDs confirm that no page was read twice in place of another.
        EXPECT_EQ(db.queryInt("SELECT count(DISTINCT ID) FROM Clocks"), 100000);
        const auto clocks = std::find_if(summary.tables.begin(), summary.tables.end(),
                                         [](const auto& t) { return t.table == "Clocks"; });
        ASSERT_NE(clocks, summary.tables.end());
        EXPECT_EQ(clocks->rows, 100000);
    }
}

// A map of map pages is checked as strictly as its kind allows before the reader walks it.
TEST(JetConversionRefusal, AMapOfMapPagesThatIsDamagedIsRefused) {
    const struct {
        const char* name;
        std::function<void(std::string& bytes, std::size_t map, const test::JetFileLayout&)> apply;
        const char* says;
    } cases[] = {
        {"it names a data page as a map page",
         [](std::string& bytes, std::size_t map, const test::JetFileLayout& layout) {
             // map + 1 holds the first map page's number and map + 5 the second's. Here the first
             // is pointed at a data page of Clocks.
             put32(bytes, map + 1, static_cast<uint32_t>(placeOf(layout, "Clocks").dataPages[3]));
         },
         "the table Clocks: its list of pages names a page that holds none"},
        {"it names a page past the end of the file",
         [](std::string& bytes, std::size_t map, const test::JetFileLayout&) {
             // Dividing by 2048 counts at least as many pages as the file holds, for either page
             // size. For example a 40960-byte Jet 4 file has 10 pages, and 40960 / 2048 + 7 = 27
             // is past its end.
             put32(bytes, map + 1, static_cast<uint32_t>(bytes.size() / 2048 + 7));
         },
         "the table Clocks: its list of pages names a page that holds none"},
        {"it names one map page twice",
         [](std::string& bytes, std::size_t map, const test::JetFileLayout&) {
             put32(bytes, map + 5, get32(bytes, map + 1));
         },
         "the table Clocks: its list of pages names one map page twice"},
        {"its map page marks pages past the end of the file",
         [](std::string& bytes, std::size_t map, const test::JetFileLayout& layout) {
             const auto page = get32(bytes, map + 1);
             const auto last = static_cast<std::size_t>(layout.pageSize) - 1;
             // Sets the top bit of the map page's last byte, which marks a page past the file's
             // end.
             bytes[at(layout, static_cast<int>(page), static_cast<int>(last))] = '\x80';
         },
         "the table Clocks: its list of pages names pages that are not in the file"},
        {"it is of no known kind",
         [](std::string& bytes, std::size_t map, const test::JetFileLayout&) { bytes[map] = 2; },
         "the table Clocks: its list of pages is of no known kind"},
    };
    for (const auto version : {JetVersion::Jet3, JetVersion::Jet4}) {
        test::TempFolder folder;
        const auto jet = folder / "club.mdb";
        // 20000 clockings are enough for map pages, which the ASSERT below confirms before the
        // damage is applied.
        const auto layout = test::writeJet(jet, test::largeClubDatabase(version, 50, 5, 0, 20000));
        const std::string whole = readFile(jet);
        ASSERT_EQ(placeOf(layout, "Clocks").usageMapKind, 1);
        for (const auto& c : cases) {
            SCOPED_TRACE(
                fmt::format("{}, {}", version == JetVersion::Jet3 ? "Jet 3" : "Jet 4", c.name));
            // Each case starts from the undamaged bytes.
            std::string bytes = whole;
            c.apply(bytes, usageMapAt(bytes, layout, "Clocks"), layout);
            writeFile(jet, bytes);
            expectRefused(jet, c.says);
        }
    }
}

// A file that holds none of the club's tables is converted only when asked, and says so;
// one club table is enough to count as a club's file.
TEST(JetConversionClubTables, AFileOfAnotherProgramIsSaidToBeOne) {
    const struct {
        const char* name;
        std::vector<const char*> tables;
        bool club;
    } cases[] = {
        {"another program", {"Invoices", "Customers"}, false},
        {"only races", {"Invoices", "RACES"}, true},
        {"only clockings", {"clocks"}, true},
        {"only fanciers", {"Fancier"}, true},
        {"only racepoints", {"Racepoints"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        test::JetDatabase jet;
        for (const char* table : c.tables) {
            // Table names match regardless of case ("RACES", "clocks"). A single club table is
            // enough for the file to count as a club's file.
            jet.tables.push_back({table, {{"Number", test::JetType::Long}}, {{std::int64_t{1}}}});
        }
        const auto file = folder / "file.mdb";
        test::writeJet(file, jet);
        EXPECT_EQ(jetFileHoldsClubTables(file), c.club);
        // A file of another program still converts; its summary says so through holdsClubTables
        // and the noClubTables text.
        const auto summary = convertJetDatabase(file, folder / "converted.mdb");
        EXPECT_EQ(summary.holdsClubTables, c.club);
        const auto text = describeConversion(summary);
        EXPECT_EQ(text.find(noClubTables) != std::string::npos, !c.club) << text;
    }
    // A file that does not exist gives false rather than an error.
    EXPECT_FALSE(jetFileHoldsClubTables("/nonexistent/file.mdb"));
}
