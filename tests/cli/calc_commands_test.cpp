/*
 * Runs the command-line program's calc, recalc and result commands against a temporary database
 * seeded with one race and four clockings, and checks exit codes, messages on standard error and
 * the stored or listed results. The tests cover refused input, warnings for clockings that cannot
 * be computed or have no distance, the ranking in CSV, JSON and text, and output under other
 * languages. CSV and JSON must stay byte for byte the same in every language, while the text table
 * uses the language's marks and keeps its columns aligned.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/core/format.h"
#include "lib/core/text_table.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace zephra;

namespace {

class CalcCommandsTest : public testing::Test {
protected:
    // Seeds one racepoint, two fanciers at 312345 and 1234567 from it, one race released on 010626
    // at 0800, and four clockings, three of them Adams's.
    void SetUp() override {
        auto& db = temp.db();
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('North')");
        const auto racepoint = db.lastInsertId();
        db.execute("INSERT INTO Fancier (Licence, name) VALUES ('L1', 'Adams, J.')");
        const auto adams = db.lastInsertId();
        // Brown's name holds double quotes, so each format must escape them: doubled in CSV,
        // backslashed in JSON.
        db.execute("INSERT INTO Fancier (Licence, name) VALUES ('L2', 'Brown \"Bo\"')");
        brown = db.lastInsertId();
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 312345)",
                   racepoint, adams);
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 1234567)",
                   racepoint, brown);
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre) "
                   "VALUES (?, 'North', '010626', '0800', '000000', '000000')",
                   racepoint);
        race = db.lastInsertId();
        // Two birds of equal velocity (ID order), one faster, one without a distance
        // row's fancier being the slowest.
        const struct {
            int64_t fancier;
            const char* ring;
            const char* kategorie;
            const char* arrival;
        } birds[] = {{adams, "B-1", "1", "120000"},
                     {brown, "B-2F", "3", "150000"},
                     {adams, "B-3", "5", "120000"},
                     {adams, "B-4", "8", "110000"}};
        for (const auto& b : birds) {
            db.execute("INSERT INTO Clocks (vlucht, Liefhebber, club, ring, kategorie, rdatum, "
                       "regeling, adatum, aftrek, klok, cdatum, \"const\") VALUES (?, ?, 'C001', "
                       "?, ?, '010626', '060000', '010626', '200000', '200000', '010626', ?)",
                       race, b.fancier, b.ring, b.kategorie, b.arrival);
        }
    }

    test::CliRun run(std::vector<std::string> args) {
        // Runs the program on the fixture's database file and returns its exit code and both
        // output streams.
        return test::runCli(temp.path(), std::move(args));
    }

    std::string raceId() const { return std::to_string(race); }

    test::TempDatabase temp;
    int64_t race = 0;
    int64_t brown = 0;
};

} // namespace

TEST_F(CalcCommandsTest, CalcStoresTheReleaseAndComputes) {
    // A release at 0700 replaces the stored 0800. B-1, arriving at 12:00, then flies 5 hours,
    // stored as 050000, and --birds is stored in the young column.
    const auto r = run({"calc", raceId(), "--date", "010626", "--time", "0700", "--birds", "25",
                        "--category", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto& db = temp.db();
    EXPECT_EQ(db.queryText("SELECT racetime FROM Races WHERE ID = ?", race), "0700");
    EXPECT_EQ(db.queryInt("SELECT young FROM Races WHERE ID = ?", race), 25);
    EXPECT_EQ(db.queryText("SELECT wuur FROM Clocks WHERE ring = 'B-1'"), "050000");
}

// Exit code 2 marks wrong usage and 1 a race that does not exist. An empty errorSays accepts any
// message, since find("") always returns 0.
TEST_F(CalcCommandsTest, RefusesWrongUsageAndMissingRaces) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* errorSays;
    } cases[] = {
        {{"calc", raceId(), "--date", "310626", "--time", "0700", "--birds", "1", "--category",
          "1"},
         2,
         "Invalid Race Date entered (6 digits required) !"},
        {{"calc", raceId(), "--date", "010626", "--time", "2400", "--birds", "1", "--category",
          "1"},
         2,
         "Invalid racetime entered (4 digits required) !"},
        {{"calc", raceId(), "--date", "010626", "--time", "0700", "--birds", "1", "--category",
          "4"},
         2,
         ""},
        {{"calc", raceId(), "--date", "010626", "--time", "0700", "--category", "1"}, 2, ""},
        {{"calc", "999", "--date", "010626", "--time", "0700", "--birds", "1", "--category", "1"},
         1,
         "No Race selected"},
        {{"recalc"}, 2, ""},
        {{"recalc", "999"}, 1, "No Race selected"},
        {{"result", "999"}, 1, "No Race selected"},
        {{"result", raceId(), "--format", "xml"}, 2, ""},
        // Counts past what the count field holds, and numbers past any whole number: each
        // refused, naming the value, where they used to be stored or clamped.
        {{"calc", raceId(), "--date", "010626", "--time", "0700", "--birds", "9223372036854775807",
          "--category", "1"},
         2,
         "9223372036854775807"},
        {{"calc", raceId(), "--date", "010626", "--time", "0700", "--birds", "2147483648",
          "--category", "1"},
         2,
         "2147483648"},
        {{"calc", raceId(), "--date", "010626", "--time", "0700", "--birds", "99999999999999999999",
          "--category", "1"},
         2,
         "99999999999999999999"},
        {{"result", "99999999999999999999"}, 2, "99999999999999999999 is too large a number"},
    };
    // The arguments joined by spaces name the case in any failure. After the loop, no refused
    // command may have computed a clocking.
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) {
            line += a + " ";
        }
        SCOPED_TRACE(line);
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.errorSays), std::string::npos) << r.err;
    }
    // Nothing was computed.
    EXPECT_EQ(temp.db().queryInt("SELECT count(*) FROM Clocks WHERE wuur IS NOT NULL"), 0);
}

TEST_F(CalcCommandsTest, RecalcComputesAndStopsAtTheDateCheck) {
    // Recalc uses the stored release of 0800, so B-2F, arriving at 15:00, flies 7 hours. Moving
    // B-3's adatum to the day before the race then fails the whole command with exit code 1,
    // unlike the cdatum of the next test, which only warns.
    auto r = run({"recalc", raceId()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, ""); // no progress bar when standard error is not a terminal
    EXPECT_EQ(temp.db().queryText("SELECT wuur FROM Clocks WHERE ring = 'B-2F'"), "070000");

    temp.db().execute("UPDATE Clocks SET adatum = '310526' WHERE ring = 'B-3'");
    r = run({"recalc", raceId()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Check Arrival Date or Date of Departure\n");
}

// Clockings that cannot be computed do not stop either command, but are named on
// standard error; an old velocity of theirs no longer ranks.
TEST_F(CalcCommandsTest, CalcAndRecalcNameTheClockingsTheyCouldNotCompute) {
    const std::vector<std::string> commands[] = {
        {"calc", raceId(), "--date", "010626", "--time", "0800", "--birds", "4", "--category", "5"},
        {"recalc", raceId()},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        // Each round starts from a fresh recalc so the earlier command leaves nothing behind; the
        // broken values are put back at the end of the round.
        ASSERT_EQ(run({"recalc", raceId()}).code, 0);
        auto& db = temp.db();
        // B-1 ranked first with a velocity from an earlier release; its arrival time is
        // now no time, and B-3 arrived the day before the release.
        db.execute("UPDATE Clocks SET \"const\" = '12:00', snelheid = 9000000 WHERE ring = 'B-1'");
        db.execute("UPDATE Clocks SET cdatum = '310526' WHERE ring = 'B-3'");
        const auto r = run(command);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "Warning: 2 clockings could not be computed (IDs 1, 3): a date or time "
                         "is not valid or lies before the release. Their velocity is set to 0.\n");
        // Only B-2F and B-4 keep a velocity; the two broken clockings are set to 0.
        EXPECT_EQ(db.queryInt("SELECT count(*) FROM Clocks WHERE snelheid > 0"), 2);
        const auto list = run({"result", raceId(), "--format", "csv"});
        // Ranked after the computed ones, with no flying time and no velocity.
        EXPECT_NE(list.out.find("\n1,3,OL,\"Adams, J.\",L1,C001,B-1,312345,,,,\n3,4,AL,"),
                  std::string::npos)
            << list.out;
        db.execute("UPDATE Clocks SET \"const\" = '120000' WHERE ring = 'B-1'");
        db.execute("UPDATE Clocks SET cdatum = '010626' WHERE ring = 'B-3'");
    }
}

TEST_F(CalcCommandsTest, RecalcNamesTheClockingsWithoutADistance) {
    // Without Brown's distance, B-2F has none. Both commands still succeed and name the fancier
    // and the ring.
    temp.db().execute("DELETE FROM Distance WHERE Fancier = ?", brown);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"recalc", raceId()},
          std::vector<std::string>{"calc", raceId(), "--date", "010626", "--time", "0800",
                                   "--birds", "4", "--category", "1"}}) {
        SCOPED_TRACE(command[0]);
        const auto r = run(command);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "Warning: 1 clocking has no distance: its fancier has no distance from "
                         "the race's racepoint (Brown \"Bo\", ring B-2F). Its distance and "
                         "velocity are 0 until the distance is entered and the race "
                         "recalculated.\n");
    }
}

TEST_F(CalcCommandsTest, MachineFormatsAreTheSameInEveryLanguage) {
    ASSERT_EQ(run({"recalc", raceId()}).code, 0);
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        std::string plain;
        {
            // Output under this first environment is the reference; the block ends this object
            // before the Dutch one is made.
            const test::LanguageEnvironment environment(std::nullopt, "C");
            const auto r = run({"result", raceId(), "--format", format});
            ASSERT_EQ(r.code, 0) << r.err;
            plain = r.out;
        }
        const test::LanguageEnvironment dutch("nl", std::nullopt);
        EXPECT_EQ(run({"result", raceId(), "--format", format}).out, plain);
        // --lang de must give the same bytes as the reference.
        EXPECT_EQ(run({"--lang", "de", "result", raceId(), "--format", format}).out, plain);
    }
}

TEST_F(CalcCommandsTest, ResultListsFastestFirstInEveryFormat) {
    // Brown ranks first at 2939.445. B-4, at 3 hours, beats B-1 and B-3, which tie at 4 hours and
    // keep ID order.
    ASSERT_EQ(run({"recalc", raceId()}).code, 0);
    auto r = run({"result", raceId(), "--format", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    // 1234567 m in 7 h: 2939.445238... m/min; 312345 m in 4 h: 1301.4375 (stored as a
    // single, 1301437.5 shows 1301.438); in 3 h 1735.25.
    EXPECT_EQ(r.out, "ID,Pos,Cat,Competitor,Licence,Club,Bird,Distance,A,F,T,Velocity\n"
                     "2,1,YO,\"Brown \"\"Bo\"\"\",L2,C001,B-2F,1234567,07,00,00,2939.445\n"
                     "4,2,,\"Adams, J.\",L1,C001,B-4,312345,03,00,00,1735.250\n"
                     "1,3,OL,\"Adams, J.\",L1,C001,B-1,312345,04,00,00,1301.438\n"
                     "3,4,AL,\"Adams, J.\",L1,C001,B-3,312345,04,00,00,1301.438\n");

    // Filtered to category 2 and females, only B-2F remains, its category shown as FE.
    r = run({"result", raceId(), "--category", "2", "--females", "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "[\n {\"ID\": 2, \"Pos\": 1, \"Cat\": \"FE\", \"Competitor\": \"Brown "
                     "\\\"Bo\\\"\", \"Licence\": \"L2\", \"Club\": \"C001\", \"Bird\": \"B-2F\", "
                     "\"Distance\": 1234567, \"A\": \"07\", \"F\": \"00\", \"T\": \"00\", "
                     "\"Velocity\": 2939.445}\n]\n");

    r = run({"result", raceId(), "--fancier", std::to_string(brown), "--category", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The text table right-aligns numbers and groups the distance with commas in the default
    // language.
    EXPECT_EQ(r.out,
              "ID  Pos  Cat  Competitor  Licence  Club  Bird   Distance   A   F   T  Velocity\n"
              " 2    1  YO   Brown \"Bo\"  L2       C001  B-2F  1,234,567  07  00  00  2939.445\n");

    // With no clockings, JSON still prints an empty array.
    temp.db().execute("DELETE FROM Clocks");
    r = run({"result", raceId(), "--format", "json"});
    EXPECT_EQ(r.out, "[]\n");
}

// JSON and CSV are byte for byte the same in every language, for scripts; the text
// table shows the language's marks and its columns still line up.
TEST_F(CalcCommandsTest, JsonAndCsvNeverChangeWithTheLanguageTheTextDoes) {
    ASSERT_EQ(run({"recalc", raceId()}).code, 0);
    const auto csv = run({"result", raceId(), "--format", "csv"}).out;
    const auto json = run({"result", raceId(), "--format", "json"}).out;
    const auto text = run({"result", raceId()}).out;
    // Checks that the default text uses commas, so that the per-language checks below show a real
    // change.
    ASSERT_NE(text.find("1,234,567"), std::string::npos);
    struct Case {
        const char* language;
        std::string distance;
        const char* velocity;
    };
    // French groups with a narrow no-break space: three bytes in UTF-8 but one column wide.
    const Case cases[] = {
        {"nl", "1.234.567", "2939,445"},
        {"fr", "1\u202F234\u202F567", "2939,445"},
        {"de", "1.234.567", "2939,445"},
    };
    // The display style is saved and put back after the loop, in case the --lang runs change it
    // for later tests.
    const auto before = displayStyle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto localCsv = run({"--lang", c.language, "result", raceId(), "--format", "csv"});
        const auto localJson = run({"--lang", c.language, "result", raceId(), "--format", "json"});
        const auto localText = run({"--lang", c.language, "result", raceId()}).out;
        EXPECT_EQ(localCsv.out, csv);
        EXPECT_EQ(localJson.out, json);
        EXPECT_NE(localText.find(c.distance), std::string::npos) << localText;
        EXPECT_NE(localText.find(c.velocity), std::string::npos) << localText;
        // The localised text must not keep the plain decimal point anywhere.
        EXPECT_EQ(localText.find("2939.445"), std::string::npos) << localText;
        // Every line as wide as the heading.
        std::istringstream lines(localText);
        std::string heading;
        std::getline(lines, heading);
        for (std::string line; std::getline(lines, line);) {
            // Widths are compared in display columns, not bytes, since the French separators add
            // bytes but no width.
            EXPECT_EQ(displayWidth(line), displayWidth(heading)) << line;
        }
    }
    setDisplayStyle(before);
}

TEST_F(CalcCommandsTest, TextColumnsLineUpWhateverTheNamesAreWrittenIn) {
    ASSERT_EQ(run({"recalc", raceId()}).code, 0);
    // Multi-byte letters, Chinese characters and combining accents each make byte counts and
    // display columns differ.
    for (const char* name : {"Łukasz Żółw", "Иванов Пётр", "王小明", "Zoe\u0301 Ba\u0308r"}) {
        SCOPED_TRACE(name);
        temp.db().execute("UPDATE Fancier SET name = ? WHERE ID = ?", name, brown);
        const auto r = run({"result", raceId()});
        ASSERT_EQ(r.code, 0) << r.err;
        // Every row's licence and velocity start in the column of their headings.
        std::istringstream lines(r.out);
        std::string heading;
        std::getline(lines, heading);
        const auto column = [](const std::string& line, std::size_t at) {
            return displayWidth(std::string_view(line).substr(0, at));
        };
        // A heading's column is its display width up to where the word starts.
        const auto licence = column(heading, heading.find("Licence"));
        const auto velocityEnd = displayWidth(heading);
        int rows = 0;
        for (std::string line; std::getline(lines, line); ++rows) {
            // " L" finds the space before the licence, as no name here contains one; the +1 skips
            // that space.
            EXPECT_EQ(column(line, line.find(" L")) + 1, licence) << line;
            EXPECT_EQ(displayWidth(line), velocityEnd) << line;
        }
        // One row per clocking.
        EXPECT_EQ(rows, 4);
    }
}

TEST_F(CalcCommandsTest, JsonStaysValidWhateverIsStored) {
    ASSERT_EQ(run({"recalc", raceId()}).code, 0);
    // Each case stores a name or a velocity that JSON cannot carry as stored. Velocities past a
    // double's range must show as null; names stored from raw bytes must still come out as the
    // JSON strings expected. A velocity of 1000 shows as 1.000.
    const struct {
        const char* name;     // SQL expression for the stored name
        const char* velocity; // SQL expression for the stored velocity
        const char* competitor;
        const char* shown;
    } cases[] = {
        {"'Brown'", "9e999", "\"Brown\"", "null"},
        {"'Brown'", "-9e999", "\"Brown\"", "null"},
        {"CAST(x'42FF72C3' AS TEXT)", "1000", "\"B\xEF\xBF\xBDr\xEF\xBF\xBD\"", "1.000"},
        {"CAST(x'C3A96E' AS TEXT)", "1000", "\"\xC3\xA9n\"", "1.000"},
    };
    for (const auto& c : cases) {
        temp.db().execute(std::string("UPDATE Fancier SET name = ") + c.name + " WHERE ID = ?",
                          brown);
        temp.db().execute(std::string("UPDATE Clocks SET snelheid = ") + c.velocity +
                              " WHERE Liefhebber = ?",
                          brown);
        const auto r =
            run({"result", raceId(), "--fancier", std::to_string(brown), "--format", "json"});
        ASSERT_EQ(r.code, 0) << r.err;
        // Only Brown's row is listed, so each case's competitor and velocity are looked for in
        // that one object.
        EXPECT_NE(r.out.find(std::string("\"Competitor\": ") + c.competitor), std::string::npos)
            << c.name << '\n'
            << r.out;
        EXPECT_NE(r.out.find(std::string("\"Velocity\": ") + c.shown + "}"), std::string::npos)
            << c.velocity << '\n'
            << r.out;
    }
}
