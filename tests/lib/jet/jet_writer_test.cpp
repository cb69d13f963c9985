// The Jet files the tests write are checked against an independent reader, the mdbtools
// command-line tools: they must list the tables, describe the fields and export every value
// exactly as written.
#include "support/jet_writer.h"
#include "support/test_database.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zephra::test {
namespace {

// Runs a shell check through std::system. The && chain stops at the first tool not found on the
// PATH and the shell then exits non-zero, so the result is true only when all three tools are
// found.
bool toolsInstalled() {
    return std::system("command -v mdb-tables >/dev/null 2>&1 && command -v mdb-schema "
                       ">/dev/null 2>&1 && command -v mdb-export >/dev/null 2>&1") == 0;
}

// Wraps the argument in single quotes so the shell passes it as one word. Each embedded quote
// becomes '\'' (close, escaped quote, reopen), e.g. it's becomes 'it'\''s'. Table names and paths
// here hold spaces and non-ASCII letters.
std::string shellQuoted(const std::string& argument) {
    std::string out = "'";
    for (const char c : argument) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Standard output of a command; fails the test when the command fails.
std::string run(const std::vector<std::string>& arguments) {
    // Every argument is quoted, so a name such as "Tabelle Nr 0 ä" reaches the tool as a single
    // argument.
    std::string command;
    for (const std::string& argument : arguments) {
        command += shellQuoted(argument) + " ";
    }
    // Standard error is discarded, so only the tool's own output is parsed.
    command += "2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    std::array<char, 65536> buffer{};
    std::size_t read = 0;
    // Reads in 64 KiB chunks until fread returns 0, so exports of 100,000 rows are gathered whole.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    // A non-zero status records a non-fatal failure, but the output read so far is still returned
    // for the caller to check.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return output;
}

// Splits on '\n' and drops the newlines. A trailing newline adds no empty last line, e.g. "a\nb\n"
// gives {"a","b"}, while "a\n\nb" keeps the empty middle line. Empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        // When no newline is left, find returns npos, substr takes the rest, and from jumps to the
        // end.
        const std::size_t end = text.find('\n', from);
        out.push_back(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Comma-separated records, fields optionally in double quotes (doubled inside), which may
// span lines.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    // Works as a state machine over the characters. Outside quotes, commas end fields and newlines
    // end records; inside quotes, every character including commas and newlines goes into the
    // field.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool inRecord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote, e.g. "a""b" yields a"b. The
            // bounds check lets a quote that is the last character simply close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        // Any character outside quotes marks a record as started, so text without a final newline
        // still yields its last record below.
        inRecord = true;
        // A quote anywhere outside quotes switches to quoted mode, not only at the start of a
        // field, and the quote itself is dropped.
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            inRecord = false;
        } else {
            field += c;
        }
    }
    // Flushes a last record that has no trailing newline. Empty input, or input ending in '\n',
    // adds nothing here.
    if (inRecord) {
        record.push_back(field);
        records.push_back(record);
    }
    return records;
}

// The type as mdb-schema names it for an Access database.
std::string baseSchemaType(const JetColumn& column) {
    // Each returned text must equal, string for string, what mdb-schema prints, since
    // expectReadsBack compares them directly.
    switch (column.type) {
    case JetType::Boolean:
        return "Boolean NOT NULL";
    case JetType::Byte:
        return "Byte";
    case JetType::Integer:
        return "Integer";
    case JetType::Long:
        return "Long Integer";
    case JetType::Currency:
        return "Currency";
    case JetType::Single:
        return "Single";
    case JetType::Double:
        return "Double";
    case JetType::DateTime:
        return "DateTime";
    case JetType::Text:
        // A size of 0 or less is expected as the default, e.g. size 12 gives "Text (12)" and size
        // 0 gives "Text (50)".
        return "Text (" + std::to_string(column.size > 0 ? column.size : 50) + ")";
    case JetType::Memo:
        return "Memo/Hyperlink (255)";
    case JetType::Binary:
        return "Binary";
    case JetType::Ole:
        return "OLE (255)";
    }
    // Reached only for a value outside the enumerators, which then never matches a printed type.
    return "?";
}

