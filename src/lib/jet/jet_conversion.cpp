#include "lib/jet/jet_conversion.h"

#include "lib/core/contained_run.h"
#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/masterdata/coordinates.h"

// The library header wraps its glib include in extern "C", which glib's C++ parts
// do not survive; glib comes first.
#include <glib.h>
// glib first, see above.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <mdbtools.h>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <unistd.h>
#include <variant>

namespace zephra {

namespace {

// A row's offset on its page keeps two flags in its high bits.
constexpr int offsetMask = 0x1fff;
constexpr int deletedRowFlag = 0x8000;
constexpr int movedRowFlag = 0x4000;

struct CloseJet {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct FreeTableDefinition {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using JetHandle = std::unique_ptr<MdbHandle, CloseJet>;

// The tables that make a file a club's database: without any of them it is a file of
// some other program.
constexpr std::array<const char*, 4> clubTables = {"Fancier", "Racepoints", "Races", "Clocks"};
using JetTable = std::unique_ptr<MdbTableDef, FreeTableDefinition>;

// A text the library allocated with glib.
std::string takeText(char* text) {
    if (text == nullptr) {
        return {};
    }
    std::string out(text);
    g_free(text);
    return out;
}

// Reading stopped because the file is not whole; the message says where.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writing a table into the new database failed; the message names the table.
class TableNotWritten : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Value = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// Currency is a 64-bit count of ten-thousandths; shown with its four decimals.
std::string currencyText(const unsigned char* bytes) {
    uint64_t raw = 0;
    for (int i = 7; i >= 0; --i) {
        raw = (raw << 8) | bytes[i];
    }
    const bool negative = (raw >> 63) != 0;
    const uint64_t magnitude = negative ? ~raw + 1 : raw;
    return fmt::format("{}{}.{:04}", negative ? "-" : "", magnitude / 10000, magnitude % 10000);
}

// Date/Time is a count of days since 30 December 1899; the fraction is the time of day,
// counted forward from midnight even for days before that date.
std::string dateTimeText(double days) {
    using namespace std::chrono;
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) {
        return fmt::format("{}", days);
    }
    const double whole = std::trunc(days);
    auto seconds = static_cast<long long>(std::llround(std::fabs(days - whole) * 86400.0));
    auto day = sys_days(year{1899} / December / 30) + std::chrono::days(static_cast<int>(whole));
    if (seconds >= 86400) {
        day += std::chrono::days(1);
        seconds -= 86400;
    }
    const year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int fixedSize(int type) {
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_DATETIME:
    case MDB_MONEY:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_MEMO:
        return MDB_MEMO_OVERHEAD;
    default:
        return 0;
    }
}

// The declared type of a field this program's schema does not have.
std::string sqlTypeOf(int type) {
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return "INTEGER";
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return "REAL";
    case MDB_BINARY:
    case MDB_OLE:
        return "BLOB";
    case MDB_TEXT:
    case MDB_MEMO:
        return "TEXT COLLATE NOCASE";
    default:
        // Currency, Date/Time, decimals and replication ids are kept as their exact text.
        return "TEXT";
    }
}

// Walks the rows a table holds, data page by data page, as their flags tell. A deleted row
// stays on its page until the file is compacted and is passed over. A row that outgrew its
// page was moved: its place holds a pointer to it, flagged as moved, and the row itself is
// flagged deleted so that it is met only through that pointer. mdbtools 1.0 reads the two
// flags the other way round, so its own row fetching cannot be used.
class LiveRows {
public:
    LiveRows(MdbHandle* mdb, MdbTableDef* table) : mdb_(mdb), table_(table) {
        mdb_rewind_table(table_);
    }

    // Loads the page of the next live row and gives where the row lies on it; false after
    // the last one.
    bool next(int& start, std::size_t& length) {
        if (away_) {
            if (mdb_read_pg(mdb_, dataPage_) != mdb_->fmt->pg_size) {
                throw DamagedFile(translate("Jet", "a data page cannot be read"));
            }
            away_ = false;
        }
        for (;;) {
            if (row_ >= rows_) {
                if (mdb_read_next_dpg(table_) == 0) {
                    return false;
                }
                dataPage_ = table_->cur_phys_pg;
                // A page that the list names but that holds no rows of this table is passed
                // over; rows lost that way show in the row count.
                if (mdb_->pg_buf[0] != MDB_PAGE_DATA ||
                    static_cast<unsigned long>(mdb_get_int32(mdb_->pg_buf, 4)) !=
                        table_->entry->table_pg) {
                    rows_ = 0;
                    row_ = 0;
                    continue;
                }
                rows_ = mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset);
                // Each row takes two bytes of the page for its offset at least.
                if (rows_ > (mdb_->fmt->pg_size - mdb_->fmt->row_count_offset) / 2) {
                    throw DamagedFile(
                        translate("Jet", "a data page claims more rows than it can hold"));
                }
                row_ = 0;
                continue;
            }
            int offset = 0;
            std::size_t size = 0;
            // An entry that points nowhere holds no row; a lost row shows in the row count.
            if (mdb_find_row(mdb_, row_++, &offset, &size) != 0 || size == 0 ||
                (offset & deletedRowFlag) != 0) {
                continue;
            }
            if ((offset & movedRowFlag) != 0) {
                follow(offset & offsetMask, size, start, length);
            } else {
                start = offset & offsetMask;
                length = size;
            }
            return true;
        }
    }

private:
    // The pointer is the row's number on its page, then the page's number in three bytes.
    void follow(int at, std::size_t size, int& start, std::size_t& length) {
        // A moved row is moved again by pointing its first place at the new one, so one step
        // is the rule; a few more are allowed, a loop is not.
        for (int step = 0; step < 8; ++step) {
            if (size < 4) {
                throw DamagedFile(translate("Jet", "a moved row has no place it points to"));
            }
            const unsigned char* pointer = mdb_->pg_buf + at;
            const int row = pointer[0];
            const unsigned long page =
                pointer[1] | (pointer[2] << 8) | (static_cast<unsigned long>(pointer[3]) << 16);
            away_ = true;
            if (mdb_read_pg(mdb_, page) != mdb_->fmt->pg_size || mdb_->pg_buf[0] != MDB_PAGE_DATA ||
                static_cast<unsigned long>(mdb_get_int32(mdb_->pg_buf, 4)) !=
                    table_->entry->table_pg ||
                row >= mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset)) {
                throw DamagedFile(translate("Jet", "a moved row points outside its table"));
            }
            int offset = 0;
            if (mdb_find_row(mdb_, row, &offset, &size) != 0 || size == 0) {
                throw DamagedFile(translate("Jet", "a moved row cannot be found where it points"));
            }
            at = offset & offsetMask;
            if ((offset & movedRowFlag) == 0) {
                start = at;
                length = size;
                return;
            }
        }
        throw DamagedFile(translate("Jet", "a moved row points round in a circle"));
    }

