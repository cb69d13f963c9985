#include "lib/exchange/rdt_file.h"

#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/translation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <limits>

namespace zephra::exchange {

static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559,
              "the velocity field is an IEEE 754 double");

namespace {

void appendUint32(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 24) & 0xFF);
}

void appendUint64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

void appendField(std::string& out, std::string_view text, std::size_t width) {
    const std::size_t n = std::min(text.size(), width);
    out.append(text.data(), n);
    out.append(width - n, ' ');
}

// Reads fields in order from a span whose length the caller has checked.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    std::string text(std::size_t width) {
        std::string out(bytes_.substr(pos_, width));
        pos_ += width;
        return out;
    }
    uint32_t uint32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        }
        pos_ += 4;
        return v;
    }
    int32_t int32() { return static_cast<int32_t>(uint32()); }
    double float64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        }
        pos_ += 8;
        return std::bit_cast<double>(v);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

int32_t countAt(std::string_view bytes, std::size_t offset) {
    return FieldReader(bytes.substr(offset, rdtCountSize)).int32();
}

} // namespace

std::string fixedField(std::string_view text, std::size_t width) {
    std::string out;
    appendField(out, text, width);
    return out;
}

std::string passwordField(std::string_view typed) {
    return (std::string(typed) + "00000000").substr(0, rdtPasswordSize);
}

bool passwordMatches(std::string_view typed, std::string_view storedField) {
    // Every byte of the field is compared, whatever came before; the length of the typed
    // text only decides the outcome at the end.
    unsigned diff =
        typed.size() == rdtPasswordSize && storedField.size() == rdtPasswordSize ? 0 : 1;
    for (std::size_t i = 0; i < rdtPasswordSize; ++i) {
        const auto a = i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0u;
        const auto b = i < storedField.size() ? static_cast<unsigned char>(storedField[i]) : 0u;
        diff |= a ^ b;
    }
    return diff == 0;
}

void appendHeader(std::string& out, std::string_view typedPassword, std::string_view raceText,
                  std::string_view club) {
    out += passwordField(typedPassword);
    appendField(out, raceText, rdtRaceTextSize);
    appendField(out, club, rdtClubSize);
}

void appendCount(std::string& out, int32_t count) {
    appendUint32(out, static_cast<uint32_t>(count));
}

void appendRecord(std::string& out, const RdtPigeonRecord& r) {
    appendField(out, r.name, 50);
    appendField(out, r.licence, 10);
    appendField(out, r.kategorie, 1);
    appendField(out, r.duivin, 1);
    appendField(out, r.ring, 20);
    appendField(out, r.club, 4);
    appendField(out, r.province, 4);
}

void appendRecord(std::string& out, const RdtClockRecord& r) {
    appendField(out, r.name, 50);
    appendField(out, r.licence, 10);
    appendUint32(out, static_cast<uint32_t>(r.afstand));
    for (const auto* time : {&r.lossing, &r.ldatum, &r.neutral, &r.regeling, &r.rdatum, &r.aftrek,
                             &r.adatum, &r.klok, &r.arrival, &r.cdatum, &r.wuur}) {
        appendField(out, *time, 6);
    }
    appendUint64(out, std::bit_cast<uint64_t>(r.snelheid));
    appendField(out, r.ring, 20);
    appendField(out, r.kategorie, 1);
    appendField(out, r.duivin, 1);
    appendField(out, r.club, 4);
    appendField(out, r.province, 4);
    appendField(out, r.neutre, 6);
}

std::string serializeRdt(const RdtFile& file, std::string_view typedPassword) {
    std::string out;
    out.reserve(rdtEmptyFileSize + file.pigeons.size() * rdtPigeonRecordSize +
                file.clockings.size() * rdtClockRecordSize);
    appendHeader(out, typedPassword, file.header.raceText, file.header.club);
    appendCount(out, static_cast<int32_t>(file.pigeons.size()));
    for (const auto& r : file.pigeons) {
        appendRecord(out, r);
    }
    appendCount(out, static_cast<int32_t>(file.clockings.size()));
    for (const auto& r : file.clockings) {
        appendRecord(out, r);
    }
    return out;
}