// A field whose Required property is set is shown NOT NULL (a Boolean always is).
std::string schemaType(const JetColumn& column) {
    const std::string type = baseSchemaType(column);
    // Boolean already carries NOT NULL from baseSchemaType, so it is not appended twice. For
    // example, a required Long gives "Long Integer NOT NULL".
    return column.required && column.type != JetType::Boolean ? type + " NOT NULL" : type;
}

// Holds one CREATE TABLE block of mdb-schema output: the table name and, in order, each field's
// name and type text.
struct SchemaTable {
    std::string name;
    std::vector<std::pair<std::string, std::string>> columns; // name, type
};

// A line starting with CREATE TABLE [ opens a table, and a line starting with a tab then [ adds a
// field to the latest table. Every other line is ignored.
std::vector<SchemaTable> parseSchema(const std::string& text) {
    std::vector<SchemaTable> tables;
    for (const std::string& line : lines(text)) {
        if (line.rfind("CREATE TABLE [", 0) == 0) {
            // Drops the 14-character prefix "CREATE TABLE [" and one trailing character, taken as
            // the closing bracket, e.g. "CREATE TABLE [Pigeons]" gives Pigeons.
            tables.push_back({line.substr(14, line.size() - 15), {}});
        } else if (!tables.empty() && line.size() > 2 && line[0] == '\t' && line[1] == '[') {
            const std::size_t close = line.find(']');
            // The type starts at the first non-tab character after the name's closing bracket.
            std::string type = line.substr(line.find_first_not_of('\t', close + 1));
            // Strips trailing spaces and the separating comma, so a field line ending in "Text
            // (20), " gives the type "Text (20)".
            while (!type.empty() && (type.back() == ' ' || type.back() == ',')) {
                type.pop_back();
            }
            // The name lies between the "\t[" at positions 0 and 1 and the first ']', so a name
            // containing ']' would be cut there.
            tables.back().columns.emplace_back(line.substr(2, close - 2), type);
        }
    }
    return tables;
}

// Passed to mdb-export both as date and as time format, so DateTime fields print in the same
// four-digit year, two-digit field layout that dateTimeText produces.
constexpr const char* dateFormat = "%Y-%m-%d %H:%M:%S";

// Prints two uppercase hex digits per byte with no separators, matching mdb-export -b hex. For
// example, {1, 0xAB} gives "01AB", and empty input gives "".
std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    char pair[3];
    for (const std::uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        out += pair;
    }
    return out;
}

// The value is a count of ten-thousandths, printed with exactly four decimals, e.g. -12345 gives
// "-1.2345" and 5 gives "0.0005".
std::string currencyText(std::int64_t tenThousandths) {
    // Negating through unsigned arithmetic keeps the most negative int64 representable, where
    // negating the signed value would overflow.
    const std::uint64_t magnitude =
        tenThousandths < 0 ? 0 - static_cast<std::uint64_t>(tenThousandths) : tenThousandths;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%" PRIu64 ".%04" PRIu64, tenThousandths < 0 ? "-" : "",
                  magnitude / 10000, magnitude % 10000);
    return buffer;
}

// Reads the value as days counted from the epoch below, with the fraction as the time of day,
// rounded to whole seconds. For example, 1.5 gives the next day at 12:00:00.
std::string dateTimeText(double days) {
    using namespace std::chrono;
    const auto seconds = static_cast<std::int64_t>(std::llround(days * 86400.0));
    const sys_seconds epoch = sys_days{year{1899} / December / 30};
    const sys_seconds at = epoch + std::chrono::seconds{seconds};
    // Uses floor rather than truncation toward zero, so a negative fraction lands on the earlier
    // day with a positive time. For example, -0.25 gives the day before the epoch at 18:00:00.
    const auto day = floor<std::chrono::days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return buffer;
}

