/*
 * Builds a complete Jet 3 or Jet 4 database file in memory, page by page, for tests, and writes it
 * to disk. writeJet picks the format constants and writes the header page. It lays out a catalog
 * table and each given table, and reserves the usage-map and table-definition pages up front.
 * RowEncoder then packs each table's rows onto data pages, spilling Memo and OLE values onto
 * long-value pages shared by all tables. Then each definition is written, pointing at its two
 * usage-map rows. The file's own usage map is built last, since bitmap and long-value pages keep
 * being appended until then. Page numbers are indexes into PageFile's vector, so the order of
 * allocation fixes where everything lands.
 */
#include "support/jet_writer.h"

#include "lib/core/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace zephra::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every error leaves as a std::runtime_error with this prefix; being [[noreturn]] lets functions
// such as typeInfo end on a call to it.
[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error("Jet writer: " + message);
}

// Stores the low 16 bits little-endian and ignores the rest, e.g. 0x12345 is written as 45 23.
void put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
// Four bytes little-endian, built from two 16-bit halves.
void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, value);
    put16(at + 2, value >> 16);
}
// Eight bytes little-endian: the low 32 bits first, then the high 32.
void put64(std::uint8_t* at, std::uint64_t value) {
    put32(at, static_cast<std::uint32_t>(value));
    put32(at + 4, static_cast<std::uint32_t>(value >> 32));
}
// Appending counterparts of put16 and put32 for byte streams whose final size is not known in
// advance.
void append16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void append32(Bytes& out, std::uint32_t value) {
    append16(out, value);
    append16(out, value >> 16);
}

// The constants that differ between the two versions.
struct Format {
    bool jet3;
    int pageSize;
    int rowCountOffset;  // number of rows on a data page
    int rowOffsetsStart; // first entry of a data page's row offset table
    int usageMapSize;    // bytes of a table's usage map row
    int columnEntrySize; // bytes of one column in a table definition
    int columnsStart;    // where the columns begin in a table definition

    // Any version other than Jet3 gets the Jet 4 constants.
    static Format of(JetVersion version) {
        if (version == JetVersion::Jet3) {
            return {true, 2048, 8, 10, 128, 18, 43};
        }
        // With these, rowCapacity gives 4096 − 14 − 2 = 4080 bytes for Jet 4 and 2048 − 10 − 2 =
        // 2036 for Jet 3; the 2 is the row's own entry in the offset table.
        return {false, 4096, 12, 14, 64, 25, 63};
    }
    // The most one row can take on an otherwise empty data page.
    int rowCapacity() const { return pageSize - rowOffsetsStart - 2; }
};

