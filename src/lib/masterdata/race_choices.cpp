/*
 * Lists every race for the race chooser, highest Sort first and then highest id, labelled in SQL
 * as "flight  (racedate)" with NULL parts as empty text.
 */
#include "lib/masterdata/race_choices.h"

#include "lib/db/database.h"

namespace zephra::masterdata {

std::vector<RaceChoice> raceChoices(Database& db) {
    auto st =
        db.prepare("SELECT ID, coalesce(flight, '') || '  (' || coalesce(racedate, '') || ')' "
                   "FROM Races ORDER BY Sort DESC, ID DESC");
    std::vector<RaceChoice> out;
    while (st.executeStep()) {
        out.push_back({st.getColumn(0).getInt64(), st.getColumn(1).getString()});
    }
    return out;
}

} // namespace zephra::masterdata
