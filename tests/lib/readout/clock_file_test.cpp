/*
 * Checks parseClockFile and its text helpers on clock files built byte by byte with
 * test::clkBytes, whose offsets from test::clkOffsets let a case cut a file exactly at or inside a
 * section. A parse yields the identity, owner, race and pigeon records, or names in file.missing
 * the section it could not read, with no races or pigeons kept. Further cases pin down how the
 * pigeon count is checked against the bytes, which pigeon statuses survive, how identity and
 * stored texts are trimmed, how category and female mark come from the flag fields, and how a
 * pigeon is matched to a race.
 */
#include "lib/readout/clock_file.h"
#include "support/clk_writer.h"

#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::readout;
using test::ClkFile;
using test::ClkPigeon;
using test::ClkRace;

namespace {

// The second race and the later pigeons get their own keys and rings so each record can be told
// apart after parsing; the first race and pigeon keep the writer's defaults.
ClkFile twoRacesThreePigeons() {
    ClkFile f;
    f.races = {ClkRace{}, ClkRace{.raceKeyA = "0002", .raceKeyB = "0003"}};
    f.pigeons = {ClkPigeon{}, ClkPigeon{.ring = "NL24-2"}, ClkPigeon{.ring = "NL24-3"}};
    return f;
}

} // namespace

// Fields left unset here, such as the first race's set and clock readout times and the first
// pigeon's clock time and EL code, come back as the writer's defaults, so each field is shown to
// be read from its own place.
TEST(ClockFile, ReadsEverySectionOfAWholeFile) {
    auto f = twoRacesThreePigeons();
    f.identity = "CLK 7";
    f.licence = "12345";
    f.name = "Jan Müller";
    f.races[1].readoutDate = "000000";
    f.pigeons[1].status = '2';
    const auto file = parseClockFile(test::clkBytes(f));
    ASSERT_TRUE(file.complete());
    EXPECT_EQ(clockIdentifier(*file.identity), "CLK 7");
    ASSERT_TRUE(file.owner);
    EXPECT_EQ(storedText(file.owner->licence), "12345");
    EXPECT_EQ(storedText(file.owner->name), "Jan Müller"); // Windows-1252 read as UTF-8
    // The raw name keeps its full 25-byte field while storedText gives only the trimmed text, so
    // owner fields must go through storedText before they are shown or compared.
    EXPECT_EQ(file.owner->name.size(), 25u);
    ASSERT_EQ(file.races.size(), 2u);
    EXPECT_EQ(file.races[1].raceKeyA, "0002");
    EXPECT_EQ(file.races[1].raceKeyB, "0003");
    EXPECT_EQ(file.races[1].readoutDate, "000000");
    EXPECT_EQ(file.races[0].setTime, "060000");
    EXPECT_EQ(file.races[0].clockReadoutTime, "200000");
    ASSERT_EQ(file.pigeons.size(), 3u);
    EXPECT_EQ(storedText(file.pigeons[2].ring), "NL24-3");
    EXPECT_EQ(file.pigeons[1].status, '2');
    EXPECT_EQ(file.pigeons[0].clockTime, "120000");
    EXPECT_EQ(storedText(file.pigeons[0].elCode), "E0000001");
}