// UTF-8 to code points; throws on malformed input.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three. A stray continuation byte or a byte from 0xF8 up yields
        // -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x06 ? 1
                          : (lead >> 4) == 0x0E ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // Every continuation byte must exist, so i + extra must still index into the text; a
        // sequence cut off at the end fails here.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            fail("the text \"" + text + "\" is not valid UTF-8");
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. Tracing C3 A9: (0x03 <<
        // 6) | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                fail("the text \"" + text + "\" is not valid UTF-8");
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// A text as the file stores it: Windows-1252 in Jet 3, UCS-2 little-endian in Jet 4.
// `units` receives the length in characters as the format counts them.
Bytes encodeText(const Format& format, const std::string& text, std::size_t* units = nullptr) {
    Bytes out;
    if (format.jet3) {
        // A character that Windows-1252 cannot hold does not survive the round trip, so any
        // difference means the text cannot be stored.
        const std::string bytes = zephra::utf8ToWindows1252(text);
        if (zephra::windows1252ToUtf8(bytes) != text) {
            fail("the text \"" + text + "\" cannot be stored in Windows-1252");
        }
        out.assign(bytes.begin(), bytes.end());
        if (units) {
            *units = out.size();
        }
        return out;
    }
    // Each code point becomes one 16-bit unit, so in Jet 4 the character count is half the byte
    // count.
    for (const char32_t cp : codePoints(text)) {
        if (cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            fail("the text \"" + text + "\" holds a character outside UCS-2");
        }
        append16(out, cp);
    }
    if (units) {
        *units = out.size() / 2;
    }
    return out;
}

// The compressed form of a Jet 4 text: after the marker FF FE, characters below U+0100 take one
// byte and the others two, a zero byte switching between the two modes. Empty when the text
// cannot take that form (a character whose low byte is zero) or it would not be shorter.
Bytes compressedText(const Bytes& ucs2) {
    // The body starts in one-byte mode, matching the state a reader assumes just after the FF FE
    // marker.
    Bytes body;
    bool compressed = true;
    for (std::size_t i = 0; i + 1 < ucs2.size(); i += 2) {
        const std::uint8_t low = ucs2[i];
        const std::uint8_t high = ucs2[i + 1];
        // A zero low byte would read as a mode switch, so such a text has no compressed form.
        if (low == 0) {
            return {};
        }
        // A switch byte is added only when a character's width differs from the current mode. For
        // example, a Latin letter followed by U+03A9 gives 41 00 A9 03.
        if ((high == 0) != compressed) {
            body.push_back(0);
            compressed = !compressed;
        }
        body.push_back(low);
        if (!compressed) {
            body.push_back(high);
        }
    }
    // The compressed form must be strictly shorter. "ABC" (6 bytes) becomes FF FE 41 42 43 (5
    // bytes), but a two-character text ties at 4 and stays uncompressed.
    if (body.size() + 2 >= ucs2.size()) {
        return {};
    }
    Bytes out(body.size() + 2, 0xFF);
    out[1] = 0xFE;
    std::copy(body.begin(), body.end(), out.begin() + 2);
    return out;
}

// RC4, used once over the encrypted part of the first page.
void rc4(std::uint8_t* data, std::size_t length, const std::array<std::uint8_t, 4>& key) {
    // Standard RC4: the key schedule cycles the four key bytes, then the keystream is XORed in
    // place. Running it again with the same key restores the data.
    std::array<std::uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i) {
        state[i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        data[n] ^= state[(state[i] + state[j]) & 0xFF];
    }
}

enum PageType : std::uint8_t {
    DatabaseDefinition = 0x00,
    DataPage = 0x01,
    TableDefinition = 0x02,
    UsageBitmap = 0x05,
};

// The whole file as pages in memory.
class PageFile {
public:
    explicit PageFile(const Format& format) : format_(format) {}

    // Pages are zero-filled and appended, so a page's number is its index. Byte 1 is set to 0x01
    // on every page except the database definition page.
    int allocate(std::uint8_t type) {
        pages_.emplace_back(static_cast<std::size_t>(format_.pageSize), std::uint8_t{0});
        pages_.back()[0] = type;
        if (type != DatabaseDefinition) {
            pages_.back()[1] = 0x01;
        }
        return static_cast<int>(pages_.size()) - 1;
    }
    // at() throws std::out_of_range for a page number that was never allocated.
    std::uint8_t* page(int number) { return pages_.at(static_cast<std::size_t>(number)).data(); }
    int count() const { return static_cast<int>(pages_.size()); }

    // A new data page (owner: the table definition page) or long-value page (owner < 0).
    int allocateRowPage(int owner) {
        // Bytes 4–7 hold either the owning table definition's page number or the tag "LVAL". The
        // free-space count starts at pageSize − rowOffsetsStart, e.g. 4082 for Jet 4.
        const int number = allocate(DataPage);
        std::uint8_t* p = page(number);
        if (owner >= 0) {
            put32(p + 4, static_cast<std::uint32_t>(owner));
        } else {
            std::memcpy(p + 4, "LVAL", 4);
        }
        updateFreeSpace(number);
        return number;
    }

    // Flags kept in the high bits of a row's offset.
    static constexpr std::uint32_t deletedRow = 0x8000;
    // Both flags are ORed into the offset's high bits, above the 13 bits rowStart keeps, so
    // flagged rows still give their start.
    static constexpr std::uint32_t movedRow = 0x4000; // the row holds where it lives now

    // Places a row on a row page; returns its row number, or -1 when it does not fit.
    int addRow(int number, const Bytes& row, std::uint32_t flags = 0) {
        // Rows are packed downward from the page end, while the offset table grows upward from
        // rowOffsetsStart. The lowest row start is therefore the start of the last row added.
        std::uint8_t* p = page(number);
        const int rows = p[format_.rowCountOffset] | (p[format_.rowCountOffset + 1] << 8);
        const int end = rows == 0 ? format_.pageSize : rowStart(p, rows - 1);
        const int tableEnd = format_.rowOffsetsStart + 2 * rows;
        // A row needs its own bytes plus a 2-byte offset entry, and an exact fit is allowed. The
        // cap of 255 keeps row numbers within the single byte that pageRow gives them.
        if (rows >= 255 || static_cast<int>(row.size()) + 2 > end - tableEnd) {
            return -1;
        }
        // Tracing a 100-byte row on an empty Jet 4 page: end is 4096, the row starts at 3996, the
        // entry at offset 14 reads 3996, the count becomes 1 and the free space becomes 3980.
        const int start = end - static_cast<int>(row.size());
        std::memcpy(p + start, row.data(), row.size());
        put16(p + format_.rowOffsetsStart + 2 * rows, static_cast<std::uint32_t>(start) | flags);
        put16(p + format_.rowCountOffset, static_cast<std::uint32_t>(rows + 1));
        updateFreeSpace(number);
        return rows;
    }

    // Written beside the target and renamed, so a failure leaves no half-written file.
    void write(const std::filesystem::path& path) const {
        std::filesystem::path temporary = path;
        temporary += ".part";
        {
            // The inner scope closes the stream before the rename, so every byte is flushed first.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) {
                fail("cannot create " + temporary.string());
            }
            for (const Bytes& p : pages_) {
                out.write(reinterpret_cast<const char*>(p.data()),
                          static_cast<std::streamsize>(p.size()));
            }
            out.close();
            // Checked after close() so that errors from buffered writes are caught too.
            if (!out) {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                fail("cannot write " + temporary.string());
            }
        }
        std::error_code error;
        // If the rename fails, the temporary is removed and the call throws. The target is never
        // written in place.
        std::filesystem::rename(temporary, path, error);
        if (error) {
            std::filesystem::remove(temporary, error);
            fail("cannot write " + path.string());
        }
    }

private:
    int rowStart(const std::uint8_t* p, int row) const {
        const std::uint8_t* at = p + format_.rowOffsetsStart + 2 * row;
        // Only the low 13 bits are the offset, which covers the 4096-byte page; the higher bits
        // carry the row flags.
        return (at[0] | (at[1] << 8)) & 0x1FFF;
    }
    void updateFreeSpace(int number) {
        std::uint8_t* p = page(number);
        const int rows = p[format_.rowCountOffset] | (p[format_.rowCountOffset + 1] << 8);
        const int end = rows == 0 ? format_.pageSize : rowStart(p, rows - 1);
        // Bytes 2–3 hold the gap between the end of the offset table and the lowest row.
        put16(p + 2, static_cast<std::uint32_t>(end - format_.rowOffsetsStart - 2 * rows));
    }

    Format format_;
    std::vector<Bytes> pages_;
};

std::uint32_t pageRow(int page, int row) {
    // The page number goes in the upper 24 bits and the row in the low 8, so page 5, row 3 becomes
    // 0x503.
    return (static_cast<std::uint32_t>(page) << 8) | static_cast<std::uint32_t>(row);
}

struct TypeInfo {
    std::uint8_t code;
    // A Boolean's 0 means it takes no room at all; encode keeps its value only in the null mask.
    int fixedSize; // bytes in the fixed part of a row; -1 for variable-length fields
};

TypeInfo typeInfo(JetType type) {
    switch (type) {
    case JetType::Boolean:
        return {0x01, 0};
    case JetType::Byte:
        return {0x02, 1};
    case JetType::Integer:
        return {0x03, 2};
    case JetType::Long:
        return {0x04, 4};
    case JetType::Currency:
        return {0x05, 8};
    case JetType::Single:
        return {0x06, 4};
    case JetType::Double:
        return {0x07, 8};
    case JetType::DateTime:
        return {0x08, 8};
    case JetType::Binary:
        return {0x09, -1};
    case JetType::Text:
        return {0x0A, -1};
    case JetType::Ole:
        return {0x0B, -1};
    case JetType::Memo:
        return {0x0C, -1};
    }
    // Reached only for a value outside the enumerators listed above.
    fail("unknown field type");
}

// Where each field lives in a row.
struct ColumnLayout {
    const JetColumn* column;
    TypeInfo type;
    // The field's position in the table, which is also its bit in the null mask.
    int number;
    int fixedOffset = 0; // fixed fields: offset in the fixed part
    int varIndex = 0;    // variable fields: index in the offset table
    int maxUnits = 0;    // Text: characters; Binary: bytes
    // The length written into the field's definition entry: the fixed size, the bytes for Text and
    // Binary (twice the characters for Jet 4 text), or 0 for Memo and OLE.
    int storedLength = 0;
};

struct TableLayout {
    const JetTable* table;
    std::vector<ColumnLayout> columns;
    int fixedSize = 0;
    int varCount = 0;
    bool system = false;
};

