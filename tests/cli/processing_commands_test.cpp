/*
 * Tests the command-line program end to end against a temporary season database. The fixture seeds
 * settings, two fanciers, one race with four clockings and one entered pigeon. Each test then runs
 * the program on that database file and checks its exit code, its output text and the table counts
 * it leaves behind. Standings need "points" and then "process" to have run on the race first, so
 * most tests begin with those two commands. The destructive commands share one parameterised test:
 * each must refuse without --yes and must empty its table with it.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/core/format.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace zephra;

namespace {

// A season file with one race of four old birds from two fanciers.
class ProcessingCommands : public ::testing::Test {
protected:
    // The program opens the database by its path, so rows inserted through t.db() here are what
    // every run sees.
    test::TempDatabase t;
    // Set once in the constructor; id() gives it as the text that commands take.
    int64_t race = 0;

    ProcessingCommands() {
        auto& db = t.db();
        masterdata::saveSettings(db, {"Club", "Season", "50", "0123", "0456", "2"});
        // A fresh table numbers these fanciers 1 and 2, the ids the clockings below refer to. The
        // comma in the first name makes CSV output quote it.
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Janssens, Jan', 'L-1')");
        db.execute("INSERT INTO Fancier (name, Licence) VALUES ('Peeters', 'L-2')");
        // Four old birds and four females, no yearlings or young, which is why "ace --category
        // young" is refused further down.
        db.execute("INSERT INTO Races (flight, racedate, Sort, old, yearling, young, females) "
                   "VALUES ('Orleans', '010624', '240601', 4, 0, 0, 4)");
        race = db.lastInsertId();
        // Only BE-1 carries a duivin value, so it alone counts in the female standing.
        const struct {
            const char* ring;
            int fancier;
            double velocity;
            const char* duivin;
        } clockings[] = {{"BE-1", 1, 1500, "4"},
                         {"BE-2", 2, 1400, nullptr},
                         {"BE-3", 1, 1300, nullptr},
                         {"BE-4", 2, 1200, nullptr}};
        // Every clocking gets category '1' and club 0123; a null duivin is passed as nullopt and
        // stored as NULL.
        for (const auto& c : clockings) {
            db.execute("INSERT INTO Clocks (vlucht, kategorie, ring, Liefhebber, snelheid, duivin, "
                       "club) VALUES (?, '1', ?, ?, ?, ?, '0123')",
                       race, c.ring, c.fancier, c.velocity,
                       c.duivin ? std::optional<std::string>(c.duivin) : std::nullopt);
        }
        // The one entered pigeon that "archive" counts in its message.
        db.execute("INSERT INTO Pigeons (vlucht, ring, kategorie, club) VALUES (?, 'BE-1F', "
                   "'1', '0123')",
                   race);
    }

    test::CliRun run(std::vector<std::string> args) {
        return test::runCli(t.path(), std::move(args));
    }

    // Returns -1 when the query yields no value, so a failed query can never pass for a count of
    // 0.
    int64_t count(const std::string& sql) { return t.db().queryInt(sql).value_or(-1); }
    std::string id() const { return std::to_string(race); }
};

} // namespace

// The steps must run in this order: standings read the results that "process" writes, and
// "process" needs the points.
TEST_F(ProcessingCommands, ARaceFromPointsToStandingsAndArchive) {
    auto r = run({"points", id()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Points calculated for 4 clockings of race " + id() + ".\n");

    r = run({"process", id()});
    ASSERT_EQ(r.code, 0) << r.err;
    // 50 % of 4: two score, in lists 1 and 5, and the female in list 4.
    EXPECT_EQ(r.out, "Race " + id() + " processed: 5 results.\n");

    // Position 1 holds the lower total, 25.00 ahead of 50.00, and the name with a comma comes out
    // quoted.
    r = run({"ace", "--category", "old", "--format", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Pos,Name,Licence,Bird,Count,Total\n"
                     "1,\"Janssens, Jan\",L-1,BE-1,1,25.00\n"
                     "2,Peeters,L-2,BE-2,1,50.00\n");

    // Only BE-1 has a duivin, so one fancier with one bird makes up the female championship.
    r = run({"championship", "--category", "Female", "--format", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Pos,Name,Licence,Birds,Points\n1,\"Janssens, Jan\",L-1,1,100.00\n");

    // Without --format the report is text, and only its heading and one name are checked.
    r = run({"championship", "--category", "old", "--best", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Championship - Calculation : Old Birds    Total Fanciers : 2"),
              std::string::npos);
    EXPECT_NE(r.out.find("Peeters"), std::string::npos);

    // A second "process" on the same race fails with exit 1 and leaves the results as they were.
    r = run({"process", id()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Race already processed\n");

    // Archiving moves all four clockings into Archive; "restore" then needs --yes and brings them
    // back, leaving Archive empty.
    r = run({"archive", id()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Race " + id() + " archived: 4 clockings, 1 entered pigeons.\n");
    EXPECT_EQ(count("SELECT count(*) FROM Archive"), 4);

    r = run({"restore", id(), "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count("SELECT count(*) FROM Clocks"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM Archive"), 0);
}

// A standing's CSV is the same in every language; its text shows the language's mark.
TEST_F(ProcessingCommands, StandingCsvStaysPlainWhileTheTextFollowsTheLanguage) {
    ASSERT_EQ(run({"points", id()}).code, 0);
    ASSERT_EQ(run({"process", id()}).code, 0);
    const auto csv = run({"ace", "--category", "old", "--format", "csv"}).out;
    const auto text = run({"ace", "--category", "old"}).out;
    // The default text output writes decimals with a point.
    EXPECT_NE(text.find(" 25.00\n"), std::string::npos) << text;

    // "--lang" changes the display style inside this test process, so the style is saved first and
    // put back afterwards, and later runs keep the default.
    const auto before = displayStyle();
    const auto dutchCsv = run({"--lang", "nl", "ace", "--category", "old", "--format", "csv"}).out;
    const auto dutchText = run({"--lang", "nl", "ace", "--category", "old"}).out;
    setDisplayStyle(before);
    // The CSV is byte for byte the same in Dutch, while the text switches to a decimal comma and
    // keeps no "25.00".
    EXPECT_EQ(dutchCsv, csv);
    EXPECT_NE(dutchText.find(" 25,00\n"), std::string::npos) << dutchText;
    EXPECT_NE(dutchText.find(" 50,00\n"), std::string::npos) << dutchText;
    EXPECT_EQ(dutchText.find("25.00"), std::string::npos) << dutchText;
}

// One destructive command: its arguments, the question it asks, and the count query that shows its
// effect.
struct Destructive {
    std::vector<std::string> args; // "RACE" stands for the race's id
    const char* question;
    const char* changed; // a count that the confirmed command brings to 0
};

class DestructiveCommands : public ProcessingCommands,
                            public ::testing::WithParamInterface<Destructive> {};

// Without --yes the command exits 1, asks its question followed by "Confirm with --yes." and
// changes nothing. With --yes it exits 0 and the count drops to 0.
TEST_P(DestructiveCommands, RefusedWithoutYesAndDoneWithIt) {
    ASSERT_EQ(run({"points", id()}).code, 0);
    ASSERT_EQ(run({"process", id()}).code, 0);
    // A copy, so the "RACE" placeholder can be swapped for the real id without touching the
    // parameter.
    auto args = GetParam().args;
    for (auto& arg : args) {
        if (arg == "RACE") {
            arg = id();
        }
    }
    const auto before = count(GetParam().changed);
    // A count that starts above 0 makes its drop to 0 a real effect of the command.
    ASSERT_GT(before, 0);
    auto r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, std::string(GetParam().question) + " Confirm with --yes.\n");
    EXPECT_EQ(count(GetParam().changed), before);

    args.push_back("--yes");
    r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count(GetParam().changed), 0);
}

// Five commands, each paired with the table it empties.
INSTANTIATE_TEST_SUITE_P(
    Processing, DestructiveCommands,
    ::testing::Values(
        Destructive{{"unprocess", "RACE"},
                    "Do you want to Unprocess the selected race result?",
                    "SELECT count(*) FROM Results"},
        Destructive{{"unprocess-all"},
                    "Do you want to delete all results?",
                    "SELECT count(*) FROM Results"},
        Destructive{{"delete-register"},
                    "Do you want to remove all pigeons from the Pigeon Table and resultslist ?",
                    "SELECT count(*) FROM PigeonTable"},
        Destructive{{"delete-race", "RACE"},
                    "Do you want to delete the selected race ?",
                    "SELECT count(*) FROM Races"},
        Destructive{{"remove-all"},
                    "Do you want to remove all race files?",
                    "SELECT count(*) FROM Clocks"}));

// Exit 1 marks a refusal with a known message; exit 2 marks wrong usage, whose message is not
// checked.
TEST_F(ProcessingCommands, RefusalsAndWrongUsage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err; // nullptr: not checked
    };
    // Race 999 does not exist. "abc" is not a number, "all" is not a category, and --pdf cannot be
    // combined with --format. The overnight start 226000 is rejected, and overnight without --end
    // is a usage error.
    const Case cases[] = {
        {{"points", "999"}, 1, "There is no race 999 in the database.\n"},
        {{"archive", "999"}, 1, "There is no race 999 in the database.\n"},
        {{"restore", "999", "--yes"}, 1, "There is no race 999 in the database.\n"},
        {{"points"}, 2, nullptr},
        {{"points", "abc"}, 2, nullptr},
        {{"ace", "--category", "all"}, 2, nullptr},
        {{"ace"}, 2, nullptr},
        {{"ace", "--category", "old", "--pdf", "x.pdf", "--format", "csv"}, 2, nullptr},
        {{"ace", "--category", "old", "--format", "html"}, 2, nullptr},
        {{"ace", "--category", "old", "--best", "0"}, 1, "Number of pigeons not entered !\n"},
        {{"ace", "--category", "young"}, 1, "No Pigeons for this category !\n"},
        {{"overnight", id(), "--start", "226000", "--end", "053000", "--club", "0123"},
         1,
         "Invalid Over Night entered (6 digits required or '000000') !\n"},
        {{"overnight", id(), "--start", "220000", "--club", "0123"}, 2, nullptr},
    };
    for (const auto& c : cases) {
        // The trace names the command and its first argument, so a failing case can be told apart
        // from the rest.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.err != nullptr) {
            EXPECT_EQ(r.err, c.err);
        }
    }
    // Points with an unusable prize percentage: refused, nothing written.
    t.db().execute("UPDATE Settings SET validatie = 'x'");
    EXPECT_EQ(run({"points", id()}).code, 1);
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE points IS NOT NULL"), 0);
}

TEST_F(ProcessingCommands, StandingAsPdf) {
    ASSERT_EQ(run({"points", id()}).code, 0);
    ASSERT_EQ(run({"process", id()}).code, 0);
    test::TempFolder folder;
    for (const char* command : {"ace", "championship"}) {
        SCOPED_TRACE(command);
        const auto file = folder / (std::string(command) + ".pdf");
        const auto r = run({command, "--category", "old", "--pdf", file.string()});
        ASSERT_EQ(r.code, 0) << r.err;
        // Reads the first four bytes, which a PDF file starts with.
        std::ifstream in(file, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        EXPECT_EQ(head, "%PDF");
    }
    // A folder that does not exist makes the write fail with exit 1.
    const auto r = run({"ace", "--category", "old", "--pdf", (folder / "no/such.pdf").string()});
    EXPECT_EQ(r.code, 1);
}

TEST_F(ProcessingCommands, OvernightCountAndBackup) {
    // Sets neutral to the start and Neutre to the end on all four clockings of club 0123.
    auto r = run({"overnight", id(), "--start", "220000", "--end", "053000", "--club", "0123"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Overnight neutralisation set on 4 clockings of club 0123 in race " + id() + ".\n");
    EXPECT_EQ(count("SELECT count(*) FROM Clocks WHERE neutral = '220000' AND Neutre = '053000'"),
              4);

    // One line per category; a category with no birds reports "none found" and keeps 0.
    r = run({"count-pigeons", id(), "--club", "01"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "old: 1\nyearling: 1\nyoung: none found, kept 0\nfemales: 1\n");

    test::TempFolder folder;
    const auto copy = folder / "copy.mdb";
    r = run({"backup", copy.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Backup written to " + copy.string() + "\n");
    // Opening the copy as a database shows it holds the four clockings.
    Database backup(copy);
    EXPECT_EQ(backup.queryInt("SELECT count(*) FROM Clocks"), 4);
    // A backup onto the database's own file is refused with exit 1.
    EXPECT_EQ(run({"backup", t.path().string()}).code, 1);
}
