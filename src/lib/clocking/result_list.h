#pragma once

// The result list of the clocking screen: the clockings of one race, fastest first,
// clockings of equal velocity in ID order. One query gives the whole list.
//
// ResultListRow is one row of the list, column by column:
//   clockingId    hidden column 0: Clocks.ID, the clocking to edit or delete
//   position      "Pos": 1, 2, 3 ... in list order (not a processed place)
//   category      "Cat": "AL", "YO", "YE", "OL" for kategorie 5, 3, 2, 1; every row
//                 "FE" when the "Females" box is ticked; otherwise empty
//   competitor    "Competitor": Fancier.name
//   licence       "ID": Fancier.Licence
//   club          "Club": Clocks.club
//   bird          "Bird": Clocks.ring
//   distance      "Distance": Clocks.afstand in metres, nothing when not stored;
//   distanceText  the same shown with "###,##0" in the display number style
//   hours, minutes, seconds   "A", "F", "T": the flying time `wuur` split (all of its
//                 hours, also past 99); empty when no flying time is stored
//   velocity      "Velocity": Clocks.snelheid as stored (thousandths of a metre per
//                 minute), nothing when not stored or 0;
//   velocityText  the same in metres per minute, "0.000" in the display number style
// Texts that are null in the database are empty texts; blanks are kept as stored.

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zephra::clocking {

struct ResultListRow {
    int64_t clockingId = 0;
    int position = 0;
    std::string category;
    std::string competitor;
    std::string licence;
    std::string club;
    std::string bird;
    std::optional<long long> distance;
    std::string distanceText;
    std::string hours;
    std::string minutes;
    std::string seconds;
    std::optional<double> velocity;
    std::string velocityText;

    bool operator==(const ResultListRow&) const = default;
};

// What the list shows.
struct ResultListQuery {
    int64_t raceId = -1;
    // The category code of the screen (3, 2, 1, 5 or 8). In the whole-race view 3 shows
    // the young birds only and 2 the birds whose ring ends in "F"; other codes show
    // every clocking. The fancier view is never narrowed by category.
    int category = 8;
    bool wholeRace = false; // false: the clockings of fancierId only
    int64_t fancierId = 0;
    bool females = false; // the "Females" box: every row labelled "FE"
};

std::vector<ResultListRow> resultList(Database& db, const ResultListQuery& query);

// The whole race narrowed to the clockings stored with one kategorie (the old birds' and
// the yearlings' lists of the live results), in the list's order, labels and places.
std::vector<ResultListRow> storedCategoryList(Database& db, int64_t raceId,
                                              const std::string& kategorie);

// The label of a stored category: "AL", "YO", "YE", "OL" for 5, 3, 2, 1, else empty.
std::string categoryLabel(const std::optional<std::string>& category);

} // namespace zephra::clocking
