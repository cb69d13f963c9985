/*
 * Tests the fixed-width race data file layer. It covers the field helpers that pad, cut and check
 * passwords, serializeRdt, and the readers that take files back: parseRdtFile, checkRdtLayout and
 * the on-disk readers. The offset checks pin the layout: an 8-byte password, a 20-byte race text
 * and a 4-byte club, then a little-endian pigeon count at 32 and 90-byte pigeon records from 36,
 * then a clock count and the clock records. The reading tests cover bad counts, cuts, trailing
 * bytes and paths that are not regular files.
 */
#include "lib/core/errors.h"
#include "lib/exchange/rdt_file.h"
#include "support/test_database.h"

#include <bit>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zephra;
using namespace zephra::exchange;

namespace {

// The fields are in record order: name, licence, kategorie, duivin, ring, club, province.
RdtPigeonRecord pigeon() {
    return {"Peeters Jan", "L123", "3", "4", "BE-1000001-24", "1234", "0101"};
}

// Every clocking field is filled, so the offset test can find each one in the bytes.
RdtClockRecord clocking() {
    RdtClockRecord c;
    c.name = "Peeters Jan";
    c.licence = "L123";
    c.afstand = 512345;
    c.lossing = "0830";
    c.ldatum = "150624";
    c.neutral = "000000";
    c.regeling = "200000";
    c.rdatum = "140624";
    c.aftrek = "180000";
    c.adatum = "150624";
    c.klok = "180004";
    c.arrival = "152432";
    c.cdatum = "150624";
    c.wuur = "065432";
    c.snelheid = 1234.5678;
    c.ring = "BE-1000001-24";
    c.kategorie = "3";
    c.duivin = " ";
    c.club = "1234";
    c.province = "0101";
    c.neutre = "000000";
    return c;
}

std::string bytesAt(const std::string& s, std::size_t offset, std::size_t n) {
    return s.substr(offset, n);
}

// Builds the value least significant byte first, so it reads the file's little-endian counts on
// any host. The unsigned char cast keeps bytes of 0x80 and above from sign-extending.
uint32_t uint32At(const std::string& s, std::size_t offset) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<uint32_t>(static_cast<unsigned char>(s[offset + i])) << (8 * i);
    }
    return v;
}

} // namespace

TEST(RdtFields, TextsArePaddedOrCut) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* expected;
    } const cases[] = {
        {"12", 4, "12  "},   {"123456", 4, "1234"}, {"", 3, "   "},
        {"abcd", 4, "abcd"}, {"x", 1, "x"},
    };
    // fixedField pads with blanks or cuts to exactly width characters, and an empty text gives all
    // blanks.
    for (const auto& c : cases) {
        EXPECT_EQ(fixedField(c.text, c.width), c.expected) << c.text;
    }
}

// Eight characters are kept, and a shorter password is filled with the digit 0, not with blanks.
TEST(RdtFields, PasswordFieldKeepsTheFirstEightCharacters) {
    EXPECT_EQ(passwordField("abcdefgh"), "abcdefgh");
    EXPECT_EQ(passwordField("abcdefghijkl"), "abcdefgh");
    EXPECT_EQ(passwordField("abc"), "abc00000");
}

// The typed text must equal the stored eight characters exactly, in length and in case. So a
// longer password typed at export no longer matches once it is stored.
TEST(RdtFields, PasswordMustMatchTheWholeTypedText) {
    struct Case {
        const char* typed;
        bool matches;
    } const cases[] = {
        {"abcdefgh", true},      {"abcdefghi", false}, // a ninth character is refused
        {"abcdefg", false},      {"abcdefgH", false},  {"", false},
        {"abcdefghijkl", false}, // the twelve typed at export: only the stored 8 are right
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passwordMatches(c.typed, "abcdefgh"), c.matches) << c.typed;
    }
}

