#include "lib/jet/jet_catalogue.h"

#include "lib/jet/jet_rows.h"

#include <algorithm>
#include <fmt/format.h>
#include <iconv.h>
#include <set>
#include <utf8proc.h>
#include <vector>

namespace zephra::jet {

namespace {

// The catalogue's object types that are tables: the file's own, and those linked to another
// file through ODBC or to another Jet file. The other kinds (the database, containers,
// queries, relationships, and Access's forms, reports, macros and modules, from -32768 up)
// have no table definition of their own.
constexpr int64_t localTable = 1;
constexpr int64_t linkedOdbcTable = 4;
constexpr int64_t linkedJetTable = 6;

bool knownKind(int64_t type) {
    return (type >= 1 && type <= 10) || (type >= -32768 && type <= -32740);
}

// The flags that mark the file's own system tables (either one of the two).
constexpr uint32_t systemTableFlags = 0x80000002;
constexpr unsigned char tableDefinitionPage = 0x02;
// A table definition that goes on over more pages names the next one here.
constexpr int nextDefinitionPageOffset = 4;
// A catalogue entry's Id of a table is its definition's page in the low three bytes.
constexpr int64_t definitionPageMask = 0x00ffffff;
constexpr std::size_t longestName = 64;

bool namedAsSystemTable(std::string_view name) {
    return upperAscii(name).rfind("MSYS", 0) == 0;
}

// One entry of the catalogue, as far as the conversion needs it.
struct Entry {
    int64_t id = 0;
    int64_t type = 0;
    uint32_t flags = 0;
    std::string name;
    std::optional<std::string> storedName; // the name's bytes as the file keeps them
};

// A code page's bytes to characters, strictly: an undefined byte makes the text invalid.
std::optional<std::u32string> fromCodePage(std::string_view bytes, unsigned codePage) {
    iconv_t convert = iconv_open("UTF-32LE", fmt::format("CP{}", codePage).c_str());
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        convert = iconv_open("UTF-32LE", "CP1252");
    }
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string in(bytes);
    std::string out(in.size() * 4 + 8, '\0');
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(convert, &inAt, &inLeft, &outAt, &outLeft);
    iconv_close(convert);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    std::u32string text;
    for (const char* at = out.data(); at < outAt; at += 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(at);
        text.push_back(static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                             (static_cast<uint32_t>(b[3]) << 24)));
    }
    return text;
}

// UCS-2 code units to characters; a surrogate that is not one of a pair makes it invalid.
std::optional<std::u32string> fromUtf16(const std::vector<char16_t>& units) {
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            text.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                           (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            return std::nullopt;
        } else {
            text.push_back(unit);
        }
    }
    return text;
}

// A Jet 4 text: UCS-2, or after FF FE its compressed form, where a zero byte switches
// between one byte a character (the high byte zero) and two.
std::optional<std::u32string> fromJet4(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::vector<char16_t> units;
    if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        bool compressed = true;
        for (std::size_t i = 2; i < bytes.size();) {
            if (byte(i) == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                units.push_back(byte(i));
                ++i;
            } else if (i + 1 < bytes.size()) {
                units.push_back(static_cast<char16_t>(byte(i) | (byte(i + 1) << 8)));
                i += 2;
            } else {
                return std::nullopt;
            }
        }
    } else {
        if (bytes.size() % 2 != 0) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>(byte(i) | (byte(i + 1) << 8)));
        }
    }
    return fromUtf16(units);
}

bool allowedInName(char32_t c) {
    switch (c) {
    case U'.':
    case U'!':
    case U'`':
    case U'[':
    case U']':
    case U'\uFFFD':
        return false;
    default:
        break;
    }
    if (c > 0x10FFFF) {
        return false;
    }
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_CC: // control characters
    case UTF8PROC_CATEGORY_CS: // surrogates
    case UTF8PROC_CATEGORY_CO: // private use
    case UTF8PROC_CATEGORY_CN: // unassigned, and the noncharacters
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return false;
    default:
        return true;
    }
}

