/*
 * Checks the export of one race into a race data file: a password and race header, then the race's
 * pigeons and clockings in fixed-width fields. The fixture builds settings, a racepoint and a race
 * in a temporary database, exports into a temporary folder and parses the written bytes back with
 * parseRdtFile. Cases cover the 40-byte file of a race with no rows, the password rules, a missing
 * race or settings, the file name from club and date, cut and padded texts, row order, replacing
 * an existing file through a temporary, and the list of texts the file's character set cannot
 * hold.
 */
#include "lib/core/errors.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/rdt_file.h"
#include "support/test_database.h"

#include <array>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::exchange;
using namespace zephra::test;

namespace {

class RaceExport : public testing::Test {
protected:
    // The racepoint is added before the race because the race refers to it.
    void SetUp() override {
        addSettings(db());
        racepoint = addRacepoint(db());
        race = addRace(db(), {.racepoint = racepoint});
    }
    Database& db() { return t.db(); }

    // The default password has exactly eight characters, the only length the export accepts.
    RdtFile exportAndRead(std::string_view password = "abcdefgh") {
        const auto result = exportRace(db(), race, out.path(), password);
        return parseRdtFile(readFileBytes(result.file), "test");
    }

    TempDatabase t;
    TempFolder out;
    int64_t racepoint = 0;
    int64_t race = 0;
};

} // namespace

// The 40 bytes are the 8-byte password, the 20-byte race text ("Orleans" + 2 spaces + "(150624)"
// is 17, padded with 3 spaces), the 4-byte club "1234" and 8 zero bytes; the name is the club plus
// "1506", the day and month of 150624.
TEST_F(RaceExport, RaceWithNothingGivesTheFortyByteFile) {
    const auto result = exportRace(db(), race, out.path(), "abcdefgh");
    EXPECT_EQ(result.file, out / "12341506.rdt");
    const std::string bytes = readFileBytes(result.file);
    EXPECT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes,
              std::string("abcdefgh") + "Orleans  (150624)   " + "1234" + std::string(8, '\0'));
}

// Shorter passwords, the empty one included, share one message; longer ones get passwordTooLong
// with their length. After every refusal the folder is still empty, and an eight-character
// password still exports.
TEST_F(RaceExport, PasswordOfOtherThanEightCharactersWritesNothing) {
    const struct {
        const char* typed;
        std::string message;
    } cases[] = {
        {"", "No password or not enough caracters entered"},
        {"abcdefg", "No password or not enough caracters entered"},
        {"1234567", "No password or not enough caracters entered"},
        // The file keeps 8, and the import compares all that is typed: refused, not cut.
        {"abcdefghi", passwordTooLong(9)},
        {"abcdefghijkl", passwordTooLong(12)},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         passwordTooLong(9)},
    };
    for (const auto& c : cases) {
        try {
            exportRace(db(), race, out.path(), c.typed);
            ADD_FAILURE() << c.typed;
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_NE(passwordTooLong(12).find("has 12 characters, and a race data file keeps only 8"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    EXPECT_EQ(exportAndRead("abcdefgh").header.password, "abcdefgh");
}

// A typed text is either stored as bytes of the file's character set or refused with
// passwordNotStorable, and a refusal writes no file.
TEST_F(RaceExport, PasswordIsStoredAsTypedOrRefused) {
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"\xC3\x91\xC3\xA9\xC3\xA5\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA7\xE2\x82\xAC",
         "\xD1\xE9\xE5\xF6\xFC\xDF\xE7\x80"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3"
         "\x81\x8F",
         nullptr},
        {"abcdefg\xE3\x81\x82", nullptr},
        {"abcdefgh\xF0\x9F\x90\xA6", nullptr}, // even past the eight that are stored
    };
    for (const auto& c : cases) {
        // The folder is emptied and made again for each case, so the is_empty check sees only that
        // case's output.
        std::filesystem::remove_all(out.path());
        std::filesystem::create_directory(out.path());
        if (c.stored != nullptr) {
            EXPECT_EQ(exportAndRead(c.typed).header.password, c.stored) << c.typed;
            continue;
        }
        try {
            exportRace(db(), race, out.path(), c.typed);
            ADD_FAILURE() << c.typed;
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), passwordNotStorable) << c.typed;
        }
        EXPECT_TRUE(std::filesystem::is_empty(out.path())) << c.typed;
    }
}