    MdbHandle* mdb_;
    MdbTableDef* table_;
    unsigned long dataPage_ = 0;
    int row_ = 0;
    int rows_ = 0;
    bool away_ = false; // another page than the one walked is loaded
};

// Reads the fields of a row on the loaded page.
class RowReader {
public:
    RowReader(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize)
        : mdb_(mdb), table_(table), fileSize_(fileSize) {
        fields_.resize(table->num_cols);
        defaultBindSize_ = mdb->bind_size;
        // Long binary values are read through a bound buffer the library fills.
        for (unsigned i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (column->col_type == MDB_OLE) {
                oleBuffers_.emplace_back(MDB_BIND_SIZE * 64 + MDB_MEMO_OVERHEAD);
                mdb_bind_column(table, static_cast<int>(i) + 1, oleBuffers_.back().data(), nullptr);
            }
        }
    }

    // Splits the row into its fields; values are then read with value().
    void crack(int start, std::size_t length) {
        const int count = mdb_crack_row(table_, start, length, fields_.data());
        if (count < 0) {
            throw DamagedFile(translate("Jet", "a row cannot be split into its fields"));
        }
        byColumn_.assign(table_->num_cols, nullptr);
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            const int column = fields_[i].colnum;
            if (column >= 0 && static_cast<unsigned>(column) < table_->num_cols) {
                byColumn_[column] = &fields_[i];
            }
        }
    }

    Value value(unsigned index) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, index));
        const MdbField* field = byColumn_[index];
        if (field == nullptr) {
            throw DamagedFile(translate("Jet", "a row lacks one of its fields"));
        }
        const int type = column->col_type;
        // A Yes/No field keeps its value in the null mask: set means Yes.
        if (type == MDB_BOOL) {
            return int64_t{field->is_null ? 0 : 1};
        }
        if (field->is_null) {
            return std::monostate{};
        }
        const int start = field->start;
        const int size = field->siz;
        if (start < 0 || size < 0 || start + size > mdb_->fmt->pg_size || size < fixedSize(type)) {
            throw DamagedFile(translate("Jet", "a value lies outside its page"));
        }
        unsigned char* page = mdb_->pg_buf;
        switch (type) {
        case MDB_BYTE:
            return int64_t{page[start]};
        case MDB_INT:
            return int64_t{static_cast<int16_t>(mdb_get_int16(page, start))};
        case MDB_LONGINT:
        case MDB_COMPLEX:
            return int64_t{static_cast<int32_t>(mdb_get_int32(page, start))};
        case MDB_FLOAT:
            // Widening keeps the single-precision value exactly.
            return static_cast<double>(mdb_get_single(page, start));
        case MDB_DOUBLE:
            return mdb_get_double(page, start);
        case MDB_MONEY:
            return currencyText(page + start);
        case MDB_DATETIME:
            return dateTimeText(mdb_get_double(page, start));
        case MDB_BINARY:
            return std::vector<uint8_t>(page + start, page + start + size);
        case MDB_OLE:
            return longBinary(column, start, size);
        case MDB_MEMO:
            return memoText(start, size);
        case MDB_NUMERIC:
            return takeText(
                mdb_numeric_to_string(mdb_, start, column->col_scale, column->col_prec));
        default:
            return takeText(mdb_col_to_string(mdb_, page, start, type, size));
        }
    }