// A damaged name as a message can show it: its control characters as '?'.
std::string shownName(std::string_view name) {
    std::string shown = validUtf8(name);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

// The file's own usage map, row 0 of page 1: the pages the file has in use. A table deleted
// since the file was last compacted leaves its definition and data pages behind, marked free
// there. Empty when page 1 holds no map that reads whole.
std::vector<bool> pagesInUse(MdbHandle* mdb, uintmax_t fileSize) {
    constexpr unsigned long globalMapPage = 1;
    constexpr unsigned char dataPage = 0x01;
    constexpr int rowFlags = 0xc000; // deleted or moved
    constexpr int offsetMask = 0x1fff;
    const int pageSize = mdb->fmt->pg_size;
    if (fileSize / static_cast<uintmax_t>(pageSize) <= globalMapPage ||
        mdb_read_alt_pg(mdb, globalMapPage) != pageSize || mdb->alt_pg_buf[0] != dataPage) {
        return {};
    }
    const int rowCountAt = mdb->fmt->row_count_offset;
    const int rows = mdb_get_int16(mdb->alt_pg_buf, rowCountAt);
    const int offset = mdb_get_int16(mdb->alt_pg_buf, rowCountAt + 2);
    const int start = offset & offsetMask;
    if (rows < 1 || (offset & rowFlags) != 0 || start < rowCountAt + 2 + 2 * rows ||
        start >= pageSize) {
        return {};
    }
    // Reading a map of map pages loads other pages over this one.
    const std::vector<unsigned char> map(mdb->alt_pg_buf + start, mdb->alt_pg_buf + pageSize);
    try {
        return pagesOfUsageMap(mdb, map.data(), map.size(), fileSize);
    } catch (const DamagedFile&) {
        return {};
    }
}

// The pages of each definition the catalogue names, its first page and the pages it goes
// on over; every other page that starts like a table definition is one no table names. Such
// a page that no entry names at all and that the file's own usage map marks free is what a
// deleted table leaves until the file is compacted, and is passed over; one the file has in
// use, or any page where the file keeps no readable map of its pages, is refused.
void checkEveryDefinitionIsNamed(MdbHandle* mdb, uintmax_t fileSize,
                                 const std::vector<Entry>& entries,
                                 const std::set<unsigned long>& named) {
    const int pageSize = mdb->fmt->pg_size;
    const auto pages = static_cast<unsigned long>(fileSize / static_cast<uintmax_t>(pageSize));
    std::set<unsigned long> accounted;
    for (unsigned long first : named) {
        for (unsigned long page = first;
             page != 0 && page < pages && accounted.insert(page).second;) {
            if (mdb_read_alt_pg(mdb, page) != pageSize ||
                mdb->alt_pg_buf[0] != tableDefinitionPage) {
                break;
            }
            page = static_cast<uint32_t>(mdb_get_int32(mdb->alt_pg_buf, nextDefinitionPageOffset));
        }
    }
    std::vector<bool> inUse;
    bool inUseRead = false;
    for (unsigned long page = 1; page < pages; ++page) {
        if (accounted.count(page) > 0) {
            continue;
        }
        if (mdb_read_alt_pg(mdb, page) != pageSize) {
            throw DamagedFile(translate("Jet", "its page %1 cannot be read").arg(page));
        }
        if (mdb->alt_pg_buf[0] != tableDefinitionPage) {
            continue;
        }
        const auto rows =
            static_cast<uint32_t>(mdb_get_int32(mdb->alt_pg_buf, mdb->fmt->tab_num_rows_offset));
        for (const auto& entry : entries) {
            if (static_cast<unsigned long>(entry.id & definitionPageMask) == page) {
                throw DamagedFile(translate("Jet", "the table definition on page %1 (%2) is "
                                                   "named %3 by an entry of kind %4, which is "
                                                   "not a table of this file")
                                      .arg(page, rowsOf(rows), shownName(entry.name), entry.type));
            }
        }
        if (!inUseRead) {
            inUse = pagesInUse(mdb, fileSize);
            inUseRead = true;
        }
        if (page < inUse.size() && !inUse[page]) {
            continue;
        }
        throw DamagedFile(translate("Jet", "the table definition on page %1 (%2) is named by no "
                                           "entry as a table")
                              .arg(page, rowsOf(rows)));
    }
}

// The fewest characters put in, left out or changed that make one name the other, without
// regard to case; more than `most` is given as most + 1.
std::size_t nameDistance(std::string_view a, std::string_view b, std::size_t most) {
    const auto characters = [](std::string_view text) {
        std::u32string out;
        const std::string upper = upperAscii(text);
        for (std::size_t at = 0; at < upper.size();) {
            utf8proc_int32_t c = 0;
            const auto taken =
                utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(upper.data() + at),
                                 static_cast<utf8proc_ssize_t>(upper.size() - at), &c);
            if (taken <= 0) {
                out.push_back(U'\uFFFD');
                ++at;
                continue;
            }
            out.push_back(static_cast<char32_t>(c));
            at += static_cast<std::size_t>(taken);
        }
        return out;
    };
    const std::u32string x = characters(a);
    const std::u32string y = characters(b);
    if ((x.size() > y.size() ? x.size() - y.size() : y.size() - x.size()) > most) {
        return most + 1;
    }
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return std::min(row[y.size()], most + 1);
}