// The tools print floating-point numbers rounded to some significant digits: the printed text
// must be the written value rounded to as many digits as it shows.
bool sameAtPrintedPrecision(double written, const std::string& printed) {
    // Counts the significant digits in the printed text, skipping leading zeros and ignoring
    // exponent digits. It then rounds the written value to that many digits through %e and
    // compares both as doubles. For example, 3.14159 against "3.142" uses 4 digits and gives
    // 3.142e+00, which is equal. Empty text fails.
    if (printed.empty()) {
        return false;
    }
    int digits = 0;
    bool leading = true;
    for (const char c : printed) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '0' && c <= '9') {
            if (c != '0') {
                leading = false;
            }
            if (!leading) {
                ++digits;
            }
        }
    }
    // Text such as "0" or "0.000" has no significant digit; one is assumed so the %e precision is
    // never negative.
    digits = std::max(digits, 1);
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, written);
    return std::strtod(rounded, nullptr) == std::strtod(printed.c_str(), nullptr);
}

// Compares one exported field with the value written. The tools print an empty text just as
// they print a null, and a false Boolean for a null one (Jet has no null Boolean).
void expectField(const JetColumn& column, const JetValue& value, const std::string& printed,
                 const std::string& where) {
    SCOPED_TRACE(where + " field " + column.name);
    // Booleans are checked before the null branch because a null Boolean must print "0", not an
    // empty field.
    if (column.type == JetType::Boolean) {
        const bool set = std::holds_alternative<bool>(value) && std::get<bool>(value);
        EXPECT_EQ(printed, set ? "1" : "0");
        return;
    }
    // For every other type a null must print as an empty field.
    if (std::holds_alternative<std::monostate>(value)) {
        EXPECT_EQ(printed, "");
        return;
    }
    switch (column.type) {
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
        // Integer types compare exactly; the value must hold an int64_t, or std::get throws.
        EXPECT_EQ(printed, std::to_string(std::get<std::int64_t>(value)));
        break;
    case JetType::Currency:
        EXPECT_EQ(printed, currencyText(std::get<JetCurrency>(value).tenThousandths));
        break;
    case JetType::Single: {
        // A Single field accepts a float or a double. It is narrowed to float, as the file holds
        // it, so the digits compared are those of the stored value.
        const float written = std::holds_alternative<float>(value)
                                  ? std::get<float>(value)
                                  : static_cast<float>(std::get<double>(value));
        EXPECT_TRUE(sameAtPrintedPrecision(written, printed)) << printed << " for " << written;
        break;
    }
    case JetType::Double: {
        const double written = std::holds_alternative<double>(value)
                                   ? std::get<double>(value)
                                   : static_cast<double>(std::get<float>(value));
        EXPECT_TRUE(sameAtPrintedPrecision(written, printed)) << printed << " for " << written;
        break;
    }
    case JetType::DateTime:
        EXPECT_EQ(printed, dateTimeText(std::get<JetDateTime>(value).days));
        break;
    case JetType::Text:
    case JetType::Memo:
        // Text and Memo must come back byte for byte, so any change of encoding shows as a
        // failure.
        EXPECT_EQ(printed, std::get<std::string>(value));
        break;
    case JetType::Binary:
    case JetType::Ole:
        EXPECT_EQ(printed, hex(std::get<std::vector<std::uint8_t>>(value)));
        break;
    // Never reached, since Booleans returned above; listed so the switch names every enumerator.
    case JetType::Boolean:
        break;
    }
}

