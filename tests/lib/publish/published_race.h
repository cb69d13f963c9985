/*
 * Builds a test race in a temporary database: one racepoint, one race and three fanciers, each
 * with a distance to the racepoint. Clockings are then added through clocking::addPigeon, the same
 * call the clocking screen makes. Tests reach the data through db() and the database file through
 * path(), and they use raceFolder and apiFolder to name where this race's pages and data files are
 * published.
 */
#pragma once

// A race at Orléans, released 12/05/26 at 08:00, with three fanciers and their
// distances, to which clockings are added as the clocking screen adds them.

#include "lib/clocking/clocking_entry.h"
#include "lib/core/format.h"
#include "lib/db/database.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zephra::test {

class PublishedRace {
public:
    PublishedRace() {
        setDisplayNumberStyle(NumberStyle{'.', ","});
        db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orléans')");
        racepoint = db().lastInsertId();
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort, females) "
                     "VALUES (?, 'Orléans <1>', '120526', '0800', '260512', 40)",
                     racepoint);
        race = db().lastInsertId();
        // The names carry quotes, angle brackets and a non-ASCII letter, so any page built from
        // them has to escape and encode them.
        for (const char* name : {R"(Jan "Bull" <b>)", "Zoë", "Adams"}) {
            db().execute("INSERT INTO Fancier (Licence, name) VALUES (?, ?)",
                         "L" + std::to_string(fanciers.size()), name);
            fanciers.push_back(db().lastInsertId());
            // fanciers.size() already counts the new fancier after the push, so the distances are
            // 310000, 320000 and 330000 for fanciers 0, 1 and 2.
            db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                         racepoint, fanciers.back(), 300000 + 10000 * (long long)fanciers.size());
        }
    }

    Database& db() { return temp.db(); }
    const std::filesystem::path& path() const { return temp.path(); }

    // "Add Pigeon" through the library, as the clocking screen does; `time` is HHMMSS.
    int64_t addClocking(size_t fancier, const std::string& ring, const std::string& time) {
        clocking::ScreenEntry screen;
        screen.raceId = race;
        screen.fancierId = fanciers[fancier];
        // The caption repeats the distance stored for this fancier; index 0 gives 310000.
        screen.distanceCaption = std::to_string(300000 + 10000 * (long long)(fancier + 1));
        screen.race = {true, "120526", "0800", "40"};
        screen.clock = {"120526", "080000", "120526", time, time, ""};
        screen.entry = {ring, "120526", time};
        screen.category = 5;
        int64_t id = 0;
        // The new id comes back through the pointer; a clocking that is not Added fails the test,
        // and 0 is returned.
        EXPECT_EQ(clocking::addPigeon(db(), screen, &id), clocking::AddOutcome::Added);
        return id;
    }

    std::string raceFolder() const { return "race/" + std::to_string(race) + "/"; }
    std::string apiFolder() const { return "api/races/" + std::to_string(race) + "/"; }

    // Owns the database file; as a member it is built before the constructor body runs, and that
    // body writes through db().
    TempDatabase temp;
    int64_t racepoint = 0;
    int64_t race = 0;
    std::vector<int64_t> fanciers;
};

} // namespace zephra::test
