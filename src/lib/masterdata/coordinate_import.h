#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace zephra::masterdata {

// Loft coordinates from a federation's list: a CSV text whose first line is
// "Licence,Latitude,Longitude", then one loft a line. The fields are separated by
// commas, semicolons or tabs, whichever the first line uses, and a UTF-8 byte order mark
// before it is skipped. Fields may be quoted ("..." with "" for a quote inside), which a
// coordinate written with seconds needs, and so does one with a decimal comma in a file
// separated by commas. Coordinates are read as parseCoordinate reads them: a point or a
// comma as decimal mark.

struct CoordinateImport {
    int fanciersSet = 0;                      // fanciers whose coordinates were written
    std::vector<std::string> unknownLicences; // licences of the file no fancier holds
};

// Reads the whole text first; a bad line (a wrong header, a wrong number of fields,
// no licence, a licence given twice, a coordinate that does not parse) refuses the
// whole file with its line number, and nothing is written. Then sets the coordinates
// of every fancier whose licence matches (trimmed, without regard to case) in one
// transaction, after a snapshot (no write without it); a blank coordinate clears the
// stored one.
CoordinateImport importFancierCoordinates(Database& db, std::string_view csv);

inline constexpr const char* coordinateFileHeader = "Licence,Latitude,Longitude";
inline constexpr const char* coordinateFileTitle =
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "Coordinates");

} // namespace zephra::masterdata
