/*
 * Season wraps a TempDatabase and saves a settings row on construction, so processing code finds
 * its settings. The prize percentage is the row's third field. Its helpers insert races, fanciers
 * and clockings with fixed defaults and return the new row's id. count returns -1 when the query
 * gives no value, which keeps it apart from a real count of 0.
 */
#pragma once

#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zephra::test {

// A season database with a settings row, built up race by race.
class Season {
public:
    explicit Season(const std::string& prizePercentage = "25") {
        masterdata::saveSettings(db(),
                                 {"Club Title", "Season", prizePercentage, "0123", "0456", "2"});
    }

    Database& db() { return t_.db(); }
    TempDatabase& temp() { return t_; }

    // An empty optional stores NULL for that count. Every race gets racedate '010624' and Sort
    // '240601'.
    int64_t race(std::optional<int> old, std::optional<int> yearling, std::optional<int> young,
                 std::optional<int> females, const std::string& flight = "Orleans") {
        db().execute("INSERT INTO Races (flight, racedate, Sort, old, yearling, young, females) "
                     "VALUES (?, '010624', '240601', ?, ?, ?, ?)",
                     flight, old, yearling, young, females);
        return db().lastInsertId();
    }

    int64_t fancier(const std::string& name, const std::string& licence) {
        db().execute("INSERT INTO Fancier (name, Licence) VALUES (?, ?)", name, licence);
        return db().lastInsertId();
    }

    // A clocking with its velocity in thousandths of a metre per minute.
    int64_t clocking(int64_t race, const std::string& kategorie, double velocity,
                     const std::string& ring, int64_t fancier = 1, bool female = false,
                     const std::string& club = "0123") {
        // A female gets duivin "4", otherwise NULL. el_code is "E" followed by the ring, and both
        // neutralisation columns start at "000000".
        db().execute("INSERT INTO Clocks (vlucht, kategorie, duivin, snelheid, ring, Liefhebber, "
                     "el_code, club, neutral, neutre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '000000', "
                     "'000000')",
                     race, kategorie, female ? std::optional<std::string>("4") : std::nullopt,
                     velocity, ring, fancier, "E" + ring, club);
        return db().lastInsertId();
    }

    int64_t count(const std::string& sql) { return db().queryInt(sql).value_or(-1); }

private:
    TempDatabase t_;
};

} // namespace zephra::test