private:
    // A long value kept outside its row is followed through its pages before the library
    // reads it, which would give an empty or shorter value where a page is lost: every
    // page must be there, hold the row named, and all of them the length the head gives.
    void checkLongValue(int start) {
        const auto head = static_cast<uint32_t>(mdb_get_int32(mdb_->pg_buf, start));
        if ((head & 0x80000000u) != 0) {
            return; // kept inside the row
        }
        const bool onePage = (head & 0x40000000u) != 0;
        const std::size_t length = head & 0x3fffffffu;
        auto pointer = static_cast<uint32_t>(mdb_get_int32(mdb_->pg_buf, start + 4));
        const int pageSize = mdb_->fmt->pg_size;
        const int rowCountOffset = mdb_->fmt->row_count_offset;
        const uintmax_t pages = fileSize_ / static_cast<uintmax_t>(pageSize);
        std::size_t found = 0;
        for (uintmax_t step = 0; found < length; ++step) {
            const unsigned long page = pointer >> 8;
            const int row = static_cast<int>(pointer & 0xff);
            if (step >= pages || page == 0 || page >= pages ||
                mdb_read_alt_pg(mdb_, page) != pageSize) {
                throw DamagedFile(
                    translate("Jet", "a long value lies on a page that cannot be read"));
            }
            unsigned char* buffer = mdb_->alt_pg_buf;
            if (buffer[0] != MDB_PAGE_DATA || row >= mdb_get_int16(buffer, rowCountOffset)) {
                throw DamagedFile(
                    translate("Jet", "a long value points to a row that is not there"));
            }
            const int rowStart = mdb_get_int16(buffer, rowCountOffset + 2 + 2 * row) & offsetMask;
            const int rowEnd =
                row == 0 ? pageSize : mdb_get_int16(buffer, rowCountOffset + 2 * row) & offsetMask;
            if (rowStart >= rowEnd || rowEnd > pageSize) {
                throw DamagedFile(
                    translate("Jet", "a long value points to a row that is not there"));
            }
            const auto bytes = static_cast<std::size_t>(rowEnd - rowStart);
            if (onePage) {
                found = bytes;
                break;
            }
            if (bytes <= 4) {
                throw DamagedFile(translate("Jet", "a long value has an empty part"));
            }
            found += bytes - 4;
            pointer = static_cast<uint32_t>(mdb_get_int32(buffer, rowStart));
            if (pointer == 0) {
                break;
            }
        }
        if (found < length) {
            throw DamagedFile(translate("Jet", "a long value is shorter than its head says"));
        }
    }

    std::vector<uint8_t> longBinary(MdbColumn* column, int start, int size) {
        if (size < MDB_MEMO_OVERHEAD) {
            return {};
        }
        checkLongValue(start);
        // The library reads a long value from what a fetched row binds: its head and place.
        std::memcpy(column->bind_ptr, mdb_->pg_buf + start, MDB_MEMO_OVERHEAD);
        column->cur_value_start = start;
        column->cur_value_len = size;
        size_t length = 0;
        void* data = mdb_ole_read_full(mdb_, column, &length);
        const std::size_t stored =
            static_cast<uint32_t>(mdb_get_int32(mdb_->pg_buf, start)) & 0x3fffffffu;
        if (data == nullptr || length != stored) {
            free(data);
            throw DamagedFile(translate("Jet", "a long binary value cannot be read whole"));
        }
        std::vector<uint8_t> out(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + length);
        free(data);
        return out;
    }

    std::string memoText(int start, int size) {
        // The library writes at most its bind size of text; a long memo gets room for
        // its whole length in UTF-8.
        const size_t stored = static_cast<size_t>(mdb_get_int32(mdb_->pg_buf, start)) & 0x3fffffff;
        if (stored > fileSize_) {
            throw DamagedFile(
                translate("Jet", "a memo value claims to be longer than the whole file"));
        }
        if (size >= MDB_MEMO_OVERHEAD) {
            checkLongValue(start);
        }
        const size_t needed = stored * 3 + 16;
        if (needed > defaultBindSize_) {
            mdb_set_bind_size(mdb_, needed);
        }
        auto text = takeText(mdb_col_to_string(mdb_, mdb_->pg_buf, start, MDB_MEMO, size));
        mdb_set_bind_size(mdb_, defaultBindSize_);
        return text;
    }

    MdbHandle* mdb_;
    MdbTableDef* table_;
    std::vector<MdbField> fields_;
    std::vector<const MdbField*> byColumn_;
    std::vector<std::vector<char>> oleBuffers_;
    uintmax_t fileSize_;
    size_t defaultBindSize_ = MDB_BIND_SIZE;
};

void bindValue(SQLite::Statement& st, int index, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                st.bind(index);
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                st.bind(index, v.data(), static_cast<int>(v.size()));
            } else {
                st.bind(index, v);
            }
        },
        value);
}

std::string valueText(const Value& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return fmt::format("{}", *d);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return translate("Jet", "(empty)");
}

std::vector<std::string> fieldNames(SQLite::Database& db, const std::string& table) {
    SQLite::Statement st(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    st.bind(1, table);
    std::vector<std::string> names;
    while (st.executeStep()) {
        names.push_back(st.getColumn(0).getString());
    }
    return names;
}

bool sameName(std::string_view a, std::string_view b) {
    return upperAscii(trim(a)) == upperAscii(trim(b));
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += (i == 0                  ? std::string()
                : i + 1 == names.size() ? translate("Jet", " and ").str()
                                        : std::string(", ")) +
               names[i];
    }
    return out;
}

// A count with its noun: `one` and `many` hold the count as %1.
std::string plural(int64_t n, const TranslatedText& one, const TranslatedText& many) {
    return (n == 1 ? one : many).arg(n);
}

// A table holds at most 255 fields.
constexpr unsigned mostFields = 255;

// Reads the fields of a table definition; the library trusts the count the definition
// gives, so it is checked first, and what was read is checked against it.
void readColumns(MdbTableDef* table) {
    if (table->num_cols == 0 || table->num_cols > mostFields) {
        throw DamagedFile(translate("Jet", "its definition claims %1 fields").arg(table->num_cols));
    }
    const GPtrArray* columns = mdb_read_columns(table);
    if (columns == nullptr || columns->len != table->num_cols) {
        throw DamagedFile(translate("Jet", "its fields cannot be read"));
    }
    std::set<std::string> names;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(columns, i));
        const std::string name = upperAscii(trim(column->name));
        if (name.empty()) {
            throw DamagedFile(translate("Jet", "a field has no name"));
        }
        if (!names.insert(name).second) {
            throw DamagedFile(translate("Jet", "two fields are named %1").arg(column->name));
        }
    }
}

// The list of a table's data pages, its usage map, is checked before the library walks it,
// which trusts its length and the pages it names: a map of the first kind is a start page
// and a bitmap after five bytes; one of the second kind names map pages, each a page of
// its own kind.
void checkUsageMap(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize) {
    constexpr unsigned char usageMapPage = 0x05;
    const uintmax_t pages = fileSize / static_cast<uintmax_t>(mdb->fmt->pg_size);
    const unsigned char* map = table->usage_map;
    const std::size_t size = table->map_sz;
    if (map == nullptr || size < 5) {
        throw DamagedFile(translate("Jet", "its list of pages cannot be read"));
    }
    if (map[0] == 0) {
        return;
    }
    if (map[0] != 1 || (size - 1) % 4 != 0) {
        throw DamagedFile(translate("Jet", "its list of pages is of no known kind"));
    }
    for (std::size_t at = 1; at + 4 <= size; at += 4) {
        const auto page = static_cast<uint32_t>(map[at] | (map[at + 1] << 8) | (map[at + 2] << 16) |
                                                (static_cast<uint32_t>(map[at + 3]) << 24));
        if (page == 0) {
            continue;
        }
        if (page >= pages || mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size ||
            mdb->alt_pg_buf[0] != usageMapPage) {
            throw DamagedFile(translate("Jet", "its list of pages names a page that holds none"));
        }
    }
}

