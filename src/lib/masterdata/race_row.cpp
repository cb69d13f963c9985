/*
 * Reads, tests and removes single rows of Races. readRace maps one row field by field into RaceRow
 * and keeps NULLs as empty optionals. removeRaceAndItsRows deletes a race together with the rows
 * of four other tables that name it, and opens no transaction of its own.
 */
#include "lib/masterdata/race_row.h"

#include "lib/db/database.h"

namespace zephra::masterdata {

namespace {

std::optional<int64_t> optInt(const SQLite::Column& column) {
    if (column.isNull()) {
        // A NULL column gives nothing rather than 0.
        return std::nullopt;
    }
    return column.getInt64();
}

} // namespace

std::optional<RaceRow> readRace(Database& db, int64_t raceId) {
    auto st = db.prepare("SELECT ID, Racepoint, flight, Basketingdate, racedate, racetime, "
                         "neutral, neutre, Sort, old, yearling, young, females, proces "
                         "FROM Races WHERE ID = ?");
    bindAll(st, raceId);
    if (!st.executeStep()) {
        return std::nullopt;
    }
    RaceRow race;
    race.ID = st.getColumn(0).getInt64();
    race.Racepoint = optInt(st.getColumn(1));
    // Both loops rely on the SELECT's column order: the seven texts are columns 2 to 8 and the
    // five counts are columns 9 to 13. Reordering one list without the other assigns the wrong
    // fields.
    int column = 2;
    for (auto* text : {&race.flight, &race.Basketingdate, &race.racedate, &race.racetime,
                       &race.neutral, &race.neutre, &race.Sort}) {
        *text = optText(st.getColumn(column++));
    }
    for (auto* count : {&race.old, &race.yearling, &race.young, &race.females, &race.proces}) {
        *count = optInt(st.getColumn(column++));
    }
    return race;
}

bool raceExists(Database& db, int64_t raceId) {
    return db.queryInt("SELECT 1 FROM Races WHERE ID = ?", raceId).has_value();
}

void removeRaceAndItsRows(Database& db, int64_t raceId) {
    // Rows that name the race, by vlucht or by Race, go first; the race's own row goes last.
    db.execute("DELETE FROM Pigeons WHERE vlucht = ?", raceId);
    db.execute("DELETE FROM Clocks WHERE vlucht = ?", raceId);
    db.execute("DELETE FROM Archive WHERE vlucht = ?", raceId);
    db.execute("DELETE FROM Results WHERE Race = ?", raceId);
    db.execute("DELETE FROM Races WHERE ID = ?", raceId);
}

} // namespace zephra::masterdata