// Fixed fields are packed in column order. For Long, Text and Integer, the Long sits at offset 0,
// the Integer at 4 and the fixed part is 6 bytes long, while the Text takes variable index 0.
TableLayout layoutOf(const Format& format, const JetTable& table) {
    if (table.columns.empty()) {
        fail("table \"" + table.name + "\" has no fields");
    }
    // Also bounded by the single byte that a Jet 3 row uses for its field count.
    if (table.columns.size() > 255) {
        fail("table \"" + table.name + "\" has more than 255 fields");
    }
    TableLayout layout{&table, {}, 0, 0, false};
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const JetColumn& column = table.columns[i];
        ColumnLayout c{&column, typeInfo(column.type), static_cast<int>(i)};
        // Counters are checked here, before any row is encoded, so a bad definition fails early.
        if (column.autoNumber && column.type != JetType::Long) {
            fail("field \"" + column.name + "\": only a Long field can be a counter");
        }
        if (c.type.fixedSize >= 0) {
            c.fixedOffset = layout.fixedSize;
            layout.fixedSize += c.type.fixedSize;
            c.storedLength = c.type.fixedSize;
        } else {
            c.varIndex = layout.varCount++;
            if (column.type == JetType::Text || column.type == JetType::Binary) {
                // Text defaults to 50 characters and Binary to 255 bytes. Memo and OLE get an
                // index in the offset table but no length.
                c.maxUnits =
                    column.size > 0 ? column.size : (column.type == JetType::Text ? 50 : 255);
                if (c.maxUnits > 255) {
                    fail("field \"" + column.name + "\" is longer than 255");
                }
                c.storedLength =
                    column.type == JetType::Text && !format.jet3 ? 2 * c.maxUnits : c.maxUnits;
            }
        }
        layout.columns.push_back(c);
    }
    return layout;
}

// Writes the rows of the tables and their long values.
class RowEncoder {
public:
    RowEncoder(const Format& format, PageFile& file) : format_(format), file_(file) {}

    // A row is laid out as: the field count, the fixed part, the variable data, the offsets in
    // reverse, a jump table (Jet 3 only), the variable field count, then the null mask. A set bit
    // in the mask means a value is present.
    Bytes encode(const TableLayout& layout, const std::vector<JetValue>& values,
                 std::size_t rowNumber) {
        const JetTable& table = *layout.table;
        if (values.size() != layout.columns.size()) {
            fail("table \"" + table.name + "\", row " + std::to_string(rowNumber + 1) + " has " +
                 std::to_string(values.size()) + " values for " +
                 std::to_string(layout.columns.size()) + " fields");
        }
        const std::size_t numCols = layout.columns.size();
        // Null or absent fixed fields keep these zero bytes; only the mask tells them apart from
        // real zeros.
        Bytes fixed(static_cast<std::size_t>(layout.fixedSize), 0);
        std::vector<Bytes> varData(static_cast<std::size_t>(layout.varCount));
        Bytes nullMask((numCols + 7) / 8, 0);

        for (const ColumnLayout& c : layout.columns) {
            const JetValue& value = values[static_cast<std::size_t>(c.number)];
            const auto where = [&] {
                return "table \"" + table.name + "\", row " + std::to_string(rowNumber + 1) +
                       ", field \"" + c.column->name + "\"";
            };
            // std::monostate is the null value.
            bool present = !std::holds_alternative<std::monostate>(value);
            if (c.column->type == JetType::Boolean) {
                if (present && !std::holds_alternative<bool>(value)) {
                    fail(where() + ": a Boolean takes true or false");
                }
                // False is stored like null, as a clear bit, because a Boolean has no bytes in the
                // row.
                present = present && std::get<bool>(value);
            } else if (present) {
                if (c.type.fixedSize >= 0) {
                    encodeFixed(c, value, fixed.data() + c.fixedOffset, where);
                } else {
                    varData[static_cast<std::size_t>(c.varIndex)] = encodeVariable(c, value, where);
                }
            }
            if (present) {
                nullMask[static_cast<std::size_t>(c.number) / 8] |=
                    static_cast<std::uint8_t>(1u << (c.number % 8));
            }
        }

        Bytes row;
        if (format_.jet3) {
            row.push_back(static_cast<std::uint8_t>(numCols));
        } else {
            append16(row, static_cast<std::uint32_t>(numCols));
        }
        row.insert(row.end(), fixed.begin(), fixed.end());
        // A table with no variable fields gets neither an offset table nor a variable count.
        if (layout.varCount == 0) {
            row.insert(row.end(), nullMask.begin(), nullMask.end());
            return row;
        }
        // Offsets from the start of the row: one per variable field, then the end of the data.
        std::vector<std::size_t> offsets;
        // A null variable field contributes no bytes, so its offset equals the next one and its
        // length comes out as zero.
        for (const Bytes& data : varData) {
            offsets.push_back(row.size());
            row.insert(row.end(), data.begin(), data.end());
        }
        offsets.push_back(row.size());
        const std::size_t varCount = varData.size();
        if (format_.jet3) {
            // One byte per offset; the jump table says which offsets pass each multiple of 256.
            const std::size_t base = row.size() + (varCount + 1) + 1 + nullMask.size();
            std::size_t jumps = 0;
            while ((base + jumps - 1) / 256 > jumps) {
                ++jumps;
            }
            for (std::size_t i = varCount + 1; i-- > 0;) {
                // Only the low byte of each offset fits here; the jump table supplies how many
                // multiples of 256 to add.
                row.push_back(static_cast<std::uint8_t>(offsets[i] & 0xFF));
            }
            std::vector<std::uint8_t> jumpTable(jumps, 0xFF);
            for (std::size_t j = 0; j < jumps; ++j) {
                for (std::size_t i = 0; i <= varCount; ++i) {
                    // Entry j names the first offset that reaches (j + 1) × 256. Entries that no
                    // offset reaches keep 0xFF.
                    if (offsets[i] >= (j + 1) * 256) {
                        jumpTable[j] = static_cast<std::uint8_t>(i);
                        break;
                    }
                }
            }
            for (std::size_t j = jumps; j-- > 0;) {
                row.push_back(jumpTable[j]);
            }
            row.push_back(static_cast<std::uint8_t>(varCount));
        } else {
            // Jet 4 offsets are 16 bits wide and need no jump table, but they are likewise written
            // from the last offset to the first.
            for (std::size_t i = varCount + 1; i-- > 0;) {
                append16(row, static_cast<std::uint32_t>(offsets[i]));
            }
            append16(row, static_cast<std::uint32_t>(varCount));
        }
        row.insert(row.end(), nullMask.begin(), nullMask.end());
        return row;
    }

private:
    template <typename Where>
    void encodeFixed(const ColumnLayout& c, const JetValue& value, std::uint8_t* at,
                     const Where& where) {
        // Only the int64 alternative counts as a whole number; a float or double is refused even
        // when it is integral.
        const auto integer = [&](std::int64_t low, std::int64_t high) {
            if (!std::holds_alternative<std::int64_t>(value)) {
                fail(where() + ": a whole number is expected");
            }
            const std::int64_t v = std::get<std::int64_t>(value);
            if (v < low || v > high) {
                fail(where() + ": " + std::to_string(v) + " is out of range");
            }
            return v;
        };
        // Accepts float, double or int64 and widens each to double, for Single and Double fields.
        const auto real = [&]() -> double {
            if (const auto* f = std::get_if<float>(&value)) {
                return *f;
            }
            if (const auto* d = std::get_if<double>(&value)) {
                return *d;
            }
            if (const auto* i = std::get_if<std::int64_t>(&value)) {
                return static_cast<double>(*i);
            }
            fail(where() + ": a number is expected");
        };
        switch (c.column->type) {
        case JetType::Byte:
            at[0] = static_cast<std::uint8_t>(integer(0, 255));
            break;
        case JetType::Integer:
            put16(at, static_cast<std::uint32_t>(integer(-32768, 32767)));
            break;
        case JetType::Long:
            // Negative Longs are stored as two's complement through the unsigned cast, e.g. -1
            // becomes FF FF FF FF.
            put32(at,
                  static_cast<std::uint32_t>(integer(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max())));
            break;
        case JetType::Currency: {
            std::int64_t v = 0;
            if (const auto* money = std::get_if<JetCurrency>(&value)) {
                v = money->tenThousandths;
            } else {
                fail(where() + ": a currency value is expected");
            }
            put64(at, static_cast<std::uint64_t>(v));
            break;
        }
        case JetType::Single: {
            // A float is stored exactly as given; any other number is narrowed from double to
            // float.
            const float f = std::holds_alternative<float>(value) ? std::get<float>(value)
                                                                 : static_cast<float>(real());
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            put32(at, bits);
            break;
        }
        case JetType::Double:
        case JetType::DateTime: {
            double d = 0;
            // A JetDateTime supplies its day count to either a DateTime or a Double field. A
            // DateTime field refuses plain numbers.
            if (const auto* date = std::get_if<JetDateTime>(&value)) {
                d = date->days;
            } else if (c.column->type == JetType::DateTime) {
                fail(where() + ": a date and time is expected");
            } else {
                d = real();
            }
            std::uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            put64(at, bits);
            break;
        }
        default:
            // Boolean and the variable types land here; encode never sends them.
            fail(where() + ": not a fixed-length field");
        }
    }

