#include "lib/jet/jet_rows.h"

#include <cstring>
#include <set>

namespace zephra::jet {

namespace {

// A row's offset on its page keeps two flags in its high bits.
constexpr int offsetMask = 0x1fff;
constexpr int deletedRowFlag = 0x8000;
constexpr int movedRowFlag = 0x4000;

} // namespace

LiveRows::LiveRows(MdbHandle* mdb, MdbTableDef* table) : mdb_(mdb), table_(table) {
    mdb_rewind_table(table_);
}

bool LiveRows::next(int& start, std::size_t& length) {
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

// The pointer is the row's number on its page, then the page's number in three bytes.
void LiveRows::follow(int at, std::size_t size, int& start, std::size_t& length) {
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
            static_cast<unsigned long>(mdb_get_int32(mdb_->pg_buf, 4)) != table_->entry->table_pg ||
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

RowReader::RowReader(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize)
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

void RowReader::crack(int start, std::size_t length) {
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

std::optional<std::string_view> RowReader::storedBytes(unsigned index) const {
    const MdbField* field = index < byColumn_.size() ? byColumn_[index] : nullptr;
    if (field == nullptr) {
        throw DamagedFile(translate("Jet", "a row lacks one of its fields"));
    }
    if (field->is_null) {
        return std::nullopt;
    }
    if (field->start < 0 || field->siz < 0 || field->start + field->siz > mdb_->fmt->pg_size) {
        throw DamagedFile(translate("Jet", "a value lies outside its page"));
    }
    return std::string_view(reinterpret_cast<const char*>(mdb_->pg_buf) + field->start,
                            static_cast<std::size_t>(field->siz));
}

Value RowReader::value(unsigned index) {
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
        return takeText(mdb_numeric_to_string(mdb_, start, column->col_scale, column->col_prec));
    default:
        return takeText(mdb_col_to_string(mdb_, page, start, type, size));
    }
}

// A long value kept outside its row is followed through its pages before the library
// reads it, which would give an empty or shorter value where a page is lost: every
// page must be there, hold the row named, and all of them the length the head gives.
void RowReader::checkLongValue(int start) {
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
            throw DamagedFile(translate("Jet", "a long value lies on a page that cannot be read"));
        }
        unsigned char* buffer = mdb_->alt_pg_buf;
        if (buffer[0] != MDB_PAGE_DATA || row >= mdb_get_int16(buffer, rowCountOffset)) {
            throw DamagedFile(translate("Jet", "a long value points to a row that is not there"));
        }
        const int rowStart = mdb_get_int16(buffer, rowCountOffset + 2 + 2 * row) & offsetMask;
        const int rowEnd =
            row == 0 ? pageSize : mdb_get_int16(buffer, rowCountOffset + 2 * row) & offsetMask;
        if (rowStart >= rowEnd || rowEnd > pageSize) {
            throw DamagedFile(translate("Jet", "a long value points to a row that is not there"));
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

std::vector<uint8_t> RowReader::longBinary(MdbColumn* column, int start, int size) {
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

std::string RowReader::memoText(int start, int size) {
    // The library writes at most its bind size of text; a long memo gets room for
    // its whole length in UTF-8.
    const size_t stored = static_cast<size_t>(mdb_get_int32(mdb_->pg_buf, start)) & 0x3fffffff;
    if (stored > fileSize_) {
        throw DamagedFile(translate("Jet", "a memo value claims to be longer than the whole file"));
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

// A table holds at most 255 fields.
constexpr unsigned mostFields = 255;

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

// A usage map lists pages in one of two kinds, as Jet writes them. The first keeps them in
// its own row: a start page, then one bit a page from there. Once a table outgrows that, the
// second kind names map pages of their own (page type 5), each a bitmap of the pages of its
// stretch of the file: the first map page the pages from 0, the next those after it. The row
// keeps its size, so after the map pages' numbers (four bytes each) up to three bytes are
// left over, which hold nothing. The library trusts all of it: it reads whatever page a map
// names, and stops the program when one cannot be read.
std::vector<bool> pagesOfUsageMap(MdbHandle* mdb, const unsigned char* map, std::size_t size,
                                  uintmax_t fileSize) {
    constexpr unsigned char usageMapPage = 0x05;
    constexpr int mapPageHeader = 4;
    const int pageSize = mdb->fmt->pg_size;
    const uintmax_t pages = fileSize / static_cast<uintmax_t>(pageSize);
    if (map == nullptr || size < 5) {
        throw DamagedFile(translate("Jet", "its list of pages cannot be read"));
    }
    std::vector<bool> marked(static_cast<std::size_t>(pages), false);
    // Every page a bitmap marks must be one of the file's own, past its first.
    const auto readBitmap = [&](const unsigned char* bits, std::size_t bytes, uintmax_t first) {
        for (std::size_t i = 0; i < bytes; ++i) {
            if (bits[i] == 0) {
                continue;
            }
            for (int bit = 0; bit < 8; ++bit) {
                const uintmax_t page = first + i * 8 + static_cast<uintmax_t>(bit);
                if ((bits[i] & (1u << bit)) == 0) {
                    continue;
                }
                if (page == 0 || page >= pages) {
                    throw DamagedFile(
                        translate("Jet", "its list of pages names pages that are not in the file"));
                }
                marked[static_cast<std::size_t>(page)] = true;
            }
        }
    };
    if (map[0] == 0) {
        readBitmap(map + 5, size - 5,
                   static_cast<uint32_t>(mdb_get_int32(const_cast<unsigned char*>(map), 1)));
        return marked;
    }
    if (map[0] != 1) {
        throw DamagedFile(translate("Jet", "its list of pages is of no known kind"));
    }
    const auto pagesPerMapPage = static_cast<uintmax_t>(pageSize - mapPageHeader) * 8;
    std::set<uint32_t> mapPages;
    for (std::size_t at = 1, index = 0; at + 4 <= size; at += 4, ++index) {
        const auto page = static_cast<uint32_t>(
            mdb_get_int32(const_cast<unsigned char*>(map), static_cast<int>(at)));
        if (page == 0) {
            continue;
        }
        if (page >= pages || mdb_read_alt_pg(mdb, page) != pageSize ||
            mdb->alt_pg_buf[0] != usageMapPage) {
            throw DamagedFile(translate("Jet", "its list of pages names a page that holds none"));
        }
        if (!mapPages.insert(page).second) {
            throw DamagedFile(translate("Jet", "its list of pages names one map page twice"));
        }
        readBitmap(mdb->alt_pg_buf + mapPageHeader,
                   static_cast<std::size_t>(pageSize - mapPageHeader), index * pagesPerMapPage);
    }
    return marked;
}

void checkUsageMap(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize) {
    pagesOfUsageMap(mdb, table->usage_map, table->map_sz, fileSize);
}

} // namespace zephra::jet
