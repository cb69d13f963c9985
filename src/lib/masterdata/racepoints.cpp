#include "lib/masterdata/racepoints.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"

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

void deleteRacepoint(Database& db, int64_t id) {
    const std::string name(
        trim(db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", id).value_or("")));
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
