#include "lib/snapshots/snapshot_file.h"

#include "lib/core/translation.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zstd.h>

namespace zephra {

namespace {

// A skippable frame of zstd: the decoder passes over it, the record rides in it.
constexpr std::uint32_t recordMagic = 0x184D2A5Au;
constexpr std::string_view recordHeading = "zephra snapshot 1\n";
// A record is a few dozen bytes; anything larger is not one.
constexpr std::uint32_t largestRecord = 64 * 1024;
// The fastest level: a snapshot holds up the action it is taken for, and on a club's
// database it gains only a tenth in size over the default level while taking half the
// time.
constexpr int compressionLevel = 1;
constexpr std::size_t chunk = 1 << 20;

void putLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t littleEndian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// An open file, closed with the object.
class File {
public:
    File(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags, 0644)) {
        if (fd_ < 0) {
            throw std::runtime_error(translate("Snapshots", "%1 cannot be opened: %2")
                                         .arg(path.string(), std::strerror(errno)));
        }
    }
    ~File() { ::close(fd_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Fills `buffer` as far as the file goes; returns the bytes read.
    std::size_t read(char* buffer, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const auto n = ::read(fd_, buffer + done, size - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                throw std::runtime_error(
                    translate("Snapshots", "read error: %1").arg(std::strerror(errno)));
            }
            if (n == 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    void write(const char* bytes, std::size_t size) {
        while (size > 0) {
            const auto n = ::write(fd_, bytes, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                throw std::runtime_error(
                    translate("Snapshots", "write error: %1").arg(std::strerror(errno)));
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
    }

    void flush() {
        if (::fsync(fd_) != 0) {
            throw std::runtime_error(
                translate("Snapshots", "write error: %1").arg(std::strerror(errno)));
        }
    }

    std::uintmax_t size() const {
        const auto end = ::lseek(fd_, 0, SEEK_END);
        ::lseek(fd_, 0, SEEK_SET);
        return end < 0 ? 0 : static_cast<std::uintmax_t>(end);
    }

private:
    int fd_;
};

struct CompressorFree {
    void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};
struct DecompressorFree {
    void operator()(ZSTD_DCtx* d) const { ZSTD_freeDCtx(d); }
};

void check(std::size_t result) {
    if (ZSTD_isError(result)) {
        throw std::runtime_error(
            translate("Snapshots", "compression failed: %1").arg(ZSTD_getErrorName(result)));
    }
}

std::optional<SnapshotRecord> parseRecord(std::string_view text) {
    if (!text.starts_with(recordHeading)) {
        return std::nullopt;
    }
    text.remove_prefix(recordHeading.size());
    constexpr std::string_view bytesKey = "bytes=";
    constexpr std::string_view databaseKey = "\ndatabase=";
    const auto end = text.find(databaseKey);
    if (!text.starts_with(bytesKey) || end == std::string_view::npos) {
        return std::nullopt;
    }
    SnapshotRecord record;
    const auto digits = text.substr(bytesKey.size(), end - bytesKey.size());
    const auto [last, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), record.bytes);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    // The name runs to the end of the record, whatever it holds.
    record.database = std::string(text.substr(end + databaseKey.size()));
    return record;
}

// Reads the record at the start of `in`; nothing when there is none.
std::optional<SnapshotRecord> readRecord(File& in) {
    unsigned char header[8];
    if (in.read(reinterpret_cast<char*>(header), sizeof header) != sizeof header ||
        littleEndian(header) != recordMagic) {
        return std::nullopt;
    }
    const auto size = littleEndian(header + 4);
    if (size > largestRecord) {
        return std::nullopt;
    }
    std::string text(size, '\0');
    if (in.read(text.data(), size) != size) {
        return std::nullopt;
    }
    return parseRecord(text);
}

} // namespace

void writeCompressedSnapshot(const std::filesystem::path& pages,
                             const std::filesystem::path& target, const std::string& database) {
    File in(pages, O_RDONLY | O_CLOEXEC);
    File out(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const auto bytes = in.size();

    const std::string record =
        fmt::format("{}bytes={}\ndatabase={}", recordHeading, bytes, database);
    std::string frame;
    putLittleEndian(frame, recordMagic);
    putLittleEndian(frame, static_cast<std::uint32_t>(record.size()));
    frame += record;
    out.write(frame.data(), frame.size());

    std::unique_ptr<ZSTD_CCtx, CompressorFree> compressor(ZSTD_createCCtx());
    if (!compressor) {
        throw std::runtime_error(translate("Snapshots", "compression failed: out of memory"));
    }
    auto* c = compressor.get();
    check(ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, compressionLevel));
    check(ZSTD_CCtx_setParameter(c, ZSTD_c_checksumFlag, 1));
    check(ZSTD_CCtx_setPledgedSrcSize(c, bytes));
    // Both cores where the library can use them; one where it cannot.
    const auto workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    ZSTD_CCtx_setParameter(c, ZSTD_c_nbWorkers, workers);

    std::vector<char> input(chunk);
    std::vector<char> output(ZSTD_CStreamOutSize());
    std::uintmax_t read = 0;
    for (;;) {
        const auto n = in.read(input.data(), input.size());
        read += n;
        const bool last = n < input.size();
        ZSTD_inBuffer from{input.data(), n, 0};
        for (;;) {
            ZSTD_outBuffer to{output.data(), output.size(), 0};
            const auto left =
                ZSTD_compressStream2(c, &to, &from, last ? ZSTD_e_end : ZSTD_e_continue);
            check(left);
            out.write(output.data(), to.pos);
            if (last ? left == 0 : from.pos == from.size) {
                break;
            }
        }
        if (last) {
            break;
        }
    }
    if (read != bytes) {
        throw std::runtime_error(
            translate("Snapshots", "the copy changed while it was compressed"));
    }
    out.flush();
}

std::optional<SnapshotRecord> readSnapshotRecord(const std::filesystem::path& file) {
    try {
        File in(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        return readRecord(in);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void unpackCompressedSnapshot(const std::filesystem::path& file,
                              const std::filesystem::path& target, std::uintmax_t largest,
                              const UnpackedBytes& unpacked) {
    File in(file, O_RDONLY | O_CLOEXEC);
    const auto record = readRecord(in);
    if (!record) {
        throw DamagedSnapshot(
            translate("Snapshots", "it does not start as a snapshot of this program does."));
    }
    if (record->bytes > largest) {
        throw std::runtime_error(
            translate("Snapshots", "it unpacks to %1 bytes, and there is room for %2.")
                .arg(record->bytes, largest));
    }
    File out(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);

    std::unique_ptr<ZSTD_DCtx, DecompressorFree> decompressor(ZSTD_createDCtx());
    if (!decompressor) {
        throw std::runtime_error(translate("Snapshots", "unpacking failed: out of memory"));
    }
    std::vector<char> input(ZSTD_DStreamInSize());
    std::vector<char> output(ZSTD_DStreamOutSize());
    std::uintmax_t written = 0;
    std::size_t left = 1; // 0 once the frame is complete and its checksum matched
    for (;;) {
        const auto n = in.read(input.data(), input.size());
        if (n == 0) {
            break;
        }
        ZSTD_inBuffer from{input.data(), n, 0};
        while (from.pos < from.size) {
            if (left == 0) {
                throw DamagedSnapshot(translate("Snapshots", "it carries data after its end."));
            }
            ZSTD_outBuffer to{output.data(), output.size(), 0};
            left = ZSTD_decompressStream(decompressor.get(), &to, &from);
            if (ZSTD_isError(left)) {
                throw DamagedSnapshot(
                    translate("Snapshots", "its compressed data are damaged (%1).")
                        .arg(ZSTD_getErrorName(left)));
            }
            written += to.pos;
            if (written > record->bytes) {
                throw DamagedSnapshot(
                    translate("Snapshots", "it unpacks to more than it recorded."));
            }
            out.write(output.data(), to.pos);
        }
        if (unpacked) {
            unpacked(written, record->bytes);
        }
    }
    // The frame may still hold data the decoder has not handed out.
    while (left != 0) {
        ZSTD_inBuffer none{nullptr, 0, 0};
        ZSTD_outBuffer to{output.data(), output.size(), 0};
        left = ZSTD_decompressStream(decompressor.get(), &to, &none);
        if (ZSTD_isError(left)) {
            throw DamagedSnapshot(translate("Snapshots", "its compressed data are damaged (%1).")
                                      .arg(ZSTD_getErrorName(left)));
        }
        if (to.pos == 0) {
            break;
        }
        written += to.pos;
        if (written > record->bytes) {
            throw DamagedSnapshot(translate("Snapshots", "it unpacks to more than it recorded."));
        }
        out.write(output.data(), to.pos);
        if (unpacked) {
            unpacked(written, record->bytes);
        }
    }
    if (left != 0 || written != record->bytes) {
        throw DamagedSnapshot(translate("Snapshots", "the file ends early: it was cut short."));
    }
}

} // namespace zephra