// SetUp added a single race, so race + 7 names no race; the settings check is then reached with a
// valid race.
TEST_F(RaceExport, MissingSettingsOrRaceAreRefused) {
    try {
        exportRace(db(), race + 7, out.path(), "abcdefgh");
        ADD_FAILURE();
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "No Race selected");
    }
    db().execute("DELETE FROM Settings");
    try {
        exportRace(db(), race, out.path(), "abcdefgh");
        ADD_FAILURE();
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "No Settings available !");
        // The refusal carries a title as well as its message.
        EXPECT_EQ(e.title(), "Club - Province");
    }
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

// The name is the club with unsafe characters ('/', '\\', ':', '<', '|', '>', '*', '?', tab)
// turned into '_', then at most the first four characters of the date; dots stay, the year is
// dropped, and empty club and date give ".rdt".
TEST(RaceExportFileName, ClubAndDayMonthWithUnsafeCharactersReplaced) {
    struct Case {
        const char* club;
        const char* date;
        const char* expected;
    } const cases[] = {
        {"1234", "150624", "12341506.rdt"},
        {"1234", "150699", "12341506.rdt"}, // another year, the same name
        {"../x", "150624", ".._x1506.rdt"},
        {"a\\b:", "0102", "a_b_0102.rdt"},
        {"<|>*", "0102", "____0102.rdt"},
        {"ab\t?", "01", "ab__01.rdt"},
        {"", "", ".rdt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportFileName(c.club, c.date), c.expected) << c.club;
    }
}

// Settings are added again with club "12", which every club field pads to "12  ".
TEST_F(RaceExport, TextsAreCutPaddedAndNullsBecomeBlanksOrZero) {
    addSettings(db(), "12", "0101");
    db().execute("UPDATE Races SET flight = 'A very long racepoint name' WHERE ID = ?", race);
    const auto longName = std::string(60, 'n');
    const auto fancier = addFancier(db(), longName, "L1");
    const auto other = addFancier(db(), "Jos \xC3\xA9t\xC3\xA9", "L2"); // é as UTF-8
    addPigeon(db(), race, fancier, "R1", std::string("3"), std::nullopt);
    addPigeon(db(), race, other, "R2", std::string("1"), std::string("4"));
    addClocking(db(), {.race = race,
                       .fancier = fancier,
                       .ring = "R1",
                       .afstand = std::nullopt,
                       .snelheid = std::nullopt});

    const RdtFile file = exportAndRead();
    // The race text is cut at 20 characters before the date part fits.
    EXPECT_EQ(file.header.raceText, "A very long racepoin");
    EXPECT_EQ(file.header.club, "12  ");
    ASSERT_EQ(file.pigeons.size(), 2u);
    // A 60-character name is cut to the 50 the field holds.
    EXPECT_EQ(file.pigeons[0].name, std::string(50, 'n'));
    // A missing duivin becomes a single blank, while a missing distance and speed become 0.
    EXPECT_EQ(file.pigeons[0].duivin, " ");
    EXPECT_EQ(file.pigeons[0].club, "12  ");
    EXPECT_EQ(file.pigeons[1].duivin, "4");
    EXPECT_EQ(file.pigeons[1].name, fixedField("Jos \xE9t\xE9", 50)); // single bytes
    ASSERT_EQ(file.clockings.size(), 1u);
    EXPECT_EQ(file.clockings[0].afstand, 0);
    EXPECT_EQ(file.clockings[0].snelheid, 0.0);
    EXPECT_EQ(file.clockings[0].duivin, " ");
    EXPECT_EQ(file.clockings[0].ring, fixedField("R1", 20));
}

// The pigeons are added in ring order R3, R1, R2; the file keeps that order, not ring order, and
// leaves out the other race's row X.
TEST_F(RaceExport, RowsOfTheRaceOnlyInTheOrderTheyWereAdded) {
    const auto otherRace = addRace(db(), {.racepoint = racepoint, .racedate = "220624"});
    const auto a = addFancier(db(), "Zed", "L9");
    const auto b = addFancier(db(), "Abe", "L1");
    for (const char* ring : {"R3", "R1", "R2"}) {
        addPigeon(db(), race, a, ring);
        addClocking(db(), {.race = race, .fancier = b, .ring = ring});
    }
    addPigeon(db(), otherRace, a, "X");
    addClocking(db(), {.race = otherRace, .fancier = a, .ring = "X"});

    const RdtFile file = exportAndRead();
    ASSERT_EQ(file.pigeons.size(), 3u);
    ASSERT_EQ(file.clockings.size(), 3u);
    const char* order[] = {"R3", "R1", "R2"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file.pigeons[i].ring, fixedField(order[i], 20));
        EXPECT_EQ(file.clockings[i].ring, fixedField(order[i], 20));
    }
}