RdtHeader parseRdtHeader(std::string_view bytes, std::string_view source) {
    if (bytes.size() < rdtHeaderSize) {
        throw UserError(translate("Exchange", "%1 is not a race data file: it holds %2 bytes, "
                                              "fewer than the %3 of its header.")
                            .arg(source, bytes.size(), rdtHeaderSize));
    }
    FieldReader in(bytes);
    RdtHeader h;
    h.password = in.text(rdtPasswordSize);
    h.raceText = in.text(rdtRaceTextSize);
    h.club = in.text(rdtClubSize);
    return h;
}

RdtLayout checkRdtLayout(std::string_view bytes, std::string_view source) {
    RdtLayout layout;
    layout.header = parseRdtHeader(bytes, source);
    // Sizes are worked out in 64 bits: a count near 2^31 cannot wrap.
    const auto incomplete = [&](uint64_t needed) {
        return UserError(translate("Exchange", "%1 is incomplete: it holds %2 bytes where its "
                                               "counts of entered pigeons and clockings call for "
                                               "at least %3. Nothing was read from it.")
                             .arg(source, bytes.size(), needed));
    };
    uint64_t needed = rdtHeaderSize + rdtCountSize;
    if (bytes.size() < needed) {
        throw incomplete(rdtEmptyFileSize);
    }
    layout.pigeonCount = countAt(bytes, rdtHeaderSize);
    if (layout.pigeonCount < 0) {
        throw UserError(
            translate("Exchange", "%1 is damaged: it gives %2 as its number of entered pigeons.")
                .arg(source, layout.pigeonCount));
    }
    needed += static_cast<uint64_t>(layout.pigeonCount) * rdtPigeonRecordSize;
    if (bytes.size() < needed + rdtCountSize) {
        throw incomplete(needed + rdtCountSize);
    }
    layout.clockCount = countAt(bytes, needed);
    if (layout.clockCount < 0) {
        throw UserError(
            translate("Exchange", "%1 is damaged: it gives %2 as its number of clockings.")
                .arg(source, layout.clockCount));
    }
    needed += rdtCountSize + static_cast<uint64_t>(layout.clockCount) * rdtClockRecordSize;
    if (bytes.size() < needed) {
        throw incomplete(needed);
    }
    return layout;
}

RdtFile parseRdtFile(std::string_view bytes, std::string_view source) {
    const RdtLayout layout = checkRdtLayout(bytes, source);
    RdtFile file;
    file.header = layout.header;
    std::size_t offset = rdtHeaderSize + rdtCountSize;

    file.pigeons.reserve(static_cast<std::size_t>(layout.pigeonCount));
    for (int32_t i = 0; i < layout.pigeonCount; ++i) {
        FieldReader in(bytes.substr(offset, rdtPigeonRecordSize));
        RdtPigeonRecord r;
        r.name = in.text(50);
        r.licence = in.text(10);
        r.kategorie = in.text(1);
        r.duivin = in.text(1);
        r.ring = in.text(20);
        r.club = in.text(4);
        r.province = in.text(4);
        file.pigeons.push_back(std::move(r));
        offset += rdtPigeonRecordSize;
    }
    offset += rdtCountSize;

    file.clockings.reserve(static_cast<std::size_t>(layout.clockCount));
    for (int32_t i = 0; i < layout.clockCount; ++i) {
        FieldReader in(bytes.substr(offset, rdtClockRecordSize));
        RdtClockRecord r;
        r.name = in.text(50);
        r.licence = in.text(10);
        r.afstand = in.int32();
        for (auto* time : {&r.lossing, &r.ldatum, &r.neutral, &r.regeling, &r.rdatum, &r.aftrek,
                           &r.adatum, &r.klok, &r.arrival, &r.cdatum, &r.wuur}) {
            *time = in.text(6);
        }
        r.snelheid = in.float64();
        r.ring = in.text(20);
        r.kategorie = in.text(1);
        r.duivin = in.text(1);
        r.club = in.text(4);
        r.province = in.text(4);
        r.neutre = in.text(6);
        file.clockings.push_back(std::move(r));
        offset += rdtClockRecordSize;
    }
    return file;
}

