#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zephra {

// True when the file starts with the signature of a Jet (or later ACE) database.
bool isJetFile(const std::filesystem::path& path);

// What a conversion brought over: the rows of every table, then every change made on
// the way (fields added, extra fields and tables kept, distances left out).
struct JetConversionSummary {
    struct TableRows {
        std::string table;
        int64_t rows = 0;
    };
    std::string format; // "Jet 3", "Jet 4" or "ACE"
    std::vector<TableRows> tables;
    std::vector<std::string> changes;
    // Where the Jet file was kept when it was converted in place.
    std::filesystem::path keptJetFile;
};

// Converts a Jet database into a new database of this program at `target`. Every
// table and field is kept: the program's tables are matched by name without regard to
// case, fields likewise; fields the file lacks are added empty; extra fields and
// tables are kept under their own names. Of two distances for one racepoint and
// fancier the first is kept. The target is written under a temporary name and takes
// its name only when complete. Throws UserError, with nothing written, when the target
// exists or the Jet file cannot be read whole.
JetConversionSummary convertJetDatabase(const std::filesystem::path& jetFile,
                                        const std::filesystem::path& target);

// Converts the Jet database at `path` and puts the new database in its place; the Jet
// file is kept beside it as "<name>-jet<ext>". On failure both files are as they were.
JetConversionSummary convertJetInPlace(const std::filesystem::path& path);

// The summary as lines for the operator: one line per table with its rows, then the
// changes.
std::string describeConversion(const JetConversionSummary& summary);

} // namespace zephra
