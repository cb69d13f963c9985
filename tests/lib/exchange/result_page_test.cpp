/*
 * Builds the HTML result page of one race from a fixture database and checks it in several ways:
 * against a stored file byte for byte, under a Dutch display style, per category, on refusals,
 * when written over an existing file, and with names outside ISO-8859-1. SetUp fills a fresh
 * temporary database before each test. Every buildResultPage call passes the same fixed date text,
 * so two builds of the same data give equal pages. The refusal helper turns the UserError that a
 * refused build throws into its message. The display style is a process-wide setting, so the Dutch
 * test puts it back before it checks anything.
 */
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/rdt_file.h"
#include "lib/exchange/result_page.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

using namespace zephra;
using namespace zephra::exchange;
using namespace zephra::test;

namespace {

// Eight clockings of one race: two equal fastest, a velocity of 1234.5678 in seventh
// place, one without velocity; names with markup characters and one too long.
class ResultPage : public testing::Test {
protected:
    // Settings go in before the race, fanciers, pigeons and clockings that refer to them. The
    // pigeons entered are what the Young test draws its entry counts from.
    void SetUp() override {
        addSettings(db(), "1234", "0101", "Fed <North> & Co", "Season 2024");
        // young = 2 is the count the Young page prints as "2 pigeons". No count is set for old
        // birds, and the Old refusal below relies on that.
        race = addRace(db(), {.racepoint = addRacepoint(db()), .young = 2, .females = 40});
        const auto peeters = addFancier(db(), "Peeters <Jan>", "L123");
        const auto longName = addFancier(db(), "A name longer than twenty", "LICENCE-LONG");
        const auto janssens = addFancier(db(), "Janssens & Zn", "L456");
        addPigeon(db(), race, peeters, "BE-1", std::string("3"));
        addPigeon(db(), race, peeters, "BE-4", std::string("1"));
        addPigeon(db(), race, peeters, "BE-7", std::string("3"));
        addPigeon(db(), race, longName, "BE-3", std::string("1"));
        // The list is not in ranking order. The two at 1500000 share place 1, so 1400000 takes
        // place 3 rather than 2. The clocking without velocity ranks after every timed one.
        const struct {
            int64_t fancier;
            const char* ring;
            std::optional<double> velocity;
        } clockings[] = {
            {longName, "BE-3", 1400000},      {peeters, "BE-1", 1500000},
            {janssens, "BE-2", 1500000},      {peeters, "BE-4", 1300000},
            {janssens, "BE-5", 1250000},      {longName, "BE-6", 1240000},
            {janssens, "BE-8", std::nullopt}, {peeters, "<b>BE-7", 1234.5678},
        };
        for (const auto& c : clockings) {
            addClocking(
                db(), {.race = race, .fancier = c.fancier, .ring = c.ring, .snelheid = c.velocity});
        }
    }
    Database& db() { return t.db(); }

