#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/rdt_file.h"
#include "lib/exchange/result_page.h"
#include "lib/report/race_result.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::exchange;
using namespace zephra::test;

namespace {

// A race with one clocking, and a translator that puts every text it is asked for in
// brackets, so what went through it shows on the result. The translator is taken away
// again after each test: it is installed for the whole program.
class TranslationHook : public testing::Test {
protected:
    void SetUp() override {
        addSettings(db());
        race = addRace(db(), {.racepoint = addRacepoint(db()), .females = 20});
        const auto fancier = addFancier(db(), "Peeters", "L123");
        addPigeon(db(), race, fancier, "BE-1", std::string("5"));
        addClocking(db(), {.race = race, .fancier = fancier, .ring = "BE-1", .snelheid = 1400000});
    }
    void TearDown() override { setTranslator({}); }

    static void installBrackets() {
        setTranslator([](const char*, const char* text) { return "[" + std::string(text) + "]"; });
    }

    std::string exportRefusal(std::string_view password) {
        try {
            exportRace(db(), race, out.path(), password);
        } catch (const UserError& e) {
            return e.what();
        }
        return "";
    }

    Database& db() { return t.db(); }

    TempDatabase t;
    TempFolder out;
    int64_t race = 0;
};

} // namespace

TEST_F(TranslationHook, OperatorTextsGoThroughTheTranslatorAndFileContentsDoNot) {
    const std::string plainFile =
        readFileBytes(exportRace(db(), race, out.path(), "abcdefgh").file);
    installBrackets();

    // A refusal, translated whole and then filled.
    EXPECT_EQ(exportRefusal("abc"), "[No password or not enough caracters entered]");
    EXPECT_EQ(exportRefusal("abcdefghi"),
              "[The password has 9 characters, and a race data file keeps only 8: the import "
              "asks for exactly those. Type a password of 8 characters.]");

    // The printed result's captions.
    report::RaceResultRequest request;
    request.raceId = race;
    request.categoryCode = 5;
    const auto header = report::raceResultLines(db(), request, 190).header;
    EXPECT_EQ(header.columns.front().text, "[Pos]");
    EXPECT_EQ(header.subtitleRight, "[Total Birds : 20]");

    // The HTML page's title and heading; the markup around them stays as it is.
    const std::string page = buildResultPage(db(), race, PageCategory::AllBirds, "01/07/2024");
    EXPECT_NE(page.find("<title>[Result]</title>\r\r\n"), std::string::npos);
    EXPECT_NE(page.find("[Freed&nbspat&nbsp:&nbsp08:30]"), std::string::npos);
    EXPECT_NE(page.find("<meta http-equiv='Content-Type'\r\r\n"), std::string::npos);

    // The race data file another program reads is the same byte for byte.
    EXPECT_EQ(readFileBytes(exportRace(db(), race, out.path(), "abcdefgh").file), plainFile);
}
