/*
 * Exercises the one-step undo and redo of database actions through undoChoice and undoLastAction.
 * Each test starts from a temporary database with two races and three clockings of the first race.
 * It then runs an action through masterdata::deleteRace, UndoableAction or
 * restoreSnapshotUndoably, and checks the caption, refusal reason and data that undo and redo
 * leave. A parameterized suite shows which later changes by other connections, processes or
 * programs block the undo. The last test covers the commit count, which lives in the snapshot
 * folder.
 */
#include "lib/core/errors.h"
#include "lib/db/commit_count.h"
#include "lib/db/database.h"
#include "lib/masterdata/races.h"
#include "lib/snapshots/snapshots.h"
#include "lib/snapshots/undo.h"
#include "support/other_process.h"
#include "support/test_database.h"

#include <SQLiteCpp/Database.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace zephra;
namespace fs = std::filesystem;

namespace {

// A race "Noyon" of 13/06/26 with three clockings, and a second race "Orleans".
void addRaces(Database& db) {
    // Dates are stored as ddmmyy text; the captions below show them as 13/06/26.
    db.execute("INSERT INTO Races (ID, flight, racedate) VALUES (1, 'Noyon', '130626'), "
               "(2, 'Orleans', '200626')");
    for (const char* ring : {"NL-1", "NL-2", "NL-3"}) {
        // Clockings point at their race through vlucht, so deleting race 1 takes these three with
        // it, as the "1 races, 0 clockings" checks show.
        db.execute("INSERT INTO Clocks (vlucht, ring) VALUES (1, ?)", ring);
    }
}

int64_t count(Database& db, const char* sql) {
    // -1 stands for a query that gave no value, so a failed count shows up in the compared text
    // instead of passing for zero.
    return db.queryInt(sql).value_or(-1);
}

// What the races and clockings are: "2 races, 3 clockings".
std::string contents(Database& db) {
    return std::to_string(count(db, "SELECT count(*) FROM Races")) + " races, " +
           std::to_string(count(db, "SELECT count(*) FROM Clocks")) + " clockings";
}

// The reason `action` was refused with; empty when it was not.
std::string refusal(const std::function<void()>& action) {
    // Only UserError counts as a refusal; any other exception escapes and fails the test.
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return {};
}

class Undo : public ::testing::Test {
protected:
    // Every test begins from the same two races and three clockings.
    void SetUp() override { addRaces(db()); }
    Database& db() { return temp_.db(); }
    const fs::path& path() const { return temp_.path(); }
    // undoChoice works from the database path; the record it reads sits in the snapshot folder, as
    // the test of a damaged record shows.
    UndoChoice choice(UndoStep step) const { return undoChoice(path(), step); }

private:
    test::TempDatabase temp_;
};

TEST_F(Undo, UndoAndRedoOfADeletedRaceGoBackAndForth) {
    // A fresh database has no record yet, so nothing is offered.
    EXPECT_EQ(choice(UndoStep::Undo).reason, "There is nothing to undo.");
    masterdata::deleteRace(db(), 1);
    ASSERT_EQ(contents(db()), "1 races, 0 clockings");

    const auto undo = choice(UndoStep::Undo);
    EXPECT_TRUE(undo.possible) << undo.reason;
    EXPECT_EQ(undo.caption, "Delete race Noyon (13/06/26)");
    EXPECT_EQ(choice(UndoStep::Redo).reason, "There is nothing to redo.");

    // undoLastAction returns the caption of the action it stepped over, for undo and redo alike.
    EXPECT_EQ(undoLastAction(db(), UndoStep::Undo), "Delete race Noyon (13/06/26)");
    EXPECT_EQ(contents(db()), "2 races, 3 clockings");
    // Only one step is kept: once undone, the action can be redone but not undone further.
    EXPECT_FALSE(choice(UndoStep::Undo).possible);
    EXPECT_TRUE(choice(UndoStep::Redo).possible) << choice(UndoStep::Redo).reason;

    EXPECT_EQ(undoLastAction(db(), UndoStep::Redo), "Delete race Noyon (13/06/26)");
    EXPECT_EQ(contents(db()), "1 races, 0 clockings");
    // And back once more: each step keeps the state it replaces.
    undoLastAction(db(), UndoStep::Undo);
    EXPECT_EQ(contents(db()), "2 races, 3 clockings");
    // The refusal reason of undoLastAction is the same text undoChoice gives.
    EXPECT_EQ(refusal([&] { undoLastAction(db(), UndoStep::Undo); }), "There is nothing to undo.");
}

TEST_F(Undo, ANewActionReplacesTheUndoAndDropsTheRedo) {
    masterdata::deleteRace(db(), 1);
    undoLastAction(db(), UndoStep::Undo);
    // A new action after an undo overwrites the record, so the undone Noyon delete can no longer
    // be redone.
    masterdata::deleteRace(db(), 2);
    EXPECT_EQ(choice(UndoStep::Undo).caption, "Delete race Orleans (20/06/26)");
    EXPECT_FALSE(choice(UndoStep::Redo).possible);
    undoLastAction(db(), UndoStep::Undo);
    EXPECT_EQ(contents(db()), "2 races, 3 clockings");
}

// Each way the database can change after the action, and what it leaves Undo.
struct LaterChange {
    const char* name;
    std::function<void(const fs::path&)> change;
    // Whether the change must block the undo (true) or leave it possible (false).
    bool changes;
};

// Lets gtest print the case by its name in failure messages.
void PrintTo(const LaterChange& change, std::ostream* out) {
    *out << change.name;
}

class UndoAfter : public Undo, public ::testing::WithParamInterface<LaterChange> {};

TEST_P(UndoAfter, TheActionIsUndoneOnlyWhileNothingChangedSince) {
    masterdata::deleteRace(db(), 1);
    // The change gets only the path, so it works through its own connection, process or program.
    GetParam().change(path());
    const auto undo = choice(UndoStep::Undo);
    if (!GetParam().changes) {
        EXPECT_TRUE(undo.possible) << undo.reason;
        undoLastAction(db(), UndoStep::Undo);
        EXPECT_EQ(contents(db()), "2 races, 3 clockings");
        return;
    }
    EXPECT_EQ(undo.reason, "Undo is not possible: the database changed since \"Delete race Noyon "
                           "(13/06/26)\".");
    // A refused undo must leave the data exactly as the later change left it.
    const std::string before = contents(db());
    EXPECT_EQ(refusal([&] { undoLastAction(db(), UndoStep::Undo); }), undo.reason);
    EXPECT_EQ(contents(db()), before);
}

// A write of the program in another process.
void writeInChildProcess(const fs::path& path) {
    // The child returns 0 after its update; any other exit code fails the expectation.
    EXPECT_EQ(test::inChildProcess([&] {
                  Database other(path);
                  other.execute("UPDATE Races SET flight = 'Orléans' WHERE ID = 2");
                  return 0;
              }),
              0);
}

const LaterChange laterChanges[] = {
    {"ReadingAndCheckpointing",
     [](const fs::path& path) {
         Database other(path);
         // The other connection already sees the committed delete of race 1.
         EXPECT_EQ(other.queryInt("SELECT count(*) FROM Races"), 1);
         // Reading and folding the log into the database change no data, so undo stays possible.
         EXPECT_TRUE(other.checkpoint());
     },
     false},
    {"OpeningAndClosingInAnotherProcess",
     [](const fs::path& path) {
         EXPECT_EQ(test::inChildProcess([&] {
                       Database other(path);
                       // Opening a writer and a read-only connection and closing both must not
                       // count as a change.
                       Database reader(path, Database::ReadOnly{});
                       return other.checkpoint() ? 0 : 1;
                   }),
                   0);
     },
     false},
    {"AWriteOfAnotherConnection",
     [](const fs::path& path) {
         // The temporary connection commits and closes at the end of the statement.
         Database(path).execute("UPDATE Races SET flight = 'Orléans' WHERE ID = 2");
     },
     true},
    {"AWriteOfAnotherProcess", writeInChildProcess, true},
    // A write that leaves every value as it was still counts: no page need change.
    {"AWriteThatChangesNoValue",
     [](const fs::path& path) {
         // Counted as a change although every value stays the same.
         Database(path).execute("UPDATE Races SET flight = flight WHERE ID = 2");
     },
     true},
    // Another program (the sqlite3 shell) counts no commit: its write still shows in the
    // files, before and after it is folded in.
    {"AWriteOfAnotherProgram",
     [](const fs::path& path) {
         // A plain SQLiteCpp connection bypasses the program's Database, so no commit is counted;
         // the change must be noticed from the files.
         SQLite::Database shell(path.string(), SQLite::OPEN_READWRITE);
         shell.exec("UPDATE Races SET flight = 'Orléans' WHERE ID = 2");
     },
     true},
    {"AWriteOfAnotherProgramFoldedIn",
     [](const fs::path& path) {
         SQLite::Database shell(path.string(), SQLite::OPEN_READWRITE);
         shell.exec("UPDATE Races SET flight = 'Orléans' WHERE ID = 2");
         // The TRUNCATE checkpoint moves the write into the main file and empties the log, so the
         // change must still be seen after that.
         shell.exec("PRAGMA wal_checkpoint(TRUNCATE)");
     },
     true},
};

// Each case is named after its name field, for example Changes/UndoAfter.AWriteOfAnotherProcess.
INSTANTIATE_TEST_SUITE_P(Changes, UndoAfter, ::testing::ValuesIn(laterChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, RedoIsRefusedOnceTheDatabaseChangedAfterTheUndo) {
    masterdata::deleteRace(db(), 1);
    undoLastAction(db(), UndoStep::Undo);
    // A write after the undo blocks the redo; the refused redo keeps the "Orléans" written by the
    // child.
    writeInChildProcess(path());
    EXPECT_EQ(choice(UndoStep::Redo).reason, "Redo is not possible: the database changed since "
                                             "the undo of \"Delete race Noyon (13/06/26)\".");
    EXPECT_EQ(refusal([&] { undoLastAction(db(), UndoStep::Redo); }),
              choice(UndoStep::Redo).reason);
    EXPECT_EQ(db().queryText("SELECT flight FROM Races WHERE ID = 2"), "Orléans");
}

TEST_F(Undo, AnActionMixedWithAnotherProcessesWriteIsNotRecorded) {
    {
        UndoableAction action(db(), "delete-race", "Noyon", "Noyon");
        // Another run of the program commits between the snapshot and the action: undoing
        // the action would undo that write as well.
        writeInChildProcess(path());
        db().execute("DELETE FROM Races WHERE ID = 1");
        // done() is called, yet the record is dropped: the foreign commit fell between snapshot
        // and action.
        action.done();
    }
    EXPECT_EQ(choice(UndoStep::Undo).reason, "There is nothing to undo.");
}

TEST_F(Undo, AnActionThatFailsLeavesTheOlderRecord) {
    masterdata::deleteRace(db(), 1);
    try {
        // done() is never reached, so the failing action records nothing and the earlier Noyon
        // record stays usable.
        UndoableAction action(db(), "delete-race", "Orleans");
        throw std::runtime_error("the action failed before it changed anything");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(choice(UndoStep::Undo).caption, "Delete race Noyon (13/06/26)");
    EXPECT_TRUE(choice(UndoStep::Undo).possible);
}

TEST_F(Undo, AMissingSnapshotOrADamagedRecordIsNoWayBack) {
    masterdata::deleteRace(db(), 1);
    const auto record = readUndoRecord(path());
    ASSERT_TRUE(record);
    // Removing the file the record names turns the undo into a refusal that names the lost
    // snapshot.
    fs::remove(snapshotFolder(path()) / record->snapshot);
    EXPECT_EQ(choice(UndoStep::Undo).reason, "Undo is not possible: the snapshot taken before "
                                             "\"Delete race Noyon (13/06/26)\" is gone.");

    masterdata::deleteRace(db(), 2);
    // A line that cannot be read makes the whole record unreadable, which reads as nothing to undo
    // rather than an error.
    std::ofstream(snapshotFolder(path()) / "undo", std::ios::app) << "commits=x\n";
    EXPECT_FALSE(readUndoRecord(path()));
    EXPECT_EQ(choice(UndoStep::Undo).reason, "There is nothing to undo.");
}

TEST_F(Undo, ARestoreChosenByTheOperatorIsUndoneToo) {
    const auto snapshot = takeSnapshot(db(), "manual");
    db().execute("DELETE FROM Clocks");
    // The restore brings the clockings back; undoing it returns to the state after the DELETE, 2
    // races and 0 clockings.
    restoreSnapshotUndoably(db(), snapshot.filename().string());
    EXPECT_EQ(contents(db()), "2 races, 3 clockings");
    EXPECT_TRUE(choice(UndoStep::Undo).caption.starts_with("Restore the snapshot of "));
    undoLastAction(db(), UndoStep::Undo);
    EXPECT_EQ(contents(db()), "2 races, 0 clockings");
}

TEST(CommitCount, CountsEveryCommitOfTheProgramOnlyWhileStarted) {
    test::TempDatabase temp;
    // Kept where the snapshots of the database are.
    EXPECT_EQ(commitCountFile(temp.path()).parent_path(), snapshotFolder(temp.path()));
    temp.db().execute("INSERT INTO Races (flight) VALUES ('Noyon')");
    // Before startCommitCount nothing is counted and the snapshot folder is not even created.
    EXPECT_FALSE(readCommitCount(temp.path()));
    EXPECT_FALSE(fs::exists(snapshotFolder(temp.path())));

    const auto start = startCommitCount(temp.path());
    ASSERT_TRUE(start);
    temp.db().execute("INSERT INTO Races (flight) VALUES ('Orleans')");
    {
        Transaction tx(temp.db().sql());
        temp.db().execute("INSERT INTO Races (flight) VALUES ('Tours')");
        temp.db().execute("INSERT INTO Races (flight) VALUES ('Blois')");
        tx.commit();
    }
    // Reading, a transaction that writes nothing, and folding the log count nothing.
    temp.db().queryInt("SELECT count(*) FROM Races");
    {
        Transaction tx(temp.db().sql());
        temp.db().queryInt("SELECT count(*) FROM Races");
        tx.commit();
    }
    temp.db().checkpoint();
    // The single insert and the two-insert transaction are two commits, so a start of 5 would read
    // 7.
    EXPECT_EQ(readCommitCount(temp.path()), *start + 2);
    // The connection's own record of the last count it wrote agrees with the file.
    EXPECT_EQ(temp.db().commits()->lastWritten(), *start + 2);

    // A count that cannot be read makes the next commit remove the file: no undo holds.
    std::ofstream(commitCountFile(temp.path()), std::ios::trunc) << "x";
    // Any commit meeting an unreadable count removes the file, and with it any basis for undo.
    temp.db().execute("DELETE FROM Races");
    EXPECT_FALSE(fs::exists(commitCountFile(temp.path())));
}

} // namespace