// Reads the file back with the three tools and compares everything with what was written.
void expectReadsBack(const std::filesystem::path& file, const JetDatabase& database) {
    // Four checks run in order: the table list, field names and types, the not-empty checks, then
    // every value. The ASSERTs stop the function on count mismatches, because the later loops
    // index by those counts.
    std::vector<std::string> names;
    for (const JetTable& table : database.tables) {
        names.push_back(table.name);
    }
    // With -1 the tool prints one table per line, and the order must equal database.tables.
    EXPECT_EQ(lines(run({"mdb-tables", "-1", file.string()})), names);

    const std::vector<SchemaTable> schema = parseSchema(run({"mdb-schema", file.string()}));
    // A mismatch stops here because the loop below indexes both lists by the same t.
    ASSERT_EQ(schema.size(), database.tables.size());
    for (std::size_t t = 0; t < schema.size(); ++t) {
        const JetTable& table = database.tables[t];
        EXPECT_EQ(schema[t].name, table.name);
        ASSERT_EQ(schema[t].columns.size(), table.columns.size()) << table.name;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            EXPECT_EQ(schema[t].columns[c].first, table.columns[c].name) << table.name;
            EXPECT_EQ(schema[t].columns[c].second, schemaType(table.columns[c]))
                << table.name << "." << table.columns[c].name;
        }
    }

    // Texts that must not be empty (AllowZeroLength off) show as checks in an SQL dialect.
    std::set<std::string> notEmpty;
    // The postgres dialect with --not-empty makes the tool emit ALTER TABLE ... ADD CHECK lines;
    // only those lines are collected.
    for (const std::string& line :
         lines(run({"mdb-schema", "--not-empty", file.string(), "postgres"}))) {
        const std::string prefix = "ALTER TABLE \"";
        if (line.rfind(prefix, 0) == 0 && line.find("ADD CHECK") != std::string::npos) {
            notEmpty.insert(line);
        }
    }
    std::set<std::string> expectedNotEmpty;
    for (const JetTable& table : database.tables) {
        for (const JetColumn& column : table.columns) {
            if (!column.allowZeroLength &&
                (column.type == JetType::Text || column.type == JetType::Memo)) {
                // The text must match the tool's output exactly, spacing included. For table T and
                // field Name it is: ALTER TABLE "T" ADD CHECK ("Name" <>'');
                expectedNotEmpty.insert("ALTER TABLE \"" + table.name + "\" ADD CHECK (\"" +
                                        column.name + "\" <>'');");
            }
        }
    }
    // Compared as sets, so order does not matter but a missing or extra check does.
    EXPECT_EQ(notEmpty, expectedNotEmpty);

    for (const JetTable& table : database.tables) {
        // Dates, times and binary fields are printed in the formats that dateTimeText and hex
        // reproduce.
        const auto records = parseCsv(run({"mdb-export", "-D", dateFormat, "-T", dateFormat, "-b",
                                           "hex", file.string(), table.name}));
        // Expects one header record plus one per row. parseCsv keeps quoted newlines inside a
        // field, so multi-line texts still count as one record.
        ASSERT_EQ(records.size(), table.rows.size() + 1) << table.name;
        ASSERT_EQ(records[0].size(), table.columns.size()) << table.name;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            EXPECT_EQ(records[0][c], table.columns[c].name);
        }
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<std::string>& record = records[r + 1];
            ASSERT_EQ(record.size(), table.columns.size()) << table.name << " row " << r + 1;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                expectField(table.columns[c], table.rows[r][c], record[c],
                            table.name + " row " + std::to_string(r + 1));
            }
            // Stops after the first row once the test has any failure, including failures from the
            // earlier checks, so one broken table does not print thousands of failures.
            if (::testing::Test::HasFailure()) {
                return; // one broken row says enough
            }
        }
    }
}

