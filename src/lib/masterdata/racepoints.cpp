#include "lib/masterdata/racepoints.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/snapshots/snapshots.h"

#include <fmt/format.h>

namespace zephra::masterdata {

std::vector<Racepoint> loadRacepoints(Database& db) {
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
    return 0;
}

std::optional<std::string> racepointName(Database& db, int64_t id) {
    auto st = db.prepare("SELECT Racepoint FROM Racepoints WHERE ID = ?");
    bindAll(st, id);
    if (!st.executeStep()) {
        return std::nullopt;
    }
    return std::string(trim(optText(st.getColumn(0)).value_or("")));
}

std::optional<int64_t> racepointByName(Database& db, std::string_view name) {
    return db.queryInt("SELECT ID FROM Racepoints WHERE trim(Racepoint) = ? COLLATE NOCASE "
                       "ORDER BY ID LIMIT 1",
                       std::string(trim(name)));
}

namespace {

int64_t saveRacepoint(Database& db, int64_t editId, std::string_view name,
                      const Location* location) {
    const std::string trimmed(trim(name));
    if (trimmed.empty()) {
        throw UserError(noRacepointNameMessage, racepointsTitle);
    }
    Transaction tx(db.sql());
    int64_t id = editId;
    int changed = 0;
    if (editId >= 1) {
        changed = db.execute("UPDATE Racepoints SET Racepoint = ? WHERE ID = ?", trimmed, editId);
    }
    if (changed == 0) {
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", trimmed);
        id = db.lastInsertId();
    }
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
        return {};
    }
    return {optReal(st.getColumn(0)), optReal(st.getColumn(1))};
}

void locateRacepoint(Database& db, int64_t id, const Location& location) {
    if (db.execute("UPDATE Racepoints SET Latitude = ?, Longitude = ? WHERE ID = ?",
                   location.latitude, location.longitude, id) == 0) {
        throw UserError(fmt::format("There is no racepoint with the id {} !", id), racepointsTitle);
    }
}

std::string racepointCannotBeRemoved(std::string_view name) {
    return "The racepoint [" + std::string(name) + "] cannot be removed !";
}

std::vector<std::string> racesFromRacepoint(Database& db, int64_t id) {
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
    std::string question = "Remove the racepoint [" + std::string(name) + "] from the database ?\n";
    if (distances == 0) {
        return question + "No loft distances go with it.";
    }
    return question + fmt::format("{} loft {} with it.", distances,
                                  distances == 1 ? "distance goes" : "distances go");
}

void checkRacepointUnused(Database& db, int64_t id) {
    const auto races = racesFromRacepoint(db, id);
    if (races.empty()) {
        return;
    }
    const std::string name(
        trim(db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", id).value_or("")));
    std::string list;
    for (const auto& race : races) {
        list += "\n" + race;
    }
    throw UserError(fmt::format("The racepoint [{}] cannot be removed: {} {} released from it, "
                                "and {} clockings would lose their distances.{}",
                                name, races.size(), races.size() == 1 ? "race is" : "races are",
                                races.size() == 1 ? "its" : "their", list),
                    racepointsTitle);
}

void deleteRacepoint(Database& db, int64_t id) {
    const std::string name(
        trim(db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", id).value_or("")));
    checkRacepointUnused(db, id);
    if (!db.queryInt("SELECT count(*) FROM Racepoints WHERE ID = ?", id).value_or(0)) {
        throw UserError(racepointCannotBeRemoved(name), racepointsTitle);
    }
    takeSnapshot(db, "delete-racepoint", name);
    try {
        Transaction tx(db.sql());
        db.execute("DELETE FROM Distance WHERE Racepoint = ?", id);
        if (db.execute("DELETE FROM Racepoints WHERE ID = ?", id) != 1) {
            throw UserError(racepointCannotBeRemoved(name), racepointsTitle);
        }
        tx.commit();
    } catch (const UserError&) {
        throw;
    } catch (const std::exception&) {
        throw UserError(racepointCannotBeRemoved(name), racepointsTitle);
    }
}

} // namespace zephra::masterdata
