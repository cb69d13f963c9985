#pragma once

// The file's catalogue (MSysObjects): the tables it lists, and the check that it accounts
// for every table definition the file holds.

#include "lib/jet/jet_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::jet {

// A table the file's catalogue lists, to be converted or named as linked.
struct ListedTable {
    std::string name;
    unsigned long definitionPage = 0;
    int flags = 0;
    bool linked = false; // its rows lie in another file
};

// The tables of the file's catalogue, its own system tables left out. Refused (DamagedFile)
// when the catalogue cannot be read whole, when an entry is of no known kind, when a table's
// name is no valid text or marks it as a system table only half (by its flags or by its name
// alone), and when a table definition in the file is named by no entry as a table: every
// table the file holds is converted or the conversion is refused. The definition of a deleted
// table, which no entry names and the file's own usage map marks free, is no table it holds.
std::vector<ListedTable> readCatalogue(MdbHandle* mdb, uintmax_t fileSize);

// Refuses (DamagedFile) a table that is not one of the program's but whose name is a
// character or two away from one of the program's tables the file lacks, or its start cut
// short: a name damaged in
// the file reads as valid text all the same, and would bring the program's table over
// under another name.
void checkNamesAgainst(const std::vector<ListedTable>& tables,
                       const std::vector<std::string>& programTables);

// The characters of a name as the file stores it: Jet 3 in the file's code page, Jet 4 in
// UCS-2, plain or in its compressed form. Nothing when the bytes are no text there, or the
// text is no name Jet gives: control characters, characters that are no letters of any
// script, characters Jet does not allow in a name (. ! ` [ ]), a leading blank, more than
// 64 characters.
std::optional<std::u32string> validObjectName(std::string_view stored, bool jet3,
                                              unsigned codePage);

} // namespace zephra::jet
