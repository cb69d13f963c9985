/*
 * Tests the race maintenance actions, which archive and restore clockings, delete or unprocess
 * races and clear tables, along with the backup and clock driver helpers. Most tests build
 * TwoRaces and compare snapshot counts before and after an action. Failure tests plant a SQLite
 * trigger that aborts one chosen statement. They then expect a UserError saying nothing was
 * changed, with every count as before. Backup tests look at the copy's header and the folder
 * around it, and at what another connection holding the database does to the copy.
 */
#include "lib/core/errors.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "processing_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace zephra;
using namespace zephra::processing;

namespace {

// The tables an action may change. Both snapshot and the backup comparison walk this list.
const char* const tables[] = {"Races",     "Clocks",      "Archive", "Pigeons",
                              "Pigeonsar", "PigeonTable", "Results"};

// The number of rows of every race table, and how many races are processed.
std::map<std::string, int64_t> snapshot(test::Season& season) {
    std::map<std::string, int64_t> counts;
    for (const char* table : tables) {
        counts[table] = season.count(std::string("SELECT count(*) FROM ") + table);
    }
    // Stored in the same map as the row counts, so one map comparison also covers the processed
    // flags.
    counts["processed"] = season.count("SELECT count(*) FROM Races WHERE proces = 1");
    return counts;
}

// Two processed races, each with two scoring clockings (one of a female) and one
// entered pigeon: 5 results and 2 register rows a race.
struct TwoRaces {
    // The argument is the prize percentage saved in the settings row.
    test::Season season{"50"};
    int64_t first = 0;
    int64_t second = 0;