// The end of the file counts as reached once a read has run past it, and the reader
// tests for it before each section. A file that ends inside a section is refused by
// the next section's test; one that ends where a section begins, by that section's own.
TEST(ClockFile, CutFilesAreRefusedByTheSectionTheEndOfFileTestReaches) {
    const auto f = twoRacesThreePigeons();
    const std::string bytes = test::clkBytes(f);
    // o holds the byte offset where each section of f starts and o.end its length, so the cuts
    // below land before, at or inside a section whatever sizes the writer uses.
    const auto o = test::clkOffsets(f);
    struct Case {
        const char* name;
        std::size_t length;
        ClockSection missing;
    };
    // Only the empty file reports Identity, and every cut from o.firstRace on reports Pigeons,
    // whether it falls in the races, the pigeon count or the pigeon records.
    const Case cases[] = {
        {"empty", 0, ClockSection::Identity},
        {"inside the identity", 100, ClockSection::Owner},
        {"one byte short of the identity", o.owner - 1, ClockSection::Owner},
        {"after the identity", o.owner, ClockSection::Owner},
        {"inside the owner", o.owner + 8, ClockSection::Races},
        {"one byte short of the owner", o.raceCount - 1, ClockSection::Races},
        {"after the owner", o.raceCount, ClockSection::Races},
        {"after the race count", o.firstRace, ClockSection::Pigeons},
        {"inside the first race", o.firstRace + 64, ClockSection::Pigeons},
        {"inside the second race", o.firstRace + 128 + 127, ClockSection::Pigeons},
        {"after the races", o.pigeonCount, ClockSection::Pigeons},
        {"inside the pigeon count", o.pigeonCount + 1, ClockSection::Pigeons},
        {"after the pigeon count", o.firstPigeon, ClockSection::Pigeons},
        {"inside the last pigeon", o.end - 1, ClockSection::Pigeons},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = parseClockFile(std::string_view(bytes).substr(0, c.length));
        ASSERT_TRUE(file.missing);
        EXPECT_EQ(*file.missing, c.missing);
        EXPECT_TRUE(file.races.empty());
        EXPECT_TRUE(file.pigeons.empty());
    }
    // These texts are matched verbatim, the missing blank in (timer)data and (pigeon)data
    // included; readout_test expects the same strings from readClock.
    EXPECT_STREQ(missingSectionMessage(ClockSection::Identity),
                 "No valid (clock) data in this clock !");
    EXPECT_STREQ(missingSectionMessage(ClockSection::Owner),
                 "No valid (fancier) data in this clock !");
    EXPECT_STREQ(missingSectionMessage(ClockSection::Races),
                 "No valid (timer)data in this clock !");
    EXPECT_STREQ(missingSectionMessage(ClockSection::Pigeons),
                 "No valid (pigeon)data in this clock !");
}