// A table the file's catalogue lists.
struct ListedTable {
    std::string name;
    unsigned long definitionPage = 0;
    int flags = 0;
    bool linked = false; // its rows lie in another file
};

// The catalogue's object types, and the flags that mark the file's own system tables.
constexpr int localTable = 1;
constexpr int linkedOdbcTable = 4;
constexpr int linkedJetTable = 6;
constexpr uint32_t systemTableFlags = 0x80000002;
constexpr unsigned long cataloguePage = 2;

// The tables of the file's catalogue, read row by row as every table is: a catalogue cut
// short, or one whose pages claim rows it does not hold, shows in its row count and is
// refused rather than read as a shorter list.
std::vector<ListedTable> readCatalogue(MdbHandle* mdb, uintmax_t fileSize) {
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", "MSysObjects");
    entry.object_type = MDB_TABLE;
    entry.table_pg = cataloguePage;
    JetTable table(mdb_read_table(&entry));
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

    std::vector<ListedTable> tables;
    RowReader reader(mdb, table.get(), fileSize);
    LiveRows live(mdb, table.get());
    int start = 0;
    std::size_t length = 0;
    int64_t read = 0;
    while (live.next(start, length)) {
        ++read;
        reader.crack(start, length);
        const Value type = reader.value(typeField);
        const auto* typeNumber = std::get_if<int64_t>(&type);
        // The kinds of object a catalogue holds: tables, queries, containers and
        // relationships count up from 1, the forms, reports, macros and modules of Access
        // up from -32768.
        if (typeNumber == nullptr || !((*typeNumber >= 1 && *typeNumber <= 10) ||
                                       (*typeNumber >= -32768 && *typeNumber <= -32740))) {
            throw DamagedFile(translate("Jet", "an entry is of no known kind"));
        }
        const int kind = static_cast<int>(*typeNumber & 0x7f);
        if (kind != localTable && kind != linkedOdbcTable && kind != linkedJetTable) {
            continue;
        }
        const Value id = reader.value(idField);
        const Value name = reader.value(nameField);
        const Value flags = reader.value(flagsField);
        const auto* idNumber = std::get_if<int64_t>(&id);
        const auto* nameText = std::get_if<std::string>(&name);
        if (idNumber == nullptr || nameText == nullptr || nameText->empty() ||
            nameText->size() > MDB_MAX_OBJ_NAME) {
            throw DamagedFile(translate("Jet", "an entry has no valid name or place"));
        }
        const auto* flagsNumber = std::get_if<int64_t>(&flags);
        ListedTable listed;
        listed.name = *nameText;
        listed.definitionPage = static_cast<unsigned long>(*idNumber & 0x00ffffff);
        listed.flags = flagsNumber != nullptr ? static_cast<int>(*flagsNumber) : 0;
        listed.linked = kind != localTable;
        // The file's own tables are flagged as system tables and named MSys...; a table
        // flagged so under another name is converted all the same, so that a damaged flag
        // cannot make a club's table vanish.
        if (!listed.linked && (static_cast<uint32_t>(listed.flags) & systemTableFlags) != 0 &&
            upperAscii(listed.name).rfind("MSYS", 0) == 0) {
            continue;
        }
        tables.push_back(std::move(listed));
    }
    if (read != static_cast<int64_t>(table->num_rows)) {
        throw DamagedFile(translate("Jet", "its definition counts %1 but %2 could be read")
                              .arg(plural(table->num_rows, translate("Jet", "%1 entry"),
                                          translate("Jet", "%1 entries")),
                                   read));
    }
    // Each table has a definition of its own; two entries on one would convert one table
    // twice and another not at all.
    std::set<unsigned long> definitions;
    for (const auto& listed : tables) {
        if (!listed.linked && (listed.definitionPage == cataloguePage ||
                               !definitions.insert(listed.definitionPage).second)) {
            throw DamagedFile(translate("Jet", "the table %1 shares its definition with another")
                                  .arg(listed.name));
        }
    }
    return tables;
}

// Copies one table of the Jet file into the database and notes its rows in the summary.
class TableCopy {
public:
    TableCopy(MdbHandle* mdb, MdbCatalogEntry* entry, SQLite::Database& db,
              JetConversionSummary& summary, uintmax_t fileSize)
        : mdb_(mdb), db_(db), summary_(summary), fileSize_(fileSize) {
        table_.reset(mdb_read_table(entry));
        if (!table_) {
            throw DamagedFile(translate("Jet", "its definition cannot be read"));
        }
        jetName_ = entry->object_name;
        checkUsageMap(mdb_, table_.get(), fileSize_);
        readColumns(table_.get());
    }