    TempDatabase t;
    int64_t race = 0;
};

// The file is read in binary mode so the page's line-end bytes compare as they are. A missing file
// gives an empty string, which the ASSERT_FALSE in the first test catches before any comparison.
std::string expectedPage() {
    std::ifstream in(dataFolder() / "exchange" / "result_page.htm", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns "" when the page builds without a refusal. Exceptions other than UserError are not
// caught here and fail the test.
std::string refusal(Database& db, int64_t race, PageCategory category) {
    try {
        buildResultPage(db, race, category, "01/07/2024");
    } catch (const UserError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST_F(ResultPage, IsTheExpectedFileByteForByte) {
    const std::string page = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
    const std::string expected = expectedPage();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(page, expected);
    // The points the page is known by, each also in the expected file.
    for (const char* part : {
             "&nbsp&nbsp1&nbspPeeters&nbsp&lt;Jan&gt;",   // first, escaped
             "&nbsp&nbsp1&nbspJanssens&nbsp&amp;&nbspZn", // the tie
             "&nbsp&nbsp3&nbspA&nbspname",                // then place 3
             "&nbsp&nbsp7&nbspPeeters",                   // place 7
             "&nbsp&nbsp&nbsp1.235<br>",                  // 1234.5678 right in 8
             "Freed&nbspat&nbsp:&nbsp08:30",
             "<u>Fed &lt;North&gt; &amp; Co</u>",
             "&lt;b&gt;BE-7",
         }) {
        // Spaces inside the body appear as "&nbsp" with no semicolon, so each fragment is matched
        // in that form.
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
}

// In Dutch the page is the English one with a decimal comma in the coefficients and the
// speeds, and nothing else changed; today's date is written day first with a dash.
TEST_F(ResultPage, InDutchTheNumbersCarryADecimalComma) {
    const std::string english = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
    const auto before = displayStyle();
    // The style is global to the process. The English page is built first and the style is
    // restored before any EXPECT, so a failing check cannot leave Dutch output to later tests.
    setDisplayStyle("nl_BE.UTF-8");
    const std::string dutch = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
    const std::string today = todayText();
    setDisplayStyle("de");
    const std::string germanToday = todayText();
    setDisplayStyle(before);

    std::string expected = english;
    // The expected Dutch page is derived from the English one by turning each '.' that has a digit
    // on both sides into ','. For example "1.235" becomes "1,235", while the '.' in "Fed." or
    // "result_page.htm" stays. Starting at 1 and stopping before the last character keeps i - 1
    // and i + 1 in range.
    for (std::size_t i = 1; i + 1 < expected.size(); ++i) {
        if (expected[i] == '.' && std::isdigit(static_cast<unsigned char>(expected[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(expected[i + 1]))) {
            expected[i] = ',';
        }
    }
    // Guards against an English page with no such number, where the equality below would prove
    // nothing.
    EXPECT_NE(expected, english);
    EXPECT_EQ(dutch, expected);
    EXPECT_NE(dutch.find("&nbsp&nbsp&nbsp1,235<br>"), std::string::npos);
    // The display style decides the separator of today's date: slashes under the Dutch style, dots
    // under German, each with a four-digit year.
    EXPECT_TRUE(std::regex_match(today, std::regex(R"(\d\d/\d\d/\d{4})"))) << today;
    EXPECT_TRUE(std::regex_match(germanToday, std::regex(R"(\d\d\.\d\d\.\d{4})"))) << germanToday;
}

TEST_F(ResultPage, CategoryChoosesSuffixEntriesAndYoungBirdCount) {
    const std::string page = buildResultPage(db(), race, PageCategory::Young, "01/07/2024");
    // The Young category adds "(Young Birds)" to the heading and prints the race's young count.
    EXPECT_NE(page.find("&nbsp(Young&nbspBirds)&nbsp2&nbsppigeons"), std::string::npos);
    // Peeters entered 3 pigeons, 2 of them young birds; coefficient 1 / 2 entries.
    EXPECT_NE(page.find("&nbsp&nbsp2&nbsp50.00&nbsp"), std::string::npos);
    // No entry holds place 3 with the coefficient 50.00.
    EXPECT_EQ(page.find("&nbsp&nbsp3&nbsp50.00"), std::string::npos);
}

TEST_F(ResultPage, RefusalsNameWhatIsMissing) {
    // Settings are deleted last because the refusals before them need the settings present to
    // reach their own checks.
    EXPECT_EQ(refusal(db(), race, PageCategory::None), report::noCategoryChosen);
    EXPECT_EQ(refusal(db(), race, PageCategory::Old), "The number of participants isn't entered !");
    // The new race holds no clockings, which brings the "No pigeons" refusal.
    const auto empty = addRace(db(), {.racepoint = 1, .females = 10});
    EXPECT_EQ(refusal(db(), empty, PageCategory::AllBirds), "No pigeons in the result !");
    db().execute("DELETE FROM Settings");
    EXPECT_EQ(refusal(db(), race, PageCategory::AllBirds), "No Settings in the database !");
}

TEST_F(ResultPage, FileIsReplacedWhole) {
    TempFolder folder;
    const auto file = folder / "result.htm";
    // The file starts out longer than any page, so a write that did not truncate would leave
    // trailing 'x' bytes and fail the equality.
    std::ofstream(file) << std::string(100000, 'x');
    const std::string page = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
    writeResultPage(file, page, db().path());
    EXPECT_EQ(readFileBytes(file), page);
}

TEST(ResultPageCategory, NamesOfTheCommandLine) {
    EXPECT_EQ(pageCategoryFromName("young"), PageCategory::Young);
    EXPECT_EQ(pageCategoryFromName("yearling"), PageCategory::Yearling);
    EXPECT_EQ(pageCategoryFromName("old"), PageCategory::Old);
    // Names match regardless of case ("ALL"). A word that is no page category, such as "females",
    // gives nullopt.
    EXPECT_EQ(pageCategoryFromName("ALL"), PageCategory::AllBirds);
    EXPECT_EQ(pageCategoryFromName("females"), std::nullopt);
}

// Every name shows as typed: what the page's character set lacks is a numeric character
// reference, columns stay as wide as the reader sees them, and "&nbsp" stays as it is.
TEST_F(ResultPage, NamesOutsideTheCharacterSetShowAsTyped) {
    // The Fancier column is 20 columns wide, and a character from a wide script takes two. For
    // example "王小明" is 3 characters times 2 = 6 columns plus 15 blanks = 21, while "Müller" is 6
    // plus 15 = 21. A combining accent takes none, so the last name is cut after "Lon", at column
    // 20. Characters inside ISO-8859-1 are written as single bytes; all others are written as
    // numeric references.
    const struct {
        const char* name;
        const char* written; // the Fancier column: 20 columns and a blank
    } cases[] = {
        {"Łukasz Żółw", "&#321;ukasz&nbsp&#379;\xF3&#322;w&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
                        "&nbsp&nbsp"},
        {"Müller", "M\xFCller&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
                   "&nbsp"},
        {"王小明", "&#29579;&#23567;&#26126;&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
                   "&nbsp&nbsp&nbsp&nbsp"},
        {"Zoe\u0301 € Café Ωmega Long", "Zoe&#769;&nbsp&#8364;&nbspCaf\xE9&nbsp&#937;mega&nbspLon"
                                        "&nbsp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is bound as a parameter, and licence L123 picks out the fancier called Peeters
        // in the fixture.
        db().execute("UPDATE Fancier SET name = ? WHERE Licence = 'L123'", c.name);
        const std::string page = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
        // The written column must be followed directly by the licence, which confirms the column's
        // width.
        EXPECT_NE(page.find(std::string("&nbsp&nbsp1&nbsp") + c.written + "L123"),
                  std::string::npos)
            << page;
        // Only bytes of ISO-8859-1 are written, and the head stays as it was.
        EXPECT_EQ(page.find("\xC5"), std::string::npos);
        EXPECT_NE(page.find("content='text/html; charset=iso-8859-1'>"), std::string::npos);
    }
}