// True when the name is the start of the other, of two characters or more: a name cut short.
bool cutFrom(std::string_view name, std::string_view whole) {
    constexpr std::size_t shortest = 2;
    const std::string a = upperAscii(trim(name));
    const std::string b = upperAscii(trim(whole));
    return a.size() >= shortest && a.size() < b.size() && b.compare(0, a.size(), a) == 0;
}

} // namespace

void checkNamesAgainst(const std::vector<ListedTable>& tables,
                       const std::vector<std::string>& programTables) {
    // Two characters changed, or a name cut or lengthened by two.
    constexpr std::size_t nearest = 2;
    const auto inFile = [&](const std::string& name) {
        return std::any_of(tables.begin(), tables.end(),
                           [&](const ListedTable& t) { return sameName(t.name, name); });
    };
    for (const auto& table : tables) {
        if (std::any_of(programTables.begin(), programTables.end(),
                        [&](const std::string& name) { return sameName(table.name, name); })) {
            continue;
        }
        for (const auto& name : programTables) {
            if (!inFile(name) &&
                (nameDistance(table.name, name, nearest) <= nearest || cutFrom(table.name, name))) {
                throw DamagedFile(translate("Jet", "the table %1 is not one of this program's, "
                                                   "but its name is so near that of the table "
                                                   "%2, which the file lacks, that it may be "
                                                   "damaged (if the name is meant, give the table "
                                                   "another one in Access first)")
                                      .arg(table.name, name));
            }
        }
    }
}

std::optional<std::u32string> validObjectName(std::string_view stored, bool jet3,
                                              unsigned codePage) {
    auto text = jet3 ? fromCodePage(stored, codePage == 0 ? 1252 : codePage) : fromJet4(stored);
    if (!text || text->empty() || text->size() > longestName || text->front() == U' ') {
        return std::nullopt;
    }
    for (char32_t c : *text) {
        if (!allowedInName(c)) {
            return std::nullopt;
        }
    }
    return text;
}