    void run() {
        prepareTarget();
        RowReader reader(mdb_, table_.get(), fileSize_);
        std::string insert = fmt::format("INSERT INTO {} (", quoteIdentifier(target_));
        std::string marks;
        for (std::size_t i = 0; i < targetFields_.size(); ++i) {
            insert += (i == 0 ? "" : ", ") + quoteIdentifier(targetFields_[i]);
            marks += i == 0 ? "?" : ", ?";
        }
        SQLite::Statement st(db_, insert + ") VALUES (" + marks + ")");

        const bool distances = isDistance_ && racepointField_ && fancierField_;
        std::map<std::pair<int64_t, int64_t>, Value> kept;
        int64_t rows = 0;
        int64_t read = 0;
        std::vector<Value> values(table_->num_cols);
        const int64_t counter = storedCounter();
        LiveRows live(mdb_, table_.get());
        int start = 0;
        std::size_t length = 0;
        while (live.next(start, length)) {
            ++read;
            reader.crack(start, length);
            for (unsigned i = 0; i < table_->num_cols; ++i) {
                values[i] = reader.value(i);
            }
            if (distances) {
                const auto* racepoint = std::get_if<int64_t>(&values[*racepointField_]);
                const auto* fancier = std::get_if<int64_t>(&values[*fancierField_]);
                if (racepoint != nullptr && fancier != nullptr) {
                    const Value distance = distanceField_ ? values[*distanceField_] : Value{};
                    auto [at, added] = kept.emplace(std::pair{*racepoint, *fancier}, distance);
                    if (!added) {
                        summary_.changes.push_back(
                            translate("Jet", "%1: racepoint %2, fancier %3: a second distance %4 "
                                             "was left out; the first, %5, is kept.")
                                .arg(target_, *racepoint, *fancier, valueText(distance),
                                     valueText(at->second)));
                        continue;
                    }
                }
            }
            for (const auto& [index, axis] : coordinateFields_) {
                values[index] = checkedCoordinate(values, index, axis);
            }
            for (unsigned i = 0; i < table_->num_cols; ++i) {
                bindValue(st, static_cast<int>(i) + 1, values[i]);
            }
            st.exec();
            st.reset();
            ++rows;
        }
        // The table definition counts the rows the file holds; fewer means pages are lost,
        // more that a page claims rows it does not hold.
        if (read < static_cast<int64_t>(table_->num_rows)) {
            throw DamagedFile(translate("Jet", "its definition counts %1 but only %2 could be read")
                                  .arg(plural(table_->num_rows, translate("Jet", "%1 row"),
                                              translate("Jet", "%1 rows")),
                                       read));
        }
        if (read > static_cast<int64_t>(table_->num_rows)) {
            throw DamagedFile(translate("Jet", "its definition counts %1 but its pages show %2")
                                  .arg(plural(table_->num_rows, translate("Jet", "%1 row"),
                                              translate("Jet", "%1 rows")),
                                       read));
        }
        keepCounter(counter);
        summary_.tables.push_back({target_, rows});
    }

    const std::string& target() const { return target_; }

private:
    // A coordinate as this program keeps it: decimal degrees in range, or NULL. A text is
    // read as typed input is; what is no coordinate is left empty and listed.
    Value checkedCoordinate(const std::vector<Value>& values, unsigned index,
                            masterdata::Axis axis) {
        const Value& value = values[index];
        const bool latitude = axis == masterdata::Axis::Latitude;
        std::optional<double> degrees;
        if (const auto* text = std::get_if<std::string>(&value)) {
            try {
                degrees = masterdata::parseCoordinate(*text, axis);
                return degrees ? Value{*degrees} : Value{};
            } catch (const UserError&) {
            }
        } else if (const auto* number = std::get_if<double>(&value)) {
            degrees = *number;
        } else if (const auto* whole = std::get_if<int64_t>(&value)) {
            degrees = static_cast<double>(*whole);
        } else if (std::holds_alternative<std::monostate>(value)) {
            return value;
        }
        if (degrees && masterdata::validCoordinate(*degrees, axis)) {
            return *degrees;
        }
        const std::string place =
            idField_ ? translate("Jet", "%1 ID %2").arg(target_, valueText(values[*idField_])).str()
                     : target_;
        summary_.changes.push_back(
            latitude
                ? translate("Jet", "%1: the latitude %2 is not a coordinate; it was left empty.")
                      .arg(place, valueText(value))
                : translate("Jet", "%1: the longitude %2 is not a coordinate; it was left empty.")
                      .arg(place, valueText(value)));
        return std::monostate{};
    }

    // The table's counter as the file keeps it: the last number given out, so it stands
    // above the ids of rows deleted since. 0 when there is none.
    int64_t storedCounter() {
        if (mdb_read_pg(mdb_, table_->entry->table_pg) != mdb_->fmt->pg_size) {
            throw DamagedFile(translate("Jet", "its definition cannot be read"));
        }
        const auto stored =
            static_cast<uint32_t>(mdb_get_int32(mdb_->pg_buf, mdb_->fmt->tab_num_rows_offset + 4));
        return stored <= static_cast<uint32_t>(INT32_MAX) ? int64_t{stored} : 0;
    }

