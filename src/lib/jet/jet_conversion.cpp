#include "lib/jet/jet_conversion.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/schema.h"

// The library header wraps its glib include in extern "C", which glib's C++ parts
// do not survive; glib comes first.
#include <glib.h>
// glib first, see above.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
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
#include <optional>
#include <random>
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
                throw DamagedFile("a data page cannot be read");
            }
            away_ = false;
        }
        for (;;) {
            if (row_ >= rows_) {
                if (mdb_read_next_dpg(table_) == 0) {
                    return false;
                }
                dataPage_ = table_->cur_phys_pg;
                rows_ = mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset);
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
                throw DamagedFile("a moved row has no place it points to");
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
                throw DamagedFile("a moved row points outside its table");
            }
            int offset = 0;
            if (mdb_find_row(mdb_, row, &offset, &size) != 0 || size == 0) {
                throw DamagedFile("a moved row cannot be found where it points");
            }
            at = offset & offsetMask;
            if ((offset & movedRowFlag) == 0) {
                start = at;
                length = size;
                return;
            }
        }
        throw DamagedFile("a moved row points round in a circle");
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
            throw DamagedFile("a row cannot be split into its fields");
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
            throw DamagedFile("a row lacks one of its fields");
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
            throw DamagedFile("a value lies outside its page");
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
    std::vector<uint8_t> longBinary(MdbColumn* column, int start, int size) {
        if (size < MDB_MEMO_OVERHEAD) {
            return {};
        }
        // The library reads a long value from what a fetched row binds: its head and place.
        std::memcpy(column->bind_ptr, mdb_->pg_buf + start, MDB_MEMO_OVERHEAD);
        column->cur_value_start = start;
        column->cur_value_len = size;
        size_t length = 0;
        void* data = mdb_ole_read_full(mdb_, column, &length);
        if (data == nullptr) {
            return {};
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
            throw DamagedFile("a memo value claims to be longer than the whole file");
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

void bind(SQLite::Statement& st, int index, const Value& value) {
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
    return "(empty)";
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
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return out;
}

std::string plural(int64_t n, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", n, n == 1 ? one : many);
}

// Copies one table of the Jet file into the database and notes its rows in the summary.
class TableCopy {
public:
    TableCopy(MdbHandle* mdb, MdbCatalogEntry* entry, SQLite::Database& db,
              JetConversionSummary& summary, uintmax_t fileSize)
        : mdb_(mdb), db_(db), summary_(summary), fileSize_(fileSize) {
        table_.reset(mdb_read_table(entry));
        if (!table_) {
            throw DamagedFile(fmt::format("the table {} cannot be read", entry->object_name));
        }
        jetName_ = entry->object_name;
        mdb_read_columns(table_.get());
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
                        summary_.changes.push_back(fmt::format(
                            "{}: racepoint {}, fancier {}: a second distance {} was left out; "
                            "the first, {}, is kept.",
                            target_, *racepoint, *fancier, valueText(distance),
                            valueText(at->second)));
                        continue;
                    }
                }
            }
            for (unsigned i = 0; i < table_->num_cols; ++i) {
                bind(st, static_cast<int>(i) + 1, values[i]);
            }
            st.exec();
            st.reset();
            ++rows;
        }
        // The table definition counts the rows the file holds; fewer means pages are lost.
        if (read < static_cast<int64_t>(table_->num_rows)) {
            throw DamagedFile(fmt::format("the table {} holds {} but only {} could be read",
                                          jetName_, plural(table_->num_rows, "row", "rows"), read));
        }
        keepCounter(counter);
        summary_.tables.push_back({target_, rows});
    }

    const std::string& target() const { return target_; }

private:
    // The table's counter as the file keeps it: the last number given out, so it stands
    // above the ids of rows deleted since. 0 when there is none.
    int64_t storedCounter() {
        if (mdb_read_pg(mdb_, table_->entry->table_pg) != mdb_->fmt->pg_size) {
            throw DamagedFile(fmt::format("the table {} cannot be read", jetName_));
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
            SQLite::Statement raise(db_,
                                    "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?");
            raise.bind(1, counter);
            raise.bind(2, target_);
            if (raise.exec() == 0) {
                SQLite::Statement add(db_, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
                add.bind(1, target_);
                add.bind(2, counter);
                add.exec();
            }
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
                        ? fmt::format("{}: the field {} is not one of this program's; it is kept "
                                      "with its values.",
                                      target_, extra.front())
                        : fmt::format("{}: the fields {} are not this program's; they are kept "
                                      "with their values.",
                                      target_, joined(extra)));
            }
            if (!missing.empty()) {
                summary_.changes.push_back(
                    missing.size() == 1
                        ? fmt::format("{}: the file has no field {}; it was added empty.", target_,
                                      missing.front())
                        : fmt::format("{}: the file has no fields {}; they were added empty.",
                                      target_, joined(missing)));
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
        summary_.changes.push_back(fmt::format(
            "The table {} is not one of this program's; it is kept as it is.", target_));
    }

    void noteField(unsigned index, const std::string& name) {
        targetFields_.push_back(name);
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

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    return target.parent_path() / fmt::format(".{}.converting-{}-{:08x}",
                                              target.filename().string(), ::getpid(), random());
}

void removeDatabaseFiles(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path.string() + "-journal", ec);
}

