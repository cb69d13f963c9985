/*
 * Keeps the Racepoints table: listing, lookup by id or by name, saving names and positions, and
 * removing a racepoint with its loft distances. Removal follows a fixed order: no race may name
 * the racepoint (checkRacepointUnused), the row must exist, an undoable snapshot is taken, and
 * then Distance rows and the racepoint go in one transaction. racepointDistanceCount and
 * deleteRacepointQuestion build the question the screen asks first. Refusals are UserErrors titled
 * with the translated racepointsTitle.
 */
#include "lib/masterdata/racepoints.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/snapshots/undo.h"

namespace zephra::masterdata {

std::vector<Racepoint> loadRacepoints(Database& db) {
    // Equal names are ordered by id, so the list order stays fixed; a NULL name becomes empty
    // text.
    auto st = db.prepare("SELECT ID, Racepoint FROM Racepoints ORDER BY Racepoint, ID");
    std::vector<Racepoint> out;
    while (st.executeStep()) {
        out.push_back({st.getColumn(0).getInt64(), optText(st.getColumn(1)).value_or("")});
    }
    return out;
}

std::size_t indexOfRacepoint(const std::vector<Racepoint>& racepoints, int64_t id) {
    for (std::size_t i = 0; i < racepoints.size(); ++i) {
        if (racepoints[i].id == id) {
            return i;
        }
    }
    // A missing id gives 0, the first entry's index, and so does an empty list.
    return 0;
}

std::optional<std::string> racepointName(Database& db, int64_t id) {
    auto st = db.prepare("SELECT Racepoint FROM Racepoints WHERE ID = ?");
    bindAll(st, id);
    if (!st.executeStep()) {
        return std::nullopt;
    }
    // A row with a NULL name gives an empty string; nothing means there is no such row.
    return std::string(trim(optText(st.getColumn(0)).value_or("")));
}

std::optional<int64_t> racepointByName(Database& db, std::string_view name) {
    // Both sides are trimmed and compared with NOCASE, which folds ASCII letters only, so "
    // orleans" finds "Orleans". Among duplicate names the lowest id wins.
    return db.queryInt("SELECT ID FROM Racepoints WHERE trim(Racepoint) = ? COLLATE NOCASE "
                       "ORDER BY ID LIMIT 1",
                       std::string(trim(name)));
}

namespace {

// Shared body of both public overloads; location is null when no position is to be written.
int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name,
                      const Location* location) {
    const std::string trimmed(trim(name));
    if (trimmed.empty()) {
        throw UserError(translate("Masterdata", noRacepointNameMessage),
                        translate("Masterdata", racepointsTitle));
    }
    Transaction tx(db.sql());
    int64_t id = editId;
    int changed = 0;
    // An update that changes no row (editId below 1, or an id that no longer exists) falls through
    // to the insert, so editId 5 of a removed racepoint yields a fresh id.
    if (editId >= 1) {
        changed = db.execute("UPDATE Racepoints SET Racepoint = ? WHERE ID = ?", trimmed, editId);
    }
    if (changed == 0) {
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", trimmed);
        id = db.lastInsertId();
    }
    // The position goes to the row just saved, inside the same transaction, so name and position
    // are committed together.
    if (location) {
        db.execute("UPDATE Racepoints SET Latitude = ?, Longitude = ? WHERE ID = ?",
                   location->latitude, location->longitude, id);
    }
    tx.commit();
    return id;
}

} // namespace

int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name) {
    return saveRacepoint(db, editId, name, nullptr);
}

int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name,
                      const Location& location) {
    return saveRacepoint(db, editId, name, &location);
}

Location racepointLocation(Database& db, int64_t id) {
    auto st = db.prepare("SELECT Latitude, Longitude FROM Racepoints WHERE ID = ?");
    bindAll(st, id);
    if (!st.executeStep()) {
        // An unknown id gives a default Location, with neither coordinate known.
        return {};
    }
    return {optReal(st.getColumn(0)), optReal(st.getColumn(1))};
}

void locateRacepoint(Database& db, int64_t id, const Location& location) {
    // A count of 0 changed rows is how a missing racepoint shows.
    if (db.execute("UPDATE Racepoints SET Latitude = ?, Longitude = ? WHERE ID = ?",
                   location.latitude, location.longitude, id) == 0) {
        throw UserError(translate("Masterdata", "There is no racepoint with the id %1 !").arg(id),
                        translate("Masterdata", racepointsTitle));
    }
}

