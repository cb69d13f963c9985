#include "lib/readout/clock_file.h"

#include "lib/core/text.h"
#include "lib/core/translation.h"

namespace zephra::readout {

namespace {

// A window on one 128-byte record.
class Record {
public:
    explicit Record(std::string_view bytes) : bytes_(bytes) {}
    std::string text(std::size_t offset, std::size_t size) const {
        return std::string(bytes_.substr(offset, size));
    }
    // A flag field is set when either of its two bytes is not NUL.
    bool flag(std::size_t offset) const {
        return bytes_[offset] != '\0' || bytes_[offset + 1] != '\0';
    }
    char byte(std::size_t offset) const { return bytes_[offset]; }

private:
    std::string_view bytes_;
};

ClockOwnerRecord ownerRecord(Record r) {
    return {r.text(0, 8), r.text(8, 25), r.text(33, 25), r.text(64, 20)};
}

ClockRaceRecord raceRecord(Record r) {
    return {r.text(0, 4),  r.text(4, 4),  r.text(8, 6), r.text(14, 6),
            r.text(30, 6), r.text(36, 6), r.text(42, 6)};
}

ClockPigeonRecord pigeonRecord(Record r) {
    ClockPigeonRecord p;
    p.elCode = r.text(0, 8);
    p.ring = r.text(8, 14);
    p.raceKeyA = r.text(22, 4);
    p.raceKeyB = r.text(26, 4);
    p.classFlag1 = r.flag(30);
    p.classFlag2 = r.flag(32);
    p.classFlag3 = r.flag(34);
    p.femaleFlag = r.flag(36);
    p.clockDate = r.text(38, 6);
    p.clockTime = r.text(44, 6);
    p.status = r.byte(50);
    return p;
}

std::string_view trimBlanks(std::string_view text) {
    return trim(text);
}

} // namespace

const char* missingSectionMessage(ClockSection section) {
    switch (section) {
    case ClockSection::Identity:
        return ZEPHRA_TRANSLATE_NOOP("Readout", "No valid (clock) data in this clock !");
    case ClockSection::Owner:
        return ZEPHRA_TRANSLATE_NOOP("Readout", "No valid (fancier) data in this clock !");
    case ClockSection::Races:
        return ZEPHRA_TRANSLATE_NOOP("Readout", "No valid (timer)data in this clock !");
    case ClockSection::Pigeons:
        break;
    }
    return ZEPHRA_TRANSLATE_NOOP("Readout", "No valid (pigeon)data in this clock !");
}

ClockFile parseClockFile(std::string_view bytes) {
    ClockFile file;
    const std::size_t size = bytes.size();
    auto has = [size](std::size_t offset, std::size_t length) {
        return offset <= size && length <= size - offset;
    };
    // The reader tests for the end of the file before each section, and the end counts
    // as reached once a read has run past it. A file that ends inside a section is
    // therefore refused at the next section's test, with that section's message; one
    // that ends exactly where a section begins is refused with the message of the
    // section it lacks. Either way the message is that of the first section that
    // begins at or after the end of the file. A damaged pigeon count or pigeon records
    // refuse the file with the pigeon message: no section follows them.
    auto refuse = [&file, size] {
        if (size <= identityOffset) {
            file.missing = ClockSection::Identity;
        } else if (size <= ownerOffset) {
            file.missing = ClockSection::Owner;
        } else if (size <= raceCountOffset) {
            file.missing = ClockSection::Races;
        } else {
            file.missing = ClockSection::Pigeons;
        }
        return file;
    };

    if (!has(identityOffset, clockRecordSize)) {
        return refuse();
    }
    file.identity = std::string(bytes.substr(identityOffset, clockRecordSize));

    if (!has(ownerOffset, clockRecordSize)) {
        return refuse();
    }
    file.owner = ownerRecord(Record(bytes.substr(ownerOffset, clockRecordSize)));

    if (!has(raceCountOffset, 1)) {
        return refuse();
    }
    const std::size_t raceCount = static_cast<unsigned char>(bytes[raceCountOffset]);
    const std::size_t pigeonCountOffset = firstRaceOffset + raceCount * clockRecordSize;
    if (!has(firstRaceOffset, raceCount * clockRecordSize)) {
        return refuse();
    }
    std::vector<ClockRaceRecord> races;
    races.reserve(raceCount);
    for (std::size_t i = 0; i < raceCount; ++i) {
        races.push_back(raceRecord(
            Record(bytes.substr(firstRaceOffset + i * clockRecordSize, clockRecordSize))));
    }

    if (!has(pigeonCountOffset, 2)) {
        return refuse();
    }
    const unsigned high = static_cast<unsigned char>(bytes[pigeonCountOffset]);
    const unsigned low = static_cast<unsigned char>(bytes[pigeonCountOffset + 1]);
    const std::size_t pigeonCount = high * 256 + low;
    const std::size_t firstPigeonOffset = pigeonCountOffset + 2;
    if (pigeonCount > static_cast<std::size_t>(maxPigeonRecords) ||
        !has(firstPigeonOffset, pigeonCount * clockRecordSize)) {
        return refuse();
    }
    file.races = std::move(races);
    file.pigeonRecords = pigeonCount;
    for (std::size_t i = 0; i < pigeonCount; ++i) {
        auto pigeon = pigeonRecord(
            Record(bytes.substr(firstPigeonOffset + i * clockRecordSize, clockRecordSize)));
        if (pigeon.status == '1' || pigeon.status == '2') {
            file.pigeons.push_back(std::move(pigeon));
        }
    }
    return file;
}

std::string clockIdentifier(std::string_view identity) {
    std::string text(identity);
    for (char& c : text) {
        if (c == '\0') {
            c = ' ';
        }
    }
    return windows1252ToUtf8(trimBlanks(text));
}

std::string storedText(std::string_view field) {
    return windows1252ToUtf8(trimBlanks(blankControlCharacters(field)));
}

std::string shownText(std::string_view field) {
    return windows1252ToUtf8(blankControlCharacters(field));
}

std::string pigeonCategory(const ClockPigeonRecord& pigeon) {
    if (pigeon.classFlag1 || pigeon.classFlag2) {
        return "5";
    }
    if (pigeon.classFlag3) {
        return "3";
    }
    return "8";
}

bool belongsToRace(const ClockPigeonRecord& pigeon, const ClockRaceRecord& race) {
    return pigeon.raceKeyA == race.raceKeyA && pigeon.raceKeyB == race.raceKeyB;
}

} // namespace zephra::readout
