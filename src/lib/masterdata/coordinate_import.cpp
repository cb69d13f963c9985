#include "lib/masterdata/coordinate_import.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/coordinates.h"
#include "lib/snapshots/undo.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_map>

namespace zephra::masterdata {

namespace {

// The longest field the reader takes, in bytes: far beyond any licence or coordinate.
constexpr std::size_t mostFieldBytes = 1000;

struct CsvRecord {
    int line; // where the record starts, the header being line 1
    std::vector<std::string> fields;
};

[[noreturn]] void badLine(int line, std::string_view why) {
    throw UserError(translate("Masterdata", "Line %1 of the coordinate file: %2").arg(line, why),
                    translate("Masterdata", coordinateFileTitle));
}

// The separator of the file, from its header line: the first comma, semicolon or tab
// outside quotes (a spreadsheet set to Dutch, French or German writes ';'). A comma when
// the line holds none, so a wrong header is refused as one.
char separatorOf(std::string_view text) {
    bool quoted = false;
    for (char c : text.substr(0, text.find('\n'))) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ',' || c == ';' || c == '\t')) {
            return c;
        }
    }
    return ',';
}

// A blank that may stand around a field: the space, and the tab unless it separates.
bool isPadding(char c, char separator) {
    return c == ' ' || (c == '\t' && separator != '\t');
}

// Splits CSV text into records, after a UTF-8 byte order mark if there is one. A quoted
// field may hold separators, line breaks and doubled quotes; a line of nothing but blanks
// and separators is no record.
std::vector<CsvRecord> readCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    if (const auto line = lineOfNulByte(text)) {
        badLine(static_cast<int>(*line),
                translate("Masterdata", "the line holds a NUL byte, which no text holds.").str());
    }
    // No field of the file is long; a longer one is refused before it is copied whole.
    const auto keepFieldShort = [](const std::string& field, int line) {
        if (field.size() > mostFieldBytes) {
            badLine(line, translate("Masterdata", "a field is longer than %1 characters: \"%2\"")
                              .arg(mostFieldBytes, quotedValue(field))
                              .str());
        }
    };
    const char separator = separatorOf(text);
    std::vector<CsvRecord> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record{line, {}};
        std::string field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            // One field: leading blanks before a quote are allowed, as spreadsheets
            // write "a, "b"" now and then.
            std::size_t start = i;
            while (start < text.size() && isPadding(text[start], separator)) {
                ++start;
            }
            if (start < text.size() && text[start] == '"') {
                i = start + 1;
                const int opened = line;
                for (;;) {
                    if (i >= text.size()) {
                        badLine(opened,
                                translate("Masterdata", "a quoted field is not closed.").str());
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                    keepFieldShort(field, opened);
                }
                while (i < text.size() && (isPadding(text[i], separator) || text[i] == '\r')) {
                    ++i;
                }
                if (i < text.size() && text[i] != separator && text[i] != '\n') {
                    badLine(line,
                            translate("Masterdata", "text follows the closing quote of a field.")
                                .str());
                }
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\n') {
                    if (text[i] == '"') {
                        badLine(line,
                                translate("Masterdata", "a quote stands inside an unquoted field; "
                                                        "quote the whole field and double the "
                                                        "quote inside it.")
                                    .str());
                    }
                    field += text[i++];
                    keepFieldShort(field, line);
                }
                if (!field.empty() && field.back() == '\r') {
                    field.pop_back();
                }
            }
            record.fields.push_back(std::move(field));
            field.clear();
            if (i >= text.size() || text[i] == '\n') {
                endOfRecord = true;
                if (i < text.size()) {
                    ++line;
                }
            }
            ++i;
        }
        // A spreadsheet writes the empty rows of a sheet as separators alone.
        const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                       [](const std::string& f) { return trim(f).empty(); });
        if (!blank) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

struct Row {
    int line;
    std::string licence;
    Location location;
};

} // namespace

CoordinateImport importFancierCoordinates(Database& db, std::string_view csv) {
    const auto records = readCsv(csv);
    if (records.empty()) {
        throw UserError(
            translate("Masterdata", "The coordinate file is empty: its first line must be %1.")
                .arg(coordinateFileHeader),
            translate("Masterdata", coordinateFileTitle));
    }
    const auto& header = records.front();
    const char* const columns[] = {"LICENCE", "LATITUDE", "LONGITUDE"};
    bool headerFits = header.fields.size() == 3;
    for (std::size_t c = 0; headerFits && c < 3; ++c) {
        headerFits = upperAscii(trim(header.fields[c])) == columns[c];
    }
    if (!headerFits) {
        badLine(
            header.line,
            translate("Masterdata", "the first line must be %1.").arg(coordinateFileHeader).str());
    }

    std::vector<Row> rows;
    std::unordered_map<std::string, int> lineOfLicence;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        if (record.fields.size() != 3) {
            badLine(record.line, translate("Masterdata", "three fields are needed (Licence, "
                                                         "Latitude, Longitude), the line has %1.")
                                     .arg(record.fields.size())
                                     .str());
        }
        const std::string licence(trim(record.fields[0]));
        if (licence.empty()) {
            badLine(record.line, translate("Masterdata", "no licence.").str());
        }
        const auto [seen, added] = lineOfLicence.emplace(upperAscii(licence), record.line);
        if (!added) {
            badLine(record.line,
                    translate("Masterdata", "the licence %1 is given on line %2 already.")
                        .arg(quotedValue(licence), seen->second)
                        .str());
        }
        try {
            rows.push_back(
                {record.line, licence, parseLocation(record.fields[1], record.fields[2])});
        } catch (const UserError& e) {
            badLine(record.line, e.what());
        }
    }

    // Every fancier by licence, read once.
    std::unordered_map<std::string, std::vector<int64_t>> fanciersByLicence;
    {
        auto st = db.prepare("SELECT ID, Licence FROM Fancier ORDER BY ID");
        while (st.executeStep()) {
            fanciersByLicence[upperAscii(trim(optText(st.getColumn(1)).value_or("")))].push_back(
                st.getColumn(0).getInt64());
        }
    }

    // The coordinates it overwrites can be had back.
    UndoableAction undoable(db, "import-coordinates");
    CoordinateImport result;
    Transaction tx(db.sql());
    auto update = db.prepare("UPDATE Fancier SET Latitude = ?, Longitude = ? WHERE ID = ?");
    for (const auto& row : rows) {
        const auto found = fanciersByLicence.find(upperAscii(row.licence));
        if (found == fanciersByLicence.end()) {
            result.unknownLicences.push_back(row.licence);
            continue;
        }
        for (int64_t id : found->second) {
            update.reset();
            bindAll(update, row.location.latitude, row.location.longitude, id);
            result.fanciersSet += update.exec();
        }
    }
    tx.commit();
    undoable.done();
    return result;
}

} // namespace zephra::masterdata
