/*
 * Runs the readout command through the command-line runner against a temporary database and a
 * generated clock file. It then checks standard output, standard error, the exit code and the rows
 * the command left behind. The fixture writes the settings, a racepoint and one race, and keeps
 * that race's row id as the --race argument. It also writes a clock file with two clock races and
 * two pigeons of the first. SetUp rebuilds this state for every test, so each test starts from a
 * database without pigeons or clockings.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/masterdata/settings_row.h"
#include "support/clk_writer.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace zephra;
using test::ClkFile;
using test::ClkPigeon;
using test::ClkRace;

namespace {

// A database with settings and one race from a racepoint, and a clock file of two
// pigeons, one clocked at 12:00:00 after a release at 07:00.
class ReadoutCommands : public testing::Test {
protected:
    void SetUp() override {
        auto& db = t.db();
        masterdata::saveSettings(db, {"Club", "Fed", "25", "123456", "0500", "1"});
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        // The racepoint just inserted is bound as the race's Racepoint, so lastInsertId is read
        // before this race insert runs.
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre) "
                   "VALUES (?, 'Orleans', '010624', '0700', '000000', '000000')",
                   db.lastInsertId());
        // Read after the race insert, this is the race's own row id, passed as text to --race by
        // every test.
        race = std::to_string(db.lastInsertId());
        ClkFile f;
        f.identity = "CLK-5";
        f.name = "Anna Bell";
        f.races = {ClkRace{.raceKeyA = "KA01", .raceKeyB = "KB01"},
                   ClkRace{.raceKeyA = "KA02", .raceKeyB = "KB02", .readoutDate = "000000"}};
        // Both pigeons belong to the first clock race (KA01/KB01); only NL24-1 ends up as a
        // clocking in the tests below, while NL24-2 carries status '2'.
        f.pigeons = {
            ClkPigeon{.ring = "NL24-1", .raceKeyA = "KA01", .raceKeyB = "KB01", .classFlag3 = "1"},
            ClkPigeon{.ring = "NL24-2", .raceKeyA = "KA01", .raceKeyB = "KB01", .status = '2'}};
        test::writeClk(clk, f);
    }

    test::CliRun run(std::vector<std::string> args) {
        return test::runCli(t.path(), std::move(args));
    }
    // Returns -1 when the query yields no value, so a missing row fails a count check instead of
    // reading as zero.
    long long count(const char* sql) { return t.db().queryInt(sql).value_or(-1); }

    test::TempDatabase t;
    test::TempFolder folder;
    // Members initialise in declaration order, so folder exists before this path into it is built
    // and before SetUp writes the clock file there.
    std::string clk = (folder / "clock.clk").string();
    std::string race;
};

} // namespace

TEST_F(ReadoutCommands, ListsTheClockRacesWithoutWritingPigeons) {
    const auto r = run({"readout", clk, "--race", race});
    ASSERT_EQ(r.code, 0) << r.err;
    // Without --clock-race the command only reports the clock and its races; the counts below show
    // no pigeons written, though the owner is stored as a fancier.
    EXPECT_EQ(r.out, "Clock id: CLK-5\n"
                     "Owner: Anna Bell\n"
                     "Distance: none\n"
                     "1\tKB01\tKA01\t010624\t010624\tAnna Bell\n"
                     "2\tKB02\tKA02\t010624\t000000\tAnna Bell\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fancier"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 0);
}

TEST_F(ReadoutCommands, AddsThePigeonsOfAClockRace) {
    // --distance supplies the missing distance and stores it.
    auto r = run({"readout", clk, "--race", race, "--clock-race", "1", "--mode", "clocking",
                  "--distance", "150000"});
    ASSERT_EQ(r.code, 0) << r.err;
    // 150000 over the 300 minutes from the 07:00 release to the 12:00:00 clocking gives the
    // velocity 500.000; two pigeons are entered but only one is clocked.
    EXPECT_EQ(r.out, "Pigeons of clock race 1: 2; entered pigeons added: 2; clockings added: 1\n"
                     "Pos\tCat\tCompetitor\tID\tClub\tBird\tDistance\tA\tF\tT\tVelocity\n"
                     "1\tYO\tAnna Bell\tL1001\t1234\tNL24-1\t150,000\t05\t00\t00\t500.000\n");
    EXPECT_EQ(count("SELECT Distance FROM Distance"), 150000);

    // Read again: a warning, and nothing doubled.
    r = run({"readout", clk, "--race", race, "--clock-race", "1", "--mode", "clocking"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The second read of the same clock race warns yet still exits 0, and the counts show neither
    // pigeons nor clockings were added again.
    EXPECT_EQ(r.err, "Clock already loaded\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Clocks"), 1);

    // Basketting the already loaded clock race still writes the participants into the race: one in
    // young, none in females.
    r = run({"readout", clk, "--race", race, "--clock-race", "1", "--mode", "basketting"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count("SELECT young FROM Races"), 1);
    EXPECT_EQ(count("SELECT females FROM Races"), 0);
}

// Without a known distance the clockings go in as the window puts them in when its
// distance dialog is closed without one: distance 0, velocity 0, and warnings that
// name the owner and every clocking added without a distance.
TEST_F(ReadoutCommands, WithoutADistanceTheClockingsGoInWithAWarning) {
    const auto r = run({"readout", clk, "--race", race, "--clock-race", "1", "--mode", "clocking"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "Warning: no distance is known from the race's racepoint to the loft of Anna "
                     "Bell (licence L1001): the clockings get distance 0 and velocity 0. Store "
                     "one with --distance or \"distance set\".\n"
                     "Warning: 1 clocking has no distance: its fancier has no distance from the "
                     "race's racepoint (Anna Bell, ring NL24-1). Its distance and velocity are 0 "
                     "until the distance is entered and the race recalculated.\n");
    EXPECT_EQ(r.out, "Pigeons of clock race 1: 2; entered pigeons added: 2; clockings added: 1\n"
                     "Pos\tCat\tCompetitor\tID\tClub\tBird\tDistance\tA\tF\tT\tVelocity\n"
                     "1\tYO\tAnna Bell\tL1001\t1234\tNL24-1\t0\t05\t00\t00\t\n");
    // The stored clocking keeps 0 for distance and velocity, and no Distance row is made up for
    // the missing one.
    EXPECT_EQ(count("SELECT afstand FROM Clocks"), 0);
    EXPECT_EQ(count("SELECT snelheid FROM Clocks"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Distance"), 0);

    // Basketting needs no distance and says nothing about it.
    const auto basket =
        run({"readout", clk, "--race", race, "--clock-race", "1", "--mode", "basketting"});
    ASSERT_EQ(basket.code, 0) << basket.err;
    EXPECT_EQ(basket.err, "Clock already loaded\n");
}

TEST_F(ReadoutCommands, Refusals) {
    // The first 200 bytes of a valid but empty clock file are refused as lacking timer data,
    // unlike the empty file, which lacks clock data altogether.
    test::writeBytes(folder / "cut.clk", test::clkBytes(ClkFile{}).substr(0, 200));
    test::writeBytes(folder / "empty.clk", "");
    const std::string cut = (folder / "cut.clk").string();
    const std::string empty = (folder / "empty.clk").string();
    // The clock showed a time that is none at the read-out.
    ClkFile unusable;
    unusable.races = {ClkRace{.clockReadoutTime = "20:00 "}};
    unusable.pigeons = {ClkPigeon{}};
    const std::string badClock = (folder / "bad.clk").string();
    test::writeClk(badClock, unusable);
    const std::string missing = (folder / "missing.clk").string();
    const std::string pipe = (folder / "pipe.clk").string();
    // A named pipe on the path the command gets; opening it for reading would wait for a writer,
    // so it must be refused first.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err; // the start of standard error
    };
    // Exit code 1 marks a refusal and 2 a usage error (missing or unknown --mode, missing --race);
    // races 0 and 99 do not exist, and the file has no clock race 3.
    const Case cases[] = {
        {{"readout", empty, "--race", race}, 1, "No valid (clock) data in this clock !\n"},
        {{"readout", cut, "--race", race}, 1, "No valid (timer)data in this clock !\n"},
        {{"readout", clk, "--race", "0"}, 1, "No Race entered\n"},
        {{"readout", clk, "--race", "99"}, 1, "No Race entered\n"},
        {{"readout", clk, "--race", race, "--clock-race", "2", "--mode", "clocking", "--distance",
          "1000"},
         1,
         "No READOUT for this clock !\nNo READOUT for this race found, make one first\n"},
        {{"readout", clk, "--race", race, "--clock-race", "3", "--mode", "basketting"},
         1,
         "No race selected\n"},
        {{"readout", badClock, "--race", race, "--clock-race", "1", "--mode", "clocking",
          "--distance", "1000"},
         1,
         "No valid clock time at the READOUT in this clock race: \"20:00 \"\n"
         "No valid clock time at the READOUT in this clock race: \"20:00 \"\n"},
        {{"readout", clk, "--race", race, "--clock-race", "1"}, 2, ""},
        {{"readout", clk, "--race", race, "--clock-race", "1", "--mode", "other"}, 2, ""},
        // Only a regular file is read: nothing blocks on a pipe or reads a device for ever.
        {{"readout", missing, "--race", race}, 1, ("The file " + missing + " does not exist.\n")},
        {{"readout", pipe, "--race", race},
         1,
         ("The file " + pipe + " cannot be read: it is a named pipe (fifo), not a file.\n")},
        {{"readout", folder.path().string(), "--race", race}, 1, "The file "},
        {{"readout", "/dev/zero", "--race", race},
         1,
         "The file /dev/zero cannot be read: it is a device, not a file.\n"},
        {{"readout", clk}, 2, ""},
    };
    for (const auto& c : cases) {
        // Only the last argument labels a failing case, so cases ending in the same argument are
        // told apart by their messages.
        SCOPED_TRACE(c.args.back());
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        // Only the start of standard error is compared; for the directory only "The file " is
        // fixed.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
    }
    // No refused run may have written pigeons, not even those given a --distance.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Pigeons"), 0);
}
