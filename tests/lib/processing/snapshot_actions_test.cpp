// Every action that removes or moves data for good leaves a snapshot from which the
// database comes back whole, and does not run at all when no snapshot can be written.
#include "lib/core/errors.h"
#include "lib/db/schema.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_import.h"
#include "lib/masterdata/computed_distances.h"
#include "lib/masterdata/coordinate_import.h"
#include "lib/masterdata/racepoints.h"
#include "lib/masterdata/races.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/processing_fixture.h"
#include "lib/processing/race_processing.h"
#include "lib/snapshots/snapshots.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;
namespace fs = std::filesystem;

namespace {

// Every row of every table, in a stable order: equal dumps, equal data.
std::string dump(SQLite::Database& db) {
    std::string out;
    for (const auto& table : schemaTables()) {
        out += table + ":\n";
        // The table names are the program's own, never typed by anyone.
        SQLite::Statement st(db, "SELECT * FROM " + table + " ORDER BY rowid");
        while (st.executeStep()) {
            for (int i = 0; i < st.getColumnCount(); ++i) {
                out += st.getColumn(i).isNull() ? "NULL" : st.getColumn(i).getString();
                out += '|';
            }
            out += '\n';
        }
    }
    return out;
}

std::string dump(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return dump(db);
}

// A processed race with clockings, archived clockings, entered pigeons, results and the
// register, beside a second race that keeps its own; and a race data file of another
// club ready to import.
class SnapshotActions : public testing::Test {
protected:
    test::Season season;
    test::TempFolder files;
    int64_t race = 0;
    int64_t other = 0;
    fs::path rdt;

    SnapshotActions() {
        auto& db = season.db();
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        season.fancier("Janssens", "L-1");
        season.fancier("Peeters", "L-2");
        race = season.race(4, 0, 0, 4);
        other = season.race(2, 0, 0, 2, "Tours");
        db.execute("UPDATE Races SET Racepoint = 1, racedate = '010624'");
        season.clocking(race, "1", 1500000, "BE-1", 1);
        season.clocking(race, "1", 1400000, "BE-2", 2);
        season.clocking(race, "1", 1300000, "BE-3", 1, true);
        season.clocking(other, "1", 1200000, "BE-9", 2);
        db.execute("INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie) VALUES "
                   "(?, 1, 'BE-1', '1'), (?, 2, 'BE-2', '1'), (?, 2, 'BE-9', '1')",
                   race, race, other);
        db.execute("INSERT INTO Archive (ID, vlucht, Liefhebber, ring, snelheid) VALUES "
                   "(90, ?, 1, 'BE-7', 1100000)",
                   race);
        processing::calculatePoints(db, race);
        processing::processResult(db, race);
        processing::calculatePoints(db, other);
        processing::processResult(db, other);

        // The other club's file: one of its clockings for a fancier unknown here.
        test::Season club;
        club.db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        club.fancier("Maes", "L-77");
        const auto clubRace = club.race(1, 0, 0, 1);
        club.db().execute("UPDATE Races SET Racepoint = 1, racedate = '010624'");
        club.clocking(clubRace, "1", 1250000, "NL-5", 1);
        rdt = exchange::exportRace(club.db(), clubRace, files.path(), "password").file;
        // A release site no race uses, with a loft distance; positions whose geodesic
        // contradicts a typed distance.
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Arras')");
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (2, 1, 90000)");
        db.execute("UPDATE Racepoints SET Latitude = 47.9, Longitude = 1.9 WHERE ID = 1");
        db.execute("UPDATE Fancier SET Latitude = 51.0, Longitude = 4.0");
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 1000)");
        // The preparation's own snapshots are not what the tests look at.
        fs::remove_all(snapshotFolder(season.temp().path()));
    }

    Database& db() { return season.db(); }
    fs::path database() { return season.temp().path(); }
};

struct Action {
    const char* name; // as the snapshot names it
    const char* subject;
    std::function<void(Database&, int64_t race, const fs::path& rdt)> run;
};

const Action actions[] = {
    {"delete-race", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path&) { processing::deleteRace(db, race); }},
    {"delete-race", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path&) { masterdata::deleteRace(db, race); }},
    {"remove-all", "",
     [](Database& db, int64_t, const fs::path&) { processing::removeAllRaces(db); }},
    {"delete-register", "",
     [](Database& db, int64_t, const fs::path&) { processing::deletePigeonTable(db); }},
    {"unprocess-all", "",
     [](Database& db, int64_t, const fs::path&) { processing::undoAllProcessing(db); }},
    {"unprocess", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path&) { processing::undoProcessing(db, race); }},
    {"archive", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path&) { processing::archiveRace(db, race); }},
    {"import-rdt", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path& rdt) {
         exchange::importRace(db, rdt, race, "password");
     }},
    {"restore-race", "Orleans_01-06-24",
     [](Database& db, int64_t race, const fs::path&) { processing::restoreRace(db, race); }},
    {"delete-racepoint", "Arras",
     [](Database& db, int64_t, const fs::path&) { masterdata::deleteRacepoint(db, 2); }},
    {"import-coordinates", "",
     [](Database& db, int64_t, const fs::path&) {
         masterdata::importFancierCoordinates(db, "Licence,Latitude,Longitude\nL-2,52.5,5.5\n");
     }},
    {"replace-distances", "",
     [](Database& db, int64_t, const fs::path&) {
         masterdata::computeDistances(db, {}, masterdata::DistanceWrite::ReplaceDiffering);
     }},
};

} // namespace

TEST_F(SnapshotActions, EachLeavesASnapshotFromWhichEverythingComesBack) {
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        const std::string before = dump(db().sql());
        action.run(db(), race, rdt);
        const std::string after = dump(db().sql());
        ASSERT_NE(after, before) << "the action changed nothing";

        const auto snapshots = listSnapshots(database());
        ASSERT_FALSE(snapshots.empty());
        const auto& taken = snapshots.back();
        EXPECT_EQ(taken.action, action.name);
        EXPECT_EQ(taken.subject, action.subject);
        EXPECT_TRUE(taken.compressed);
        EXPECT_EQ(dump(unpackSnapshot(database(), taken.name).file()), before);

        // Back to the state before the action, then forward again by undoing the restore.
        const auto undo = restoreSnapshot(db(), taken.name);
        EXPECT_EQ(dump(db().sql()), before);
        restoreSnapshot(db(), undo.filename().string());
        EXPECT_EQ(dump(db().sql()), after);
        // The next action starts from the same data as this one did.
        restoreSnapshot(db(), taken.name);
    }
}

TEST_F(SnapshotActions, NoneRunsWhenTheSnapshotCannotBeWritten) {
    // A file where the snapshots folder should be.
    {
        fs::create_directories(snapshotFolder(database()).parent_path());
        std::ofstream blocker(snapshotFolder(database()));
        blocker << "in the way";
    }
    const std::string before = dump(db().sql());
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        try {
            action.run(db(), race, rdt);
            ADD_FAILURE() << "the action ran";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find("Nothing was changed"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(dump(db().sql()), before);
    }
}

// An action refused for its own reasons before it changes anything leaves no snapshot.
TEST_F(SnapshotActions, AWrongImportPasswordTakesNoSnapshot) {
    EXPECT_THROW(exchange::importRace(db(), rdt, race, "wrong-pw"), UserError);
    EXPECT_TRUE(listSnapshots(database()).empty());
}