    // Inserting the ids moved the new counter to the highest id kept; an id given out to a
    // row deleted since may be higher, and old notes may still name it, so it is never
    // given out again.
    void keepCounter(int64_t counter) {
        if (counter <= 0) {
            return;
        }
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
            if (!column->is_long_auto) {
                continue;
            }
            int autoIncrement = 0;
            if (sqlite3_table_column_metadata(db_.getHandle(), "main", target_.c_str(),
                                              targetFields_[i].c_str(), nullptr, nullptr, nullptr,
                                              nullptr, &autoIncrement) != SQLITE_OK ||
                autoIncrement == 0) {
                return;
            }
            keepSequenceAtLeast(db_, target_, counter);
            return;
        }
    }

    void prepareTarget() {
        std::optional<std::string> schemaName;
        for (const auto& name : schemaTables()) {
            if (sameName(name, jetName_)) {
                schemaName = name;
            }
        }
        if (schemaName) {
            target_ = *schemaName;
            isDistance_ = target_ == "Distance";
            const auto existing = fieldNames(db_, target_);
            std::vector<std::string> extra;
            std::vector<bool> present(existing.size(), false);
            for (unsigned i = 0; i < table_->num_cols; ++i) {
                auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
                std::optional<std::string> match;
                for (std::size_t f = 0; f < existing.size(); ++f) {
                    if (!present[f] && sameName(existing[f], column->name)) {
                        match = existing[f];
                        present[f] = true;
                        break;
                    }
                }
                if (!match) {
                    db_.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}",
                                         quoteIdentifier(target_), quoteIdentifier(column->name),
                                         sqlTypeOf(column->col_type)));
                    extra.push_back(column->name);
                    match = column->name;
                }
                noteField(i, *match);
            }
            std::vector<std::string> missing;
            for (std::size_t f = 0; f < existing.size(); ++f) {
                if (!present[f]) {
                    missing.push_back(existing[f]);
                }
            }
            if (!extra.empty()) {
                summary_.changes.push_back(
                    extra.size() == 1
                        ? translate("Jet", "%1: the field %2 is not one of this program's; it is "
                                           "kept with its values.")
                              .arg(target_, extra.front())
                        : translate("Jet", "%1: the fields %2 are not this program's; they are "
                                           "kept with their values.")
                              .arg(target_, joined(extra)));
            }
            if (!missing.empty()) {
                summary_.changes.push_back(
                    missing.size() == 1
                        ? translate("Jet", "%1: the file has no field %2; it was added empty.")
                              .arg(target_, missing.front())
                        : translate("Jet", "%1: the file has no fields %2; they were added empty.")
                              .arg(target_, joined(missing)));
            }
            return;
        }

        target_ = jetName_;
        std::string create = "CREATE TABLE " + quoteIdentifier(target_) + " (";
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
            create += (i == 0 ? "" : ", ") + quoteIdentifier(column->name) + ' ';
            if (column->is_long_auto && column->col_type == MDB_LONGINT) {
                create += "INTEGER PRIMARY KEY AUTOINCREMENT";
            } else {
                create += sqlTypeOf(column->col_type);
            }
            noteField(i, column->name);
        }
        db_.exec(create + ")");
        summary_.changes.push_back(
            translate("Jet", "The table %1 is not one of this program's; it is kept as it is.")
                .arg(target_));
    }

    void noteField(unsigned index, const std::string& name) {
        targetFields_.push_back(name);
        if (sameName(name, "ID") && !idField_) {
            idField_ = index;
        }
        for (const auto& coordinate : coordinateFields()) {
            if (sameName(target_, coordinate.table) && sameName(name, coordinate.field)) {
                coordinateFields_.emplace_back(index, coordinate.latitude
                                                          ? masterdata::Axis::Latitude
                                                          : masterdata::Axis::Longitude);
            }
        }
        if (!isDistance_) {
            return;
        }
        if (sameName(name, "Racepoint")) {
            racepointField_ = index;
        } else if (sameName(name, "Fancier")) {
            fancierField_ = index;
        } else if (sameName(name, "Distance")) {
            distanceField_ = index;
        }
    }

    MdbHandle* mdb_;
    SQLite::Database& db_;
    JetConversionSummary& summary_;
    uintmax_t fileSize_;
    JetTable table_;
    std::string jetName_;
    std::string target_;
    std::vector<std::string> targetFields_;
    bool isDistance_ = false;
    std::optional<unsigned> racepointField_;
    std::optional<unsigned> fancierField_;
    std::optional<unsigned> distanceField_;
    std::optional<unsigned> idField_;
    std::vector<std::pair<unsigned, masterdata::Axis>> coordinateFields_;
};

std::string formatName(unsigned version) {
    switch (version) {
    case MDB_VER_JET3:
        return "Jet 3";
    case MDB_VER_JET4:
        return "Jet 4";
    default:
        return "ACE";
    }
}

// The conversion's temporary beside `target`: ".<target>.converting-<pid>-<8 hex digits>".
constexpr std::string_view temporaryMarker = ".converting-";
ProcessTemporary temporaryBeside(const std::filesystem::path& target) {
    return ProcessTemporary(target.parent_path(),
                            "." + target.filename().string() + std::string(temporaryMarker));
}

void removeDatabaseFiles(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path.string() + "-journal", ec);
}

void syncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the whole database at `file`, which does not exist yet.
JetConversionSummary writeConverted(MdbHandle* mdb, const std::filesystem::path& file,
                                    uintmax_t jetSize) {
    JetConversionSummary summary;
    summary.format = formatName(mdb->f->jet_version);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The file is thrown away unless it is finished, so it needs no journal of its own.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("PRAGMA synchronous = OFF");
    SQLite::Transaction tx(db);
    createTables(db);

    std::vector<ListedTable> listed;
    try {
        listed = readCatalogue(mdb, jetSize);
    } catch (const DamagedFile& e) {
        throw DamagedFile(translate("Jet", "its list of tables: %1").arg(e.what()));
    }
    std::set<std::string> converted;
    for (const auto& table : listed) {
        if (table.linked) {
            summary.changes.push_back(
                translate("Jet", "The table %1 is linked to another file, which holds its rows; "
                                 "it was not converted.")
                    .arg(table.name));
            continue;
        }
        MdbCatalogEntry entry{};
        entry.mdb = mdb;
        std::snprintf(entry.object_name, sizeof entry.object_name, "%s", table.name.c_str());
        entry.object_type = MDB_TABLE;
        entry.table_pg = table.definitionPage;
        entry.flags = table.flags;
        try {
            TableCopy copy(mdb, &entry, db, summary, jetSize);
            copy.run();
            if (!converted.insert(upperAscii(copy.target())).second) {
                throw DamagedFile(
                    translate("Jet", "the catalogue lists a table of that name twice"));
            }
        } catch (const DamagedFile& e) {
            throw DamagedFile(translate("Jet", "the table %1: %2").arg(table.name, e.what()));
        } catch (const SQLite::Exception& e) {
            throw TableNotWritten(translate("Jet", "the table %1: %2").arg(table.name, e.what()));
        }
    }
    summary.holdsClubTables =
        std::any_of(clubTables.begin(), clubTables.end(),
                    [&](const char* table) { return converted.count(upperAscii(table)) > 0; });
    if (!summary.holdsClubTables) {
        summary.changes.push_back(translate("Jet", noClubTables).str() + ".");
    }
    for (const auto& table : schemaTables()) {
        if (converted.count(upperAscii(table)) == 0) {
            summary.tables.push_back({table, 0});
            summary.changes.push_back(
                translate("Jet", "The file has no table %1; it was created empty.").arg(table));
        }
    }
    // Tables the Jet file brought keep its shape; the upgrade gives them today's.
    upgradeSchema(db);
    tx.commit();
    return summary;
}

// What the cheap checks before a conversion learnt of the Jet file.
struct JetFileFacts {
    uintmax_t size = 0;
    bool ace = false; // the later ACE format
};

UserError cannotConvert(const std::filesystem::path& jetFile, const std::string& why) {
    return UserError(translate("Jet", "The Jet file %1 cannot be converted: %2. Nothing was "
                                      "written and the file is unchanged.")
                         .arg(jetFile.string(), why));
}

