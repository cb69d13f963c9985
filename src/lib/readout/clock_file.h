#pragma once

#include "lib/core/translation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::readout {

// The layout of a clock file (*.clk): fixed sections of 128-byte records, single-byte
// Windows-1252 texts padded with NULs or blanks, counts as raw bytes. No magic, no
// version, no checksum: every size is checked against the bytes actually there.
constexpr std::size_t clockRecordSize = 128;
constexpr std::size_t identityOffset = 0;
constexpr std::size_t ownerOffset = 128;
constexpr std::size_t raceCountOffset = 256;
constexpr std::size_t firstRaceOffset = 257;
// The pigeon count is read as a signed 16-bit number: a first byte of 128 or more
// cannot be a count.
constexpr int maxPigeonRecords = 32767;
// The longest file the layout can describe; bytes beyond it are never read.
constexpr std::size_t maxClockFileSize =
    firstRaceOffset + 255 * clockRecordSize + 2 + maxPigeonRecords * clockRecordSize;

// The fields below hold the bytes as they stand in the file (Windows-1252, padding
// kept); storedText and shownText turn them into the program's UTF-8 texts.
struct ClockOwnerRecord {
    std::string licence; // 8
    std::string name;    // 25
    std::string adress;  // 25
    std::string city;    // 20
};

struct ClockRaceRecord {
    std::string raceKeyA;         // 4
    std::string raceKeyB;         // 4
    std::string setDate;          // DDMMYY: when the clock was set
    std::string setTime;          // HHMMSS
    std::string readoutDate;      // DDMMYY of the control, "000000" when not read out
    std::string readoutTime;      // true time at the control, HHMMSS
    std::string clockReadoutTime; // the time the clock showed then, HHMMSS
};

struct ClockPigeonRecord {
    std::string elCode;   // 8
    std::string ring;     // 14
    std::string raceKeyA; // 4
    std::string raceKeyB; // 4
    bool classFlag1 = false;
    bool classFlag2 = false;
    bool classFlag3 = false;
    bool femaleFlag = false;
    std::string clockDate; // DDMMYY of the arrival
    std::string clockTime; // HHMMSS of the arrival
    char status = ' ';     // '1' clocked, '2' basketted only
};

// The sections in file order. A damaged file is refused with the message of the first
// section that begins at or after its end (the end-of-file test before each section
// fails once a read has run past the end).
enum class ClockSection { Identity, Owner, Races, Pigeons };

// "No valid (clock) data in this clock !" and its kin.
// Named for translation: translate("Readout", text) shows it.
const char* missingSectionMessage(ClockSection section);

// A clock file as far as it could be read. The sections before `missing` are there;
// races and pigeons only when the whole file was read.
struct ClockFile {
    std::optional<std::string> identity; // the 128 bytes of the identity block
    std::optional<ClockOwnerRecord> owner;
    std::vector<ClockRaceRecord> races;
    std::vector<ClockPigeonRecord> pigeons; // only the records with status '1' or '2'
    std::size_t pigeonRecords = 0;          // every pigeon record in the file, kept or not
    std::optional<ClockSection> missing;    // the section whose message refuses the file

    bool complete() const { return !missing.has_value(); }
};

// Reads the sections from the bytes of a file. Never reads past the end; bytes after
// the last pigeon record are ignored.
ClockFile parseClockFile(std::string_view bytes);

// The clock's identifier: NULs become blanks, the ends are trimmed, the rest is kept.
std::string clockIdentifier(std::string_view identity);

// A field as stored in the database: control characters below code 10 (the NUL
// padding) become blanks, the ends are trimmed, Windows-1252 becomes UTF-8.
std::string storedText(std::string_view field);

// A field as shown untrimmed (in the clock race list and messages): the NUL padding
// as blanks, in UTF-8.
std::string shownText(std::string_view field);

// The category of a clock pigeon: "5" for the first or second class flag, else "3"
// for the third, else "8".
std::string pigeonCategory(const ClockPigeonRecord& pigeon);

// True when the pigeon belongs to the clock race (both halves of the race key equal).
bool belongsToRace(const ClockPigeonRecord& pigeon, const ClockRaceRecord& race);

} // namespace zephra::readout