    template <typename Where>
    Bytes encodeVariable(const ColumnLayout& c, const JetValue& value, const Where& where) {
        const JetType type = c.column->type;
        Bytes data;
        // A text given as bytes is stored as they are, damaged or not.
        if (type == JetType::Text && std::holds_alternative<std::vector<std::uint8_t>>(value)) {
            return std::get<std::vector<std::uint8_t>>(value);
        }
        if (type == JetType::Text || type == JetType::Memo) {
            const auto* text = std::get_if<std::string>(&value);
            if (!text) {
                fail(where() + ": a text is expected");
            }
            std::size_t units = 0;
            data = encodeText(format_, *text, &units);
            // Compression applies only to Jet 4, to fields that ask for it, and for Memo only up
            // to 1024 characters. The character limit below is checked on the uncompressed count.
            if (c.column->unicodeCompression && !format_.jet3 &&
                (type == JetType::Text || units <= 1024)) {
                Bytes compressed = compressedText(data);
                if (!compressed.empty()) {
                    data = std::move(compressed);
                }
            }
            if (type == JetType::Text) {
                if (units > static_cast<std::size_t>(c.maxUnits)) {
                    fail(where() + ": the text is longer than " + std::to_string(c.maxUnits) +
                         " characters");
                }
                return data;
            }
        } else {
            const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value);
            if (!bytes) {
                fail(where() + ": binary data is expected");
            }
            // Binary data is stored unchanged, up to its maximum size; an OLE value goes on to the
            // long-value encoding.
            data = *bytes;
            if (type == JetType::Binary) {
                if (data.size() > static_cast<std::size_t>(c.maxUnits)) {
                    fail(where() + ": more than " + std::to_string(c.maxUnits) + " bytes");
                }
                return data;
            }
        }
        return longValue(data, where);
    }

    // The 12-byte reference of a Memo or OLE value, with the value itself when it is short.
    template <typename Where> Bytes longValue(const Bytes& data, const Where& where) {
        // The top two bits of the 32-bit length are taken by the inline and single-row flags,
        // which leaves 30 bits for the length.
        if (data.size() > 0x3FFFFFFF) {
            fail(where() + ": the value is too long");
        }
        const auto length = static_cast<std::uint32_t>(data.size());
        // Inline form: bit 31 flags it, bytes 4–11 stay zero, and the value follows the 12-byte
        // reference.
        if (data.size() <= jetInlineLongValueLimit) {
            Bytes header(12 + data.size(), 0);
            put32(header.data(), length | 0x80000000u);
            std::copy(data.begin(), data.end(), header.begin() + 12);
            return header;
        }
        Bytes header(12, 0);
        const int capacity = format_.rowCapacity();
        if (data.size() <= static_cast<std::size_t>(capacity)) {
            // Single-row form: bit 30 flags it, and bytes 4–7 point to one long-value row.
            put32(header.data(), length | 0x40000000u);
            put32(header.data() + 4, placeLongRow(data));
            return header;
        }
        // A chain of rows, each starting with the reference of the next (0 ends it). The rows
        // are placed from the last, so that each knows where its successor went.
        const std::size_t piece = static_cast<std::size_t>(capacity) - 4;
        const std::size_t pieces = (data.size() + piece - 1) / piece;
        std::uint32_t next = 0;
        for (std::size_t i = pieces; i-- > 0;) {
            const std::size_t from = i * piece;
            const std::size_t size = std::min(piece, data.size() - from);
            Bytes row;
            append32(row, next);
            row.insert(row.end(), data.begin() + static_cast<std::ptrdiff_t>(from),
                       data.begin() + static_cast<std::ptrdiff_t>(from + size));
            next = placeLongRow(row);
        }
        // A chain carries no flag bits, only the length and the reference to the first piece.
        put32(header.data(), length);
        put32(header.data() + 4, next);
        return header;
    }

    // The encoder lives through the whole file, so long values of every table share the current
    // long-value page until it fills.
    std::uint32_t placeLongRow(const Bytes& row) {
        if (longPage_ >= 0) {
            const int at = file_.addRow(longPage_, row);
            if (at >= 0) {
                return pageRow(longPage_, at);
            }
        }
        longPage_ = file_.allocateRowPage(-1);
        const int at = file_.addRow(longPage_, row);
        // Reached only when a row exceeds an empty page's capacity, which the piece size above
        // prevents for chains.
        if (at < 0) {
            fail("a long value row does not fit a page");
        }
        return pageRow(longPage_, at);
    }

    Format format_;
    PageFile& file_;
    int longPage_ = -1;
};

