#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zephra::test {

// Builds clock files (*.clk) for tests: the fixed 128-byte records of the format, texts
// given in UTF-8 and written as Windows-1252, padded with `pad`.
struct ClkRace {
    std::string raceKeyA = "0001";
    std::string raceKeyB = "0001";
    std::string setDate = "010624";
    std::string setTime = "060000";
    std::string readoutDate = "010624";
    std::string readoutTime = "200000";
    std::string clockReadoutTime = "200000";
};

struct ClkPigeon {
    std::string elCode = "E0000001";
    std::string ring = "NL24-1000001";
    std::string raceKeyA = "0001";
    std::string raceKeyB = "0001";
    // A flag's two bytes as written; empty leaves both NUL (not set).
    std::string classFlag1 = {};
    std::string classFlag2 = {};
    std::string classFlag3 = {};
    std::string femaleFlag = {};
    std::string clockDate = "010624";
    std::string clockTime = "120000";
    char status = '1';
};

struct ClkFile {
    std::string identity = "CLOCK-0001";
    std::string licence = "L1001";
    std::string name = "Owner One";
    std::string adress = "Street 1";
    std::string city = "Town";
    std::vector<ClkRace> races = {ClkRace{}};
    std::vector<ClkPigeon> pigeons = {};
    char pad = '\0';
    // Written in place of the real counts when set (the records written stay as listed).
    std::optional<int> raceCount = {};
    std::optional<int> pigeonCount = {};
};

// The bytes of the file.
std::string clkBytes(const ClkFile& file);
// The offsets where each section of the file begins: identity, owner, race count, first
// race, pigeon count, first pigeon, end.
struct ClkOffsets {
    std::size_t owner, raceCount, firstRace, pigeonCount, firstPigeon, end;
};
ClkOffsets clkOffsets(const ClkFile& file);

void writeClk(const std::filesystem::path& path, const ClkFile& file);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace zephra::test