// The catalogue is read row by row as every table is: a catalogue cut short, or one whose
// pages claim rows it does not hold, shows in its row count and is refused rather than read
// as a shorter list.
std::vector<ListedTable> readCatalogue(MdbHandle* mdb, uintmax_t fileSize) {
    MdbCatalogEntry catalogue{};
    catalogue.mdb = mdb;
    std::snprintf(catalogue.object_name, sizeof catalogue.object_name, "%s", "MSysObjects");
    catalogue.object_type = MDB_TABLE;
    catalogue.table_pg = cataloguePage;
    TableDefinition table(mdb_read_table(&catalogue));
    if (!table) {
        throw DamagedFile(translate("Jet", "its definition cannot be read"));
    }
    checkUsageMap(mdb, table.get(), fileSize);
    readColumns(table.get());
    const auto fieldIndex = [&](const char* name) {
        for (unsigned i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (sameName(column->name, name)) {
                return i;
            }
        }
        throw DamagedFile(translate("Jet", "it has no field %1").arg(name));
    };
    const unsigned idField = fieldIndex("Id");
    const unsigned nameField = fieldIndex("Name");
    const unsigned typeField = fieldIndex("Type");
    const unsigned flagsField = fieldIndex("Flags");
    // A definition whose fields changed kind would read every entry as something else.
    const auto kindOf = [&](unsigned index) {
        return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, index))->col_type;
    };
    if (kindOf(idField) != MDB_LONGINT || kindOf(nameField) != MDB_TEXT ||
        kindOf(typeField) != MDB_INT || kindOf(flagsField) != MDB_LONGINT) {
        throw DamagedFile(translate("Jet", "its fields are not of the kinds a catalogue has"));
    }

    std::vector<Entry> entries;
    RowReader reader(mdb, table.get(), fileSize);
    LiveRows live(mdb, table.get());
    int start = 0;
    std::size_t length = 0;
    while (live.next(start, length)) {
        reader.crack(start, length);
        const Value type = reader.value(typeField);
        const Value id = reader.value(idField);
        const Value name = reader.value(nameField);
        const Value flags = reader.value(flagsField);
        const auto* typeNumber = std::get_if<int64_t>(&type);
        if (typeNumber == nullptr || !knownKind(*typeNumber)) {
            throw DamagedFile(translate("Jet", "an entry is of no known kind"));
        }
        Entry entry;
        entry.type = *typeNumber;
        const auto* idNumber = std::get_if<int64_t>(&id);
        entry.id = idNumber != nullptr ? *idNumber : -1;
        if (const auto* text = std::get_if<std::string>(&name)) {
            entry.name = *text;
        }
        if (const auto stored = reader.storedBytes(nameField)) {
            entry.storedName = std::string(*stored);
        }
        if (const auto* number = std::get_if<int64_t>(&flags)) {
            entry.flags = static_cast<uint32_t>(*number);
        }
        entries.push_back(std::move(entry));
    }
    if (entries.size() != table->num_rows) {
        throw DamagedFile(translate("Jet", "its definition counts %1 but %2 could be read")
                              .arg(plural(table->num_rows, translate("Jet", "%1 entry"),
                                          translate("Jet", "%1 entries")),
                                   entries.size()));
    }

    const bool jet3 = mdb->f->jet_version == MDB_VER_JET3;
    std::vector<ListedTable> tables;
    // The definitions the catalogue names as the file's tables, its own first.
    std::set<unsigned long> definitions;
    for (const auto& entry : entries) {
        if (entry.type != localTable && entry.type != linkedOdbcTable &&
            entry.type != linkedJetTable) {
            continue;
        }
        if (entry.id < 0 || entry.name.empty() || entry.name.size() > MDB_MAX_OBJ_NAME) {
            throw DamagedFile(translate("Jet", "an entry has no valid name or place"));
        }
        if (!entry.storedName || !validObjectName(*entry.storedName, jet3, mdb->f->code_page)) {
            throw DamagedFile(translate("Jet", "the name of the table %1 is damaged (it is no "
                                               "valid name in the file's character set)")
                                  .arg(shownName(entry.name)));
        }
        const bool flagged = (entry.flags & systemTableFlags) != 0;
        const bool named = namedAsSystemTable(entry.name);
        if (entry.type != localTable && (flagged || named)) {
            throw DamagedFile(translate("Jet", "the table %1 is linked to another file, but "
                                               "marked or named as one of the file's own system "
                                               "tables")
                                  .arg(entry.name));
        }
        ListedTable listed;
        listed.name = entry.name;
        listed.definitionPage = static_cast<unsigned long>(entry.id & definitionPageMask);
        listed.flags = static_cast<int>(entry.flags);
        listed.linked = entry.type != localTable;
        if (listed.linked) {
            tables.push_back(std::move(listed));
            continue;
        }
        // The file's own tables are both flagged as system tables and named MSys...; a table
        // that is only one of the two is damaged in its name or its flags, and converting it
        // or leaving it out would each be a guess.
        if (flagged != named) {
            throw DamagedFile(
                flagged ? translate("Jet", "the table %1 is marked as one of the file's own "
                                           "system tables, but not named as one (MSys...)")
                              .arg(entry.name)
                        : translate("Jet", "the table %1 is named as one of the file's own "
                                           "system tables, but not marked as one")
                              .arg(entry.name));
        }
        // Each table has a definition of its own; two entries on one would convert one table
        // twice and another not at all.
        if ((!flagged && listed.definitionPage == cataloguePage) ||
            !definitions.insert(listed.definitionPage).second) {
            throw DamagedFile(translate("Jet", "the table %1 shares its definition with another")
                                  .arg(listed.name));
        }
        if (!flagged) {
            tables.push_back(std::move(listed));
        }
    }
    definitions.insert(cataloguePage);
    checkEveryDefinitionIsNamed(mdb, fileSize, entries, definitions);
    return tables;
}

} // namespace zephra::jet