    TwoRaces() {
        // Each race is entered with 4 old birds and 4 females, and 0 yearlings and young birds.
        first = season.race(4, 0, 0, 4, "Orleans");
        second = season.race(4, 0, 0, 4, "Tours");
        for (auto race : {first, second}) {
            // Ring names carry the race id, so the two races never share a ring. The second
            // clocking is the female one.
            season.clocking(race, "1", 1500, "A" + std::to_string(race));
            season.clocking(race, "1", 1400, "B" + std::to_string(race), 1, true);
            season.db().execute("INSERT INTO Pigeons (vlucht, ring, kategorie) VALUES (?, ?, '1')",
                                race, "A" + std::to_string(race));
            // Points are calculated before the result is processed, for each race in turn.
            calculatePoints(season.db(), race);
            processResult(season.db(), race);
        }
    }
};

// Returns every column of a race's rows as text, with NULL written as "<null>" so that NULL and an
// empty string differ. Rows are ordered by ID, so two reads compare element by element. The table
// name is pasted into the SQL.
std::vector<std::vector<std::string>> rowsOf(Database& db, const std::string& table, int64_t race) {
    auto st = db.prepare("SELECT * FROM " + table + " WHERE vlucht = ? ORDER BY ID");
    bindAll(st, race);
    std::vector<std::vector<std::string>> rows;
    while (st.executeStep()) {
        std::vector<std::string> row;
        for (int i = 0; i < st.getColumnCount(); ++i) {
            row.push_back(st.getColumn(i).isNull() ? "<null>" : st.getColumn(i).getString());
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Archiving moves the race's clockings into Archive unchanged, column for column, and its entered
// pigeon into Pigeonsar. It leaves its results and the other race alone. Restoring moves the same
// rows back and returns how many it moved.
TEST(archiveRace, ArchiveAndRestoreRoundTripFieldForField) {
    TwoRaces s;
    auto& db = s.season.db();
    const auto clockings = rowsOf(db, "Clocks", s.first);
    ASSERT_EQ(clockings.size(), 2u);

    const auto moved = archiveRace(db, s.first);
    EXPECT_EQ(moved.clockings, 2);
    EXPECT_EQ(moved.pigeons, 1);
    EXPECT_TRUE(rowsOf(db, "Clocks", s.first).empty());
    EXPECT_EQ(rowsOf(db, "Archive", s.first), clockings);
    // One Pigeons row was entered per race, so the one left belongs to the second race.
    EXPECT_EQ(s.season.count("SELECT count(*) FROM Pigeons"), 1) << "the other race's pigeon";
    EXPECT_EQ(s.season.count("SELECT count(*) FROM Pigeonsar"), 1);
    EXPECT_EQ(s.season.count("SELECT count(*) FROM Clocks"), 2) << "the other race untouched";
    EXPECT_EQ(
        s.season.count("SELECT count(*) FROM Results WHERE Race = " + std::to_string(s.first)), 5)
        << "results stay";

    EXPECT_EQ(restoreRace(db, s.first), 2);
    EXPECT_EQ(rowsOf(db, "Clocks", s.first), clockings);
    EXPECT_TRUE(rowsOf(db, "Archive", s.first).empty());
}

// Every action runs in one transaction: a refusal at its last step undoes the others.
TEST(Maintenance, FailingStepRollsTheWholeActionBack) {
    // Each trigger fires on a statement the action reaches only after earlier writes. The "points"
    // trigger, for instance, waits for the clocking that gets plaats 2, by which time the first
    // has already been updated.
    struct Case {
        const char* name;
        const char* trigger; // makes one of the action's later statements fail
        std::function<void(Database&, int64_t)> action;
    };
    const Case cases[] = {
        {"delete race", "BEFORE DELETE ON Races",
         [](Database& db, int64_t r) { deleteRace(db, r); }},
        {"undo processing", "BEFORE UPDATE ON Races",
         [](Database& db, int64_t r) { undoProcessing(db, r); }},
        {"archive", "BEFORE DELETE ON Pigeons",
         [](Database& db, int64_t r) { archiveRace(db, r); }},
        {"archive, copy refused", "BEFORE INSERT ON Archive",
         [](Database& db, int64_t r) { archiveRace(db, r); }},
        {"delete pigeon table", "BEFORE DELETE ON PigeonTable",
         [](Database& db, int64_t) { deletePigeonTable(db); }},
        {"remove all", "BEFORE DELETE ON Races", [](Database& db, int64_t) { removeAllRaces(db); }},
        {"points", "BEFORE UPDATE OF plaats ON Clocks WHEN NEW.plaats = 2",
         [](Database& db, int64_t r) { calculatePoints(db, r); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRaces s;
        auto& db = s.season.db();
        // Clearing the first race's points beforehand lets the check after the action detect any
        // point written and not rolled back.
        db.execute("UPDATE Clocks SET points = NULL, plaats = NULL WHERE vlucht = ?", s.first);
        const auto before = snapshot(s.season);
        // Created after the snapshot and before the action, so only the action's own statements
        // meet it.
        db.execute(std::string("CREATE TRIGGER refuse ") + c.trigger +
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        try {
            c.action(db, s.first);
            FAIL() << "the failure must be reported";
        } catch (const UserError& e) {
            // The message must tell the user that nothing was changed.
            EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(snapshot(s.season), before);
        EXPECT_EQ(s.season.count("SELECT count(*) FROM Clocks WHERE points IS NOT NULL AND "
                                 "vlucht = " +
                                 std::to_string(s.first)),
                  0);
    }
}

// The first archived clocking is copied back into Clocks with its ID. Restoring must refuse, and
// leave both that row and the archived rows where they were.
TEST(Maintenance, RestoreOverAClockingStillPresentChangesNothing) {
    TwoRaces s;
    auto& db = s.season.db();
    archiveRace(db, s.first);
    // The same clocking back in the working table: the copy would clash with it.
    db.execute("INSERT INTO Clocks SELECT * FROM Archive WHERE vlucht = ? ORDER BY ID LIMIT 1",
               s.first);
    const auto before = snapshot(s.season);
    EXPECT_THROW(restoreRace(db, s.first), UserError);
    EXPECT_EQ(snapshot(s.season), before);
}

// A fresh TwoRaces starts at Races 2, Clocks 4, Archive 0, Pigeons 2, Pigeonsar 0, PigeonTable 4,
// Results 10 and processed 2. Each case lists the counts expected after one action on the first
// race or on all data. For example, undo processing drops the first race's 5 results and its flag
// but keeps its clockings and pigeons.
TEST(Maintenance, WhatEachActionRemoves) {
    struct Case {
        const char* name;
        std::function<void(Database&, int64_t)> action;
        std::map<std::string, int64_t> after;
    };
    const Case cases[] = {
        {"delete race",
         [](Database& db, int64_t r) { deleteRace(db, r); },
         {{"Races", 1},
          {"Clocks", 2},
          {"Archive", 0},
          {"Pigeons", 1},
          {"Pigeonsar", 0},
          {"PigeonTable", 4},
          {"Results", 5},
          {"processed", 1}}},
        {"undo processing",
         [](Database& db, int64_t r) { undoProcessing(db, r); },
         {{"Races", 2},
          {"Clocks", 4},
          {"Archive", 0},
          {"Pigeons", 2},
          {"Pigeonsar", 0},
          {"PigeonTable", 4},
          {"Results", 5},
          {"processed", 1}}},
        {"delete pigeon table",
         [](Database& db, int64_t) { deletePigeonTable(db); },
         {{"Races", 2},
          {"Clocks", 4},
          {"Archive", 0},
          {"Pigeons", 2},
          {"Pigeonsar", 0},
          {"PigeonTable", 0},
          {"Results", 0},
          {"processed", 2}}},
        {"undo all",
         [](Database& db, int64_t) { undoAllProcessing(db); },
         {{"Races", 2},
          {"Clocks", 4},
          {"Archive", 0},
          {"Pigeons", 2},
          {"Pigeonsar", 0},
          {"PigeonTable", 4},
          {"Results", 0},
          {"processed", 2}}},
        {"remove all",
         [](Database& db, int64_t) { removeAllRaces(db); },
         {{"Races", 0},
          {"Clocks", 0},
          {"Archive", 0},
          {"Pigeons", 0},
          {"Pigeonsar", 0},
          {"PigeonTable", 0},
          {"Results", 0},
          {"processed", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRaces s;
        c.action(s.season.db(), s.first);
        EXPECT_EQ(snapshot(s.season), c.after);
    }
}

// After undoing all results the races stay processed, so processing again is refused
// until the race itself is unprocessed.
TEST(Maintenance, UndoAllKeepsRacesMarkedProcessed) {
    TwoRaces s;
    auto& db = s.season.db();
    undoAllProcessing(db);
    // Still marked processed, so a second processing is refused.
    EXPECT_THROW(processResult(db, s.first), UserError);
    undoProcessing(db, s.first);
    // Processing succeeds again once the race is unprocessed, and returns its 5 results.
    EXPECT_EQ(processResult(db, s.first), 5);
}

TEST(Backup, CopyOpensAsADatabaseWithTheSameRows) {
    TwoRaces s;
    test::TempFolder folder;
    const auto target = folder / "copy.mdb";
    { std::ofstream(target) << "an older file in the way"; }
    makeBackup(s.season.db(), target);
    // The copy is one file, in the rollback journal's mode whatever the database's: it
    // opens from a read-only disk too.
    {
        std::ifstream header(target, std::ios::binary);
        char bytes[20] = {};
        header.read(bytes, sizeof bytes);
        // Bytes 18 and 19 of an SQLite header are the write and read format versions. A value of 1
        // means the legacy rollback journal, whereas WAL would give 2.
        EXPECT_EQ(bytes[18], 1) << "file format version to write";
        EXPECT_EQ(bytes[19], 1) << "file format version to read";
    }
    // Nothing but the copy is left in the folder.
    int files = 0;
    // Counts every entry, so a journal or temporary file left beside the copy makes the count
    // exceed 1.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
    const auto original = snapshot(s.season);
    Database copy(target);
    for (const char* table : tables) {
        EXPECT_EQ(copy.queryInt(std::string("SELECT count(*) FROM ") + table), original.at(table))
            << table;
    }
    EXPECT_EQ(rowsOf(copy, "Clocks", s.first), rowsOf(s.season.db(), "Clocks", s.first));
}

// A target equal to the database's own path, or inside a folder that does not exist, is refused.
// The source keeps both races either way.
TEST(Backup, RefusedOverTheDatabaseItselfOrIntoAMissingFolder) {
    TwoRaces s;
    EXPECT_THROW(makeBackup(s.season.db(), s.season.temp().path()), UserError);
    EXPECT_THROW(makeBackup(s.season.db(), s.season.temp().folder() / "no" / "such.mdb"),
                 UserError);
    EXPECT_EQ(s.season.count("SELECT count(*) FROM Races"), 2);
}

TEST(Backup, ADatabaseBeingWrittenGivesWhatWasCommitted) {
    TwoRaces s;
    test::TempFolder folder;
    const auto target = folder / "copy.mdb";
    const auto races = s.season.count("SELECT count(*) FROM Races");
    // Another program is writing: the copy reads on and holds none of its changes.
    SQLite::Database other(s.season.db().path().string(), SQLite::OPEN_READWRITE);
    // The other connection deletes every race without committing. The copy must still hold the
    // committed count, so it must not wait for or include that change.
    other.exec("BEGIN IMMEDIATE");
    other.exec("DELETE FROM Races");
    makeBackup(s.season.db(), target);
    other.exec("ROLLBACK");
    Database copy(target);
    EXPECT_EQ(copy.queryInt("SELECT count(*) FROM Races"), races);
}

TEST(Backup, ADatabaseLockedByAnotherProgramGivesNoBackup) {
    TwoRaces s;
    test::TempFolder folder;
    const auto target = folder / "copy.mdb";
    // A file that keeps the rollback journal (its file system has no shared memory for
    // the log) and another program writing it: the copy cannot read a page.
    s.season.db().sql().execAndGet("PRAGMA journal_mode = DELETE");
    SQLite::Database other(s.season.db().path().string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_THROW(makeBackup(s.season.db(), target), UserError);
    other.exec("ROLLBACK");
    // A refused backup leaves no file behind at the target.
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(Backup, DefaultNameCarriesDateAndTime) {
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields give 18 May 2024, 14:30:05.
    tm.tm_year = 124;
    tm.tm_mon = 4;
    tm.tm_mday = 18;
    tm.tm_hour = 14;
    tm.tm_min = 30;
    tm.tm_sec = 5;
    // -1 lets mktime decide daylight saving, so the local time comes back unchanged when the name
    // is formatted.
    tm.tm_isdst = -1;
    const auto now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The stem gets "-YYYY-MM-DD-HHMMSS" appended, and the folder and extension are kept.
    EXPECT_EQ(defaultBackupPath("/data/zephra.mdb", now),
              std::filesystem::path("/data/zephra-2024-05-18-143005.mdb"));
}

// The command needs a settings row, a com value from 1 to 4 and RS485.EXE in the program folder. A
// blank com and "5" get the same message. It returns the program's path and the port as stored,
// and every refusal is titled "RS 485".
TEST(ClockDriver, CommandLineAndItsRefusals) {
    struct Case {
        const char* name;
        std::optional<std::string> com; // nothing: no settings row
        bool driverPresent;
        const char* message; // nullptr: started
    };
    const Case cases[] = {
        {"COM 2", "2", true, nullptr},
        {"no settings", std::nullopt, true, "No Settings available !"},
        {"no port chosen", " ", true,
         "No communication port chosen in the settings (COM 1 to COM 4) !"},
        {"port out of range", "5", true,
         "No communication port chosen in the settings (COM 1 to COM 4) !"},
        {"driver missing", "1", false, "No Driver Found !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Season season;
        test::TempFolder programFolder;
        if (c.com) {
            season.db().execute("UPDATE Settings SET com = ?", *c.com);
        } else {
            season.db().execute("DELETE FROM Settings");
        }
        if (c.driverPresent) {
            // Only the file's presence matters. Its content is never run here.
            std::ofstream(programFolder / "RS485.EXE") << "#!/bin/sh\n";
        }
        try {
            const auto command = clockDriverCommand(season.db(), programFolder.path());
            // A case that expects a refusal fails fatally here if the command was built anyway.
            ASSERT_EQ(c.message, nullptr);
            EXPECT_EQ(command.program, programFolder / "RS485.EXE");
            EXPECT_EQ(command.port, *c.com);
        } catch (const UserError& e) {
            ASSERT_NE(c.message, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.title(), "RS 485");
        }
    }
}
