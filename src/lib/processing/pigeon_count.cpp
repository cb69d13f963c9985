/*
 * Counts a race's entered pigeons in four groups, optionally limited by club and province
 * prefixes, and writes each count above zero into the race row. One filter string and one list of
 * patterns serve all four count queries. The updates run in one transaction after every count has
 * been read.
 */
#include "lib/processing/pigeon_count.h"

#include "lib/core/text.h"
#include "lib/db/database.h"

#include <vector>

namespace zephra::processing {

PigeonCount countPigeons(Database& db, int64_t raceId, const std::string& clubPrefix,
                         const std::string& provincePrefix) {
    std::string filter;
    std::vector<std::string> patterns;
    if (!clubPrefix.empty()) {
        // Each condition ends in AND so the category test and the final "vlucht = ?" can follow;
        // the patterns are bound in the order they were pushed, then the race id last.
        filter += " club LIKE ? ESCAPE '\\' AND";
        patterns.push_back(likePrefixPattern(clubPrefix));
    }
    if (!provincePrefix.empty()) {
        filter += " Province LIKE ? ESCAPE '\\' AND";
        patterns.push_back(likePrefixPattern(provincePrefix));
    }
    auto count = [&](const char* condition) -> std::optional<int> {
        auto st =
            db.prepare("SELECT count(*) FROM Pigeons WHERE" + filter + condition + " vlucht = ?");
        int index = 1;
        for (const auto& pattern : patterns) {
            bindValue(st, index++, pattern);
        }
        bindValue(st, index, raceId);
        st.executeStep();
        const int n = st.getColumn(0).getInt();
        return n > 0 ? std::optional<int>(n) : std::nullopt;
    };
    PigeonCount result;
    result.old = count(" kategorie = '1' AND");
    // The yearling test reads the ring's last character after trimming, case-insensitively: a ring
    // stored as "BE 1234567f " counts.
    result.yearling = count(" substr(trim(ring), -1) = 'F' COLLATE NOCASE AND");
    result.young = count(" kategorie = '3' AND");
    result.females = count("");

    Transaction tx(db.sql());
    if (result.old) {
        db.execute("UPDATE Races SET old = ? WHERE ID = ?", *result.old, raceId);
    }
    if (result.yearling) {
        db.execute("UPDATE Races SET yearling = ? WHERE ID = ?", *result.yearling, raceId);
    }
    if (result.young) {
        db.execute("UPDATE Races SET young = ? WHERE ID = ?", *result.young, raceId);
    }
    if (result.females) {
        db.execute("UPDATE Races SET females = ? WHERE ID = ?", *result.females, raceId);
    }
    tx.commit();
    return result;
}

} // namespace zephra::processing
