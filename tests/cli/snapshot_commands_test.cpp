/*
 * Runs the commands that change data through the command-line runner and checks the snapshots they
 * leave beside the database. It also checks what undo, redo, restore-snapshot, the snapshot
 * listing and the retention settings then do with those snapshots. The fixture sets up two races
 * on one racepoint with three clockings. It exports the second race to a password-protected file
 * and then deletes that race's clockings, so the file has clockings left to import. Tests inspect
 * the snapshots both through the command line and directly with listSnapshots and undoChoice on
 * the database path.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/exchange/race_export.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"
#include "lib/snapshots/undo.h"
#include "support/snapshot_lock_holder.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;

namespace {

// Two races with their clockings, the first with a file of another club's clockings
// ready to import.
class SnapshotCommands : public ::testing::Test {
protected:
    test::TempDatabase t;
    test::TempFolder files;
    std::filesystem::path rdt;

    SnapshotCommands() {
        auto& db = t.db();
        // The fourth value is the club that loadSettings returns as club, checked later to be kept
        // when the snapshot limits change.
        masterdata::saveSettings(db, {"Club", "Season", "50", "0123", "0456", "2"});
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Janssens', 'L-1')");
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, Sort, old, females) VALUES "
                   "(1, 'Orleans', '010624', '240601', 2, 2), (1, 'Tours', '080624', '240608', "
                   "2, 2)");
        db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid) VALUES "
                   "(1, '1', 'BE-1', 1, 1500), (1, '1', 'BE-2', 1, 1400), (2, '1', 'BE-3', 1, "
                   "1300)");
        // Exported before the delete below, so the file holds race 2's clocking; "password" is
        // what import-rdt later reads from standard input.
        rdt = exchange::exportRace(db, 2, files.path(), "password").file;
        db.execute("DELETE FROM Clocks WHERE vlucht = 2");
    }

    test::CliRun run(std::vector<std::string> args, const std::string& input = {}) {
        return test::runCli(t.path(), std::move(args), input);
    }
    // -1 marks a query that yields no value.
    int64_t count(const std::string& sql) { return t.db().queryInt(sql).value_or(-1); }
};

} // namespace

// The commands that remove, move or overwrite data each leave a snapshot named after
// them and after the race's name and date.
TEST_F(SnapshotCommands, EveryDestructiveCommandLeavesItsSnapshot) {
    // A racepoint no race uses, and a typed distance that coordinates contradict.
    t.db().execute("INSERT INTO Racepoints (Racepoint, Latitude, Longitude) VALUES "
                   "('Châteauroux', 46.8, 1.7)");
    // The loft coordinates give "distance compute" something to compute, and the typed distance of
    // 1000 to racepoint 2 is what --replace later overwrites.
    t.db().execute("UPDATE Fancier SET Latitude = 51.0, Longitude = 4.0");
    t.db().execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (2, 1, 1000)");
    const auto lofts = files / "lofts.csv";
    {
        std::ofstream csv(lofts);
        csv << "Licence,Latitude,Longitude\nL-1,51.000001,4.0\n";
    }
    // Each is then the action Undo undoes, by the caption the operator knows it by.
    const struct {
        std::vector<std::string> args;
        const char* action;
        const char* subject;
        const char* caption;
    } cases[] = {
        {{"archive", "1"}, "archive", "Orleans_01-06-24", "Archive race Orleans (01/06/24)"},
        {{"restore", "1", "--yes"},
         "restore-race",
         "Orleans_01-06-24",
         "Restore race Orleans (01/06/24)"},
        {{"import-rdt", "", "--race", "1", "--password-stdin"},
         "import-rdt",
         "Orleans_01-06-24",
         "Import race data of Orleans (01/06/24)"},
        {{"process", "1"}, nullptr, nullptr, nullptr},
        {{"unprocess", "1", "--yes"},
         "unprocess",
         "Orleans_01-06-24",
         "Undo result processing of Orleans (01/06/24)"},
        {{"unprocess-all", "--yes"}, "unprocess-all", "", "Undo all result processing"},
        {{"delete-register", "--yes"}, "delete-register", "", "Delete pigeon table"},
        {{"fancier", "coordinates", lofts.string()},
         "import-coordinates",
         "",
         "Import coordinates"},
        {{"distance", "compute"}, nullptr, nullptr, nullptr},
        {{"distance", "compute", "--replace"}, "replace-distances", "", "Compute distances"},
        // nothing left to overwrite
        {{"distance", "compute", "--replace"}, nullptr, nullptr, nullptr},
        {{"racepoint", "delete", "2", "--yes"},
         "delete-racepoint",
         "Châteauroux",
         "Delete racepoint Châteauroux"},
        {{"delete-race", "2", "--yes"},
         "delete-race",
         "Tours_08-06-24",
         "Delete race Tours (08/06/24)"},
        {{"race", "delete", "1", "--yes"},
         "delete-race",
         "Orleans_01-06-24",
         "Delete race Orleans (01/06/24)"},
        {{"remove-all", "--yes"}, "remove-all", "", "Remove all race files"},
    };
    // Taken by value so the import case's empty path can be replaced by the export file, which is
    // only known once the fixture has run.
    for (auto c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        if (c.args[0] == "import-rdt") {
            c.args[1] = rdt.string();
        }
        const auto before = listSnapshots(t.path()).size();
        // Every command gets the password on standard input; only import-rdt reads it, through
        // --password-stdin.
        const auto r = run(c.args, "password\n");
        ASSERT_EQ(r.code, 0) << r.err;
        const auto snapshots = listSnapshots(t.path());
        if (c.action == nullptr) {
            EXPECT_EQ(snapshots.size(), before);
            continue;
        }
        // The newest snapshot is last in the listing, and Undo must offer exactly that action
        // under the operator's caption.
        ASSERT_EQ(snapshots.size(), before + 1);
        EXPECT_EQ(snapshots.back().action, c.action);
        EXPECT_EQ(snapshots.back().subject, c.subject);
        const auto undo = undoChoice(t.path(), UndoStep::Undo);
        EXPECT_TRUE(undo.possible) << undo.reason;
        EXPECT_EQ(undo.caption, c.caption);
    }
}

TEST_F(SnapshotCommands, UndoAndRedoTheLastActionWhileNothingChangedSince) {
    // Before any snapshot exists, Undo refuses with exit code 1.
    auto r = run({"undo"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "There is nothing to undo.\n");

    ASSERT_EQ(run({"delete-race", "1", "--yes"}).code, 0);
    r = run({"undo"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Undone: Delete race Orleans (01/06/24).\n");
    // Undo brings back race 1 with both of its clockings.
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = 1"), 2);
    r = run({"redo"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Redone: Delete race Orleans (01/06/24).\n");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);

    // A change since, here through another connection, and Undo is refused with the
    // reason; the change stays.
    t.db().execute("UPDATE Races SET flight = 'Tours!' WHERE ID = 2");
    // Undo compares the database with what the last action left, so the edit made through the
    // fixture's own connection counts as a change and blocks it.
    r = run({"undo"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Undo is not possible: the database changed since \"Delete race Orleans "
                     "(01/06/24)\".\n");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);

    // The same for Redo, after a command that changes the database.
    ASSERT_EQ(run({"delete-race", "2", "--yes"}).code, 0);
    ASSERT_EQ(run({"undo"}).code, 0);
    // A new snapshot-taking action after the undo drops the redo step, so Redo has nothing left,
    // and race 2, restored by the undo, stays.
    ASSERT_EQ(run({"unprocess-all", "--yes"}).code, 0);
    r = run({"redo"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "There is nothing to redo.\n");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
}

TEST_F(SnapshotCommands, ListThenRestoreAndUndoTheRestore) {
    auto r = run({"snapshots"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The budget shown in the listing is twice the database file's size, formatted by sizeText.
    const auto budget = sizeText(2 * std::filesystem::file_size(t.path()));
    EXPECT_EQ(r.out, "Time\tAction\tSize\tName\nTotal\t\t0\t0 snapshots, 0 KB of the " + budget +
                         " budget (twice the database's size)\n");

    ASSERT_EQ(run({"delete-race", "1", "--yes"}).code, 0);
    ASSERT_EQ(count("SELECT count(*) FROM Clocks"), 0);
    r = run({"snapshots"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The one snapshot delete-race just took; restore-snapshot is given its name.
    const auto taken = listSnapshots(t.path()).at(0);
    const auto size = std::to_string(taken.size);
    EXPECT_EQ(r.out, "Time\tAction\tSize\tName\n" + taken.shownTime() +
                         "\tdelete-race Orleans_01-06-24\t" + size + "\t" + taken.name +
                         "\nTotal\t\t" + size + "\t1 snapshot, " + sizeText(taken.size) +
                         " of the " + budget + " budget (twice the database's size)\n");
    EXPECT_GT(taken.size, 0u);

    // Asked first; a name that is no snapshot is refused.
    r = run({"restore-snapshot", taken.name});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Confirm with --yes"), std::string::npos) << r.err;
    // A well-formed snapshot name that no file in the snapshot folder carries.
    r = run({"restore-snapshot", "2001-01-01T00-00-00 delete-race 1", "--yes"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("There is no snapshot named"), std::string::npos) << r.err;
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);

    r = run({"restore-snapshot", taken.name, "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE vlucht = 1"), 2);
    // Restoring first takes a before-restore snapshot of the current state, and prints its name so
    // that state can be restored in turn.
    const auto kept = listSnapshots(t.path()).back();
    EXPECT_EQ(kept.action, "before-restore");
    EXPECT_NE(r.out.find(kept.name), std::string::npos) << r.out;

    // Restoring that snapshot returns to the state with race 1 deleted.
    r = run({"restore-snapshot", kept.name, "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);

    // A restore is the last action, and Undo takes it back.
    r = run({"undo"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Undone: Restore the snapshot of " + kept.shownTime() + ".\n");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 2);
}

TEST_F(SnapshotCommands, HistoryLimitsSetThroughTheSettings) {
    // Both limits are stored in the settings and shown back as key=value lines, with an unset
    // budget shown as auto.
    auto r = run({"settings", "set", "--snapshots-kept", "2", "--snapshot-days", "0"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"settings", "show"});
    EXPECT_NE(r.out.find("snapshots-kept=2\nsnapshot-days=0\nsnapshot-budget-mb=auto\n"),
              std::string::npos)
        << r.out;
    ASSERT_EQ(run({"settings", "set", "--snapshot-budget-mb", "300"}).code, 0);
    EXPECT_NE(run({"settings", "show"}).out.find("snapshot-budget-mb=300\n"), std::string::npos);
    EXPECT_EQ(loadSnapshotLimits(t.db()).budgetMegabytes, 300);
    ASSERT_EQ(run({"settings", "set", "--snapshot-budget-mb", "auto"}).code, 0);
    // auto is stored as a budget of 0 megabytes.
    EXPECT_EQ(loadSnapshotLimits(t.db()).budgetMegabytes, 0);
    // Changing one limit keeps the other and the rest of the settings.
    ASSERT_EQ(run({"settings", "set", "--snapshot-days", "1"}).code, 0);
    EXPECT_EQ(loadSnapshotLimits(t.db()).kept, 2);
    EXPECT_EQ(loadSnapshotLimits(t.db()).days, 1);
    EXPECT_EQ(masterdata::loadSettings(t.db())->club, "0123");

    // Four snapshot-taking runs with at most two kept leave two snapshots in the folder.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(run({"unprocess-all", "--yes"}).code, 0);
    }
    EXPECT_EQ(listSnapshots(t.path()).size(), 2u);

    // Each bad value is a usage error with exit code 2 and changes nothing: a zero count, a
    // negative age, a zero budget, and words where numbers belong.
    for (const auto& bad : {std::vector<std::string>{"--snapshots-kept", "0"},
                            std::vector<std::string>{"--snapshot-days", "-1"},
                            std::vector<std::string>{"--snapshots-kept", "many"},
                            std::vector<std::string>{"--snapshot-budget-mb", "0"},
                            std::vector<std::string>{"--snapshot-budget-mb", "lots"}}) {
        std::vector<std::string> args = {"settings", "set"};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(run(args).code, 2) << bad[0] << ' ' << bad[1];
    }
    EXPECT_EQ(loadSnapshotLimits(t.db()).kept, 2);
}

// Two databases side by side: each command sees only the snapshots of its --database.
TEST_F(SnapshotCommands, TwoDatabasesInOneFolderNeverCross) {
    // The second database lies in the same folder as the fixture's.
    const auto other = t.folder() / "club2.mdb";
    {
        // Scoped so this connection is closed before the commands open the file.
        Database second(other);
        second.execute("INSERT INTO Races (flight) VALUES ('Blois')");
    }
    auto runOn = [](const std::filesystem::path& db, std::vector<std::string> args) {
        return test::runCli(db, std::move(args));
    };
    ASSERT_EQ(run({"delete-race", "2", "--yes"}).code, 0);
    const auto ofFirst = listSnapshots(t.path()).at(0);
    auto r = runOn(other, {"snapshots"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find(ofFirst.name), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0 snapshots"), std::string::npos) << r.out;

    // The first's snapshot, even put into the second's folder, is refused there.
    r = runOn(other, {"restore-snapshot", ofFirst.name, "--yes"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("There is no snapshot named"), std::string::npos) << r.err;
    // Copied into the second's snapshot folder under its own name, the file is found but refused,
    // because the snapshot records the database it was taken of.
    std::filesystem::create_directories(snapshotFolder(other));
    std::filesystem::copy_file(ofFirst.file, snapshotFolder(other) / ofFirst.name);
    r = runOn(other, {"restore-snapshot", ofFirst.name, "--yes"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("was taken of the database zephra.mdb"), std::string::npos) << r.err;
    EXPECT_EQ(Database(other).queryInt("SELECT count(*) FROM Races"), 1);

    // The second's retention leaves the first's snapshots alone.
    ASSERT_EQ(
        runOn(other, {"settings", "set", "--snapshots-kept", "1", "--snapshot-days", "0"}).code, 0);
    // With one snapshot kept on the second database, three runs there leave one snapshot, while
    // the first's snapshot and its file stay.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(runOn(other, {"unprocess-all", "--yes"}).code, 0);
    }
    EXPECT_EQ(listSnapshots(other).size(), 1u);
    EXPECT_EQ(listSnapshots(t.path()).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ofFirst.file));
}

// A snapshot dropped to keep within the budget is told on the error stream.
TEST_F(SnapshotCommands, DropsForSizeAreTold) {
    // 8000 rows of 300 hex characters each put about 2.4 MB of ring text into the database, more
    // than the 1 MB budget set next.
    t.db().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
                   "INSERT INTO Clocks (vlucht, ring) SELECT 1, hex(randomblob(150)) FROM n");
    ASSERT_EQ(run({"settings", "set", "--snapshot-budget-mb", "1"}).code, 0);
    ASSERT_EQ(run({"unprocess-all", "--yes"}).code, 0);
    // The second snapshot pushes the first out of the budget; the drop is noted on standard error
    // while the command still succeeds.
    const auto r = run({"unprocess-all", "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Note: The snapshot of "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("was dropped to keep the snapshots within their budget of 1.0 MB."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(listSnapshots(t.path()).size(), 1u);
}

// A destructive command that waits for the snapshots' folder, which another run of the
// program holds, says so on the error stream naming that run, and gives up after the
// wait with a refusal; the data stay as they were. Once the folder is free it runs.
TEST_F(SnapshotCommands, AWaitForTheSnapshotsFolderIsToldAndGivenUp) {
    // Made before the holder and kept to the end of the test, so it still applies after the holder
    // lets the folder go.
    const test::SnapshotLockWait wait(std::chrono::milliseconds(300));
    {
        // Holds the snapshots' folder of the fixture's database as another run would; the messages
        // must name its process id.
        const test::SnapshotLockHolder holder(t.path());
        const auto process = "process " + std::to_string(holder.pid()) + " (";
        for (const auto& args : {std::vector<std::string>{"delete-race", "1", "--yes"},
                                 std::vector<std::string>{"remove-all", "--yes"}}) {
            SCOPED_TRACE(args[0]);
            const auto r = run(args);
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find("Note: Waiting for the snapshots' folder"), std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("which " + process), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Nothing was changed"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("still in use by " + process), std::string::npos) << r.err;
            // Both commands give up without touching the races.
            EXPECT_EQ(count("SELECT count(*) FROM Races"), 2);
        }
    }
    const auto r = run({"delete-race", "1", "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    // With the folder free there is no waiting note at all on standard error.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(count("SELECT count(*) FROM Races"), 1);
}