namespace {

// A file opened for reading, refused unless it is a regular file; its length is taken
// before anything is read, so no count in it can make a read run past the file.
class FileSource {
public:
    explicit FileSource(const std::filesystem::path& path)
        : path_(path), source_(translate("Exchange", "The file %1").arg(path.string())) {
        requireReadableFile(path);
        std::error_code ec;
        in_.open(path, std::ios::binary);
        size_ = std::filesystem::file_size(path, ec);
        if (!in_ || ec) {
            throw UserError(
                translate("Exchange", "The file %1 cannot be opened.").arg(path.string()));
        }
    }

    const std::string& source() const { return source_; }
    uint64_t size() const { return size_; }

    // `count` bytes from `offset`, fewer only where the file ends first.
    std::string read(uint64_t offset, uint64_t count) {
        const uint64_t available = offset < size_ ? size_ - offset : 0;
        std::string bytes(static_cast<std::size_t>(std::min(count, available)), '\0');
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in_.bad()) {
            throw UserError(translate("Exchange", "The file %1 cannot be read: the system "
                                                  "reported an error reading it.")
                                .arg(path_.string()));
        }
        // A file that shrank since its length was taken ends early.
        bytes.resize(static_cast<std::size_t>(in_.gcount()));
        return bytes;
    }

private:
    std::filesystem::path path_;
    std::string source_;
    std::ifstream in_;
    uint64_t size_ = 0;
};

// The fixed part of a file, read count by count: the length each count implies is
// checked against the file's length before the next one is read.
RdtLayout readLayout(FileSource& file, uint64_t& length) {
    const std::string head = file.read(0, rdtHeaderSize + rdtCountSize);
    RdtLayout layout;
    layout.header = parseRdtHeader(head, file.source());
    const auto incomplete = [&](uint64_t needed) {
        return UserError(translate("Exchange", "%1 is incomplete: it holds %2 bytes where its "
                                               "counts of entered pigeons and clockings call for "
                                               "at least %3. Nothing was read from it.")
                             .arg(file.source(), file.size(), needed));
    };
    if (head.size() < rdtHeaderSize + rdtCountSize) {
        throw incomplete(rdtEmptyFileSize);
    }
    layout.pigeonCount = countAt(head, rdtHeaderSize);
    if (layout.pigeonCount < 0) {
        throw UserError(
            translate("Exchange", "%1 is damaged: it gives %2 as its number of entered pigeons.")
                .arg(file.source(), layout.pigeonCount));
    }
    const uint64_t clockCountAt = rdtHeaderSize + rdtCountSize +
                                  static_cast<uint64_t>(layout.pigeonCount) * rdtPigeonRecordSize;
    if (file.size() < clockCountAt + rdtCountSize) {
        throw incomplete(clockCountAt + rdtCountSize);
    }
    const std::string clockCount = file.read(clockCountAt, rdtCountSize);
    if (clockCount.size() < rdtCountSize) {
        throw incomplete(clockCountAt + rdtCountSize);
    }
    layout.clockCount = countAt(clockCount, 0);
    if (layout.clockCount < 0) {
        throw UserError(
            translate("Exchange", "%1 is damaged: it gives %2 as its number of clockings.")
                .arg(file.source(), layout.clockCount));
    }
    length =
        clockCountAt + rdtCountSize + static_cast<uint64_t>(layout.clockCount) * rdtClockRecordSize;
    if (file.size() < length) {
        throw incomplete(length);
    }
    return layout;
}

} // namespace

std::string readFileBytes(const std::filesystem::path& path) {
    FileSource file(path);
    return file.read(0, file.size());
}

RdtLayout readRdtLayout(const std::filesystem::path& path) {
    FileSource file(path);
    uint64_t length = 0;
    return readLayout(file, length);
}

RdtFile readRdtFile(const std::filesystem::path& path) {
    FileSource file(path);
    uint64_t length = 0;
    readLayout(file, length);
    // Only the bytes the counts call for; anything after the last record is not read.
    const std::string bytes = file.read(0, length);
    return parseRdtFile(bytes, file.source());
}

RdtHeader readRdtHeader(const std::filesystem::path& path) {
    FileSource file(path);
    return parseRdtHeader(file.read(0, rdtHeaderSize), file.source());
}

} // namespace zephra::exchange
