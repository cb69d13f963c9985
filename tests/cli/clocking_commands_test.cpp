/*
 * Tests the print-result and clocking add commands by running them in-process against a temporary
 * database that each fixture seeds before every test. PrintResultCommand builds race 7 with 40
 * female participants and three clockings from two fanciers; its tests compare the tab-separated
 * text output, the exit codes and messages, and what pdftotext extracts from the written PDF.
 * AddClockingCommand builds race 1 with a distance known only for fancier 1, and its add helper
 * prefixes every call with "clocking add 1". Those tests check either the stored Clocks row or
 * that nothing was stored. When the PDF extraction yields nothing, the PDF assertions fail rather
 * than pass.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

using namespace zephra;

namespace {

// A race of three clockings from two fanciers, 40 all-birds participants.
class PrintResultCommand : public testing::Test {
protected:
    void SetUp() override {
        auto& db = t.db();
        // Settings go in first; the last test of this fixture deletes them to see print-result
        // refuse the race.
        masterdata::saveSettings(db, {"ZEPHRA CLUB", "SEASON 2025", "25", "1234", "ANT1", "1"});
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, '1001', 'PEETERS J')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (2, '1002', 'JANSSENS M')");
        // Only the females count is filled (40), which is why category 3 is refused later. The
        // date '120625' and time '0700' come back in the PDF as "12/06/25" and "07:00".
        db.execute("INSERT INTO Races (ID, flight, racedate, racetime, females) VALUES (7, "
                   "'ORLEANS', '120625', '0700', 40)");
        // Each row is fancier ID, ring, speed and club. The speed is stored in thousandths:
        // 1500000 prints as 1500.000. The expected ranks follow these speeds in descending order.
        const char* rows[][4] = {{"1", "B-111F", "1500000", "1234"},
                                 {"2", "B-222", "1400000", "1299"},
                                 {"1", "B-333", "1300000", "5678"}};
        for (const auto& r : rows) {
            // All three share distance 400000, printed "400,000", and the time '044640', printed
            // "04 46 40". Only ring, fancier, speed and club tell the rows apart.
            db.execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid, club, province, "
                       "kategorie, afstand, cdatum, wuur) VALUES (7, ?, ?, ?, ?, 'ANT1', '5', "
                       "400000, '120625', '044640')",
                       std::string(r[0]), std::string(r[1]), std::stod(r[2]), std::string(r[3]));
        }
    }

    // Runs a command line against this fixture's database, which runCli names with --database.
    test::CliRun run(std::vector<std::string> args) {
        return test::runCli(t.path(), std::move(args));
    }

    test::TempDatabase t;
};

// Runs pdftotext -layout through the shell and collects its standard output; its error output is
// discarded. The result is an empty string when the pipe cannot be opened.
std::string pdfText(const std::string& file) {
    std::string text;
    // The pclose deleter closes the pipe on every return path, including the early one.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) {
        return text;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reads in 4096-byte chunks until fread returns 0, at end of output or on error.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        text.append(buffer.data(), n);
    }
    return text;
}

} // namespace

TEST_F(PrintResultCommand, TextLinesForScripts) {
    struct Case {
        std::vector<std::string> options;
        std::string out;
    };
    // In the unfiltered case the coefficients 2.50, 5.00 and 7.50 equal rank × 100 / 40. With
    // "--club 12" only the clockings of clubs 1234 and 1299 remain. The fancier-and-province
    // selection renumbers its two rows 1 and 2 and leaves the coefficient column empty.
    // "--province LIM" matches nothing and prints nothing, yet still exits 0.
    const Case cases[] = {
        {{},
         "1\tPEETERS J\t1001\tANT1\t1234\tB-111F\t400,000\t0\t2.50\t12\t04 46 40\t1500.000\n"
         "2\tJANSSENS M\t1002\tANT1\t1299\tB-222\t400,000\t0\t5.00\t12\t04 46 40\t1400.000\n"
         "3\tPEETERS J\t1001\tANT1\t5678\tB-333\t400,000\t0\t7.50\t12\t04 46 40\t1300.000\n"},
        {{"--club", "12"},
         "1\tPEETERS J\t1001\tANT1\t1234\tB-111F\t400,000\t0\t2.50\t12\t04 46 40\t1500.000\n"
         "2\tJANSSENS M\t1002\tANT1\t1299\tB-222\t400,000\t0\t5.00\t12\t04 46 40\t1400.000\n"},
        {{"--fancier", "1", "--province", "ANT"},
         "1\tPEETERS J\t1001\tANT1\t1234\tB-111F\t400,000\t0\t\t12\t04 46 40\t1500.000\n"
         "2\tPEETERS J\t1001\tANT1\t5678\tB-333\t400,000\t0\t\t12\t04 46 40\t1300.000\n"},
        {{"--province", "LIM"}, ""},
    };
    for (const auto& c : cases) {
        // The filter options are appended after the fixed part, so each case differs only in its
        // options.
        std::vector<std::string> args = {"print-result", "7", "--format", "text"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// A word of a PDF page as the text extraction places it, in points.
struct PdfWord {
    // The coordinates are read from the xMin, yMin and xMax attributes; yMax is matched but
    // dropped.
    double left;
    double top;
    double right;
    std::string text;
};

// The words of a PDF with their boxes (pdftotext -bbox).
std::vector<PdfWord> pdfWords(const std::string& file) {
    std::vector<PdfWord> words;
    // This uses the same pipe handling as pdfText, but with -bbox, which writes HTML with one
    // <word> element per word.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen(("pdftotext -bbox '" + file + "' - 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) {
        return words;
    }
    std::string html;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        html.append(buffer.data(), n);
    }
    // Words whose attributes are not in this exact order and form are skipped silently.
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    }
    return words;
}

TEST_F(PrintResultCommand, PdfKeepsEveryValueInItsColumn) {
    // The name is 130 characters and the ring 20. Eight Q's are appended to the stored name so
    // that its very end can be checked for absence too.
    const std::string name = std::string(120, 'V') + "ZZTAIL-END";
    const std::string ring = "BE-2025-12345678901F";
    ASSERT_EQ(name.size() + ring.size(), 130u + 20u);
    t.db().execute("INSERT INTO Fancier (ID, Licence, name) VALUES (3, 'L100001', ?)",
                   name + std::string(8, 'Q'));
    // At speed 1600000 this clocking outranks the fixture's three, so its row is rank 1 with
    // coefficient 2.50. Its distance 412345, date '130625' and time '051203' are expected as
    // "412,345", "13" and "05 12 03".
    t.db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid, club, province, "
                   "kategorie, afstand, cdatum, wuur) VALUES (7, 3, ?, 1600000, '1234', 'ANT1', "
                   "'5', 412345, '130625', '051203')",
                   ring);
    test::TempFolder folder;
    const auto file = (folder / "long.pdf").string();
    const auto r = run({"print-result", "7", "--females", "--pdf", file});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = pdfText(file);

    std::istringstream lines(text);
    std::string line;
    std::string titles;
    std::string row;
    // If several lines match, the last one wins; the fixture's fanciers contain neither marker.
    while (std::getline(lines, line)) {
        if (line.find("Breeder") != std::string::npos) {
            titles = line;
        } else if (line.find("VVVV") != std::string::npos) {
            row = line;
        }
    }
    ASSERT_FALSE(titles.empty()) << text;
    ASSERT_FALSE(row.empty()) << text;
    // The name is cut at its column; nothing of its end shows.
    EXPECT_EQ(text.find("ZZTAIL"), std::string::npos) << text;
    EXPECT_EQ(text.find("QQQ"), std::string::npos) << text;
    EXPECT_NE(row.find(ring), std::string::npos) << "the ring shows whole, set smaller\n" << row;
    // Every value stands apart, in the order of the columns: nothing ran into the next.
    const std::vector<std::string> values = {"1",    "VVVV", "L100001",  "ANT1",
                                             "1234", ring,   "412,345",  "0",
                                             "2.50", "13",   "05 12 03", "1600.000"};
    // Each value is searched from the end of the previous match, so the values must appear in
    // column order. A space is required on both sides of every value.
    size_t from = 0;
    for (const auto& value : values) {
        const auto at = row.find(value, from);
        ASSERT_NE(at, std::string::npos) << value << " after column " << from << " in\n" << row;
        if (at > 0) {
            EXPECT_EQ(row[at - 1], ' ') << value << " runs on from the left in\n" << row;
        }
        from = at + value.size();
        // The name is cut inside its run of V's, so the character after "VVVV" is another V; only
        // this value is excused from the right-hand check.
        const bool elided = value == "VVVV";
        EXPECT_TRUE(from == row.size() || row[from] == ' ' || elided)
            << value << " runs on to the right in\n"
            << row;
    }
    // On the page itself: the right-aligned numbers end where their titles end, and no
    // word of the row reaches into the next.
    const auto words = pdfWords(file);
    // Returns the first word that starts with the given text. rfind at position 0 is a prefix
    // test. The pointer stays valid while words lives.
    const auto wordOf = [&](const std::string& start) -> const PdfWord* {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const PdfWord& w) { return w.text.rfind(start, 0) == 0; });
        return it == words.end() ? nullptr : &*it;
    };
    // Right-aligned columns: the right edge of each number must lie within 1 point of its title's
    // right edge.
    for (const auto& [title, value] : {std::pair<std::string, std::string>{"Distance", "412,345"},
                                       {"Coef.", "2.50"},
                                       {"Speed", "1600.000"}}) {
        const auto* t = wordOf(title);
        const auto* v = wordOf(value);
        ASSERT_TRUE(t != nullptr && v != nullptr) << title;
        EXPECT_NEAR(t->right, v->right, 1.0) << title << " / " << value;
    }
    const auto* first = wordOf("VVVV");
    ASSERT_NE(first, nullptr);
    std::vector<PdfWord> rowWords;
    // Words within 3 points vertically of the first V word are taken as the same printed row.
    std::copy_if(words.begin(), words.end(), std::back_inserter(rowWords), [&](const PdfWord& w) {
        return std::abs(w.top - first->top) < 3.0;
    }); // a line is 11 points
    std::sort(rowWords.begin(), rowWords.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    ASSERT_GE(rowWords.size(), values.size());
    // After sorting by left edge, each word must end before the next one begins.
    for (size_t i = 0; i + 1 < rowWords.size(); ++i) {
        EXPECT_LT(rowWords[i].right, rowWords[i + 1].left)
            << rowWords[i].text << " runs into " << rowWords[i + 1].text;
    }
    // 210 / 25.4 * 72 ≈ 595.3 points, the width of an A4 portrait page.
    EXPECT_LE(rowWords.back().right, 210.0 / 25.4 * 72) << "off the page";
}

TEST_F(PrintResultCommand, RefusalsAndWrongUsage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // Exit code 1 is a refusal with a message; exit code 2 is a usage error. An empty expected
    // message means the error text is not compared. Category 8 has no participants chosen,
    // category 3 has no count entered, and race 9 does not exist. Omitting the output format,
    // passing category 4, or omitting the race are all usage errors.
    const Case cases[] = {
        {{"print-result", "7", "--category", "8", "--format", "text"},
         1,
         std::string(report::noCategoryChosen) + "\n"},
        {{"print-result", "7", "--category", "3", "--format", "text"},
         1,
         "The number of participants isn't entered !\n"},
        {{"print-result", "9", "--format", "text"}, 1, "No Race selected\n"},
        {{"print-result", "7"}, 2, ""},
        {{"print-result", "7", "--category", "4", "--format", "text"}, 2, ""},
        {{"print-result", "--format", "text"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err);
        }
    }
    // This runs last because it removes the settings row that the earlier cases need.
    t.db().execute("DELETE FROM Settings");
    const auto r = run({"print-result", "7", "--format", "text"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "No Settings in the database !\n");
}

TEST_F(PrintResultCommand, PdfHoldsTheRows) {
    test::TempFolder folder;
    const auto file = (folder / "result.pdf").string();
    const auto r = run({"print-result", "7", "--females", "--pdf", file});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = pdfText(file);
    // The header shows the settings strings, the race name with "(Females)" because of --females,
    // and the release date and time.
    for (const char* expected :
         {"ZEPHRA CLUB", "SEASON 2025", "ORLEANS (Females)", "12/06/25", "07:00",
          "Total Birds : 40", "Breeder", "A.F.T.", "PEETERS J", "JANSSENS M", "B-111F", "B-222",
          "B-333", "1500.000", "04 46 40", "Page : 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }

    // An empty selection writes no file.
    const auto none = (folder / "none.pdf").string();
    // Club 99 matches no clocking; the command still succeeds but creates no file.
    const auto empty = run({"print-result", "7", "--club", "99", "--pdf", none});
    EXPECT_EQ(empty.code, 0);
    EXPECT_FALSE(std::filesystem::exists(none));
}

namespace {

// A race released 12/05/26 at 08:00 from a racepoint 300 km from fancier 1's loft; fancier
// 2 has no distance.
class AddClockingCommand : public testing::Test {
protected:
    // This fixture seeds in its constructor instead of SetUp; each test still gets a fresh
    // TempDatabase.
    AddClockingCommand() {
        auto& db = t.db();
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, Sort) VALUES "
                   "(1, 'Orleans', '120526', '0800', '260512')");
        db.execute("INSERT INTO Fancier (Licence, name) VALUES ('L1', 'Adams')");
        db.execute("INSERT INTO Fancier (Licence, name) VALUES ('L2', 'Brown')");
        // Only fancier 1 has a distance to racepoint 1, 300000. Fancier 2 is there to trigger "No
        // distance".
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (1, 1, 300000)");
        masterdata::saveSettings(db, {"CLUB", "", "25", "1234", "ANT1", "1"});
    }
    // The "1" after "clocking add" is the race ID created above.
    test::CliRun add(std::vector<std::string> args) {
        args.insert(args.begin(), {"clocking", "add", "1"});
        return test::runCli(t.path(), std::move(args));
    }
    test::TempDatabase t;
};

TEST_F(AddClockingCommand, AddsAndComputesAsAddPigeonDoes) {
    const auto run = add({"--fancier", "1", "--ring", "BE-1F", "--time", "120000"});
    ASSERT_EQ(run.code, 0) << run.err;
    // On success the command prints only the new clocking's ID, so stoll reads it directly.
    const auto id = std::stoll(run.out);
    auto st = t.db().prepare("SELECT ring, afstand, wuur, snelheid, kategorie FROM Clocks "
                             "WHERE ID = ?");
    bindAll(st, id);
    ASSERT_TRUE(st.executeStep());
    EXPECT_EQ(st.getColumn(0).getString(), "BE-1F");
    EXPECT_EQ(st.getColumn(1).getInt64(), 300000);
    EXPECT_EQ(st.getColumn(2).getString(), "040000"); // no clock gain or loss by default
    // Release is at 08:00 and the clocking at 12:00, which gives the flight time "040000". 300000
    // over 240 minutes is 1250 per minute, stored in thousandths as 1250000.
    EXPECT_DOUBLE_EQ(st.getColumn(3).getDouble(), 1250000.0);
    // No --category was given, so the stored "8" is the command's default.
    EXPECT_EQ(st.getColumn(4).getString(), "8");
}

TEST_F(AddClockingCommand, RefusesWhatTheScreenRefuses) {
    // Each case hits a different check: the missing distance, a time before the 08:00 release, a
    // blank ring, a short time and a rejected date. Every case exits 1 and stores nothing.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fancier", "2", "--ring", "X", "--time", "120000"}, "No distance"},
        {{"--fancier", "1", "--ring", "X", "--time", "075959"}, "No valid clocking Date/Time"},
        {{"--fancier", "1", "--ring", " ", "--time", "120000"}, "not complete"},
        {{"--fancier", "1", "--ring", "X", "--time", "12"}, "--time \"12\": a time is six digits"},
        {{"--fancier", "1", "--ring", "X", "--time", "120000", "--date", "310299"},
         "--date \"310299\": a date is six digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = add(c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // A race that does not exist (9) is refused with exit 1 even though the options are valid.
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 0);
    EXPECT_EQ(test::runCli(t.path(), {"clocking", "add", "9", "--fancier", "1", "--ring", "X",
                                      "--time", "120000"})
                  .code,
              1);
}

// A time with a letter in it was stored as typed, without a velocity; every time option
// refuses it now as the clocking screen does, naming the option, and stores nothing.
TEST_F(AddClockingCommand, TimesWithLettersAreRefused) {
    const char* const options[] = {"--time", "--set-time", "--control-time", "--clock-time"};
    const char* const times[] = {"12ab00", "abcdef", "1e0000", "12345z", "+12000", "12 000"};
    // Every bad time is tried under each option. For --time it replaces the valid value; the other
    // options are appended after it.
    for (const char* option : options) {
        for (const char* time : times) {
            SCOPED_TRACE(std::string(option) + " " + time);
            std::vector<std::string> args = {"--fancier", "1", "--ring", "X", "--time", "120000"};
            if (std::string(option) == "--time") {
                args.back() = time;
            } else {
                args.insert(args.end(), {option, time});
            }
            const auto run = add(args);
            EXPECT_EQ(run.code, 1);
            // The message has two lines: the screen's general refusal, then the option and its
            // value.
            EXPECT_EQ(run.err, std::string("No valid clocking Date/Time, check it !\n") + option +
                                   " \"" + time + "\": a time is six digits, HHMMSS.\n");
        }
    }
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 0);
}

// The clocking screen does not open without a settings row; nor is a clocking added
// without one, blank club and province and all.
TEST_F(AddClockingCommand, NoSettingsRowIsRefusedAsTheScreenRefusesIt) {
    t.db().execute("DELETE FROM Settings");
    const auto run = add({"--fancier", "1", "--ring", "X", "--time", "120000"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "No Settings available !\n");
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks"), 0);
}

// A category is one of the codes, written plainly: an empty value was stored as "0" and
// "010" read as octal 8.
TEST_F(AddClockingCommand, CategoryTakesOnlyItsCodes) {
    const struct {
        const char* category;
        int code;
        const char* stored;
    } cases[] = {
        {"", 2, nullptr},    {"0", 2, nullptr}, {"010", 2, nullptr}, {"0x3", 2, nullptr},
        {"3.0", 2, nullptr}, {"3", 0, "3"},     {"8", 0, "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.category + "]");
        const auto run =
            add({"--fancier", "1", "--ring", "X", "--time", "120000", "--category", c.category});
        EXPECT_EQ(run.code, c.code) << run.err;
        if (c.stored != nullptr && run.code == 0) {
            EXPECT_EQ(
                t.db().queryText("SELECT kategorie FROM Clocks WHERE ID = ?", std::stoll(run.out)),
                c.stored);
        }
    }
    // This confirms that no rejected case left a row behind.
    EXPECT_EQ(t.db().queryInt("SELECT count(*) FROM Clocks WHERE kategorie NOT IN ('3', '8')"), 0);
}

} // namespace
