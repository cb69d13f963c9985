/*
 * Helpers that write one small race straight into a test database with Database::execute,
 * returning each new row's id where a later row needs it. A typical setup calls addSettings and
 * addRacepoint, passes the racepoint id to addRace, adds fanciers, then uses the race and fancier
 * ids for addPigeon and addClocking. countOf then counts a table's rows.
 */
#pragma once

// Rows of a small race for the exchange tests: settings, a racepoint, a race, fanciers,
// entered pigeons and clockings, written straight into a test database.

#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zephra::test {

// The defaults are club 1234 and province 0101, the same literals that addPigeon and addClocking
// write into every row.
inline void addSettings(Database& db, const std::string& club = "1234",
                        const std::string& province = "0101",
                        const std::string& line1 = "Club Results",
                        const std::string& line2 = "Season") {
    masterdata::saveSettings(db, {line1, line2, "25", club, province, "1"});
}

inline int64_t addRacepoint(Database& db, const std::string& name = "Orleans") {
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", name);
    return db.lastInsertId();
}

struct RaceRow {
    int64_t racepoint = 0;
    std::string flight = "Orleans";
    std::string racedate = "150624";
    std::string racetime = "0830";
    int old = 0;
    int yearling = 0;
    int young = 0;
    int females = 0; // all birds
};

// Sort gets racedate with its three two-character groups reversed: 150624 becomes 24 + 06 + 15 =
// 240615. Both neutral columns are fixed at 000000.
inline int64_t addRace(Database& db, const RaceRow& r) {
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, Sort, "
               "old, yearling, young, females) VALUES (?, ?, ?, ?, '000000', '000000', ?, ?, ?, ?, "
               "?)",
               r.racepoint, r.flight, r.racedate, r.racetime,
               r.racedate.substr(4, 2) + r.racedate.substr(2, 2) + r.racedate.substr(0, 2), r.old,
               r.yearling, r.young, r.females);
    return db.lastInsertId();
}

inline int64_t addFancier(Database& db, const std::string& name, const std::string& licence) {
    db.execute("INSERT INTO Fancier (name, Licence) VALUES (?, ?)", name, licence);
    return db.lastInsertId();
}

// kategorie defaults to 3 and duivin to NULL. Club and province are fixed in the SQL and are not
// taken from the settings.
inline void addPigeon(Database& db, int64_t race, int64_t fancier, const std::string& ring,
                      std::optional<std::string> kategorie = std::string("3"),
                      std::optional<std::string> duivin = std::nullopt) {
    db.execute("INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie, duivin, club, Province) "
               "VALUES (?, ?, ?, ?, ?, '1234', '0101')",
               race, fancier, ring, kategorie, duivin);
}

struct ClockRow {
    int64_t race = 0;
    int64_t fancier = 0;
    std::string ring = "BE-1234567-24";
    std::optional<int64_t> afstand = 512345;
    std::optional<double> snelheid = 1234567.0;
    std::string wuur = "065432";
    std::string cdatum = "150624";
    std::string arrival = "152432";
    std::optional<std::string> duivin = std::nullopt;
    std::string kategorie = "3";
};

// Only the ClockRow fields vary. Every other column gets a fixed literal, and r.arrival goes into
// the column named const.
inline int64_t addClocking(Database& db, const ClockRow& r) {
    db.execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, afstand, snelheid, wuur, cdatum, "
               "\"const\", duivin, kategorie, Lossing, ldatum, neutral, neutre, regeling, rdatum, "
               "aftrek, adatum, klok, club, province) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
               "'0830', '150624', '000000', '000000', '200000', '140624', '180000', '150624', "
               "'180004', '1234', '0101')",
               r.race, r.fancier, r.ring, r.afstand, r.snelheid, r.wuur, r.cdatum, r.arrival,
               r.duivin, r.kategorie);
    return db.lastInsertId();
}

// The table name is spliced into the SQL, so only fixed names belong here. A query that yields no
// value gives 0.
inline int64_t countOf(Database& db, const std::string& table) {
    return db.queryInt("SELECT count(*) FROM " + table).value_or(0);
}

} // namespace zephra::test
