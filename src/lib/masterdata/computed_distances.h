#pragma once

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra::masterdata {

// Loft distances computed from the coordinates of lofts and release sites.

// Which pairs to compute: every fancier and racepoint, or only one of either.
struct DistanceScope {
    std::optional<int64_t> fancierId;
    std::optional<int64_t> racepointId;
};

// What to do with a stored distance that differs from the computed one by more than
// a metre. Preview writes nothing and reports what KeepDiffering would do.
enum class DistanceWrite { Preview, KeepDiffering, ReplaceDiffering };

// A stored distance more than a metre away from the computed one.
struct DistanceDifference {
    int64_t fancierId;
    std::string fancier; // name, trimmed
    std::string licence; // trimmed
    int64_t racepointId;
    std::string racepoint; // name, trimmed
    int64_t stored;        // metres
    int64_t computed;      // metres
};

struct DistanceSummary {
    int added = 0;     // no distance was stored: the computed one now is
    int kept = 0;      // a differing distance was left as it was
    int replaced = 0;  // a differing distance was overwritten
    int unchanged = 0; // the stored distance is within a metre of the computed one
    int skipped = 0;   // the loft or the release site has no coordinates
    // Stored coordinates that are no coordinates (not a number, not finite, out of range),
    // each named with its fancier or racepoint; they count as unknown.
    std::vector<std::string> unusableCoordinates;
    // The kept (or, when replacing, the replaced) differences, by fancier name,
    // licence and racepoint name.
    std::vector<DistanceDifference> differences;
    bool replacing = false;
};

// Computes the geodesic distance of every fancier and racepoint pair of the scope
// whose places both have coordinates, and stores it where no distance is stored (a
// stored 0 counts as none, as everywhere). Differing stored distances are kept or
// replaced as asked; distances within a metre are left alone. Replacing takes a
// snapshot first when any stored distance is to be overwritten. One transaction; a
// pair stored twice is judged by its first row, which is what a race reads, and
// all its rows are written alike.
DistanceSummary computeDistances(Database& db, const DistanceScope& scope, DistanceWrite write);

// The summary as lines of text, for the message dialog and the command line.
std::string distanceSummaryText(const DistanceSummary& summary);

// The question before typed distances are replaced: how many differ, the first `listed`
// of them, how many more, and whether to replace them; in the singular for one.
std::string replaceDistancesQuestion(const DistanceSummary& preview, std::size_t listed);

// One difference as a line of the summary (without the line break).
std::string distanceDifferenceText(const DistanceDifference& difference);

} // namespace zephra::masterdata