TEST(RdtLayoutOnDisk, RecordsSitAtTheirOffsets) {
    RdtFile file;
    file.header.raceText = "A race text longer than twenty";
    file.header.club = "12";
    file.pigeons = {pigeon()};
    file.clockings = {clocking()};
    // The 15-character password and 30-character race text show the cuts to 8 and 20. The file is
    // the empty size plus one record of each kind.
    const std::string bytes = serializeRdt(file, "secret-password");

    ASSERT_EQ(bytes.size(), rdtEmptyFileSize + rdtPigeonRecordSize + rdtClockRecordSize);
    EXPECT_EQ(bytesAt(bytes, 0, 8), "secret-p");
    EXPECT_EQ(bytesAt(bytes, 8, 20), "A race text longer t");
    EXPECT_EQ(bytesAt(bytes, 28, 4), "12  ");
    EXPECT_EQ(uint32At(bytes, 32), 1u);

    // The pigeon record holds name 50, licence 10, kategorie and duivin 1 each, ring 20, and club
    // and province 4 each, 90 bytes in all.
    const std::size_t p = 36;
    EXPECT_EQ(bytesAt(bytes, p, 50), fixedField("Peeters Jan", 50));
    EXPECT_EQ(bytesAt(bytes, p + 50, 10), "L123      ");
    EXPECT_EQ(bytesAt(bytes, p + 60, 2), "34");
    EXPECT_EQ(bytesAt(bytes, p + 62, 20), fixedField("BE-1000001-24", 20));
    EXPECT_EQ(bytesAt(bytes, p + 82, 8), "12340101");

    EXPECT_EQ(uint32At(bytes, 36 + 90), 1u);
    const std::size_t c = 36 + 90 + 4;
    // Name and licence take 60 bytes, then comes the signed 4-byte distance. The 6-byte time
    // fields start at c+64, so arrival, the ninth, sits at c+112 and wuur, the eleventh, at c+124,
    // followed by the 8-byte velocity.
    EXPECT_EQ(uint32At(bytes, c + 60), 512345u);
    EXPECT_EQ(bytesAt(bytes, c + 64, 6), "0830  ");
    EXPECT_EQ(bytesAt(bytes, c + 112, 6), "152432");
    EXPECT_EQ(bytesAt(bytes, c + 124, 6), "065432");
    double velocity = 0;
    std::memcpy(&velocity, bytes.data() + c + 130, 8); // the build machine is little-endian
    EXPECT_EQ(velocity, 1234.5678);
    EXPECT_EQ(bytesAt(bytes, c + 138, 20), fixedField("BE-1000001-24", 20));
    // kategorie and duivin take one byte each, then club and province follow, and neutre ends the
    // record at c+174.
    EXPECT_EQ(bytesAt(bytes, c + 158, 10), "3 12340101");
    EXPECT_EQ(bytesAt(bytes, c + 168, 6), "000000");
}

TEST(RdtLayoutOnDisk, WrittenFileReadsBackAsPaddedRecords) {
    RdtFile file;
    file.header.raceText = fixedField("Orleans  (150624)", 20);
    file.header.club = "1234";
    file.pigeons = {pigeon(), pigeon()};
    file.clockings = {clocking()};
    const std::string bytes = serializeRdt(file, "abcdefgh");
    // Bytes after the last record (left by an older, longer file) are not read.
    const RdtFile back = parseRdtFile(bytes + "tail", "test");

    // Read fields keep their padding: ring comes back at 20 characters and name at 50.
    // header.text() joins race text and club into 24 characters.
    EXPECT_EQ(back.header.password, "abcdefgh");
    EXPECT_EQ(back.header.text(), "Orleans  (150624)   1234");
    ASSERT_EQ(back.pigeons.size(), 2u);
    EXPECT_EQ(back.pigeons[1].ring, fixedField("BE-1000001-24", 20));
    EXPECT_EQ(back.pigeons[1].name.size(), 50u);
    ASSERT_EQ(back.clockings.size(), 1u);
    EXPECT_EQ(back.clockings[0].afstand, 512345);
    EXPECT_EQ(back.clockings[0].snelheid, 1234.5678);
    EXPECT_EQ(back.clockings[0].lossing, "0830  ");
    EXPECT_EQ(back.clockings[0].neutre, "000000");
}

TEST(RdtLayoutOnDisk, NegativeNumbersKeepTheirValue) {
    RdtFile file;
    file.clockings = {clocking()};
    file.clockings[0].afstand = -5;
    file.clockings[0].snelheid = -0.25;
    // Parsing keeps negative distances and velocities; the import tests show such values are
    // refused later, at import.
    const RdtFile back = parseRdtFile(serializeRdt(file, "abcdefgh"), "test");
    EXPECT_EQ(back.clockings[0].afstand, -5);
    EXPECT_EQ(back.clockings[0].snelheid, -0.25);
}

