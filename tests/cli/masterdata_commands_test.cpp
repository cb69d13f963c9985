/*
 * Exercises the master-data commands (fanciers, racepoints, distances, races, settings and
 * coordinates) through runCli on a club database file created in a temporary folder for each test.
 * Success is checked by the exact text a command prints and, where it matters, by reading the
 * tables back through Database or the masterdata functions. Refusals are checked by exit code and
 * by the start of the message on standard error: 1 for a refused value, 2 for wrong usage. Most
 * refusal tests then count rows or read fields to show that nothing was written.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/core/format.h"
#include "lib/masterdata/distances.h"
#include "lib/masterdata/fanciers.h"
#include "lib/masterdata/races.h"
#include "lib/masterdata/settings_row.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace zephra;

namespace {

// Each test gets its own folder and database file. The helpers reopen that file on every call, so
// they see only what the commands committed.
class MasterDataCommands : public ::testing::Test {
protected:
    // Commands other than init refuse a named file that does not exist.
    MasterDataCommands() : file((folder / "club.mdb").string()) { Database created(file); }

    // Runs one command on the fixture's database and returns the exit code and both streams for
    // the caller to check.
    test::CliRun cli(std::vector<std::string> args) { return test::runCli(file, std::move(args)); }
    // Runs a command that must succeed and gives its output.
    std::string ok(const std::vector<std::string>& args) {
        // A failure is reported, but the test goes on with whatever was printed.
        const auto r = cli(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    }
    // Opens its own connection, so each count sees the rows the last command wrote. SELECT
    // count(*) always yields one row, so the value is dereferenced without a check.
    int64_t count(const char* table) {
        Database db(file);
        return *db.queryInt(std::string("SELECT count(*) FROM ") + table);
    }

    // Declared before file, so it already exists when the constructor builds file from its path.
    test::TempFolder folder;
    std::string file;
};

} // namespace

TEST_F(MasterDataCommands, FanciersAddUpdateAndList) {
    // The licence is stored trimmed: the list shows B-1 for ' B-1 '.
    EXPECT_EQ(ok({"fancier", "add", "--licence", " B-1 ", "--name", "Peeters", "--city", "Gent"}),
              "1\n");
    EXPECT_EQ(ok({"fancier", "add", "--licence", "A-2", "--name", "Aerts"}), "2\n");
    // Setting the fancier's own licence again is not taken as a duplicate.
    EXPECT_EQ(ok({"fancier", "update", "1", "--club", "1234", "--licence", "B-1"}), "1\n");
    // Rows are not in id order: fancier 2 (A-2, Aerts) comes before fancier 1.
    EXPECT_EQ(ok({"fancier", "list"}),
              "ID\tLicence\tName\tCity\tClub\tProvince\tFederation\tNational Code\tCountry\t"
              "Latitude\tLongitude\n"
              "2\tA-2\tAerts\t\t\t\t\t\t\t\t\n"
              "1\tB-1\tPeeters\tGent\t1234\t\t\t\t\t\t\n");
    Database db(file);
    // A city never given is stored as a single space.
    EXPECT_EQ(masterdata::fancierById(db, 2).city, " ");
}

TEST_F(MasterDataCommands, RefusalsGiveTheScreensMessages) {
    ok({"fancier", "add", "--licence", "B-1", "--name", "Peeters"});
    ok({"racepoint", "add", "Orleans"});
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message; // the start of the message on stderr
    };
    // The cases run in order on one database. The racepoint delete without --yes only asks, so
    // Orleans is still there for the later distance and race cases.
    const Case cases[] = {
        {{"fancier", "add", "--licence", "b-1"}, 1, "The licence already exists in the database !"},
        {{"fancier", "add", "--licence", "  "}, 1, "No Licence number entered !"},
        {{"fancier", "add", "--name", "No licence"}, 2, nullptr},
        {{"fancier", "update", "9", "--name", "x"}, 1, "There is no fancier"},
        {{"racepoint", "add", "  "}, 1, "No racepoint name entered !"},
        {{"racepoint", "rename", "5", "Bourges"}, 1, "There is no racepoint"},
        {{"racepoint", "delete", "1"},
         1,
         "Remove the racepoint [Orleans] from the database ?\nNo loft distances go with it. "
         "Confirm with --yes."},
        {{"distance", "set", "1", "1", "-5"}, 2, nullptr},
        {{"distance", "set", "7", "1", "500"}, 1, "There is no fancier"},
        {{"distance", "set", "1", "7", "500"}, 1, "There is no racepoint"},
        {{"race", "add", "--racepoint", "1", "--basketing", "310224", "--date", "150624", "--time",
          "0730"},
         1,
         "Invalid basketing date entered (6 digits required) !"},
        {{"race", "add", "--racepoint", "1", "--basketing", "140624", "--date", "1506", "--time",
          "0730"},
         1,
         "Invalid Race Date entered (6 digits required) !"},
        {{"race", "add", "--racepoint", "1", "--basketing", "140624", "--date", "150624", "--time",
          "2400"},
         1,
         "Invalid racetime entered (4 digits required) !"},
        {{"race", "add", "--racepoint", "1", "--basketing", "140624", "--date", "150624", "--time",
          "0730", "--overnight-start", "2130"},
         1,
         "Invalid Over Night entered (6 digits required or '000000') !"},
        {{"race", "add", "--racepoint", "Nowhere", "--basketing", "140624", "--date", "150624",
          "--time", "0730"},
         1,
         "There is no racepoint named [Nowhere]"},
        {{"race", "delete", "3", "--yes"}, 1, "There is no race"},
        {{"settings", "show"}, 1, "No Settings in the database !"},
        {{"settings", "set", "--club", "12345"}, 1, "Club - ID takes at most 4 characters !"},
        {{"settings", "set", "--com", "5"}, 2, nullptr},
        // Lengths count characters, not the bytes of their UTF-8 form.
        {{"settings", "set", "--club", "\xC3\x91\xC3\xA9\xC3\xA5\xC3\xB6X"},
         1,
         "Club - ID takes at most 4 characters !"},
        {{"race", "add", "--racepoint", "99999999999999999999", "--basketing", "140624", "--date",
          "150624", "--time", "0730"},
         1,
         "There is no racepoint with the id 99999999999999999999 !"},
        {{"fancier"}, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.message != nullptr) {
            // rfind at position 0 checks that the message is a prefix of standard error.
            EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        }
    }
    // Only the two rows added at the start remain. Every refusal wrote nothing, including the
    // licence b-1, which differs from B-1 only by case.
    EXPECT_EQ(count("Fancier"), 1);
    EXPECT_EQ(count("Racepoints"), 1);
    EXPECT_EQ(count("Distance"), 0);
    EXPECT_EQ(count("Races"), 0);
    EXPECT_EQ(count("Settings"), 0);
}

TEST_F(MasterDataCommands, RacepointsAndDistances) {
    // The name is stored trimmed, and the list below is ordered by name.
    EXPECT_EQ(ok({"racepoint", "add", "  Orleans  "}), "1\n");
    EXPECT_EQ(ok({"racepoint", "add", "Bourges"}), "2\n");
    ok({"racepoint", "rename", "1", "Orleans-Saran"});
    EXPECT_EQ(ok({"racepoint", "list"}),
              "ID\tRacepoint\tLatitude\tLongitude\n2\tBourges\t\t\n1\tOrleans-Saran\t\t\n");
    ok({"fancier", "add", "--licence", "A", "--name", "Aerts"});
    ok({"fancier", "add", "--licence", "B", "--name", "Bosmans"});
    // The arguments are fancier, racepoint and distance, as the list columns show.
    ok({"distance", "set", "1", "1", "512345"});
    ok({"distance", "set", "2", "2", "300000"});
    ok({"distance", "set", "2", "1", "310000"});
    // A distance of 0 drops the pair from the full list. The list for fancier 2 still shows the
    // racepoint, with an empty distance.
    ok({"distance", "set", "2", "1", "0"});
    EXPECT_EQ(ok({"distance", "list"}), "Fancier\tRacepoint ID\tRacepoint\tDistance\n"
                                        "1\t1\tOrleans-Saran\t512345\n"
                                        "2\t2\tBourges\t300000\n");
    EXPECT_EQ(ok({"distance", "list", "--fancier", "2"}),
              "Fancier\tRacepoint ID\tRacepoint\tDistance\n"
              "2\t2\tBourges\t300000\n"
              "2\t1\tOrleans-Saran\t\n");
    // A racepoint a race uses stays, with its distances; the races are named.
    ok({"race", "add", "--racepoint", "1", "--basketing", "130624", "--date", "140624", "--time",
        "0730"});
    // The race added above now uses racepoint 1, so the delete is refused even with --yes, and the
    // message names the race.
    auto refused = cli({"racepoint", "delete", "1", "--yes"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "The racepoint [Orleans-Saran] cannot be removed: 1 race is released "
                           "from it, and its clockings would lose their distances.\nOrleans-Saran  "
                           "(140624)\n");
    EXPECT_EQ(count("Racepoints"), 2);
    ok({"race", "delete", "1", "--yes"});
    // With the race gone, a delete without --yes only asks, now counting one loft distance.
    refused = cli({"racepoint", "delete", "1"});
    EXPECT_EQ(refused.err, "Remove the racepoint [Orleans-Saran] from the database ?\n1 loft "
                           "distance goes with it. Confirm with --yes.\n");
    ok({"racepoint", "delete", "1", "--yes"});
    EXPECT_EQ(count("Racepoints"), 1);
    // The racepoint and its one distance are gone; Bourges and its distance stay.
    EXPECT_EQ(count("Distance"), 1);
}

TEST_F(MasterDataCommands, RacesAddUpdateListAndDelete) {
    ok({"racepoint", "add", "Orleans"});
    ok({"racepoint", "add", "Bourges"});
    // The racepoint is found by name regardless of case, and the new race id is printed.
    EXPECT_EQ(ok({"race", "add", "--racepoint", "orleans", "--basketing", "130624", "--date",
                  "140624", "--time", "0730"}),
              "1\n");
    EXPECT_EQ(ok({"race", "add", "--racepoint", "2", "--basketing", "140624", "--date", "150624",
                  "--time", "0700", "--overnight-start", "213000", "--overnight-end", "053000"}),
              "2\n");
    // Only the time changes; the other fields keep their values.
    ok({"race", "update", "1", "--time", "0745"});
    // Overnight start and end default to 000000 when not given.
    EXPECT_EQ(ok({"race", "list"}),
              "ID\tRacepoint\tBask Date\tRace Date\tRace Time\tOver Night Start\tOver Night End\n"
              "2\tBourges\t140624\t150624\t0700\t213000\t053000\n"
              "1\tOrleans\t130624\t140624\t0745\t000000\t000000\n");
    {
        Database db(file);
        // sort holds the race date with its three pairs reversed: 150624 gives 240615.
        EXPECT_EQ(masterdata::loadRace(db, 2)->sort, "240615");
        // A clocking and a result tied to race 2 show that deleting the race takes them along.
        db.execute("INSERT INTO Clocks (vlucht) VALUES (2)");
        db.execute("INSERT INTO Results (Race) VALUES (2)");
    }
    // Without --yes the delete is refused and both races stay.
    const auto refused = cli({"race", "delete", "2"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(count("Races"), 2);
    ok({"race", "delete", "2", "--yes"});
    EXPECT_EQ(count("Races"), 1);
    EXPECT_EQ(count("Clocks"), 0);
    EXPECT_EQ(count("Results"), 0);
}

TEST_F(MasterDataCommands, SettingsCreatedOnceAndChangedFieldByField) {
    // The first set creates the single settings row. The second changes only the fields it names,
    // and its empty line2 is stored as a single space.
    ok({"settings", "set", "--club", "1234", "--province", "5678", "--com", "3"});
    ok({"settings", "set", "--line1", "Zephra Club", "--line2", ""});
    EXPECT_EQ(ok({"settings", "show"}), "line1=Zephra Club\nline2= \nvalidation= \nclub=1234\n"
                                        "province=5678\ncom=3\nsnapshots-kept=20\n"
                                        "snapshot-days=7\nsnapshot-budget-mb=auto\n");
    EXPECT_EQ(count("Settings"), 1);
}

TEST_F(MasterDataCommands, SettingsLengthsCountCharacters) {
    const std::string accents = "\xC3\x91\xC3\xA9\xC3\xA5\xC3\xB6"; // four letters, eight bytes
    std::string line;
    for (int i = 0; i < 15; ++i) {
        line += "\xC3\xA9\xE2\x82\xAC"; // thirty characters, 75 bytes
    }
    // Club and province take four letters of eight bytes against a four-character limit, and line1
    // takes thirty characters of 75 bytes. The validation value is also longer in bytes than in
    // characters. All are accepted.
    ok({"settings", "set", "--club", accents, "--province", accents, "--line1", line,
        "--validation", "50\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0"});
    // com is empty because this test never set it.
    EXPECT_EQ(ok({"settings", "show"}),
              "line1=" + line +
                  "\nline2= "
                  "\nvalidation="
                  "50\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0\nclub=" +
                  accents + "\nprovince=" + accents +
                  "\ncom=\nsnapshots-kept=20\nsnapshot-days=7\nsnapshot-budget-mb=auto\n");
}

TEST_F(MasterDataCommands, CoordinatesTypedImportedAndDistancesComputed) {
    ok({"fancier", "add", "--licence", "B-1", "--name", "Peeters"});
    ok({"fancier", "add", "--licence", "B-2", "--name", "Aerts", "--latitude", "0", "--longitude",
        "0.25"});
    ok({"racepoint", "add", "Equator Zero"});
    // 0°30'E is read as 0.5 degree east, 55660 m from the racepoint at the origin.
    EXPECT_EQ(ok({"fancier", "update", "1", "--latitude", "0", "--longitude", "0°30'E"}), "1\n");
    // N 0 0 0 gives latitude 0 in degrees, minutes and seconds.
    ok({"racepoint", "locate", "1", "--latitude", "N 0 0 0", "--longitude", "0"});
    EXPECT_EQ(ok({"racepoint", "list"}), "ID\tRacepoint\tLatitude\tLongitude\n"
                                         "1\tEquator Zero\t0.000000\t0.000000\n");
    // A stored distance for fancier 2 that is 830 m off the computed 27830 m, so the compute below
    // keeps it and reports the difference.
    ok({"distance", "set", "2", "1", "27000"});

    // On the equator: 0.5 degree is 55660 m, 0.25 degree 27830 m.
    EXPECT_EQ(ok({"distance", "compute"}),
              "Distances computed from coordinates\n"
              "Added: 1\nKept: 1\nReplaced: 0\nUnchanged: 0\nSkipped (no coordinates): 0\n"
              "Kept, the stored distance differs by more than 1 m:\n"
              "Aerts [B-2] - Equator Zero: stored 27000 m, computed 27830 m\n");
    // The first compute added fancier 1's missing distance and kept fancier 2's stored one. With
    // --replace, limited to fancier 2 and the racepoint named in lower case, it is overwritten.
    EXPECT_NE(
        ok({"distance", "compute", "--fancier", "2", "--racepoint", "equator zero", "--replace"})
            .find("Replaced: 1\n"),
        std::string::npos);
    EXPECT_EQ(ok({"distance", "list"}), "Fancier\tRacepoint ID\tRacepoint\tDistance\n"
                                        "2\t1\tEquator Zero\t27830\n"
                                        "1\t1\tEquator Zero\t55660\n");

    const auto csv = folder / "lofts.csv";
    {
        std::ofstream out(csv);
        out << "Licence,Latitude,Longitude\n"
               "b-1,\"51°0'0\"\"N\",\"4°0'0\"\"E\"\n"
               "X-9,51,4\n";
    }
    // b-1 matches licence B-1 regardless of case, and the unknown licence X-9 is listed. The count
    // covers only the matched line.
    EXPECT_EQ(ok({"fancier", "coordinates", csv.string()}),
              "Coordinates set for 1 fanciers.\nLicence not found: X-9\n");
    {
        Database db(file);
        // 51°0'0"N is stored as the decimal 51.0.
        EXPECT_EQ(masterdata::fancierById(db, 1).latitude, 51.0);
    }
    // Clearing one coordinate leaves the loft out of the computation.
    ok({"fancier", "update", "1", "--longitude", ""});
    // Fancier 1 now has a latitude but no longitude, so it is skipped.
    EXPECT_NE(ok({"distance", "compute"}).find("Skipped (no coordinates): 1\n"), std::string::npos);
}

// Coordinates typed or imported with a decimal comma, as a Dutch spreadsheet writes
// them; the tab-separated list shows what is stored, with a point, in every language.
TEST_F(MasterDataCommands, CoordinatesTakeADecimalCommaAndListPlain) {
    // 4°21'7,2"E gives 4 + 21/60 + 7.2/3600 = 4.352 degrees.
    ok({"fancier", "add", "--licence", "B-1", "--name", "Peeters", "--latitude", "50,5",
        "--longitude", "4°21'7,2\"E"});
    ok({"fancier", "add", "--licence", "B-2", "--name", "Aerts"});
    const auto csv = folder / "lofts.csv";
    {
        std::ofstream out(csv, std::ios::binary);
        // The file uses semicolons, CRLF line ends and a quoted decimal comma, and starts with
        // three bytes ahead of the header; all of it must be accepted.
        out << "\xEF\xBB\xBFLicence;Latitude;Longitude\r\nB-2;51,25;\"4,5\"\r\n";
    }
    EXPECT_EQ(ok({"fancier", "coordinates", csv.string()}), "Coordinates set for 1 fanciers.\n");
    // --lang changes a display style that outlives the command, so the style is saved and put back
    // before the checks.
    const auto before = displayStyle();
    const auto list = ok({"--lang", "nl", "fancier", "list"});
    setDisplayStyle(before);
    // The tab-separated list writes a decimal point and six decimals even under Dutch.
    EXPECT_NE(list.find("\t50.500000\t4.352000\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\t51.250000\t4.500000\n"), std::string::npos) << list;
}

TEST_F(MasterDataCommands, CoordinateRefusalsWriteNothing) {
    ok({"fancier", "add", "--licence", "B-1", "--name", "Peeters", "--latitude", "50.5"});
    ok({"racepoint", "add", "Orleans"});
    const auto bad = folder / "bad.csv";
    {
        std::ofstream out(bad);
        out << "Licence,Latitude,Longitude\nB-1,51,4\nB-2,51\n";
    }
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message; // the start of the message on stderr
    };
    const Case cases[] = {
        {{"fancier", "update", "1", "--name", "Other", "--latitude", "95"},
         1,
         "The latitude [95] lies outside -90 to 90 degrees !"},
        {{"fancier", "add", "--licence", "B-3", "--longitude", "50 51 23.4 N"},
         1,
         "The longitude [50 51 23.4 N] carries a hemisphere letter of the other axis"},
        {{"racepoint", "locate", "1", "--latitude", "Orleans"},
         1,
         "The latitude [Orleans] is not a coordinate"},
        {{"racepoint", "locate", "9", "--latitude", "47"}, 1, "There is no racepoint"},
        {{"racepoint", "locate", "1"}, 2, nullptr},
        {{"fancier", "coordinates", bad.string()},
         1,
         "Line 3 of the coordinate file: three fields are needed"},
        {{"fancier", "coordinates", (folder / "missing.csv").string()}, 1, "The file"},
        {{"distance", "compute", "--fancier", "7"}, 1, "There is no fancier"},
        {{"distance", "compute", "--racepoint", "Bourges"}, 1, "There is no racepoint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const auto r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.message != nullptr) {
            EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        }
    }
    Database db(file);
    const auto f = masterdata::fancierById(db, 1);
    EXPECT_EQ(f.name, "Peeters");
    EXPECT_EQ(f.latitude, 50.5);
    EXPECT_EQ(*db.queryInt("SELECT count(*) FROM Fancier"), 1);
}

// A NUL byte cut a coordinate short ("51.0\0" "5" was stored as 51.0), and a field of
// 50 MB was echoed whole into the message. Each file is refused, naming its line, the
// message quotes at most 80 characters, and nothing is written.
TEST_F(MasterDataCommands, CoordinateFilesWithNulBytesOrHugeFieldsAreRefused) {
    ok({"fancier", "add", "--licence", "B-1", "--name", "Peeters", "--latitude", "50.5"});
    const std::string header = "Licence,Latitude,Longitude\n";
    const std::string huge(50 * 1024 * 1024, '5');
    const std::string nul(1, '\0');
    // The last case is exactly 1000 characters, 999 spaces and x. It passes the length limit and
    // fails only as a coordinate, quoted as x once the spaces are dropped.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {header + "B-1,51.0" + nul + "5,4\n",
         "Line 2 of the coordinate file: the line holds a NUL byte"},
        {header + "B-2,51,4\n\"B-1\",\"51.0" + nul + "\",4\n",
         "Line 3 of the coordinate file: the line holds a NUL byte"},
        // A quoted field over two lines: the line counts on.
        {header + "B-2,\"51\n\",4\nB-1,51,4" + nul + "\n",
         "Line 4 of the coordinate file: the line holds a NUL byte"},
        {header + "B-1," + huge + ",4\n",
         "Line 2 of the coordinate file: a field is longer than 1000 characters: \"" +
             std::string(80, '5') + "\xE2\x80\xA6\"\n"},
        {header + "B-1,\"" + huge + "\",4\n",
         "Line 2 of the coordinate file: a field is longer than 1000 characters"},
        {header + "B-1," + std::string(999, ' ') + "x,4\n",
         "Line 2 of the coordinate file: The latitude [x] is not a coordinate"},
    };
    // Each case overwrites the same file, truncating what the case before wrote.
    const auto csv = folder / "lofts.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        {
            std::ofstream out(csv, std::ios::binary | std::ios::trunc);
            out << c.text;
        }
        const auto r = cli({"fancier", "coordinates", csv.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err.substr(0, 300);
        // The message must stay under 300 bytes, so even a 50 MB field is never echoed whole; on
        // failure only its first 300 bytes are shown.
        EXPECT_LT(r.err.size(), 300u);
    }
    Database db(file);
    // No case changed fancier B-1's stored latitude.
    EXPECT_EQ(masterdata::fancierById(db, 1).latitude, 50.5);
}

// A typed value is quoted in a message by its first 80 characters only.
TEST_F(MasterDataCommands, TypedValuesAreQuotedShort) {
    const std::string longName(5000, 'z');
    const auto r = cli({"fancier", "add", "--licence", "B-1", "--latitude", longName});
    EXPECT_EQ(r.code, 1);
    // The 5000-character latitude is quoted as its first 80 characters followed by a three-byte
    // mark.
    EXPECT_EQ(r.err.rfind("The latitude [" + std::string(80, 'z') + "\xE2\x80\xA6] is not", 0), 0u)
        << r.err.substr(0, 200);
    const auto racepoint = cli({"distance", "compute", "--racepoint", longName});
    EXPECT_EQ(racepoint.code, 1);
    // An unknown racepoint name of 5000 characters still gives a message under 200 bytes.
    EXPECT_LT(racepoint.err.size(), 200u);
}

// The size budget takes a whole number of megabytes or "auto"; "0x10" meant automatic,
// and nothing else may mean anything.
TEST_F(MasterDataCommands, SnapshotBudgetTakesWholeMegabytesOrAuto) {
    ok({"settings", "set", "--snapshot-budget-mb", "16"});
    // Each value is wrong usage, exit 2, with the allowed range named: hex, exponent, negative,
    // empty, blank, zero, fraction, unit suffix, and one past the cap.
    for (const char* refused : {"0x10", "1e3", "-1", "", " ", "0", "16.5", "16MB", "100000001"}) {
        SCOPED_TRACE(std::string("[") + refused + "]");
        const auto r = cli({"settings", "set", "--snapshot-budget-mb", refused});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("The size budget of the snapshots must be 1 to 100000000 MB"),
                  std::string::npos)
            << r.err;
    }
    // The budget line is the last one shown, so the text from its key to the end is that line
    // alone.
    const auto shown = [this] {
        const auto settings = ok({"settings", "show"});
        return settings.substr(settings.find("snapshot-budget-mb="));
    };
    // 16 survives every refused attempt above.
    EXPECT_EQ(shown(), "snapshot-budget-mb=16\n");
    ok({"settings", "set", "--snapshot-budget-mb", "100000000"});
    EXPECT_EQ(shown(), "snapshot-budget-mb=100000000\n");
    ok({"settings", "set", "--snapshot-budget-mb", "auto"});
    EXPECT_EQ(shown(), "snapshot-budget-mb=auto\n");
    EXPECT_NE(ok({"settings", "set", "--help"}).find("a whole number from 1 to 100000000"),
              std::string::npos);
}

// A whole-number option reads decimal digits only: the parser read "0x10" as 16, "010" as
// 8 and an empty value as 0.
TEST_F(MasterDataCommands, WholeNumbersAreDecimalDigitsOnly) {
    ok({"fancier", "add", "--licence", "B-1"});
    ok({"racepoint", "add", "Orleans"});
    // Leading zeros, a sign with no digits, a space on either side and trailing letters are all
    // wrong usage.
    for (const char* refused : {"0x10", "010", "1e3", "", " 5", "5 ", "12abc", "+", "--5"}) {
        SCOPED_TRACE(std::string("[") + refused + "]");
        const auto r = cli({"distance", "set", "1", "1", refused});
        EXPECT_EQ(r.code, 2) << r.err;
    }
    EXPECT_EQ(count("Distance"), 0);
    const auto r = cli({"distance", "set", "1", "1", "0x10"});
    EXPECT_NE(r.err.find("\"0x10\" is not a whole number"), std::string::npos) << r.err;
    // A plus sign before digits is accepted.
    ok({"distance", "set", "1", "1", "+16"});
    ok({"distance", "set", "1", "1", "0"});
    ok({"distance", "set", "1", "1", "10"});
    Database db(file);
    // Setting the same pair again overwrites its one row, so the last value, 10, is what is
    // stored.
    EXPECT_EQ(db.queryInt("SELECT Distance FROM Distance"), 10);
}

// No argument can carry a NUL byte from a command line, but one handed to the parser is
// refused rather than cut short.
TEST_F(MasterDataCommands, ArgumentsWithNulBytesAreRefused) {
    const auto r = cli({"fancier", "add", "--licence", std::string("B-1") + '\0' + "X"});
    EXPECT_EQ(r.code, 2);
    // In the message the NUL shows as a replacement mark between B-1 and X, and no fancier is
    // added.
    EXPECT_EQ(r.err, "The argument \"B-1\xEF\xBF\xBDX\" holds a NUL byte: it is refused.\n");
    EXPECT_EQ(count("Fancier"), 0);
}