// Records written and count claimed vary apart. The count is read high byte first: bytes 0x01 0x02
// give 1 × 256 + 2 = 258. A count above the records written is refused with Pigeons missing,
// records past the count are dropped, and counts from 32768 up, 0xFFFF included, are refused.
TEST(ClockFile, CountsAreCheckedAgainstTheBytes) {
    ClkFile f;
    f.races.clear();
    struct Case {
        const char* name;
        int pigeonRecords; // written
        int pigeonCount;   // claimed
        bool complete;
        std::size_t kept;
    };
    const Case cases[] = {
        {"0x01 0x02 gives 258", 258, 0x0102, true, 258},
        {"a count larger than the records", 3, 4, false, 0},
        {"bytes after the last record are ignored", 5, 3, true, 3},
        {"32767 is the largest count", 32767, 32767, true, 32767},
        {"32768 is refused", 0, 32768, false, 0},
        {"0xFFFF is refused", 0, 0xFFFF, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.pigeons.assign(static_cast<std::size_t>(c.pigeonRecords), ClkPigeon{});
        f.pigeonCount = c.pigeonCount;
        const auto file = parseClockFile(test::clkBytes(f));
        EXPECT_EQ(file.complete(), c.complete);
        EXPECT_EQ(file.pigeons.size(), c.kept);
        if (!c.complete) {
            EXPECT_EQ(*file.missing, ClockSection::Pigeons);
        }
    }

    // A race count larger than the race records behind it: reading the races runs past
    // the end, so the test before the pigeon count refuses the file.
    ClkFile races;
    races.raceCount = 200;
    const auto file = parseClockFile(test::clkBytes(races));
    ASSERT_TRUE(file.missing);
    EXPECT_EQ(*file.missing, ClockSection::Pigeons);
}

// A race count of zero means no race record is read: the bytes after it are taken as the pigeon
// count at once, and the file is still complete.
TEST(ClockFile, RaceCountZeroGoesStraightToThePigeons) {
    ClkFile f;
    f.races.clear();
    f.pigeons = {ClkPigeon{}};
    const auto file = parseClockFile(test::clkBytes(f));
    ASSERT_TRUE(file.complete());
    EXPECT_TRUE(file.races.empty());
    EXPECT_EQ(file.pigeons.size(), 1u);
}

// Of the seven statuses written, only '1' and '2' survive, in file order; a NUL status gets the
// ring R_ so every ring stays printable. pigeonRecords still counts all seven records read, so it
// differs from pigeons.size() whenever a status is dropped.
TEST(ClockFile, OnlyClockedAndBaskettedPigeonsAreKept) {
    ClkFile f;
    for (char status : {'1', '2', ' ', '\0', '3', '0', 'A'}) {
        f.pigeons.push_back(
            ClkPigeon{.ring = std::string("R") + (status ? status : '_'), .status = status});
    }
    const auto file = parseClockFile(test::clkBytes(f));
    ASSERT_TRUE(file.complete());
    EXPECT_EQ(file.pigeonRecords, 7u);
    ASSERT_EQ(file.pigeons.size(), 2u);
    EXPECT_EQ(storedText(file.pigeons[0].ring), "R1");
    EXPECT_EQ(storedText(file.pigeons[1].ring), "R2");
}

// Every case parses to an identity, the empty one included. Inner NULs become blanks (AB, two
// NULs, CD gives AB  CD) while leading and trailing NULs and blanks are cut, so padding with
// either byte is trimmed.
TEST(ClockFile, IdentityWithNulsAndPadding) {
    struct Case {
        std::string identity;
        char pad;
        std::string expected;
    };
    const Case cases[] = {
        {std::string("AB\0\0CD", 6), '\0', "AB  CD"},
        {std::string("\0\0  X1\0", 7), '\0', "X1"},
        {"  K 9  ", ' ', "K 9"},
        {"", '\0', ""},
    };
    for (const auto& c : cases) {
        ClkFile f;
        f.identity = c.identity;
        f.pad = c.pad;
        const auto file = parseClockFile(test::clkBytes(f));
        ASSERT_TRUE(file.identity);
        EXPECT_EQ(clockIdentifier(*file.identity), c.expected);
    }
}

// storedText cuts NULs and blanks from both ends and reads a single byte such as 0xE9 as its
// Windows-1252 letter; shownText keeps the width, turning each NUL into a blank.
TEST(ClockFile, StoredAndShownTexts) {
    EXPECT_EQ(storedText(std::string("AB12\0\0\0\0", 8)), "AB12");
    EXPECT_EQ(storedText(std::string("\0 x \0", 5)), "x");
    EXPECT_EQ(shownText(std::string("AB\0\0", 4)), "AB  ");
    EXPECT_EQ(storedText("Caf\xe9"), "Café");
}

// The category and the female mark come from the flag fields: set when either byte
// is not NUL, a blank included.
TEST(ClockFile, CategoryFromTheFlags) {
    // Worked through the table: no flag gives 8, flag1 or flag2 gives 5, flag3 alone gives 3, and
    // flag1 or flag2 outranks flag3 (flag1 with flag3 is 5). In the last case only flag3 is set,
    // by a blank, so two-NUL fields count as empty.
    struct Case {
        std::string flag1, flag2, flag3, female;
        const char* category;
        bool femaleSet;
    };
    const std::string nul2("\0\0", 2);
    const Case cases[] = {
        {"", "", "", "", "8", false},
        {"1", "", "", "", "5", false},
        {"", "1", "", "", "5", false},
        {"", "", "1", "", "3", false},
        {"1", "", "1", "", "5", false},
        {"", "1", "1", "1", "5", true},
        {"", "", "1", "1", "3", true},
        {"", "", "", "1", "8", true},
        {std::string("\0x", 2), "", "", "", "5", false},
        {" ", "", "", "", "5", false},
        {nul2, nul2, " ", nul2, "3", false},
    };
    for (const auto& c : cases) {
        ClkFile f;
        f.pigeons = {ClkPigeon{.classFlag1 = c.flag1,
                               .classFlag2 = c.flag2,
                               .classFlag3 = c.flag3,
                               .femaleFlag = c.female}};
        const auto file = parseClockFile(test::clkBytes(f));
        ASSERT_EQ(file.pigeons.size(), 1u);
        EXPECT_EQ(pigeonCategory(file.pigeons[0]), c.category)
            << c.flag1 << "|" << c.flag2 << "|" << c.flag3;
        EXPECT_EQ(file.pigeons[0].femaleFlag, c.femaleSet);
    }
}

// The race record takes its two key halves first; the pigeon must match A to A and B to B, so
// swapped halves or one differing half do not belong.
TEST(ClockFile, PigeonsBelongToARaceByBothKeyHalves) {
    const ClockRaceRecord race{"0001", "0002", "", "", "", "", ""};
    const auto pigeon = [](std::string a, std::string b) {
        ClockPigeonRecord p;
        p.raceKeyA = std::move(a);
        p.raceKeyB = std::move(b);
        return p;
    };
    EXPECT_TRUE(belongsToRace(pigeon("0001", "0002"), race));
    EXPECT_FALSE(belongsToRace(pigeon("0002", "0001"), race));
    EXPECT_FALSE(belongsToRace(pigeon("0001", "0003"), race));
    EXPECT_FALSE(belongsToRace(pigeon("0000", "0002"), race));
}
