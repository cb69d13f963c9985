#pragma once

#include "lib/core/translation.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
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
    // False when the file held none of the club tables (noClubTables): a file of some
    // other program, or the wrong file. Its summary then starts with that message.
    bool holdsClubTables = true;
};

// Named for translation: translate("Jet", noClubTables) shows it.
inline constexpr const char* noClubTables = ZEPHRA_TRANSLATE_NOOP(
    "Jet", "This file holds none of the club tables (Fancier, Racepoints, Races, Clocks)");

// True when the Jet file holds at least one of the club tables Fancier, Racepoints,
// Races and Clocks (by name, without regard to case); false as well when its list of
// tables cannot be read, which the conversion then reports.
bool jetFileHoldsClubTables(const std::filesystem::path& jetFile);

// What a conversion may take before it is given up: the Jet reader trusts what a damaged
// file claims and can grow or loop without end.
struct JetConversionLimits {
    uint64_t memoryBytes = 0;
    std::chrono::milliseconds time{0};
};

// 1 GiB or 20 times the file, whichever is more; two minutes and ten seconds a megabyte.
JetConversionLimits jetConversionLimits(uintmax_t fileSize);

// Converts a Jet database into a new database of this program at `target`. Every table
// of the file's catalogue is converted with all its rows, or the conversion is refused
// naming it: row counts are checked against the table definitions. The program's tables
// are matched by name without regard to case, fields likewise; fields the file lacks are
// added empty; extra fields and tables are kept under their own names. Of two distances
// for one racepoint and fancier the first is kept; coordinates are read as typed ones
// are, and one that is no coordinate is left empty and listed. The target is written
// under a temporary name and takes its name only when complete; temporaries that an
// ended conversion left in that folder are removed first.
//
// The Jet file is read in a child process under `limits` (by default those for its size),
// so that a file that crashes the reader or makes it run away is refused like any other
// damaged file. Throws UserError, with nothing written, when the target exists, its folder
// takes no new file, or the Jet file cannot be read whole.
JetConversionSummary convertJetDatabase(const std::filesystem::path& jetFile,
                                        const std::filesystem::path& target,
                                        const std::optional<JetConversionLimits>& limits = {});

// The same conversion in this process, without limits: for fuzzing the reader, where a
// fault must show rather than be contained.
JetConversionSummary convertJetDatabaseInProcess(const std::filesystem::path& jetFile,
                                                 const std::filesystem::path& target);

// Removes the temporaries of conversions into `folder` whose process is gone (killed, or
// the machine stopped); those of running conversions stay.
void removeStaleConversionTemporaries(const std::filesystem::path& folder);

// Converts the Jet database at `path` and puts the new database in its place; the Jet
// file is kept beside it as "<name>-jet<ext>". On failure both files are as they were.
JetConversionSummary convertJetInPlace(const std::filesystem::path& path);

// The summary as lines for the operator: one line per table with its rows, then the
// changes.
std::string describeConversion(const JetConversionSummary& summary);

} // namespace zephra