// Renames without ever replacing a file that is already there.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without that kind of rename: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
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

    GPtrArray* catalog = mdb_read_catalog(mdb, MDB_TABLE);
    if (catalog == nullptr) {
        throw DamagedFile("its list of tables cannot be read");
    }
    std::set<std::string> converted;
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) {
            continue;
        }
        TableCopy copy(mdb, entry, db, summary, jetSize);
        copy.run();
        converted.insert(upperAscii(copy.target()));
    }
    for (const auto& table : schemaTables()) {
        if (converted.count(upperAscii(table)) == 0) {
            summary.tables.push_back({table, 0});
            summary.changes.push_back(
                fmt::format("The file has no table {}; it was created empty.", table));
        }
    }
    upgradeSchema(db);
    ensureIndexes(db);
    db.exec(fmt::format("PRAGMA user_version = {}", indexVersion));
    tx.commit();
    return summary;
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

JetConversionSummary convertJetDatabase(const std::filesystem::path& jetFile,
                                        const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(jetFile, ec)) {
        throw UserError(fmt::format("The file {} does not exist.", jetFile.string()));
    }
    if (!isJetFile(jetFile)) {
        throw UserError(fmt::format("The file {} is not a Jet database.", jetFile.string()));
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        throw UserError(fmt::format(
            "The file {} already exists; the converted database is only written to a new file.",
            target.string()));
    }
    const auto cannotRead = [&](const std::string& why) {
        return UserError(fmt::format("The Jet file {} cannot be converted: {}. Nothing was "
                                     "written and the file is unchanged.",
                                     jetFile.string(), why));
    };
    // The version byte: 0 for Jet 3 (pages of 2 KiB), 1 for Jet 4, 2 and up for ACE.
    const int version = [&] {
        std::ifstream in(jetFile, std::ios::binary);
        std::array<char, 21> head{};
        in.read(head.data(), head.size());
        return static_cast<int>(static_cast<unsigned char>(head[20]));
    }();
    const bool ace = version >= 2;
    const uintmax_t pageSize = version == 0 ? 2048 : 4096;
    // A Jet file is made of whole pages; anything else was cut off.
    const auto size = std::filesystem::file_size(jetFile, ec);
    if (ec || size < pageSize || size % pageSize != 0) {
        throw cannotRead("it is not whole (its length is not a number of pages; the file was "
                         "cut off)");
    }

    JetHandle mdb(mdb_open(jetFile.c_str(), MDB_NOFLAGS));
    if (!mdb) {
        throw cannotRead(ace ? "it is in the later ACE format and the Jet reader cannot open it; "
                               "save it from Access as an .mdb file and convert that"
                             : "the Jet reader cannot open it");
    }
    const auto temporary = temporaryBeside(target);
    try {
        auto summary = writeConverted(mdb.get(), temporary, size);
        syncFile(temporary);
        if (!renameNoReplace(temporary, target)) {
            throw UserError(fmt::format("The converted database cannot be written as {}: {}",
                                        target.string(), std::strerror(errno)));
        }
        return summary;
    } catch (const DamagedFile& e) {
        removeDatabaseFiles(temporary);
        throw cannotRead(std::string(e.what()) +
                         (ace ? " (the file is damaged, or it is in a later ACE format the Jet "
                                "reader does not know; saved from Access as an .mdb file it can "
                                "be converted)"
                              : " (the file is damaged)"));
    } catch (const SQLite::Exception& e) {
        removeDatabaseFiles(temporary);
        throw UserError(fmt::format("The Jet file {} cannot be converted: {}. Nothing was "
                                    "written and the file is unchanged.",
                                    jetFile.string(), e.what()));
    } catch (...) {
        removeDatabaseFiles(temporary);
        throw;
    }
}

JetConversionSummary convertJetInPlace(const std::filesystem::path& path) {
    const auto kept =
        path.parent_path() / (path.stem().string() + "-jet" + path.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) {
        throw UserError(fmt::format("The Jet file {} cannot be converted: it would be kept as "
                                    "{}, and that file already exists. Nothing was changed.",
                                    path.string(), kept.string()));
    }
    const auto temporary = temporaryBeside(path);
    auto summary = convertJetDatabase(path, temporary);
    if (!renameNoReplace(path, kept)) {
        const std::string why = std::strerror(errno);
        removeDatabaseFiles(temporary);
        throw UserError(fmt::format("The Jet file {} cannot be renamed to {}: {}. Nothing was "
                                    "changed.",
                                    path.string(), kept.string(), why));
    }
    if (!renameNoReplace(temporary, path)) {
        const std::string why = std::strerror(errno);
        renameNoReplace(kept, path);
        removeDatabaseFiles(temporary);
        throw UserError(fmt::format("The converted database cannot take the name {}: {}. "
                                    "Nothing was changed.",
                                    path.string(), why));
    }
    summary.keptJetFile = kept;
    return summary;
}

std::string describeConversion(const JetConversionSummary& summary) {
    std::string out;
    for (const auto& t : summary.tables) {
        out += fmt::format("{}: {}\n", t.table, plural(t.rows, "row", "rows"));
    }
    if (summary.changes.empty()) {
        out += "Nothing was changed on the way.\n";
    }
    for (const auto& change : summary.changes) {
        out += change + '\n';
    }
    return out;
}

} // namespace zephra
