#pragma once

#include "lib/db/database_fwd.h"
#include "lib/report/page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zephra::processing {

// The categories of the season standings; the value is the `kat` code of the results.
enum class Category { Old = 1, Yearling = 2, Young = 3, Female = 4 };

std::string categoryCode(Category category);  // "1" .. "4"
std::string categoryTitle(Category category); // "Old Birds", "Yearling birds", ...

// The "Best out of" limit when none is given: every result counts.
constexpr int everyResult = 999999;

// One entry of a season standing: a pigeon (ace pigeons) or a fancier (championship).
struct StandingRow {
    int64_t pigeon = 0;  // PigeonTable id; 0 in the championship
    float total = 0;     // sum of the counted coefficients or points
    int count = 0;       // how many results (ace) or birds (championship) were counted
    int64_t fancier = 0; // the fancier's id; championship only
};
using StandingTable = std::vector<StandingRow>;

// The ace-pigeon standing of a category: per pigeon the sum of its bestOf best (lowest)
// coefficients. More counted results first, then the lower total; full ties stay in
// register order. Throws UserError "No Pigeons for this category !".
StandingTable calculateAcePigeons(Database& db, Category category, int bestOf = everyResult);

// The championship of a category: per fancier the sum of the season points of the
// bestOf best birds (female points in the female category). More counted birds first,
// then the higher total; full ties stay in fancier order. Throws UserError
// "No Pigeons for this category !".
StandingTable calculateChampionship(Database& db, Category category, int bestOf = everyResult);

// A standing entry with the names it is printed with.
struct StandingLine {
    int position = 0;
    std::string name;
    std::string licence;
    std::string bird; // the ring; ace pigeons only
    int count = 0;
    float total = 0;
};

// The printed lines of a standing. Throws UserError "General error in the
// Pigeon-Table !!" when a pigeon is missing from the register or its fancier is
// missing.
std::vector<StandingLine> acePigeonLines(Database& db, const StandingTable& table);
std::vector<StandingLine> championshipLines(Database& db, const StandingTable& table);

// The standings as report pages in the shared page frame, for a printable area of
// width x height millimetres. Throw UserError "No Settings in the database !" (title
// "Settings") and as the lines above.
report::Report printAcePigeons(Database& db, Category category, const StandingTable& table,
                               double width, double height);
report::Report printChampionship(Database& db, Category category, const StandingTable& table,
                                 double width, double height);

} // namespace zephra::processing
