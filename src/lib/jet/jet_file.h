#pragma once

// What the parts of the Jet conversion share: the reader's handles, the errors that stop a
// conversion, and the small texts its messages are made of. Inside the library only.

#include "lib/core/text.h"
#include "lib/core/translation.h"

// The library header wraps its glib include in extern "C", which glib's C++ parts
// do not survive; glib comes first.
#include <glib.h>
// glib first, see above.
#include <cstdint>
#include <mdbtools.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephra::jet {

struct CloseJet {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct FreeTableDefinition {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using JetHandle = std::unique_ptr<MdbHandle, CloseJet>;
using TableDefinition = std::unique_ptr<MdbTableDef, FreeTableDefinition>;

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

// A text the library allocated with glib.
inline std::string takeText(char* text) {
    if (text == nullptr) {
        return {};
    }
    std::string out(text);
    g_free(text);
    return out;
}

// Names of tables and fields are matched without regard to case or surrounding blanks.
inline bool sameName(std::string_view a, std::string_view b) {
    return upperAscii(trim(a)) == upperAscii(trim(b));
}

// A count with its noun: `one` and `many` hold the count as %1.
inline std::string plural(int64_t n, const TranslatedText& one, const TranslatedText& many) {
    return (n == 1 ? one : many).arg(n);
}

// A count of rows with its noun.
inline std::string rowsOf(int64_t rows) {
    return plural(rows, translate("Jet", "%1 row"), translate("Jet", "%1 rows"));
}

// The page of the file's catalogue, MSysObjects, whose definition every file has there.
inline constexpr unsigned long cataloguePage = 2;

} // namespace zephra::jet
