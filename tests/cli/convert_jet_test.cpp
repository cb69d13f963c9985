/*
 * Tests the convert-jet command: a support writer builds a Jet database file, the CLI converts it
 * to a new database, and the printed summary is checked. The converted file is then used by the
 * other commands: recalculating, printing, archiving and restoring a race, both for Jet 3 and Jet
 * 4 files. Further cases check conversion refusals, the refusal of ordinary commands on a Jet
 * file, and the conversion of a file that lacks the club tables.
 */
#include "cli_runner.h"
#include "lib/db/database.h"
#include "lib/jet/jet_conversion.h"
#include "support/jet_writer.h"
#include "support/test_database.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;
using test::JetVersion;

namespace {

// Every field of every clocking of a race, in id order.
std::string clockings(const std::filesystem::path& file, int64_t race) {
    // Opens the file anew on each call, so the result reflects what the last CLI run committed.
    Database db(file);
    auto st = db.prepare("SELECT * FROM Clocks WHERE vlucht = ? ORDER BY ID");
    bindAll(st, race);
    std::string out;
    while (st.executeStep()) {
        for (int i = 0; i < st.getColumnCount(); ++i) {
            // Every column is joined with '|' and NULL is written out, so equal strings mean equal
            // rows, field by field. A race without clockings gives "".
            out += st.getColumn(i).isNull() ? std::string("NULL") : st.getColumn(i).getString();
            out += '|';
        }
        out += '\n';
    }
    return out;
}

} // namespace

TEST(ConvertJet, TheConvertedClubArchivesRestoresRecalculatesAndPrints) {
    // The same club data is written and checked in both Jet formats.
    for (const auto version : {JetVersion::Jet3, JetVersion::Jet4}) {
        SCOPED_TRACE(version == JetVersion::Jet3 ? "Jet 3" : "Jet 4");
        test::TempFolder folder;
        const auto jet = folder / "club.mdb";
        const auto file = folder / "club.sqlite";
        test::writeJet(jet, test::olderShapeClubDatabase(version));

        const auto converted = test::runCli({"convert-jet", jet.string(), "--out", file.string()});
        ASSERT_EQ(converted.code, 0) << converted.err;
        // The summary counts rows per table and reports the extra distance for racepoint 2 and
        // fancier 5.
        for (const char* line : {"Fancier: 8 rows\n", "Distance: 32 rows\n",
                                 "racepoint 2, fancier 5: a second distance"}) {
            EXPECT_NE(converted.out.find(line), std::string::npos) << converted.out;
        }

        // The open race of the club: recalculated, printed, archived and restored whole.
        const int64_t race = Database(file)
                                 .queryInt("SELECT vlucht FROM Clocks GROUP BY vlucht "
                                           "ORDER BY count(*) DESC LIMIT 1")
                                 .value_or(0);
        ASSERT_GT(race, 0);
        const auto id = std::to_string(race);
        const auto recalc = test::runCli(file, {"recalc", id});
        EXPECT_EQ(recalc.code, 0) << recalc.err;
        const auto printed = test::runCli(file, {"print-result", id, "--format", "text"});
        EXPECT_EQ(printed.code, 0) << printed.err;
        // The printed result must contain a ring starting with "NL24-".
        EXPECT_NE(printed.out.find("NL24-"), std::string::npos) << printed.out;
        const auto before = clockings(file, race);
        ASSERT_FALSE(before.empty());
        const auto archive = test::runCli(file, {"archive", id});
        EXPECT_EQ(archive.code, 0) << archive.err;
        // Archiving removes the race's clockings from Clocks.
        EXPECT_EQ(clockings(file, race), "");
        const auto restore = test::runCli(file, {"restore", id, "--yes"});
        EXPECT_EQ(restore.code, 0) << restore.err;
        // Restoring must bring back every field, IDs included, as before archiving.
        EXPECT_EQ(clockings(file, race), before);
    }
}

TEST(ConvertJet, RefusalsAndTheOtherCommandsOnAJetFile) {
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    test::writeJet(jet, test::olderShapeClubDatabase(JetVersion::Jet4));
    const auto taken = folder / "taken.sqlite";
    { std::ofstream(taken) << "mine"; }
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errorSays;
    };
    // A converted file that exists, an input that does not, and a missing --out are refused. A Jet
    // file given to --database is refused by init and by race list, and the message points to
    // convert-jet.
    const Case cases[] = {
        {{"convert-jet", jet.string(), "--out", taken.string()}, 1, "already exists"},
        {{"convert-jet", (folder / "none.mdb").string(), "--out", (folder / "x").string()},
         1,
         "does not exist"},
        {{"convert-jet", jet.string()}, 2, "--out"},
        {{"--database", jet.string(), "init"}, 1, "convert-jet"},
        {{"--database", jet.string(), "race", "list"}, 1, "convert-jet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errorSays), std::string::npos) << r.err;
    }
    // The refused conversion of a missing input must not create its output.
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

// A file of another program converts with a warning; every line of the summary is printed.
TEST(ConvertJet, AFileWithoutTheClubTablesIsConvertedWithAWarning) {
    test::TempFolder folder;
    const auto jet = folder / "other.mdb";
    test::JetDatabase other;
    // The only table is Invoices, with one Long column and one row.
    other.tables.push_back({"Invoices", {{"Number", test::JetType::Long}}, {{std::int64_t{1}}}});
    test::writeJet(jet, other);
    const auto file = folder / "converted.mdb";
    const auto r = test::runCli({"convert-jet", jet.string(), "--out", file.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // The warning goes to standard error, and the same sentence appears in the summary on standard
    // output.
    EXPECT_EQ(r.err, std::string("Warning: ") + noClubTables + ".\n");
    EXPECT_NE(r.out.find(std::string(noClubTables) + ".\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Invoices: 1 row\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("The file has no table Clocks; it was created empty.\n"),
              std::string::npos)
        << r.out;
}