// A 5000-byte file already under the name must end as the 40-byte export with no tail left, and no
// ".tmp" temporary may remain.
TEST_F(RaceExport, ExistingLongerFileIsReplacedWhole) {
    const auto target = out / "12341506.rdt";
    {
        std::ofstream old(target, std::ios::binary);
        old << std::string(5000, 'x');
    }
    exportRace(db(), race, out.path(), "abcdefgh");
    EXPECT_EQ(std::filesystem::file_size(target), 40u);
    EXPECT_FALSE(std::filesystem::exists(out / "12341506.rdt.tmp"));
}

// A target folder that does not exist gives a UserError and creates nothing in its parent.
TEST_F(RaceExport, FolderThatCannotBeWrittenLeavesNothing) {
    try {
        exportRace(db(), race, out / "missing", "abcdefgh");
        ADD_FAILURE();
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

// EXPECT_EXIT runs the block in a child process that opens its own Database on the same file;
// eight clockings make the progress callback report several steps, and at 50 percent the child
// kills itself mid-write.
TEST_F(RaceExport, ExportKilledHalfWayLeavesNothingForTheNextOne) {
    const auto fancier = addFancier(db(), "Peeters", "L1");
    for (int i = 0; i < 8; ++i) {
        addClocking(db(), {.race = race, .fancier = fancier, .ring = "BE-" + std::to_string(i)});
    }
    const auto path = t.path();
    const auto folder = out.path();
    const auto raceId = race;
    // The process dies in the middle of writing, as under a kill or a power cut.
    EXPECT_EXIT(
        {
            Database own(path);
            exportRace(own, raceId, folder, "abcdefgh", [](int percent) {
                if (percent >= 50) {
                    std::raise(SIGKILL);
                }
            });
        },
        testing::KilledBySignal(SIGKILL), "");
    // The killed child leaves its temporary behind but never the final file name.
    ASSERT_FALSE(std::filesystem::is_empty(folder)) << "the killed export left its temporary";
    EXPECT_FALSE(std::filesystem::exists(folder / "12341506.rdt"));

    // The next export must clear the leftover temporary: only the final file remains in the
    // folder.
    exportRace(db(), race, folder, "abcdefgh");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"12341506.rdt"});
}

// What a race data file cannot hold is listed before it is written, each text once.
TEST_F(RaceExport, TextsTheFileCannotHoldAreListedWithWhatTheyBecome) {
    // A race whose texts are all plain ASCII has no losses.
    EXPECT_TRUE(exportTextLosses(db(), race).empty());
    const auto zolw = addFancier(db(), "Łukasz Żółw", "PL-Ł1");
    const auto plain = addFancier(db(), "Müller", "DE-1");
    addPigeon(db(), race, zolw, "PL-24-Ż");
    addPigeon(db(), race, plain, "DE-24-1");
    addClocking(db(), {.race = race, .fancier = zolw, .ring = "PL-24-Ż"});
    addClocking(db(), {.race = race, .fancier = plain, .ring = "Пётр-1"});
    db().execute("UPDATE Races SET flight = 'Łódź' WHERE ID = ?", race);

    // Losses come in the order race, name, licence, rings, and each text is listed once, even
    // though "PL-24-Ż" is both a pigeon ring and a clocking ring.
    const auto losses = exportTextLosses(db(), race);
    const std::vector<std::array<std::string, 3>> expected = {
        {"Race", "Łódź  (150624)", "?ód?  (150624)"},
        {"Name", "Łukasz Żółw", "?ukasz ?ó?w"},
        {"Licence", "PL-Ł1", "PL-?1"},
        {"Ring", "PL-24-Ż", "PL-24-?"},
        {"Ring", "Пётр-1",
         "????"
         "-1"}, // split: no trigraph
    };
    ASSERT_EQ(losses.size(), expected.size());
    for (std::size_t i = 0; i < losses.size(); ++i) {
        EXPECT_EQ(losses[i].field, expected[i][0]);
        EXPECT_EQ(losses[i].typed, expected[i][1]);
        EXPECT_EQ(losses[i].written, expected[i][2]);
    }
    // One loss is worded in the singular, and an empty list gives empty text.
    EXPECT_EQ(textLossesText({losses[1]}),
              "1 text cannot be written as typed: a race data file holds only the characters of "
              "Western European languages, and each other character becomes \"?\".\n"
              "Name: Łukasz Żółw -> ?ukasz ?ó?w\n");
    EXPECT_EQ(textLossesText({}), "");
    // The file holds what the list says.
    const auto file = exportAndRead();
    // Characters the set holds stay as single bytes in the file, while each other character is
    // written as "?".
    EXPECT_EQ(file.pigeons.at(0).name.substr(0, 11), "?ukasz ?\xF3?w");
}
