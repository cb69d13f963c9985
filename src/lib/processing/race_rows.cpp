/*
 * Copies one race's rows from one table into another with a single INSERT … SELECT. The two column
 * lists pair each target field with the first source field that sameFieldName matches, and the
 * race id is bound as the statement's only parameter.
 */
#include "lib/processing/race_rows.h"

#include "lib/db/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace zephra::processing {

int copyRaceRows(SQLite::Database& db, std::string_view from, std::string_view to, int64_t raceId) {
    const auto source = fieldNames(db, from);
    std::string targetList;
    std::string sourceList;
    // The target's field order drives both lists, so the nth name in each list belongs to the same
    // pair. The break keeps one source field per target field even when several would match.
    for (const auto& field : fieldNames(db, to)) {
        for (const auto& s : source) {
            if (sameFieldName(s, field)) {
                targetList += (targetList.empty() ? "" : ", ") + quoteIdentifier(field);
                sourceList += (sourceList.empty() ? "" : ", ") + quoteIdentifier(s);
                break;
            }
        }
    }
    SQLite::Statement st(db, fmt::format("INSERT INTO {} ({}) SELECT {} FROM {} WHERE vlucht = ?",
                                         quoteIdentifier(to), targetList, sourceList,
                                         quoteIdentifier(from)));
    // exec returns the number of rows the INSERT added, which becomes the copied count.
    st.bind(1, raceId);
    return st.exec();
}

} // namespace zephra::processing