// The checks that need no Jet reader: the file is a readable, whole Jet file and the
// target is a new name in a folder that takes it.
JetFileFacts checkConversion(const std::filesystem::path& jetFile,
                             const std::filesystem::path& target) {
    requireReadableFile(jetFile);
    if (!isJetFile(jetFile)) {
        throw UserError(
            translate("Jet", "The file %1 is not a Jet database.").arg(jetFile.string()));
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        throw UserError(translate("Jet", "The file %1 already exists; the converted database is "
                                         "only written to a new file.")
                            .arg(target.string()));
    }
    try {
        requireWritableFolderFor(target);
    } catch (const UserError& e) {
        throw UserError(translate("Jet", "The converted database cannot be written as %1: %2")
                            .arg(target.string(), e.what()));
    }
    // The version byte: 0 for Jet 3 (pages of 2 KiB), 1 for Jet 4, 2 and up for ACE.
    const int version = [&] {
        std::ifstream in(jetFile, std::ios::binary);
        std::array<char, 21> head{};
        in.read(head.data(), head.size());
        return static_cast<int>(static_cast<unsigned char>(head[20]));
    }();
    JetFileFacts facts;
    facts.ace = version >= 2;
    const uintmax_t pageSize = version == 0 ? 2048 : 4096;
    // A Jet file is made of whole pages; anything else was cut off.
    facts.size = std::filesystem::file_size(jetFile, ec);
    if (ec || facts.size < pageSize || facts.size % pageSize != 0) {
        throw cannotConvert(jetFile, translate("Jet", "it is not whole (its length is not a "
                                                      "number of pages; the file was cut off)"));
    }
    return facts;
}

// Converts the checked Jet file into a new database at `file`. On failure nothing is left
// there and UserError says why.
JetConversionSummary convertToFile(const std::filesystem::path& jetFile,
                                   const std::filesystem::path& file, const JetFileFacts& facts) {
    JetHandle mdb(mdb_open(jetFile.c_str(), MDB_NOFLAGS));
    if (!mdb) {
        throw cannotConvert(
            jetFile, facts.ace ? translate("Jet", "it is in the later ACE format and the Jet "
                                                  "reader cannot open it; save it from "
                                                  "Access as an .mdb file and convert that")
                               : translate("Jet", "the Jet reader cannot open it"));
    }
    try {
        auto summary = writeConverted(mdb.get(), file, facts.size);
        syncFile(file);
        return summary;
    } catch (const DamagedFile& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(
            jetFile, facts.ace ? translate("Jet", "%1 (the file is damaged, or it is in a later "
                                                  "ACE format the Jet reader does not know; saved "
                                                  "from Access as an .mdb file it can be "
                                                  "converted)")
                                     .arg(e.what())
                               : translate("Jet", "%1 (the file is damaged)").arg(e.what()));
    } catch (const SQLite::Exception& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(jetFile, e.what());
    } catch (const TableNotWritten& e) {
        removeDatabaseFiles(file);
        throw cannotConvert(jetFile, e.what());
    } catch (...) {
        removeDatabaseFiles(file);
        throw;
    }
}

// Gives the finished database its name.
void finishConversion(ProcessTemporary& temporary, const std::filesystem::path& target) {
    if (!renameWithoutReplacing(temporary.path(), target)) {
        const std::string why = std::strerror(errno);
        throw UserError(translate("Jet", "The converted database cannot be written as %1: %2")
                            .arg(target.string(), why));
    }
    temporary.keep();
}

// The summary as one text for the way back from the converting process: each part its
// length, a colon and its bytes.
void appendPart(std::string& out, std::string_view part) {
    out += std::to_string(part.size());
    out += ':';
    out += part;
}

std::string encodeSummary(const JetConversionSummary& summary) {
    std::string out;
    appendPart(out, summary.format);
    appendPart(out, std::to_string(summary.tables.size()));
    for (const auto& t : summary.tables) {
        appendPart(out, t.table);
        appendPart(out, std::to_string(t.rows));
    }
    appendPart(out, std::to_string(summary.changes.size()));
    for (const auto& change : summary.changes) {
        appendPart(out, change);
    }
    return out;
}

std::optional<JetConversionSummary> decodeSummary(std::string_view in) {
    const auto part = [&in]() -> std::optional<std::string> {
        const auto colon = in.find(':');
        if (colon == std::string_view::npos || colon == 0 || colon > 12) {
            return std::nullopt;
        }
        std::size_t length = 0;
        for (char c : in.substr(0, colon)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        if (length > in.size() - colon - 1) {
            return std::nullopt;
        }
        std::string text(in.substr(colon + 1, length));
        in.remove_prefix(colon + 1 + length);
        return text;
    };
    const auto count = [&]() -> std::optional<int64_t> {
        const auto text = part();
        if (!text || text->empty() || text->size() > 18 ||
            text->find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return std::stoll(*text);
    };
    JetConversionSummary summary;
    const auto format = part();
    const auto tables = count();
    if (!format || !tables) {
        return std::nullopt;
    }
    summary.format = *format;
    for (int64_t i = 0; i < *tables; ++i) {
        auto name = part();
        const auto rows = count();
        if (!name || !rows) {
            return std::nullopt;
        }
        summary.tables.push_back({std::move(*name), *rows});
    }
    const auto changes = count();
    if (!changes) {
        return std::nullopt;
    }
    for (int64_t i = 0; i < *changes; ++i) {
        auto change = part();
        if (!change) {
            return std::nullopt;
        }
        summary.changes.push_back(std::move(*change));
    }
    if (!in.empty()) {
        return std::nullopt;
    }
    summary.holdsClubTables =
        std::find(summary.changes.begin(), summary.changes.end(),
                  translate("Jet", noClubTables).str() + ".") == summary.changes.end();
    return summary;
}

// The process that writes a temporary of this name, when the name is one of a conversion's
// temporaries (or its journal): ".<target>.converting-<pid>-<8 hex digits>[-journal]".
std::optional<int64_t> conversionTemporaryOwner(std::string_view name) {
    if (name.empty() || name.front() != '.') {
        return std::nullopt;
    }
    const auto at = name.rfind(temporaryMarker);
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    return temporaryOwner(name.substr(at + temporaryMarker.size()), {"", "-journal"});
}

} // namespace

bool isJetFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 19> head{};
    if (!in.read(head.data(), head.size())) {
        return false;
    }
    const std::string_view text(head.data() + 4, 15);
    return text == "Standard Jet DB" || text == "Standard ACE DB";
}

