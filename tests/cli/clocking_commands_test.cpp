#include "cli_context.h"
#include "cli_runner.h"
#include "core/database.h"
#include "masterdata/settings_row.h"
#include "support/test_database.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace zephra;

namespace {

// A race of three clockings from two fanciers, 40 all-birds participants.
class PrintResultCommand : public testing::Test {
protected:
    void SetUp() override {
        auto& db = t.db();
        masterdata::saveSettings(db, {"ZEPHRA CLUB", "SEASON 2025", "25", "1234", "ANT1", "1"});
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (1, '1001', 'PEETERS J')");
        db.execute("INSERT INTO Fancier (ID, Licence, name) VALUES (2, '1002', 'JANSSENS M')");
        db.execute("INSERT INTO Races (ID, flight, racedate, racetime, females) VALUES (7, "
                   "'ORLEANS', '120625', '0700', 40)");
        const char* rows[][4] = {{"1", "B-111F", "1500000", "1234"},
                                 {"2", "B-222", "1400000", "1299"},
                                 {"1", "B-333", "1300000", "5678"}};
        for (const auto& r : rows) {
            db.execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid, club, province, "
                       "kategorie, afstand, cdatum, wuur) VALUES (7, ?, ?, ?, ?, 'ANT1', '5', "
                       "400000, '120625', '044640')",
                       std::string(r[0]), std::string(r[1]), std::stod(r[2]), std::string(r[3]));
        }
    }

    test::CliRun run(std::vector<std::string> args) {
        return test::runCli(t.path(), std::move(args));
    }

    test::TempDatabase t;
};

std::string pdfText(const std::string& file) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) {
        return text;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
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
        std::vector<std::string> args = {"print-result", "7", "--format", "text"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(PrintResultCommand, RefusalsAndWrongUsage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"print-result", "7", "--category", "8", "--format", "text"},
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
    for (const char* expected :
         {"ZEPHRA CLUB", "SEASON 2025", "ORLEANS (Females)", "12/06/25", "07:00",
          "Total Birds : 40", "Breeder", "A.F.T.", "PEETERS J", "JANSSENS M", "B-111F", "B-222",
          "B-333", "1500.000", "04 46 40", "Page : 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }

    // An empty selection writes no file.
    const auto none = (folder / "none.pdf").string();
    const auto empty = run({"print-result", "7", "--club", "99", "--pdf", none});
    EXPECT_EQ(empty.code, 0);
    EXPECT_FALSE(std::filesystem::exists(none));
}
