#pragma once

// Reading a table of a Jet file: its fields, the list of its data pages, and its live rows
// with their values, each checked before the Jet reader is trusted with it.

#include "lib/jet/jet_file.h"
#include "lib/jet/jet_values.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zephra::jet {

// Walks the rows a table holds, data page by data page, as their flags tell. A deleted row
// stays on its page until the file is compacted and is passed over. A row that outgrew its
// page was moved: its place holds a pointer to it, flagged as moved, and the row itself is
// flagged deleted so that it is met only through that pointer. mdbtools 1.0 reads the two
// flags the other way round, so its own row fetching cannot be used.
class LiveRows {
public:
    LiveRows(MdbHandle* mdb, MdbTableDef* table);

    // Loads the page of the next live row and gives where the row lies on it; false after
    // the last one.
    bool next(int& start, std::size_t& length);

private:
    void follow(int at, std::size_t size, int& start, std::size_t& length);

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
    RowReader(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize);

    // Splits the row into its fields; values are then read with value().
    void crack(int start, std::size_t length);

    Value value(unsigned index);

    // The bytes of a field as the row stores them, before the reader turns them into a
    // value; nothing for a null field.
    std::optional<std::string_view> storedBytes(unsigned index) const;

private:
    void checkLongValue(int start);
    std::vector<uint8_t> longBinary(MdbColumn* column, int start, int size);
    std::string memoText(int start, int size);

    MdbHandle* mdb_;
    MdbTableDef* table_;
    std::vector<MdbField> fields_;
    std::vector<const MdbField*> byColumn_;
    std::vector<std::vector<char>> oleBuffers_;
    uintmax_t fileSize_;
    size_t defaultBindSize_ = MDB_BIND_SIZE;
};

// Reads the fields of a table definition; the library trusts the count the definition
// gives, so it is checked first, and what was read is checked against it.
void readColumns(MdbTableDef* table);

// The pages a usage map marks, one flag a page of the file; refused (DamagedFile) when the
// map is of no known kind, names a page that is no map page, or marks a page outside the file.
std::vector<bool> pagesOfUsageMap(MdbHandle* mdb, const unsigned char* map, std::size_t size,
                                  uintmax_t fileSize);

// Checks the list of a table's data pages, its usage map, before the library walks it.
void checkUsageMap(MdbHandle* mdb, MdbTableDef* table, uintmax_t fileSize);

} // namespace zephra::jet