JetConversionLimits jetConversionLimits(uintmax_t fileSize) {
    constexpr uint64_t mebibyte = 1024 * 1024;
    JetConversionLimits limits;
    limits.memoryBytes = std::max<uint64_t>(1024 * mebibyte, 20 * uint64_t{fileSize});
    // A sound file converts at several megabytes a second; a reader that runs far longer
    // is going round in a damaged file.
    limits.time = std::chrono::seconds(120 + 10 * (fileSize / mebibyte));
    return limits;
}

bool jetFileHoldsClubTables(const std::filesystem::path& jetFile) {
    if (!isJetFile(jetFile)) {
        return false;
    }
    // Read as the conversion reads it, in its child process: a damaged file never harms
    // the caller. One that cannot be converted is left for the conversion to report.
    const auto probe =
        temporaryBeside(jetFile.parent_path() / (jetFile.filename().string() + "-probe"));
    try {
        return convertJetDatabase(jetFile, probe.path()).holdsClubTables;
    } catch (...) {
        return true;
    }
}

JetConversionSummary convertJetDatabaseInProcess(const std::filesystem::path& jetFile,
                                                 const std::filesystem::path& target) {
    const auto file = checkConversion(jetFile, target);
    removeStaleConversionTemporaries(target.parent_path());
    auto temporary = temporaryBeside(target);
    auto summary = convertToFile(jetFile, temporary.path(), file);
    finishConversion(temporary, target);
    return summary;
}

JetConversionSummary convertJetDatabase(const std::filesystem::path& jetFile,
                                        const std::filesystem::path& target,
                                        const std::optional<JetConversionLimits>& limits) {
    const auto file = checkConversion(jetFile, target);
    const auto bounds = limits.value_or(jetConversionLimits(file.size));
    removeStaleConversionTemporaries(target.parent_path());
    auto temporary = temporaryBeside(target);
    const auto outcome = runContained(
        [&] {
            try {
                return 'S' + encodeSummary(convertToFile(jetFile, temporary.path(), file));
            } catch (const UserError& e) {
                return 'E' + std::string(e.what());
            } catch (const std::bad_alloc&) {
                return std::string("M");
            }
        },
        {bounds.memoryBytes, bounds.time});
    const auto refuse = [&](const std::string& why) {
        return cannotConvert(jetFile, translate("Jet", "%1 (the file is damaged)").arg(why));
    };
    const auto memory = fmt::format("{} MB", bounds.memoryBytes / (1024 * 1024));
    switch (outcome.end) {
    case ContainedOutcome::End::OutOfTime:
        throw refuse(
            translate("Jet", "reading it took longer than %1 seconds, which a sound file "
                             "of its size never does")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(bounds.time).count()));
    case ContainedOutcome::End::Failed:
        throw refuse(outcome.signal != 0
                         ? translate("Jet", "the Jet reader broke down on it (%1), or it needed "
                                            "more than %2 of memory")
                               .arg(::strsignal(outcome.signal), memory)
                         : translate("Jet", "the Jet reader broke down on it, or it needed more "
                                            "than %1 of memory")
                               .arg(memory));
    case ContainedOutcome::End::Finished:
        break;
    }
    const std::string& output = outcome.output;
    if (output.empty() || output[0] == 'M') {
        throw refuse(translate("Jet", "reading it needed more than %1 of memory").arg(memory));
    }
    if (output[0] == 'E') {
        throw UserError(output.substr(1));
    }
    std::optional<JetConversionSummary> summary;
    if (output[0] == 'S') {
        summary = decodeSummary(std::string_view(output).substr(1));
    }
    if (!summary) {
        throw refuse(translate("Jet", "the conversion gave no account of what it did"));
    }
    finishConversion(temporary, target);
    return *summary;
}

void removeStaleConversionTemporaries(const std::filesystem::path& folder) {
    removeOrphanedTemporaries(folder, conversionTemporaryOwner);
}

JetConversionSummary convertJetInPlace(const std::filesystem::path& path) {
    const auto kept =
        path.parent_path() / (path.stem().string() + "-jet" + path.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) {
        throw UserError(translate("Jet", "The Jet file %1 cannot be converted: it would be kept "
                                         "as %2, and that file already exists. Nothing was "
                                         "changed.")
                            .arg(path.string(), kept.string()));
    }
    auto temporary = temporaryBeside(path);
    auto summary = convertJetDatabase(path, temporary.path());
    if (!renameWithoutReplacing(path, kept)) {
        const std::string why = std::strerror(errno);
        throw UserError(
            translate("Jet", "The Jet file %1 cannot be renamed to %2: %3. Nothing was changed.")
                .arg(path.string(), kept.string(), why));
    }
    if (!renameWithoutReplacing(temporary.path(), path)) {
        const std::string why = std::strerror(errno);
        renameWithoutReplacing(kept, path);
        throw UserError(translate("Jet", "The converted database cannot take the name %1: %2. "
                                         "Nothing was changed.")
                            .arg(path.string(), why));
    }
    temporary.keep();
    summary.keptJetFile = kept;
    return summary;
}

std::string describeConversion(const JetConversionSummary& summary) {
    std::string out;
    for (const auto& t : summary.tables) {
        out += translate("Jet", "%1: %2\n")
                   .arg(t.table,
                        plural(t.rows, translate("Jet", "%1 row"), translate("Jet", "%1 rows")))
                   .str();
    }
    if (summary.changes.empty()) {
        out += translate("Jet", "Nothing was changed on the way.\n").str();
    }
    for (const auto& change : summary.changes) {
        out += change + '\n';
    }
    return out;
}

} // namespace zephra