std::string racepointCannotBeRemoved(std::string_view name) {
    return translate("Masterdata", "The racepoint [%1] cannot be removed !").arg(name);
}

std::vector<std::string> racesFromRacepoint(Database& db, int64_t id) {
    // Same label expression and order as the race chooser, so the names match what the user sees
    // there.
    auto st = db.prepare("SELECT coalesce(flight, '') || '  (' || coalesce(racedate, '') || ')' "
                         "FROM Races WHERE Racepoint = ? ORDER BY Sort DESC, ID DESC");
    bindAll(st, id);
    std::vector<std::string> races;
    while (st.executeStep()) {
        races.push_back(st.getColumn(0).getString());
    }
    return races;
}

int64_t racepointDistanceCount(Database& db, int64_t id) {
    return db.queryInt("SELECT count(*) FROM Distance WHERE Racepoint = ?", id).value_or(0);
}

std::string deleteRacepointQuestion(std::string_view name, int64_t distances) {
    // Three texts keep the count in agreement with its noun: 0 says none go with it, 1 takes the
    // singular, and any other count takes the plural.
    if (distances == 0) {
        return translate("Masterdata", "Remove the racepoint [%1] from the database ?\n"
                                       "No loft distances go with it.")
            .arg(name);
    }
    if (distances == 1) {
        return translate("Masterdata", "Remove the racepoint [%1] from the database ?\n"
                                       "%2 loft distance goes with it.")
            .arg(name, distances);
    }
    return translate("Masterdata", "Remove the racepoint [%1] from the database ?\n"
                                   "%2 loft distances go with it.")
        .arg(name, distances);
}

void checkRacepointUnused(Database& db, int64_t id) {
    const auto races = racesFromRacepoint(db, id);
    if (races.empty()) {
        return;
    }
    // The name is fetched only when there are races to report. Each race is appended on its own
    // line, so two races give the plural message followed by "\nOrleans  (010624)\n…".
    const std::string name(
        trim(db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", id).value_or("")));
    std::string list;
    for (const auto& race : races) {
        list += "\n" + race;
    }
    throw UserError(
        races.size() == 1
            ? translate("Masterdata", "The racepoint [%1] cannot be removed: %2 race is released "
                                      "from it, and its clockings would lose their distances.%3")
                  .arg(name, races.size(), list)
            : translate("Masterdata", "The racepoint [%1] cannot be removed: %2 races are released "
                                      "from it, and their clockings would lose their distances.%3")
                  .arg(name, races.size(), list),
        translate("Masterdata", racepointsTitle));
}

void deleteRacepoint(Database& db, int64_t id) {
    // The name is read before the checks so every message and the snapshot can name the racepoint;
    // for a missing row it is empty.
    const std::string name(
        trim(db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", id).value_or("")));
    checkRacepointUnused(db, id);
    // A missing racepoint is refused here, before any snapshot is taken.
    if (!db.queryInt("SELECT count(*) FROM Racepoints WHERE ID = ?", id).value_or(0)) {
        throw UserError(racepointCannotBeRemoved(name), translate("Masterdata", racepointsTitle));
    }
    // The snapshot is taken before the transaction opens, and done() is called only after the
    // commit succeeds.
    UndoableAction action(db, "delete-racepoint", name);
    try {
        Transaction tx(db.sql());
        // Distances are deleted inside the same transaction as the racepoint, so both go or
        // neither does.
        db.execute("DELETE FROM Distance WHERE Racepoint = ?", id);
        // Anything other than exactly one deleted row throws before the commit.
        if (db.execute("DELETE FROM Racepoints WHERE ID = ?", id) != 1) {
            throw UserError(racepointCannotBeRemoved(name),
                            translate("Masterdata", racepointsTitle));
        }
        tx.commit();
        action.done();
    } catch (const UserError&) {
        throw;
    } catch (const std::exception&) {
        throw UserError(racepointCannotBeRemoved(name), translate("Masterdata", racepointsTitle));
    }
}

} // namespace zephra::masterdata
