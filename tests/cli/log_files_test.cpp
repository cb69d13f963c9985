#include "cli_runner.h"
#include "lib/db/log_files.h"
#include "lib/live/live_server.h"
#include "support/other_process.h"
#include "support/test_database.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <set>
#include <sys/stat.h>
#include <thread>

using namespace zephra;

namespace {

// A race of one fancier 300 km away, with the settings a clocking needs.
void addRace(Database& db);

// The race with one clocking, in a database made at `file`.
int makeDatabaseWithRace(const std::filesystem::path& file) {
    {
        Database db(file);
        addRace(db);
    }
    return test::runCli(file, {"clocking", "add", "1", "--fancier", "1", "--ring", "BE-1", "--time",
                               "120000"})
        .code;
}

void addRace(Database& db) {
    db.execute("INSERT INTO Settings (club, province) VALUES ('1234', '4567')");
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort) VALUES "
               "(1, 'Orleans', '120526', '0800', '260512')");
    db.execute("UPDATE Races SET females = 10");
    db.execute("INSERT INTO Fancier (Licence, name) VALUES ('L1', 'Adams')");
    db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 300000)");
}

// The commands that only read, each writing what it writes into `out`.
std::vector<std::vector<std::string>> readingCommands(const std::filesystem::path& out) {
    return {{"snapshots"},
            {"result", "1"},
            {"race", "list"},
            {"backup", (out / "backup.mdb").string()},
            {"html", "1", "--category", "all", "--out", (out / "result.html").string()}};
}

constexpr uid_t owner = 40001;
constexpr uid_t otherUser = 40002;

} // namespace

// A user who may only read the database runs every reading command; none leaves a file
// beside the database, and the owner's next change succeeds.
TEST(ReadingCommands, LeaveNothingInTheWayOfTheOwner) {
    if (!test::canActAsOtherUsers()) {
        GTEST_SKIP() << "needs root to act as two users";
    }
    test::TempFolder folder;
    test::TempFolder out;
    ::chmod(folder.path().c_str(), 0777);
    ::chmod(out.path().c_str(), 0777);
    const auto file = folder / "zephra.mdb";
    ASSERT_EQ(test::asUser(owner, [&] { return makeDatabaseWithRace(file); }), 0);
    for (const auto& command : readingCommands(out.path())) {
        SCOPED_TRACE(command.front());
        EXPECT_EQ(test::asUser(otherUser, [&] { return test::runCli(file, command).code; }), 0);
        EXPECT_EQ(test::filesIn(folder.path()), std::set<std::string>{"zephra.mdb"});
        EXPECT_EQ(test::asUser(owner,
                               [&] {
                                   return test::runCli(file, {"racepoint", "add", "Tours"}).code;
                               }),
                  0);
    }
}

// On a read-only disk every reading command works.
TEST(ReadingCommands, WorkOnAReadOnlyDisk) {
    test::TempFolder folder;
    test::TempFolder out;
    const auto file = folder / "zephra.mdb";
    ASSERT_EQ(makeDatabaseWithRace(file), 0);
    for (const auto& command : readingCommands(out.path())) {
        SCOPED_TRACE(command.front());
        const int code = test::onReadOnlyDisk(folder.path(), [&] {
            const auto run = test::runCli(file, command);
            if (run.code != 0) {
                std::fprintf(stderr, "%s", run.err.c_str());
            }
            return run.code;
        });
        if (code == test::notPossibleHere) {
            GTEST_SKIP() << "no mount namespace here";
        }
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(test::filesIn(folder.path()), std::set<std::string>{"zephra.mdb"});
    EXPECT_TRUE(std::filesystem::exists(out / "backup.mdb"));
}

// While the live server holds the database open and visitors keep reading, clockings are
// added one command at a time; two seconds later a copy of the database file alone, as
// people copy it, holds every one of them.
TEST(Checkpoint, ACopyOfTheFileAloneHoldsEveryClockingWhileTheServerHasItOpen) {
    test::TempDatabase t;
    addRace(t.db());
    live::LiveServerOptions options;
    options.port = 0;
    live::LiveServer server(t.path(), options);
    std::atomic<bool> reading{true};
    std::thread visitor([&] {
        httplib::Client client("127.0.0.1", server.port());
        while (reading) {
            client.Get("/api/races/1/results");
            client.Get("/race/1");
        }
    });
    constexpr int clockings = 100;
    for (int i = 0; i < clockings; ++i) {
        const auto run = test::runCli(t.path(), {"clocking", "add", "1", "--fancier", "1", "--ring",
                                                 "BE-" + std::to_string(i), "--time", "120000"});
        ASSERT_EQ(run.code, 0) << run.err;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    test::TempFolder elsewhere;
    std::filesystem::copy_file(t.path(), elsewhere / "copy.mdb");
    reading = false;
    visitor.join();
    SQLite::Database copy(databaseUri(elsewhere / "copy.mdb", "immutable=1"),
                          SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    EXPECT_EQ(copy.execAndGet("SELECT count(*) FROM Clocks").getInt(), clockings);
}