// Files that promise more than they hold, or hold nonsense counts: each is refused with
// a message naming the file, before any record is taken from it.
TEST(RdtLayoutOnDisk, DamagedFilesAreRefused) {
    RdtFile file;
    file.pigeons = {pigeon(), pigeon()};
    file.clockings = {clocking(), clocking()};
    const std::string good = serializeRdt(file, "abcdefgh");

    // Overwrites the 4-byte little-endian count at offset and leaves every other byte alone.
    auto withCount = [](std::string bytes, std::size_t offset, uint32_t count) {
        for (int i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        }
        return bytes;
    };
    // With two pigeon records, the clock count sits at 36 + 2 × 90 = 216.
    const std::size_t clockCountAt = 36 + 2 * 90;
    // Both cuts that end before byte 32 are not race data files. Later cuts, and counts above the
    // records present (even 0x7FFFFFFF), are incomplete. A count with its top bit set reads as
    // negative and is reported as damaged.
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } const cases[] = {
        {"empty", "", "not a race data file"},
        {"header cut", good.substr(0, 31), "not a race data file"},
        {"no pigeon count", good.substr(0, 34), "incomplete"},
        {"pigeon record cut", good.substr(0, 36 + 90 + 20), "incomplete"},
        {"no clock count", good.substr(0, clockCountAt + 2), "incomplete"},
        {"clock record cut", good.substr(0, good.size() - 1), "incomplete"},
        {"pigeon count too high", withCount(good, 32, 3), "incomplete"},
        {"clock count too high", withCount(good, clockCountAt, 3), "incomplete"},
        {"huge pigeon count", withCount(good, 32, 0x7FFFFFFF), "incomplete"},
        {"huge clock count", withCount(good, clockCountAt, 0x7FFFFFFF), "incomplete"},
        {"negative pigeon count", withCount(good, 32, 0xFFFFFFFF), "damaged"},
        {"negative clock count", withCount(good, clockCountAt, 0x80000000), "damaged"},
    };
    for (const auto& c : cases) {
        try {
            // The second argument is the text that begins every message.
            parseRdtFile(c.bytes, "The file x.rdt");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const UserError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("The file x.rdt"), std::string::npos) << c.name;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        }
    }
    EXPECT_NO_THROW(parseRdtFile(good, "The file x.rdt"));

    // The same files on disk, where the counts are checked against the file's length
    // before the records are read.
    test::TempFolder folder;
    const auto path = folder / "x.rdt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        // Each damaged file goes through both the whole-file reader and the layout reader.
        for (const bool whole : {true, false}) {
            try {
                whole ? (void)readRdtFile(path) : (void)readRdtLayout(path);
                ADD_FAILURE() << c.name << ": accepted";
            } catch (const UserError& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("The file " + path.string()), std::string::npos) << c.name;
                EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
            }
        }
    }
    // Bytes after the last record are not read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good << "trailing bytes";
    EXPECT_EQ(readRdtFile(path).clockings, parseRdtFile(good, "x").clockings);
}

TEST(RdtLayoutOnDisk, WhatIsNotARegularFileIsRefusedBeforeReading) {
    test::TempFolder folder;
    const auto fifo = folder / "pipe.rdt";
    // Makes a named pipe in the folder, and the assertion stops the test if that fails.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        const char* message;
    } const cases[] = {
        // An endless device: read whole, it would fill the memory.
        {"/dev/zero", "cannot be read: it is a device, not a file"},
        // Opened for reading, it would wait for a writer for ever.
        {fifo, "cannot be read: it is a named pipe (fifo), not a file"},
        {folder.path(), "cannot be read: it is a folder, not a file"},
        {folder / "missing.rdt", "does not exist"},
    };
    for (const auto& c : cases) {
        // All four readers, including readFileBytes, must give the same message: The file, the
        // path, the reason and a full stop.
        for (int reader = 0; reader < 4; ++reader) {
            try {
                switch (reader) {
                case 0:
                    readRdtFile(c.path);
                    break;
                case 1:
                    readRdtLayout(c.path);
                    break;
                case 2:
                    readRdtHeader(c.path);
                    break;
                default:
                    readFileBytes(c.path);
                }
                ADD_FAILURE() << c.path << " accepted by reader " << reader;
            } catch (const UserError& e) {
                EXPECT_EQ(e.what(), fmt::format("The file {} {}.", c.path.string(), c.message))
                    << reader;
            }
        }
    }
}

TEST(RdtLayoutOnDisk, HeaderAloneIsReadFromTheFirstBytes) {
    RdtFile file;
    file.header.raceText = "Orleans  (150624)";
    file.header.club = "1234";
    // checkRdtLayout returns the header and both counts, and a file with no records gives zero for
    // each count.
    const auto layout = checkRdtLayout(serializeRdt(file, "abcdefgh"), "test");
    EXPECT_EQ(layout.header.text(), "Orleans  (150624)   1234");
    EXPECT_EQ(layout.pigeonCount, 0);
    EXPECT_EQ(layout.clockCount, 0);
}