// The table definition as one byte stream; written over the first page and continuation pages.
Bytes tableDefinition(const Format& format, const TableLayout& layout, std::uint32_t rowCount,
                      std::uint32_t lastAutoNumber, std::uint32_t usedMap, std::uint32_t freeMap) {
    // writeJet calls this twice: once with zero counts and references just to learn the size, then
    // with the real values. The size must therefore depend only on the layout.
    const JetTable& table = *layout.table;
    // The last counter value is recorded only when some field is a counter.
    const bool hasCounter = std::any_of(table.columns.begin(), table.columns.end(),
                                        [](const JetColumn& c) { return c.autoNumber; });
    Bytes out(static_cast<std::size_t>(format.columnsStart), 0);
    std::uint8_t* h = out.data();
    h[0] = TableDefinition;
    h[1] = 0x01;
    const auto numCols = static_cast<std::uint32_t>(layout.columns.size());
    if (format.jet3) {
        h[2] = 'V';
        h[3] = 'C';
        put32(h + 12, rowCount);
        put32(h + 16, hasCounter ? lastAutoNumber : 0);
        h[20] = layout.system ? 0x53 : 0x4E;
        put16(h + 21, numCols);
        put16(h + 23, static_cast<std::uint32_t>(layout.varCount));
        put16(h + 25, numCols);
        put32(h + 35, usedMap);
        put32(h + 39, freeMap);
    } else {
        put32(h + 16, rowCount);
        put32(h + 20, hasCounter ? lastAutoNumber : 0);
        h[24] = hasCounter ? 0x01 : 0x00;
        h[40] = layout.system ? 0x53 : 0x4E;
        put16(h + 41, numCols);
        put16(h + 43, static_cast<std::uint32_t>(layout.varCount));
        put16(h + 45, numCols);
        put32(h + 55, usedMap);
        put32(h + 59, freeMap);
    }
    for (const ColumnLayout& c : layout.columns) {
        Bytes entry(static_cast<std::size_t>(format.columnEntrySize), 0);
        std::uint8_t* e = entry.data();
        const JetType type = c.column->type;
        const bool text = type == JetType::Text || type == JetType::Memo;
        // Flag 0x02 is set on every field; 0x01 marks fixed-length fields and 0x04 marks counters.
        std::uint8_t flags = 0x02;
        if (c.type.fixedSize >= 0) {
            flags |= 0x01;
        }
        if (c.column->autoNumber) {
            flags |= 0x04;
        }
        e[0] = c.type.code;
        if (format.jet3) {
            put16(e + 1, static_cast<std::uint32_t>(c.number));
            put16(e + 3, static_cast<std::uint32_t>(c.varIndex));
            put16(e + 5, static_cast<std::uint32_t>(c.number));
            if (text) {
                put16(e + 7, 0x409); // general sort order
                put16(e + 9, 0x4E4); // code page 1252
            }
            e[13] = flags;
            put16(e + 14, static_cast<std::uint32_t>(c.fixedOffset));
            put16(e + 16, static_cast<std::uint32_t>(c.storedLength));
        } else {
            put16(e + 5, static_cast<std::uint32_t>(c.number));
            put16(e + 7, static_cast<std::uint32_t>(c.varIndex));
            put16(e + 9, static_cast<std::uint32_t>(c.number));
            if (text) {
                put16(e + 11, 0x409); // general sort order
            }
            e[15] = flags;
            put16(e + 21, static_cast<std::uint32_t>(c.fixedOffset));
            put16(e + 23, static_cast<std::uint32_t>(c.storedLength));
        }
        out.insert(out.end(), entry.begin(), entry.end());
    }
    for (const ColumnLayout& c : layout.columns) {
        std::size_t units = 0;
        const Bytes name = encodeText(format, c.column->name, &units);
        // The character count is checked, but the prefix written below is a byte count, so a Jet 4
        // "Id" gets a prefix of 4.
        if (units == 0 || units > 64) {
            fail("field name \"" + c.column->name + "\" must have 1 to 64 characters");
        }
        if (format.jet3) {
            out.push_back(static_cast<std::uint8_t>(name.size()));
        } else {
            append16(out, static_cast<std::uint32_t>(name.size()));
        }
        out.insert(out.end(), name.begin(), name.end());
    }
    // The total length goes in at offset 8 only once every entry and name has been appended.
    put32(out.data() + 8, static_cast<std::uint32_t>(out.size()));
    return out;
}

// Pages a table definition of `size` bytes needs: the first page, then continuation pages
// that each carry an 8-byte header.
int definitionPages(const Format& format, std::size_t size) {
    int pages = 1;
    // A reader moves to the next page when a field would end exactly at the page end too.
    std::size_t room = static_cast<std::size_t>(format.pageSize) - 1;
    while (size > room) {
        ++pages;
        room += static_cast<std::size_t>(format.pageSize) - 8;
    }
    return pages;
}

// The first page takes the stream from offset 0, since the stream starts with its own page header.
// Each continuation page gets a fresh type header and takes data from offset 8.
void writeDefinition(const Format& format, PageFile& file, const std::vector<int>& pages,
                     const Bytes& definition) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::uint8_t* p = file.page(pages[i]);
        const std::size_t start = i == 0 ? 0 : 8;
        const std::size_t size =
            std::min(definition.size() - from, static_cast<std::size_t>(format.pageSize) - start);
        if (i == 0) {
            std::memcpy(p, definition.data(), size);
        } else {
            p[0] = TableDefinition;
            p[1] = 0x01;
            if (format.jet3) {
                p[2] = 'V';
                p[3] = 'C';
            }
            std::memcpy(p + 8, definition.data() + from, size);
        }
        if (i + 1 < pages.size()) {
            // Bytes 4–7 link to the next page. On the first page these are bytes of the definition
            // header that tableDefinition leaves zero.
            put32(p + 4, static_cast<std::uint32_t>(pages[i + 1]));
        }
        from += size;
    }
}

