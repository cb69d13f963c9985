/*
 * Builds the bytes of a clock file from a ClkFile: a 128-byte identity record, a 128-byte owner
 * record, one race-count byte, a 128-byte record per race, a two-byte pigeon count with the high
 * byte first, and a 128-byte record per pigeon. RecordWriter fills each record with the pad byte
 * and places fields at fixed offsets. clkOffsets computes the same section starts arithmetically
 * so tests can damage chosen places, and writeClk or writeBytes put the result on disk.
 */
#include "support/clk_writer.h"

#include "lib/core/text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zephra::test {

namespace {

class RecordWriter {
public:
    // Every record starts as 128 pad bytes, so unset fields keep the padding.
    explicit RecordWriter(char pad) : bytes_(128, pad) {}

    // A text at a fixed place, cut to its width; the rest keeps the padding.
    void text(std::size_t offset, std::size_t width, const std::string& utf8) {
        const std::string raw = utf8ToWindows1252(utf8);
        // Conversion comes before cutting, so width counts written bytes; the replaced length
        // equals the inserted length, keeping the record at 128. "Owner One" in width 25 fills 9
        // bytes and leaves 16 pad bytes.
        bytes_.replace(offset, std::min(width, raw.size()), raw.substr(0, width));
    }
    // Flag bytes as given; both NUL when empty.
    void flag(std::size_t offset, const std::string& raw) {
        // Only the first two characters are used; a flag longer than two is cut.
        bytes_[offset] = raw.size() > 0 ? raw[0] : '\0';
        bytes_[offset + 1] = raw.size() > 1 ? raw[1] : '\0';
    }
    void byte(std::size_t offset, char value) { bytes_[offset] = value; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace

ClkOffsets clkOffsets(const ClkFile& file) {
    ClkOffsets o{};
    o.owner = 128;
    o.raceCount = 256;
    o.firstRace = 257;
    // One race and no pigeons give 257 + 128 = 385, first pigeon at 387 and end at 387.
    o.pigeonCount = o.firstRace + 128 * file.races.size();
    o.firstPigeon = o.pigeonCount + 2;
    o.end = o.firstPigeon + 128 * file.pigeons.size();
    return o;
}

std::string clkBytes(const ClkFile& file) {
    std::string out;
    RecordWriter identity(file.pad);
    identity.text(0, 128, file.identity);
    out += identity.bytes();

    RecordWriter owner(file.pad);
    owner.text(0, 8, file.licence);
    owner.text(8, 25, file.name);
    owner.text(33, 25, file.adress);
    owner.text(64, 20, file.city);
    out += owner.bytes();

    // Only the low byte is written, so a count of 256 comes out as 0.
    out += static_cast<char>(file.raceCount.value_or(static_cast<int>(file.races.size())) & 0xFF);
    for (const auto& race : file.races) {
        RecordWriter r(file.pad);
        r.text(0, 4, race.raceKeyA);
        r.text(4, 4, race.raceKeyB);
        r.text(8, 6, race.setDate);
        r.text(14, 6, race.setTime);
        r.text(30, 6, race.readoutDate);
        r.text(36, 6, race.readoutTime);
        r.text(42, 6, race.clockReadoutTime);
        out += r.bytes();
    }

    const int pigeons = file.pigeonCount.value_or(static_cast<int>(file.pigeons.size()));
    // High byte first: 300 pigeons give bytes 1 and 44.
    out += static_cast<char>((pigeons >> 8) & 0xFF);
    out += static_cast<char>(pigeons & 0xFF);
    for (const auto& pigeon : file.pigeons) {
        RecordWriter p(file.pad);
        p.text(0, 8, pigeon.elCode);
        p.text(8, 14, pigeon.ring);
        p.text(22, 4, pigeon.raceKeyA);
        p.text(26, 4, pigeon.raceKeyB);
        p.flag(30, pigeon.classFlag1);
        p.flag(32, pigeon.classFlag2);
        p.flag(34, pigeon.classFlag3);
        p.flag(36, pigeon.femaleFlag);
        p.text(38, 6, pigeon.clockDate);
        p.text(44, 6, pigeon.clockTime);
        p.byte(50, pigeon.status);
        out += p.bytes();
    }
    return out;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also fails here, since the stream is checked only after the
    // write.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeClk(const std::filesystem::path& path, const ClkFile& file) {
    writeBytes(path, clkBytes(file));
}

} // namespace zephra::test