// Linear search by exact name; returns nullptr when absent.
const JetTable* findTable(const JetDatabase& database, const std::string& name) {
    for (const JetTable& table : database.tables) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

bool hasColumn(const JetTable& table, const std::string& name) {
    for (const JetColumn& column : table.columns) {
        if (column.name == name) {
            return true;
        }
    }
    return false;
}

// Each test runs once per Jet version. SetUp skips it when the tools are missing, and folder_
// gives each test its own temporary folder.
class JetRoundTrip : public ::testing::TestWithParam<JetVersion> {
protected:
    void SetUp() override {
        if (!toolsInstalled()) {
            GTEST_SKIP() << "the mdbtools command-line tools (package mdbtools) are not installed";
        }
    }
    TempFolder folder_;
};

TEST_P(JetRoundTrip, ClubFixtureReadsBackValueForValue) {
    // Besides Pigeons being present, the fixture must lack the club, Province and Neutre fields;
    // Neutre is checked in both capitalisations.
    const JetDatabase database = olderShapeClubDatabase(GetParam());
    // The shape before the start-up upgrade: the fields it adds are missing.
    ASSERT_NE(findTable(database, "Pigeons"), nullptr);
    for (const char* name : {"Pigeons", "Pigeonsar"}) {
        EXPECT_FALSE(hasColumn(*findTable(database, name), "club")) << name;
        EXPECT_FALSE(hasColumn(*findTable(database, name), "Province")) << name;
    }
    for (const char* name : {"Races", "Clocks", "Archive"}) {
        EXPECT_FALSE(hasColumn(*findTable(database, name), "Neutre")) << name;
        EXPECT_FALSE(hasColumn(*findTable(database, name), "neutre")) << name;
    }
    const auto file = folder_ / "zephra.mdb";
    // The returned layout is not needed here; only the file is read back.
    writeJet(file, database);
    expectReadsBack(file, database);
}

// Deleted rows stay on their pages with the deleted flag (0x8000) on their offsets. The tools
// of mdbtools 1.0 take that flag for another and show such rows; later ones skip them. Either
// way the live rows must come through whole and in order.
TEST_P(JetRoundTrip, DeletedRowsStayMarkedAndLeaveTheLiveRowsWhole) {
    const JetDatabase database = olderShapeClubDatabaseWithDeletedRows(GetParam());
    const auto file = folder_ / "deleted.mdb";
    writeJet(file, database);

    // The whole file is read into a string to inspect its raw pages.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The deleted fancier's name in single bytes: Windows-1252, or Jet 4's compressed form.
    EXPECT_NE(bytes.find("Removed Fancier"), std::string::npos);
    const bool jet3 = GetParam() == JetVersion::Jet3;
    // Page size and the offset of each page's row count depend on the version: 2048 and 8 for Jet
    // 3, 4096 and 12 for Jet 4.
    const std::size_t pageSize = jet3 ? 2048 : 4096;
    const std::size_t rowCountAt = jet3 ? 8 : 12;
    // Reads a little-endian 16-bit word, e.g. bytes 0x02 0x80 give 0x8002.
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    std::size_t deletedOnPages = 0;
    // Starts at the second page and stops before any incomplete trailing page.
    for (std::size_t page = pageSize; page + pageSize <= bytes.size(); page += pageSize) {
        // Only pages whose first byte is 0x01 and that are not LVAL pages are scanned for row
        // offsets.
        if (bytes[page] != 0x01 || bytes.compare(page + 4, 4, "LVAL") == 0) {
            continue;
        }
        // The row count is followed by one 2-byte offset per row, and an offset with 0x8000 set
        // counts as deleted. With rowCountAt 12, the first offset is at page + 14.
        for (unsigned row = 0; row < word(page + rowCountAt); ++row) {
            deletedOnPages += (word(page + rowCountAt + 2 + 2 * row) & 0x8000) != 0;
        }
    }
    std::size_t deletedWritten = 0;
    for (const JetTable& table : database.tables) {
        deletedWritten += table.deletedRows.size();
    }
    // The fixture must hold exactly three deleted rows, and the pages must mark exactly as many.
    EXPECT_EQ(deletedWritten, 3u);
    EXPECT_EQ(deletedOnPages, deletedWritten);

    for (const JetTable& table : database.tables) {
        if (table.deletedRows.empty()) {
            continue;
        }
        SCOPED_TRACE(table.name);
        // The default export formats are enough, since only the first field is compared.
        const auto records = parseCsv(run({"mdb-export", file.string(), table.name}));
        ASSERT_FALSE(records.empty());
        std::size_t live = 0;
        // Starts at 1 to skip the header. Each record must either be the next live row, matched by
        // counter in order, or carry the counter of some deleted row.
        for (std::size_t r = 1; r < records.size(); ++r) {
            // The first field of every table here is its counter.
            if (live < table.rows.size() &&
                records[r][0] == std::to_string(std::get<std::int64_t>(table.rows[live][0]))) {
                ++live;
                continue;
            }
            bool wasDeleted = false;
            for (const auto& deleted : table.deletedRows) {
                wasDeleted =
                    wasDeleted ||
                    records[r][0] == std::to_string(std::get<std::int64_t>(deleted.second[0]));
            }
            EXPECT_TRUE(wasDeleted) << "unexpected row " << records[r][0];
        }
        // Every live row must have been seen, in order.
        EXPECT_EQ(live, table.rows.size());
    }
}

// 100,000 distances fill hundreds of data pages; the clockings' longer rows need more pages
// than a usage map kept inside its row can reach.
TEST_P(JetRoundTrip, LargeTablesReadBackWhole) {
    // Only the Distance table's row count, 100,000, is checked directly.
    const JetDatabase database = largeClubDatabase(GetParam(), 300, 12, 100000, 30000);
    ASSERT_EQ(findTable(database, "Distance")->rows.size(), 100000u);
    const auto file = folder_ / "large.mdb";
    // The layout writeJet returns tells how each table was written; Clocks must have usageMapKind
    // 1.
    const auto layout = writeJet(file, database);
    for (const auto& table : layout.tables) {
        if (table.name == "Clocks") {
            EXPECT_EQ(table.usageMapKind, 1) << "the clockings' pages are not in map pages";
        }
    }
    expectReadsBack(file, database);
}

// Many tables spread the usage maps over several pages; a table of many fields needs more
// than one definition page, and its rows pass 256 bytes (Jet 3 jump tables).
TEST_P(JetRoundTrip, ManyTablesAndWideRowsReadBack) {
    JetDatabase database;
    database.version = GetParam();
    // Creates forty one-field Long tables with two rows each, t and -t, named with a non-ASCII
    // letter.
    for (int t = 0; t < 40; ++t) {
        database.tables.push_back({"Tabelle Nr " + std::to_string(t) + " ä",
                                   {{"Nummer", JetType::Long}},
                                   {{std::int64_t{t}}, {std::int64_t{-t}}}});
    }
    JetTable wide{"Breite Tabelle", {}, {}};
    for (int c = 0; c < 200; ++c) {
        // Even columns are Long and odd ones are Text of size 12, so there are 100 of each.
        const bool isText = c % 2 == 1;
        wide.columns.push_back({(isText ? "Text " : "Zahl ") + std::to_string(c),
                                isText ? JetType::Text : JetType::Long, 12});
    }
    for (int r = 0; r < 3; ++r) {
        std::vector<JetValue> row;
        for (int c = 0; c < 200; ++c) {
            if (c % 2 == 0) {
                row.emplace_back(std::int64_t{r * 1000 + c});
            } else if ((c + r) % 7 == 0) {
                row.emplace_back(); // nulls between long texts
            } else {
                row.emplace_back("Wert " + std::to_string(r) + "-" + std::to_string(c));
            }
        }
        wide.rows.push_back(std::move(row));
    }
    database.tables.push_back(std::move(wide));
    const auto file = folder_ / "wide.mdb";
    writeJet(file, database);
    expectReadsBack(file, database);
}

// Row 0 of page 1 is the file's own usage map, which marks every page in use: in its row
// while the file is small, in map pages once it is not. A deleted table's pages stay in the
// file, marked free there, and no reader lists the table.
TEST_P(JetRoundTrip, TheFilesOwnUsageMapMarksEveryPageInUseButADeletedTables) {
    const bool jet3 = GetParam() == JetVersion::Jet3;
    const std::size_t pageSize = jet3 ? 2048 : 4096;
    const std::size_t rowCountAt = jet3 ? 8 : 12;
    // Runs once with 3 rows and once with 20000 rows of 150 characters in the deleted table; the
    // larger file must move the file's own map into map pages.
    for (const int rows : {3, 20000}) {
        SCOPED_TRACE(rows);
        JetDatabase database = smallClubDatabase(GetParam());
        JetTable deleted{"Old Results", {{"Note", JetType::Text, 200}}, {}};
        for (int i = 0; i < rows; ++i) {
            deleted.rows.push_back({std::string(150, 'x')});
        }
        // The table is written but not catalogued and is marked deleted, so its pages are in the
        // file yet must be free in the map.
        deleted.catalogued = false;
        deleted.deleted = true;
        database.tables.push_back(deleted);
        const auto file = folder_ / "club.mdb";
        const JetFileLayout layout = writeJet(file, database);
        // Expects kind 0 for the 3-row file and 1 for the 20000-row one; 1000 only separates the
        // two cases tried.
        EXPECT_EQ(layout.globalUsageMapKind, rows > 1000 ? 1 : 0);

        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
        const auto word = [&](std::size_t at) { return byte(at) | (byte(at + 1) << 8); };
        const auto dword = [&](std::size_t at) {
            return static_cast<std::size_t>(word(at)) |
                   (static_cast<std::size_t>(word(at + 2)) << 16);
        };
        // Counts whole pages only.
        const std::size_t pages = bytes.size() / pageSize;
        // Row 0 of page 1: its offset is the first word after the row count, masked with 0x1fff
        // and taken from the page start.
        const std::size_t map = pageSize + (word(pageSize + rowCountAt + 2) & 0x1fff);
        std::set<std::size_t> marked;
        // Bit i of byte k, counted from from, marks page first + 8k + i. With first 0, bit 2 of
        // the second byte marks page 10.
        const auto readBits = [&](std::size_t from, std::size_t end, std::size_t first) {
            for (std::size_t at = from; at < end; ++at) {
                for (std::size_t bit = 0; bit < 8; ++bit) {
                    if ((byte(at) & (1u << bit)) != 0) {
                        marked.insert(first + (at - from) * 8 + bit);
                    }
                }
            }
        };
        // For kind 0 the bitmap follows a 4-byte start page number and runs to the end of page 1.
        // Otherwise 4-byte numbers of map pages follow, and a zero entry is skipped.
        if (byte(map) == 0) {
            readBits(map + 5, 2 * pageSize, dword(map + 1));
        } else {
            ASSERT_EQ(byte(map), 1);
            for (std::size_t at = map + 1, index = 0; at + 4 <= 2 * pageSize; at += 4, ++index) {
                if (const std::size_t page = dword(at); page != 0) {
                    ASSERT_EQ(byte(page * pageSize), 0x05) << "map page " << page;
                    // Each map page's bitmap follows a 4-byte header and covers (pageSize - 4) * 8
                    // pages, e.g. 32736 for Jet 4, so entry index starts at index * 32736.
                    readBits(page * pageSize + 4, (page + 1) * pageSize,
                             index * (pageSize - 4) * 8);
                }
            }
        }
        // Every page but page 0 is in use, apart from the deleted table's definition and data
        // pages.
        std::set<std::size_t> inUse;
        for (std::size_t page = 1; page < pages; ++page) {
            inUse.insert(page);
        }
        const auto& left = layout.tables.back();
        ASSERT_EQ(left.name, "Old Results");
        inUse.erase(static_cast<std::size_t>(left.definitionPage));
        for (const int page : left.dataPages) {
            inUse.erase(static_cast<std::size_t>(page));
        }
        // The small file must match exactly. The large one must mark only in-use pages and may
        // leave at most two in-use pages unmarked.
        if (rows <= 1000) {
            EXPECT_EQ(marked, inUse);
        } else {
            // The deleted table's own map pages are free too.
            EXPECT_TRUE(std::includes(inUse.begin(), inUse.end(), marked.begin(), marked.end()));
            EXPECT_LE(inUse.size() - marked.size(), 2u);
        }
        // The catalogued tables are listed while the uncatalogued deleted one is not.
        const std::string tables = run({"mdb-tables", "-1", file.string()});
        EXPECT_EQ(tables.find("Old Results"), std::string::npos) << tables;
        EXPECT_NE(tables.find("Fancier"), std::string::npos) << tables;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, JetRoundTrip,
                         ::testing::Values(JetVersion::Jet3, JetVersion::Jet4),
                         [](const auto& info) {
                             // Names the instances Jet3 and Jet4, so a failure shows the version.
                             return info.param == JetVersion::Jet3 ? "Jet3" : "Jet4";
                         });

// What the format cannot hold is refused with a message, not written wrong.
TEST(JetWriter, RefusesWhatTheFileCannotHold) {
    // Each case becomes one table T with one field Feld, of the given type, size and counter flag,
    // holding one row with the given value.
    struct Case {
        const char* what;
        JetVersion version;
        JetType type;
        int size;
        bool counter;
        JetValue value;
    };
    // Range cases sit one step past each limit: 256 for Byte, -32769 for Integer, 2147483648 for
    // Long, and four characters or three bytes for fields of size 3 or 2.
    const Case cases[] = {
        {"text longer than the field", JetVersion::Jet4, JetType::Text, 3, false,
         std::string("abcd")},
        {"letters outside Windows-1252 in Jet 3", JetVersion::Jet3, JetType::Text, 0, false,
         std::string("Дмитрий")},
        {"characters outside UCS-2", JetVersion::Jet4, JetType::Text, 0, false,
         std::string("\xF0\x9F\x90\xA6")},
        {"malformed UTF-8", JetVersion::Jet4, JetType::Memo, 0, false, std::string("\xC3")},
        {"Byte above 255", JetVersion::Jet4, JetType::Byte, 0, false, std::int64_t{256}},
        {"Integer below its range", JetVersion::Jet3, JetType::Integer, 0, false,
         std::int64_t{-32769}},
        {"Long above its range", JetVersion::Jet4, JetType::Long, 0, false,
         std::int64_t{2147483648}},
        {"text in a number field", JetVersion::Jet4, JetType::Long, 0, false, std::string("1")},
        {"number in a text field", JetVersion::Jet3, JetType::Text, 0, false, std::int64_t{1}},
        {"plain number in a Currency field", JetVersion::Jet4, JetType::Currency, 0, false, 1.5},
        {"binary longer than the field", JetVersion::Jet4, JetType::Binary, 2, false,
         std::vector<std::uint8_t>{1, 2, 3}},
        {"counter that is not a Long", JetVersion::Jet4, JetType::Integer, 0, true,
         std::int64_t{1}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JetColumn column{"Feld", c.type, c.size, c.counter};
        JetDatabase database{c.version, {{"T", {column}, {{c.value}}}}};
        // writeJet must throw std::runtime_error for each case.
        EXPECT_THROW(writeJet(folder / "refused.mdb", database), std::runtime_error);
    }
    // A row with the wrong number of values, and a folder that does not exist.
    JetDatabase shortRow{
        JetVersion::Jet4,
        {{"T", {{"a", JetType::Long}, {"b", JetType::Long}}, {{std::int64_t{1}}}}}};
    // One value for two fields must be refused.
    EXPECT_THROW(writeJet(folder / "refused.mdb", shortRow), std::runtime_error);
    JetDatabase fine{JetVersion::Jet4, {{"T", {{"a", JetType::Long}}, {{std::int64_t{1}}}}}};
    // A valid database written into a folder that does not exist must also throw runtime_error.
    EXPECT_THROW(writeJet(folder / "missing" / "x.mdb", fine), std::runtime_error);
}

} // namespace
} // namespace zephra::test