// A usage map row reaching every page in `pages` (ascending): a bitmap from a start page when
// they lie close together, otherwise references to bitmap pages covering the whole file.
Bytes usageMap(const Format& format, PageFile& file, const std::vector<int>& pages) {
    // Inline form (kind 0): byte 0 is the kind, bytes 1–4 the start page, then one bit per page.
    // That gives (64 − 5) × 8 = 472 pages of span for Jet 4 and 984 for Jet 3.
    Bytes map(static_cast<std::size_t>(format.usageMapSize), 0);
    const std::size_t inlineBits = (map.size() - 5) * 8;
    if (pages.empty() || static_cast<std::size_t>(pages.back() - pages.front()) < inlineBits) {
        const int start = pages.empty() ? 0 : pages.front();
        map[0] = 0x00;
        put32(map.data() + 1, static_cast<std::uint32_t>(start));
        // For pages {10, 12, 40}, the start is 10 and bits 0, 2 and 30 are set.
        for (const int page : pages) {
            const int bit = page - start;
            map[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
        }
        return map;
    }
    // Reference form (kind 1): each 4-byte slot names a bitmap page, which covers (pageSize − 4) ×
    // 8 pages from byte 4 on. That gives 15 slots for Jet 4 and 31 for Jet 3.
    map[0] = 0x01;
    const std::size_t bitsPerPage = (static_cast<std::size_t>(format.pageSize) - 4) * 8;
    const std::size_t references = (map.size() - 1) / 4;
    std::map<std::size_t, int> bitmapPages;
    for (const int page : pages) {
        const std::size_t index = static_cast<std::size_t>(page) / bitsPerPage;
        if (index >= references) {
            fail("the file is too large for a table's usage map");
        }
        auto found = bitmapPages.find(index);
        if (found == bitmapPages.end()) {
            // Bitmap pages are allocated on demand, so they land after every page allocated so
            // far; writeJet relies on this to free them along with a deleted table.
            const int bitmap = file.allocate(UsageBitmap);
            found = bitmapPages.emplace(index, bitmap).first;
            put32(map.data() + 1 + 4 * index, static_cast<std::uint32_t>(bitmap));
        }
        const std::size_t bit = static_cast<std::size_t>(page) % bitsPerPage;
        file.page(found->second)[4 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return map;
}

// The file's own usage map (page 1, row 0): every page past the first that is in use, but for
// `freePages`. Kept in the row while the file is small enough, otherwise in map pages of its
// own from page 0 on, which it marks too.
Bytes globalUsageMap(const Format& format, PageFile& file, const std::set<int>& freePages) {
    Bytes map(static_cast<std::size_t>(format.usageMapSize), 0);
    const std::size_t inlineBits = (map.size() - 5) * 8;
    // Inline, the start page stays 0, so each page's bit is its own number. Page 0 is never
    // marked.
    if (static_cast<std::size_t>(file.count()) <= inlineBits) {
        for (int page = 1; page < file.count(); ++page) {
            if (freePages.count(page) == 0) {
                map[5 + static_cast<std::size_t>(page) / 8] |=
                    static_cast<std::uint8_t>(1u << (page % 8));
            }
        }
        return map;
    }
    map[0] = 0x01;
    const std::size_t bitsPerPage = (static_cast<std::size_t>(format.pageSize) - 4) * 8;
    const std::size_t references = (map.size() - 1) / 4;
    std::vector<int> bitmaps;
    // Allocating a bitmap page adds to the count, so the loop re-checks until the bitmaps cover
    // every page, themselves included.
    while (bitmaps.size() * bitsPerPage < static_cast<std::size_t>(file.count())) {
        if (bitmaps.size() == references) {
            fail("the file is too large for its own usage map");
        }
        bitmaps.push_back(file.allocate(UsageBitmap));
        put32(map.data() + 1 + 4 * (bitmaps.size() - 1),
              static_cast<std::uint32_t>(bitmaps.back()));
    }
    // Marking runs after every bitmap page exists, so the map pages are marked as in use too.
    for (int page = 1; page < file.count(); ++page) {
        if (freePages.count(page) == 0) {
            const std::size_t bit = static_cast<std::size_t>(page) % bitsPerPage;
            file.page(bitmaps[static_cast<std::size_t>(page) / bitsPerPage])[4 + bit / 8] |=
                static_cast<std::uint8_t>(1u << (bit % 8));
        }
    }
    return map;
}

// Any value other than a whole number, null included, counts as 0 toward the last counter value.
std::int64_t counterValue(const JetValue& value) {
    if (const auto* v = std::get_if<std::int64_t>(&value)) {
        return *v;
    }
    return 0;
}

void writeHeader(const Format& format, PageFile& file, JetVersion version) {
    // Called first, so this becomes page 0.
    std::uint8_t* p = file.page(file.allocate(DatabaseDefinition));
    p[1] = 0x01;
    std::memcpy(p + 4, "Standard Jet DB", 15);
    put32(p + 0x14, version == JetVersion::Jet3 ? 0 : 1);
    // The plain fields are written first, then the region from 0x18 is RC4-encrypted in place with
    // the fixed key. The language, code page and key fields all lie inside that region.
    const std::size_t encrypted = format.jet3 ? 126 : 128;
    std::uint8_t* plain = p + 0x18;
    put16(p + (format.jet3 ? 0x3A : 0x6E), 0x409); // language: general sort order
    put16(p + 0x3C, 1252);                         // code page
    put32(p + 0x3E, 0);                            // database key: pages not encrypted
    rc4(plain, encrypted, {0xC7, 0xDA, 0x39, 0x6B});
}

// The stored properties of a table's fields, as the catalog's LvProp keeps them: a list of
// property names, then one block per field naming it and giving its values. Empty when every
// field keeps the defaults.
Bytes fieldProperties(const Format& format, const JetTable& table) {
    // A field needs a block when it is required, or when it is a Text or Memo field that refuses
    // zero-length values.
    const auto special = [](const JetColumn& c) {
        return c.required ||
               (!c.allowZeroLength && (c.type == JetType::Text || c.type == JetType::Memo));
    };
    if (std::none_of(table.columns.begin(), table.columns.end(), special)) {
        return {};
    }
    // Each chunk starts with a 4-byte length that counts its own 6-byte header, then a 2-byte
    // type.
    const auto chunk = [](std::uint16_t type, const Bytes& payload) {
        Bytes out;
        append32(out, static_cast<std::uint32_t>(payload.size() + 6));
        append16(out, type);
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    };
    // A 2-byte byte count, then the encoded text.
    const auto lengthPrefixed = [&](const std::string& text) {
        const Bytes encoded = encodeText(format, text);
        Bytes out(2 + encoded.size(), 0);
        put16(out.data(), static_cast<std::uint32_t>(encoded.size()));
        std::copy(encoded.begin(), encoded.end(), out.begin() + 2);
        return out;
    };
    Bytes out;
    const char* magic = format.jet3 ? "KKD" : "MR2";
    // Copies the three letters and the string's terminating zero.
    out.insert(out.end(), magic, magic + 4);
    // The names chunk fixes the indexes used below: 0 for AllowZeroLength and 1 for Required.
    Bytes names = lengthPrefixed("AllowZeroLength");
    const Bytes required = lengthPrefixed("Required");
    names.insert(names.end(), required.begin(), required.end());
    const Bytes namesChunk = chunk(0x0080, names);
    out.insert(out.end(), namesChunk.begin(), namesChunk.end());
    for (const JetColumn& column : table.columns) {
        if (!special(column)) {
            continue;
        }
        Bytes block;
        const Bytes name = lengthPrefixed(column.name);
        block.insert(block.end(), name.begin(), name.end());
        const auto flag = [&](std::uint16_t nameIndex, bool value) {
            // The 9 bytes are: a 2-byte length, 1 DDL byte, 1 type byte, a 2-byte name index, a
            // 2-byte value length and the 1-byte value.
            append16(block, 9);    // entry length
            block.push_back(0);    // not a DDL property
            block.push_back(0x01); // Boolean
            append16(block, nameIndex);
            append16(block, 1);
            block.push_back(value ? 0xFF : 0x00);
        };
        if (column.type == JetType::Text || column.type == JetType::Memo) {
            flag(0, column.allowZeroLength);
        }
        flag(1, column.required);
        Bytes payload;
        // The block's length prefix counts its own 4 bytes.
        append32(payload, static_cast<std::uint32_t>(block.size() + 4));
        payload.insert(payload.end(), block.begin(), block.end());
        const Bytes columnChunk = chunk(0x0001, payload);
        out.insert(out.end(), columnChunk.begin(), columnChunk.end());
    }
    return out;
}

JetTable catalogTable() {
    JetTable catalog;
    catalog.name = "MSysObjects";
    // The order of these eight fields matches the values of each catalog row built in writeJet.
    catalog.columns = {
        {"Id", JetType::Long},
        {"ParentId", JetType::Long},
        {"Name", JetType::Text, 128},
        {"Type", JetType::Integer},
        {"DateCreate", JetType::DateTime},
        {"DateUpdate", JetType::DateTime},
        {"Flags", JetType::Long},
        {"LvProp", JetType::Ole},
    };
    return catalog;
}

} // namespace

JetFileLayout writeJet(const std::filesystem::path& path, const JetDatabase& database) {
    const Format format = Format::of(database.version);
    JetFileLayout written;
    written.pageSize = format.pageSize;
    written.rowCountOffset = format.rowCountOffset;
    // These offsets match the ones tableDefinition writes: the row count at 12/16, the field count
    // at 25/45 and the used-pages map reference at 35/55.
    written.definitionRowCountOffset = format.jet3 ? 12 : 16;
    written.definitionFieldCountOffset = format.jet3 ? 25 : 45;
    written.definitionColumnsStart = format.columnsStart;
    written.columnEntrySize = format.columnEntrySize;
    written.definitionUsageMapOffset = format.jet3 ? 35 : 55;
    PageFile file(format);
    writeHeader(format, file, database.version);

    JetTable catalog = catalogTable();
    std::vector<TableLayout> layouts;
    // The catalog comes first, as layout 0. Its system flag sets the 0x53 byte in its definition.
    layouts.push_back(layoutOf(format, catalog));
    layouts.back().system = true;
    for (const JetTable& table : database.tables) {
        std::size_t units = 0;
        // Called only for its checks: it throws on text the format cannot store, and it yields the
        // name's length.
        encodeText(format, table.name, &units);
        if (units == 0 || units > 64) {
            fail("table name \"" + table.name + "\" must have 1 to 64 characters");
        }
        layouts.push_back(layoutOf(format, table));
    }

    // Page 1 and as many after the catalog's definition as needed hold the usage maps: first
    // the file's own, then two rows per table; the catalog's definition is always page 2.
    const int mapsPerPage =
        std::min(255, (format.pageSize - format.rowOffsetsStart) / (format.usageMapSize + 2));
    const int mapRows = 1 + 2 * static_cast<int>(layouts.size());
    // Page 1 comes right after the header, and page 2 right after it for the catalog's definition.
    // Any further map pages follow those.
    std::vector<int> mapPages{file.allocateRowPage(0)};
    std::vector<std::vector<int>> definitionPageNumbers(layouts.size());
    definitionPageNumbers[0].push_back(file.allocate(TableDefinition));
    while (static_cast<int>(mapPages.size()) * mapsPerPage < mapRows) {
        mapPages.push_back(file.allocateRowPage(0));
    }
    // The definitions' sizes do not depend on the rows, so their pages are known up front.
    std::vector<std::size_t> definitionSizes;
    for (const TableLayout& layout : layouts) {
        definitionSizes.push_back(tableDefinition(format, layout, 0, 0, 0, 0).size());
    }
    for (std::size_t t = 0; t < layouts.size(); ++t) {
        const int needed = definitionPages(format, definitionSizes[t]);
        // Every table after the catalog gets all of its definition pages here, the first included.
        while (static_cast<int>(definitionPageNumbers[t].size()) < needed) {
            definitionPageNumbers[t].push_back(file.allocate(TableDefinition));
        }
    }

    // One catalog row per table, found by its definition page.
    const double created = 46000.5; // a fixed moment keeps the files reproducible
    // The catalog's own row names page 2 as its Id, the page of its definition.
    catalog.rows.push_back({std::int64_t{2}, std::int64_t{0}, std::string("MSysObjects"),
                            std::int64_t{1}, JetDateTime{created}, JetDateTime{created},
                            std::int64_t{static_cast<std::int32_t>(0x80000002u)}, JetValue{}});
    for (std::size_t t = 1; t < layouts.size(); ++t) {
        const JetTable& table = *layouts[t].table;
        // Uncatalogued tables still get definition and data pages, just no catalog row.
        if (!table.catalogued) {
            continue;
        }
        Bytes properties = fieldProperties(format, table);
        // Each table's Id is its first definition page. The name can be raw bytes, which are then
        // stored unchecked.
        catalog.rows.push_back(
            {std::int64_t{definitionPageNumbers[t][0]}, table.catalogParentId,
             table.catalogNameBytes ? JetValue{*table.catalogNameBytes} : JetValue{table.name},
             table.catalogType, JetDateTime{created}, JetDateTime{created}, table.catalogFlags,
             properties.empty() ? JetValue{} : JetValue{std::move(properties)}});
    }

    // Catalog rows were added above, before this loop, so they are encoded with the catalog as
    // layout 0. Their property values may open the first long-value page.
    RowEncoder encoder(format, file);
    // The file's own map is made last, once every other page is in place.
    std::vector<Bytes> maps{Bytes{}};
    std::vector<bool> mapsDeleted{false};
    std::set<int> freePages;
    for (std::size_t t = 0; t < layouts.size(); ++t) {
        const TableLayout& layout = layouts[t];
        const JetTable& table = *layout.table;
        const int owner = definitionPageNumbers[t][0];
        std::vector<int> dataPages;
        std::int64_t lastCounter = 0;
        // Returns the page and row number the row was placed at.
        const auto placeBytes = [&](const Bytes& row, std::uint32_t flags) {
            // A row goes on the table's latest data page; a fresh page owned by the table's first
            // definition page is opened when it does not fit.
            int at = dataPages.empty() ? -1 : file.addRow(dataPages.back(), row, flags);
            if (at < 0) {
                dataPages.push_back(file.allocateRowPage(owner));
                at = file.addRow(dataPages.back(), row, flags);
            }
            return std::pair{dataPages.back(), at};
        };
        const auto place = [&](const std::vector<JetValue>& values, std::size_t number,
                               std::uint32_t flags) {
            const Bytes row = encoder.encode(layout, values, number);
            // Checked here so that an oversized row fails with its table and row named.
            if (static_cast<int>(row.size()) > format.rowCapacity()) {
                fail("table \"" + table.name + "\", row " + std::to_string(number + 1) +
                     " is too long for a page");
            }
            const auto where = placeBytes(row, flags);
            for (const ColumnLayout& c : layout.columns) {
                if (c.column->autoNumber) {
                    lastCounter = std::max(
                        lastCounter, counterValue(values[static_cast<std::size_t>(c.number)]));
                }
            }
            return where;
        };
        // Where each moved row's pointer stands: its page and the row's offset there.
        std::vector<std::pair<std::size_t, std::pair<int, int>>> pointers;
        // The extra pass at rows.size() places deleted rows positioned at or past the end. With
        // three rows and one deleted row before 1, the order is row 0, the deleted row, row 1, row
        // 2.
        for (std::size_t r = 0; r <= table.rows.size(); ++r) {
            for (const auto& [before, values] : table.deletedRows) {
                if (before == r || (r == table.rows.size() && before > r)) {
                    place(values, r, PageFile::deletedRow);
                }
            }
            if (r >= table.rows.size()) {
                continue;
            }
            if (std::find(table.movedRows.begin(), table.movedRows.end(), r) !=
                table.movedRows.end()) {
                // A moved row is first placed as a 4-byte placeholder carrying the moved flag; its
                // target is filled in once the real row is placed.
                const auto [page, at] = placeBytes(Bytes(4, 0), PageFile::movedRow);
                pointers.push_back({r, {page, at}});
            } else {
                place(table.rows[r], r, 0);
            }
        }
        // Moved rows live on a page of their own after the others, flagged deleted so that
        // only their pointer leads to them.
        if (!pointers.empty()) {
            dataPages.push_back(file.allocateRowPage(owner));
        }
        for (const auto& [r, from] : pointers) {
            const auto [page, at] = place(table.rows[r], r, PageFile::deletedRow);
            std::uint8_t* p = file.page(from.first);
            // The placeholder gets the row number in one byte, then the page in three, so page
            // 0x0123, row 4 is written as 04 23 01 00.
            const int start = (p[format.rowOffsetsStart + 2 * from.second] |
                               (p[format.rowOffsetsStart + 2 * from.second + 1] << 8)) &
                              0x1fff;
            p[start] = static_cast<std::uint8_t>(at);
            p[start + 1] = static_cast<std::uint8_t>(page);
            p[start + 2] = static_cast<std::uint8_t>(page >> 8);
            p[start + 3] = static_cast<std::uint8_t>(page >> 16);
        }
        // Pages allocated from here on are the bitmap pages of this table's usage map, which are
        // freed with the table if it is deleted.
        const int beforeMap = file.count();
        maps.push_back(usageMap(format, file, dataPages));
        written.tables.push_back(
            {table.name, definitionPageNumbers[t].front(), dataPages, maps.back()[0]});
        // The free-space map is all zeros.
        maps.push_back(Bytes(static_cast<std::size_t>(format.usageMapSize), 0)); // no free space
        // Both map rows of a deleted table are flagged deleted.
        mapsDeleted.insert(mapsDeleted.end(), 2, table.deleted);
        if (table.deleted) {
            freePages.insert(definitionPageNumbers[t].begin(), definitionPageNumbers[t].end());
            freePages.insert(dataPages.begin(), dataPages.end());
            for (int page = beforeMap; page < file.count(); ++page) {
                freePages.insert(page);
            }
        }
        // With 61 rows per Jet 4 map page, index 63 becomes row 2 on the second map page.
        const auto mapRef = [&](int index) {
            return pageRow(mapPages[static_cast<std::size_t>(index / mapsPerPage)],
                           index % mapsPerPage);
        };
        // Index 0 is the file's own map, so table t owns rows 1 + 2t (used pages) and 2 + 2t (free
        // space). The row count excludes deleted rows but includes moved ones.
        const int usedIndex = static_cast<int>(1 + 2 * t);
        writeDefinition(format, file, definitionPageNumbers[t],
                        tableDefinition(format, layout,
                                        static_cast<std::uint32_t>(table.rows.size()),
                                        static_cast<std::uint32_t>(lastCounter), mapRef(usedIndex),
                                        mapRef(usedIndex + 1)));
    }
    // Built only now, because long-value and bitmap pages have been appended up to this point; it
    // may also add bitmap pages of its own.
    maps[0] = globalUsageMap(format, file, freePages);
    written.globalUsageMapKind = maps[0][0];
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const int page = mapPages[i / static_cast<std::size_t>(mapsPerPage)];
        // Map pages receive their rows in index order, so each row must land exactly where the
        // references in the definitions point.
        if (file.addRow(page, maps[i], mapsDeleted[i] ? PageFile::deletedRow : 0) !=
            static_cast<int>(i % static_cast<std::size_t>(mapsPerPage))) {
            fail("usage maps out of place");
        }
    }
    file.write(path);
    return written;
}

} // namespace zephra::test
