#include "lib/db/database.h"
#include "lib/db/database_error.h"
#include "lib/processing/maintenance.h"
#include "support/other_process.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

using namespace zephra;

namespace {

int racepointCount(Database& db) {
    return static_cast<int>(db.queryInt("SELECT count(*) FROM Racepoints").value_or(-1));
}

// The racepoints in the file alone, as a copy of it without what lies beside it shows.
int racepointsInTheFileAlone(const std::filesystem::path& file) {
    test::TempFolder elsewhere;
    const auto copy = elsewhere / "copy.mdb";
    std::filesystem::copy_file(file, copy);
    SQLite::Database db(databaseUri(copy, "mode=ro&immutable=1"),
                        SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    return db.execAndGet("SELECT count(*) FROM Racepoints").getInt();
}

// A database of `racepoints` racepoints, closed, with nothing beside it.
void makeDatabase(const std::filesystem::path& file, int racepoints) {
    Database db(file);
    for (int i = 0; i < racepoints; ++i) {
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES (?)", "R" + std::to_string(i));
    }
}

// Users that own nothing on the system, for the tests run as root.
constexpr uid_t owner = 40001;
constexpr uid_t otherUser = 40002;

} // namespace

// A reading connection creates nothing beside the file, whether a program that writes
// holds the file open (then it reads the changes still in that program's log) or none.
TEST(ReadingConnection, LeavesNothingBesideTheFile) {
    for (const bool writerOpen : {false, true}) {
        SCOPED_TRACE(writerOpen ? "a writer holds the file" : "nothing holds the file");
        test::TempFolder folder;
        const auto file = folder / "zephra.mdb";
        makeDatabase(file, 2);
        std::unique_ptr<Database> writer;
        if (writerOpen) {
            writer = std::make_unique<Database>(file);
            writer->execute("INSERT INTO Racepoints (Racepoint) VALUES ('in the log')");
        }
        const auto before = test::filesIn(folder.path());
        {
            Database reader(file, Database::ReadOnly{});
            EXPECT_EQ(racepointCount(reader), writerOpen ? 3 : 2);
            EXPECT_EQ(test::filesIn(folder.path()), before);
            EXPECT_THROW(reader.execute("DELETE FROM Racepoints"), SQLite::Exception);
        }
        EXPECT_EQ(test::filesIn(folder.path()), before);
    }
}

// A user who may only read the file (not its owner) reads it, and the owner's next write
// succeeds: no log owned by the reader stands in the owner's way.
TEST(ReadingConnection, AnotherUsersReadLeavesTheOwnerAbleToWrite) {
    if (!test::canActAsOtherUsers()) {
        GTEST_SKIP() << "needs root to act as two users";
    }
    test::TempFolder folder;
    ::chmod(folder.path().c_str(), 0777);
    const auto file = folder / "zephra.mdb";
    ASSERT_EQ(test::asUser(owner, [&] { return makeDatabase(file, 2), 0; }), 0);
    ASSERT_EQ(test::asUser(otherUser,
                           [&] {
                               Database reader(file, Database::ReadOnly{});
                               return racepointCount(reader) == 2 ? 0 : 1;
                           }),
              0);
    EXPECT_EQ(test::filesIn(folder.path()), std::set<std::string>{"zephra.mdb"});
    EXPECT_EQ(test::asUser(owner,
                           [&] {
                               Database db(file);
                               db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('new')");
                               return racepointCount(db) == 3 ? 0 : 1;
                           }),
              0);
}

// A file that cannot be written, on a read-only disk or as a read-only file in a read-only
// folder, is read and backed up; left with its log by a program that was writing, it is
// read with the changes in that log.
TEST(ReadingConnection, ReadsAndBacksUpAFileThatCannotBeWritten) {
    enum class Kind { ReadOnlyDisk, ReadOnlyFolder };
    for (const auto kind : {Kind::ReadOnlyDisk, Kind::ReadOnlyFolder}) {
        for (const bool logLeft : {false, true}) {
            SCOPED_TRACE(
                std::string(kind == Kind::ReadOnlyDisk ? "read-only disk" : "read-only folder") +
                (logLeft ? ", log left beside" : ", file alone"));
            test::TempFolder source;
            test::TempFolder folder;
            test::TempFolder backups;
            ::chmod(backups.path().c_str(), 0777);
            const auto file = folder / "zephra.mdb";
            makeDatabase(source / "zephra.mdb", 2);
            {
                Database writer(source / "zephra.mdb");
                writer.sql().exec("PRAGMA wal_autocheckpoint = 0");
                writer.execute("INSERT INTO Racepoints (Racepoint) VALUES ('in the log')");
                // The files as a disk holds them while the writer is open.
                for (const char* name : {"zephra.mdb", "zephra.mdb-wal", "zephra.mdb-shm"}) {
                    if (logLeft || std::string(name) == "zephra.mdb") {
                        std::filesystem::copy_file(source / name, folder / name);
                    }
                }
            }
            const int expected = logLeft ? 3 : 2;
            const auto before = test::filesIn(folder.path());
            const auto read = [&] {
                Database reader(file, Database::ReadOnly{});
                processing::makeBackup(reader, backups / "copy.mdb");
                return racepointCount(reader) == expected ? 0 : 1;
            };
            int code = 0;
            if (kind == Kind::ReadOnlyDisk) {
                code = test::onReadOnlyDisk(folder.path(), read);
                if (code == test::notPossibleHere) {
                    GTEST_SKIP() << "no mount namespace here";
                }
            } else {
                for (const auto& name : before) {
                    ::chmod((folder / name).c_str(), 0444);
                }
                ::chmod(folder.path().c_str(), 0555);
                code = test::canActAsOtherUsers() ? test::asUser(otherUser, read) : read();
                ::chmod(folder.path().c_str(), 0755);
            }
            EXPECT_EQ(code, 0);
            EXPECT_EQ(test::filesIn(folder.path()), before);
            Database copy(backups / "copy.mdb", Database::ReadOnly{});
            EXPECT_EQ(racepointCount(copy), expected);
        }
    }
}

// Read as a file alone, the database may change under the reader once a program that
// writes opens it: the reader sees that and reads through the writer's log from then on.
TEST(ReadingConnection, NoticesAWriterThatComesWhileItReadsTheFileAlone) {
    test::TempFolder folder;
    const auto file = folder / "zephra.mdb";
    makeDatabase(file, 2);
    Database reader(file, Database::ReadOnly{});
    EXPECT_EQ(racepointCount(reader), 2);
    EXPECT_FALSE(reader.writerStartedSinceOpened());
    {
        Database writer(file);
        writer.execute("INSERT INTO Racepoints (Racepoint) VALUES ('new')");
        EXPECT_TRUE(writer.checkpoint());
    }
    // The writer has gone, but its log stays while the reader holds the file.
    EXPECT_TRUE(reader.writerStartedSinceOpened());
    reader.reopen();
    EXPECT_FALSE(reader.writerStartedSinceOpened());
    EXPECT_EQ(racepointCount(reader), 3);
}

// Changes in a log whose index is gone cannot be read without making the index: a
// reading connection says so and makes nothing.
TEST(ReadingConnection, RefusesALogWithoutItsIndex) {
    test::TempFolder source;
    test::TempFolder folder;
    makeDatabase(source / "zephra.mdb", 1);
    {
        Database writer(source / "zephra.mdb");
        writer.sql().exec("PRAGMA wal_autocheckpoint = 0");
        writer.execute("INSERT INTO Racepoints (Racepoint) VALUES ('in the log')");
        for (const char* name : {"zephra.mdb", "zephra.mdb-wal"}) {
            std::filesystem::copy_file(source / name, folder / name);
        }
    }
    try {
        Database reader(folder / "zephra.mdb", Database::ReadOnly{});
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("zephra.mdb-shm) is missing"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(test::filesIn(folder.path()),
              (std::set<std::string>{"zephra.mdb", "zephra.mdb-wal"}));
}

// The writer folds its log back as far as the readers allow, without waiting for them:
// a reader in the middle of an older read holds back what it still needs, and once it is
// done the file alone holds every commit, while the reader still has the file open.
TEST(Checkpoint, TheFileAloneHoldsEveryCommitOnceNoReaderNeedsAnOlderState) {
    test::TempFolder folder;
    const auto file = folder / "zephra.mdb";
    makeDatabase(file, 2);
    Database writer(file);
    writer.sql().exec("PRAGMA wal_autocheckpoint = 0");
    Database reader(file, Database::ReadOnly{});
    writer.execute("INSERT INTO Racepoints (Racepoint) VALUES ('third')");
    {
        auto reading = reader.prepare("SELECT Racepoint FROM Racepoints");
        ASSERT_TRUE(reading.executeStep()); // holds the state with three racepoints
        writer.execute("INSERT INTO Racepoints (Racepoint) VALUES ('fourth')");
        writer.sql().setBusyTimeout(0);
        EXPECT_FALSE(writer.checkpoint());
        EXPECT_LT(racepointsInTheFileAlone(file), 4);
    }
    EXPECT_TRUE(writer.checkpoint());
    EXPECT_EQ(racepointsInTheFileAlone(file), 4);
    // A connection that closes while others have the file open leaves its changes in it.
    {
        Database second(file);
        second.sql().exec("PRAGMA wal_autocheckpoint = 0");
        second.execute("INSERT INTO Racepoints (Racepoint) VALUES ('fifth')");
        EXPECT_EQ(racepointsInTheFileAlone(file), 4);
    }
    EXPECT_EQ(racepointsInTheFileAlone(file), 5);
}
