#include "lib/snapshots/snapshot_file.h"

#include "lib/core/translation.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xxhash.h>
#include <zstd.h>

namespace zephra {

namespace {

// A skippable frame of zstd: the decoder passes over it, the record rides in it.
constexpr std::uint32_t recordMagic = 0x184D2A5Au;
constexpr std::string_view streamHeading = "zephra snapshot 1\n";
// The lists of the previous release: in blocks, without what the snapshot was taken for.
constexpr std::string_view unnamedBlocksHeading = "zephra snapshot 2\n";
// The lists of the release before this one: without whether the database was checked.
constexpr std::string_view uncheckedBlocksHeading = "zephra snapshot 3\n";
constexpr std::string_view blocksHeading = "zephra snapshot 4\n";
// The record of the verified blocks of a store.
constexpr std::string_view verifiedHeading = "zephra verified blocks 1\n";
constexpr std::size_t verifiedEntryBytes = 16 + 4 * 8;
// A record is a few dozen bytes; anything larger is not one.
constexpr std::uint32_t largestRecord = 64 * 1024;
// The fastest level: a snapshot holds up the action it is taken for, and on a club's
// database it gains only a tenth in size over the default level while taking half the
// time.
constexpr int compressionLevel = 1;
constexpr std::size_t chunk = 1 << 20;
// Blocks of 64 KiB: an action on one race changes runs of pages here and there, and
// blocks this small keep what a snapshot adds near what the action changed, while a
// large database still makes only some thousands of files.
constexpr std::uint32_t blockBytes = 64 * 1024;
constexpr std::uint32_t largestBlock = 64 * 1024 * 1024;
// Up to this many blocks written by a snapshot are flushed one by one; more, with the
// whole file system at once.
constexpr std::size_t fewestFlushedTogether = 256;
// The bytes of a block's name in a snapshot's list.
constexpr std::size_t idBytes = 16;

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
    // Opens the file, or leaves it closed (isOpen) when it cannot be opened.
    File(const std::filesystem::path& path, int flags, std::nothrow_t)
        : fd_(::open(path.c_str(), flags, 0644)) {}
    ~File() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool isOpen() const { return fd_ >= 0; }
    // Whether it is a regular file, not a folder, device or pipe.
    bool isRegular() const {
        struct stat status {};
        return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Fills `buffer` as far as the file goes; returns the bytes read.
    std::size_t read(char* buffer, std::size_t size) {
        return readFully(buffer, size, [this](char* at, std::size_t left, std::size_t) {
            return ::read(fd_, at, left);
        });
    }

    // Reads `size` bytes at `offset`, as far as the file goes; returns the bytes read.
    std::size_t readAt(char* buffer, std::size_t size, std::uintmax_t offset) {
        return readFully(buffer, size,
                         [this, offset](char* at, std::size_t left, std::size_t done) {
                             return ::pread(fd_, at, left, static_cast<off_t>(offset + done));
                         });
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

    // Writes `size` bytes at `offset`.
    void writeAt(const char* bytes, std::size_t size, std::uintmax_t offset) {
        std::size_t done = 0;
        while (done < size) {
            const auto n =
                ::pwrite(fd_, bytes + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                throw std::runtime_error(
                    translate("Snapshots", "write error: %1").arg(std::strerror(errno)));
            }
            done += static_cast<std::size_t>(n);
        }
    }

    void flush() {
        if (::fsync(fd_) != 0) {
            throw std::runtime_error(
                translate("Snapshots", "write error: %1").arg(std::strerror(errno)));
        }
    }

    // Flushes the whole file system the file lies on: the blocks of a snapshot, written
    // without a flush each, reach the disk together.
    void flushFileSystem() {
        if (::syncfs(fd_) != 0) {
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
    // Fills `buffer` by `readSome(at, left, done)` calls, each reading the next part, until
    // the file ends; a call interrupted by a signal is made again. Returns the bytes read.
    template <class ReadSome>
    static std::size_t readFully(char* buffer, std::size_t size, ReadSome readSome) {
        std::size_t done = 0;
        while (done < size) {
            const auto n = readSome(buffer + done, size - done, done);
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

// Reads "<key><digits>\n" off the front of `text`.
template <typename Number>
std::optional<Number> takeNumber(std::string_view& text, std::string_view key) {
    const auto end = text.find('\n');
    if (!text.starts_with(key) || end == std::string_view::npos) {
        return std::nullopt;
    }
    const auto digits = text.substr(key.size(), end - key.size());
    Number value{};
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    text.remove_prefix(end + 1);
    return value;
}

// Reads "<key><text>\n" off the front of `text`.
std::optional<std::string> takeText(std::string_view& text, std::string_view key) {
    const auto end = text.find('\n');
    if (!text.starts_with(key) || end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string value(text.substr(key.size(), end - key.size()));
    text.remove_prefix(end + 1);
    return value;
}

// "time=<stamp>\nsequence=<n>\naction=<word>\nsubject=<words>\n" off the front of `text`.
std::optional<SnapshotIdentity> takeIdentity(std::string_view& text) {
    auto stamp = takeText(text, "time=");
    const auto sequence = stamp ? takeNumber<int>(text, "sequence=") : std::nullopt;
    auto action = sequence ? takeText(text, "action=") : std::nullopt;
    auto subject = action ? takeText(text, "subject=") : std::nullopt;
    if (!subject || *sequence < 1) {
        return std::nullopt;
    }
    return SnapshotIdentity{std::move(*stamp), *sequence, std::move(*action), std::move(*subject)};
}

// "zephra snapshot 1\nbytes=<size>\ndatabase=<name>"; "zephra snapshot 2" has
// "block=<size>\n" before the name, "zephra snapshot 3" besides what the snapshot was
// taken for (takeIdentity), and "zephra snapshot 4" after that "checked=<0 or 1>\n".
std::optional<SnapshotRecord> parseRecord(std::string_view text) {
    const bool saysChecked = text.starts_with(blocksHeading);
    const bool named = saysChecked || text.starts_with(uncheckedBlocksHeading);
    const bool inBlocks = named || text.starts_with(unnamedBlocksHeading);
    if (!inBlocks && !text.starts_with(streamHeading)) {
        return std::nullopt;
    }
    text.remove_prefix(streamHeading.size());
    SnapshotRecord record;
    const auto bytes = takeNumber<std::uintmax_t>(text, "bytes=");
    if (!bytes) {
        return std::nullopt;
    }
    record.bytes = *bytes;
    if (inBlocks) {
        const auto block = takeNumber<std::uint32_t>(text, "block=");
        // A block of more than 64 MiB is not one this program wrote.
        if (!block || *block == 0 || *block > largestBlock) {
            return std::nullopt;
        }
        record.blockBytes = *block;
    }
    if (named) {
        record.identity = takeIdentity(text);
        if (!record.identity) {
            return std::nullopt;
        }
    }
    if (saysChecked) {
        const auto checked = takeNumber<int>(text, "checked=");
        if (!checked || *checked < 0 || *checked > 1) {
            return std::nullopt;
        }
        record.checked = *checked == 1;
    }
    constexpr std::string_view databaseKey = "database=";
    if (!text.starts_with(databaseKey)) {
        return std::nullopt;
    }
    // The name runs to the end of the record, whatever it holds.
    record.database = std::string(text.substr(databaseKey.size()));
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

// The skippable frame that carries a record.
std::string recordFrame(std::string_view record) {
    std::string frame;
    putLittleEndian(frame, recordMagic);
    putLittleEndian(frame, static_cast<std::uint32_t>(record.size()));
    frame += record;
    return frame;
}

std::unique_ptr<ZSTD_CCtx, CompressorFree> compressor() {
    std::unique_ptr<ZSTD_CCtx, CompressorFree> made(ZSTD_createCCtx());
    if (!made) {
        throw std::runtime_error(translate("Snapshots", "compression failed: out of memory"));
    }
    check(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_compressionLevel, compressionLevel));
    check(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_checksumFlag, 1));
    return made;
}

std::unique_ptr<ZSTD_DCtx, DecompressorFree> decompressor() {
    std::unique_ptr<ZSTD_DCtx, DecompressorFree> made(ZSTD_createDCtx());
    if (!made) {
        throw std::runtime_error(translate("Snapshots", "unpacking failed: out of memory"));
    }
    return made;
}

// How many workers compress: both cores where there are two, at most four.
int compressionWorkers() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
}

// Runs `work` on each of the compression workers at once, the calling thread's with
// true, and rethrows the first failure once all have ended; `failed` is set as soon as
// one fails, for the others to stop early.
void runOnWorkers(std::atomic<bool>& failed, const std::function<void(bool)>& work) {
    std::mutex lock;
    std::exception_ptr failure;
    const auto guarded = [&](bool calling) {
        try {
            work(calling);
        } catch (...) {
            std::lock_guard guard(lock);
            if (!failure) {
                failure = std::current_exception();
            }
            failed = true;
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int w = 1; w < compressionWorkers(); ++w) {
            workers.emplace_back(guarded, false);
        }
        guarded(true);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

BlockId blockId(const char* bytes, std::size_t size) {
    const XXH128_hash_t hash = XXH3_128bits(bytes, size);
    return {hash.high64, hash.low64};
}

// A block's name as its list and its file name hold it: the hash's canonical bytes.
void putBlockId(std::string& out, const BlockId& id) {
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, {id.low, id.high});
    out.append(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

BlockId takeBlockId(const char* bytes) {
    XXH128_canonical_t canonical;
    std::memcpy(canonical.digest, bytes, sizeof canonical.digest);
    const XXH128_hash_t hash = XXH128_hashFromCanonical(&canonical);
    return {hash.high64, hash.low64};
}

std::string blockHex(const BlockId& id) {
    return fmt::format("{:016x}{:016x}", id.high, id.low);
}

void putLittleEndian64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint64_t littleEndian64(const char* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

[[noreturn]] void cutShort() {
    throw DamagedSnapshot(translate("Snapshots", "the file ends early: it was cut short."));
}

// The decoder's error `code` on compressed data.
[[noreturn]] void damagedData(std::size_t code) {
    throw DamagedSnapshot(translate("Snapshots", "its compressed data are damaged (%1).")
                              .arg(ZSTD_getErrorName(code)));
}

// The database's scratch copy changed size while it was read.
[[noreturn]] void copyChanged() {
    throw std::runtime_error(translate("Snapshots", "the copy changed while it was compressed"));
}

// Unpacks the one compressed frame that follows the record in `in`, handing its bytes to
// `take` as they come: DamagedSnapshot when it is damaged, ends early, carries data
// after it or unpacks to another size than `bytes`. `unpacked`, when given, is told the
// bytes so far.
void unpackFrame(File& in, std::uintmax_t bytes,
                 const std::function<void(const char*, std::size_t)>& take,
                 const std::function<void(std::uintmax_t written)>& unpacked) {
    const auto unpacker = decompressor();
    std::vector<char> input(ZSTD_DStreamInSize());
    std::vector<char> output(ZSTD_DStreamOutSize());
    std::uintmax_t written = 0;
    std::size_t left = 1; // 0 once the frame is complete and its checksum matched
    const auto pass = [&](ZSTD_inBuffer& from) {
        ZSTD_outBuffer to{output.data(), output.size(), 0};
        left = ZSTD_decompressStream(unpacker.get(), &to, &from);
        if (ZSTD_isError(left)) {
            damagedData(left);
        }
        written += to.pos;
        if (written > bytes) {
            throw DamagedSnapshot(translate("Snapshots", "it unpacks to more than it recorded."));
        }
        take(output.data(), to.pos);
        return to.pos;
    };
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
            pass(from);
        }
        if (unpacked) {
            unpacked(written);
        }
    }
    // The frame may still hold data the decoder has not handed out.
    while (left != 0) {
        ZSTD_inBuffer none{nullptr, 0, 0};
        if (pass(none) == 0) {
            break;
        }
        if (unpacked) {
            unpacked(written);
        }
    }
    if (left != 0 || written != bytes) {
        cutShort();
    }
}

// The record and the list of blocks of a snapshot in blocks; an empty list for one in
// one stream, whose frame `in` is then at the start of.
std::pair<SnapshotRecord, std::vector<BlockId>> readRecordAndBlocks(File& in) {
    const auto record = readRecord(in);
    if (!record) {
        throw DamagedSnapshot(
            translate("Snapshots", "it does not start as a snapshot of this program does."));
    }
    std::vector<BlockId> blocks;
    if (record->blockBytes == 0) {
        return {*record, blocks};
    }
    const std::uintmax_t count = (record->bytes + record->blockBytes - 1) / record->blockBytes;
    std::string list;
    unpackFrame(in, count * idBytes,
                [&](const char* bytes, std::size_t size) { list.append(bytes, size); }, {});
    blocks.reserve(count);
    for (std::size_t at = 0; at < list.size(); at += idBytes) {
        blocks.push_back(takeBlockId(list.data() + at));
    }
    return {*record, blocks};
}

// Reads the store's file `file` and unpacks it into `unpacked` (a block's room), the
// frame's checksum checked: its size, or nothing when it is missing, is no regular file,
// is damaged, cut short or carries more. `packed` is room to work in, one byte more
// than a compressed block can take.
std::optional<std::size_t> unpackBlockFile(const std::filesystem::path& file, ZSTD_DCtx* unpacker,
                                           std::vector<char>& packed, std::vector<char>& unpacked) {
    File from(file, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, std::nothrow);
    if (!from.isOpen() || !from.isRegular()) {
        return std::nullopt;
    }
    std::size_t packedSize = 0;
    try {
        packedSize = from.read(packed.data(), packed.size());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (packedSize == packed.size()) {
        return std::nullopt;
    }
    const auto unpackedSize =
        ZSTD_decompressDCtx(unpacker, unpacked.data(), unpacked.size(), packed.data(), packedSize);
    if (ZSTD_isError(unpackedSize)) {
        return std::nullopt;
    }
    return unpackedSize;
}

// Whether the store's file `file` holds `block` whole: read, unpacked and compared byte
// for byte (see unpackBlockFile).
bool holdsBlock(const std::filesystem::path& file, std::string_view block, ZSTD_DCtx* unpacker,
                std::vector<char>& packed, std::vector<char>& unpacked) {
    const auto size = unpackBlockFile(file, unpacker, packed, unpacked);
    return size == block.size() && std::memcmp(unpacked.data(), block.data(), block.size()) == 0;
}

// Writes the file `file` whole under a temporary name of `temporary` and renames it;
// the temporary goes when anything fails.
void writeBlockFile(const std::filesystem::path& file, const char* bytes, std::size_t size,
                    const std::function<std::filesystem::path()>& temporary, std::mutex& naming) {
    std::filesystem::path partial;
    {
        std::lock_guard lock(naming);
        partial = temporary();
    }
    std::error_code ec;
    try {
        File out(partial, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        out.write(bytes, size);
    } catch (...) {
        std::filesystem::remove(partial, ec);
        throw;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw std::runtime_error(translate("Snapshots", "write error: %1").arg(ec.message()));
    }
}

} // namespace

std::filesystem::path blockStore(const std::filesystem::path& snapshotFolder) {
    return snapshotFolder / "blocks";
}

std::filesystem::path blockFile(const std::filesystem::path& store, const BlockId& id) {
    const auto hex = blockHex(id);
    return store / hex.substr(0, 2) / (hex + ".zst");
}

std::optional<BlockId> blockOfFile(const std::filesystem::path& file) {
    const auto name = file.filename().string();
    constexpr std::string_view extension = ".zst";
    if (name.size() != 32 + extension.size() || !name.ends_with(extension)) {
        return std::nullopt;
    }
    BlockId id;
    for (auto [part, at] : {std::pair{&id.high, 0}, std::pair{&id.low, 16}}) {
        const char* first = name.data() + at;
        const auto [last, error] = std::from_chars(first, first + 16, *part, 16);
        if (error != std::errc() || last != first + 16) {
            return std::nullopt;
        }
    }
    // Only the name the store gives it: lower case, in the folder of its first two digits.
    if (blockHex(id) + std::string(extension) != name ||
        file.parent_path().filename() != name.substr(0, 2)) {
        return std::nullopt;
    }
    return id;
}

void writeCompressedSnapshot(const std::filesystem::path& pages,
                             const std::filesystem::path& target, const std::string& database) {
    File in(pages, O_RDONLY | O_CLOEXEC);
    File out(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const auto bytes = in.size();

    const auto frame =
        recordFrame(fmt::format("{}bytes={}\ndatabase={}", streamHeading, bytes, database));
    out.write(frame.data(), frame.size());

    const auto packer = compressor();
    auto* c = packer.get();
    check(ZSTD_CCtx_setPledgedSrcSize(c, bytes));
    // Both cores where the library can use them; one where it cannot.
    ZSTD_CCtx_setParameter(c, ZSTD_c_nbWorkers, compressionWorkers());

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
        copyChanged();
    }
    out.flush();
}

std::filesystem::path verifiedBlocksFile(const std::filesystem::path& store) {
    return store / "verified";
}

std::optional<BlockFileStamp> blockFileStamp(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return BlockFileStamp{static_cast<std::uint64_t>(status.st_ino),
                          static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_ctim),
                          nanoseconds(status.st_mtim)};
}

VerifiedBlocks readVerifiedBlocks(const std::filesystem::path& store) {
    VerifiedBlocks verified;
    try {
        File in(verifiedBlocksFile(store), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat status {};
        if (!in.isRegular() || ::stat(verifiedBlocksFile(store).c_str(), &status) != 0) {
            return {};
        }
        const auto written = nanoseconds(status.st_mtim);
        std::string text(static_cast<std::size_t>(in.size()), '\0');
        constexpr std::size_t checksumBytes = 8;
        if (in.read(text.data(), text.size()) != text.size() ||
            text.size() < verifiedHeading.size() + checksumBytes ||
            !text.starts_with(verifiedHeading) ||
            (text.size() - verifiedHeading.size() - checksumBytes) % verifiedEntryBytes != 0) {
            return {};
        }
        const auto body = text.size() - checksumBytes;
        if (XXH3_64bits(text.data(), body) != littleEndian64(text.data() + body)) {
            return {};
        }
        for (auto at = verifiedHeading.size(); at < body; at += verifiedEntryBytes) {
            const char* entry = text.data() + at;
            const BlockFileStamp stamp{littleEndian64(entry + 16), littleEndian64(entry + 24),
                                       static_cast<std::int64_t>(littleEndian64(entry + 32)),
                                       static_cast<std::int64_t>(littleEndian64(entry + 40))};
            if (stamp.changed < written && stamp.modified < written) {
                verified.emplace(takeBlockId(entry), stamp);
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return verified;
}

void writeVerifiedBlocks(const std::filesystem::path& store, const VerifiedBlocks& verified,
                         const std::filesystem::path& temporary) {
    std::string text(verifiedHeading);
    text.reserve(text.size() + verified.size() * verifiedEntryBytes + 8);
    for (const auto& [id, stamp] : verified) {
        putBlockId(text, id);
        putLittleEndian64(text, stamp.inode);
        putLittleEndian64(text, stamp.bytes);
        putLittleEndian64(text, static_cast<std::uint64_t>(stamp.changed));
        putLittleEndian64(text, static_cast<std::uint64_t>(stamp.modified));
    }
    putLittleEndian64(text, XXH3_64bits(text.data(), text.size()));
    std::error_code ec;
    try {
        File out(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        out.write(text.data(), text.size());
    } catch (...) {
        std::filesystem::remove(temporary, ec);
        throw;
    }
    std::filesystem::rename(temporary, verifiedBlocksFile(store), ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(translate("Snapshots", "write error: %1").arg(ec.message()));
    }
}

VerifiedBlocks soundBlocks(const std::filesystem::path& store, const std::vector<BlockId>& ids,
                           std::stop_token stop) {
    VerifiedBlocks sound;
    try {
        const auto unpacker = decompressor();
        std::vector<char> packed(ZSTD_compressBound(blockBytes) + 1);
        std::vector<char> unpacked(blockBytes);
        for (const auto& id : ids) {
            if (stop.stop_requested()) {
                break;
            }
            if (sound.contains(id)) {
                continue;
            }
            const auto file = blockFile(store, id);
            // The stamp before and after the read: a file replaced meanwhile is not taken.
            const auto stamp = blockFileStamp(file);
            const auto size = unpackBlockFile(file, unpacker.get(), packed, unpacked);
            if (stamp && size && blockId(unpacked.data(), *size) == id &&
                blockFileStamp(file) == stamp) {
                sound.emplace(id, *stamp);
            }
        }
    } catch (const std::exception&) {
        // What was found sound so far stays so.
    }
    return sound;
}

StoredBlocks storeBlocks(const std::filesystem::path& pages, const std::filesystem::path& store,
                         const std::function<std::filesystem::path()>& temporary,
                         const VerifiedBlocks& verified) {
    File in(pages, O_RDONLY | O_CLOEXEC);
    const auto bytes = in.size();
    auto stored =
        storeBlocks(BlockSource{bytes,
                                [&in](char* buffer, std::size_t size, std::uintmax_t offset) {
                                    return in.readAt(buffer, size, offset);
                                }},
                    store, temporary, verified);
    if (in.size() != bytes) {
        copyChanged();
    }
    return stored;
}

StoredBlocks storeBlocks(const BlockSource& source, const std::filesystem::path& store,
                         const std::function<std::filesystem::path()>& temporary,
                         const VerifiedBlocks& verified) {
    StoredBlocks stored;
    const auto bytes = source.bytes;
    stored.bytes = bytes;
    const std::size_t count = static_cast<std::size_t>((bytes + blockBytes - 1) / blockBytes);
    stored.blocks.resize(count);

    // The workers take the blocks in turn; each block is hashed, and the first worker to
    // meet it makes sure that the store holds it.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    BlockIds settled;
    const auto work = [&](bool) {
        const auto packer = compressor();
        const auto unpacker = decompressor();
        std::vector<char> block(blockBytes);
        // One byte more than a block can take, to tell a file that is too long.
        std::vector<char> packed(ZSTD_compressBound(blockBytes) + 1);
        std::vector<char> unpacked(blockBytes);
        const auto found = [&](const BlockId& id, const BlockFileStamp& stamp, bool flushed) {
            std::lock_guard guard(lock);
            stored.verified.emplace(id, stamp);
            if (!flushed) {
                stored.unflushed.push_back(id);
            }
        };
        for (std::size_t i = next++; i < count && !failed; i = next++) {
            const std::uintmax_t offset = std::uintmax_t{i} * blockBytes;
            const auto size =
                static_cast<std::size_t>(std::min<std::uintmax_t>(blockBytes, bytes - offset));
            if (source.read(block.data(), size, offset) != size) {
                copyChanged();
            }
            const auto id = blockId(block.data(), size);
            stored.blocks[i] = id;
            {
                std::lock_guard guard(lock);
                if (!settled.insert(id).second) {
                    continue;
                }
            }
            const auto file = blockFile(store, id);
            // A block found whole before, whose file has not changed since, is shared
            // as it is.
            const auto stamp = blockFileStamp(file);
            if (const auto known = verified.find(id);
                stamp && known != verified.end() && known->second == *stamp) {
                found(id, *stamp, true);
                continue;
            }
            // A block the store holds whole is shared; one that is missing or damaged
            // is written again, and the older snapshots that list it are whole again
            // with it.
            if (stamp && holdsBlock(file, {block.data(), size}, unpacker.get(), packed, unpacked) &&
                blockFileStamp(file) == stamp) {
                found(id, *stamp, false);
                continue;
            }
            const auto packedSize =
                ZSTD_compress2(packer.get(), packed.data(), packed.size(), block.data(), size);
            check(packedSize);
            writeBlockFile(file, packed.data(), packedSize, temporary, lock);
            if (const auto written = blockFileStamp(file)) {
                found(id, *written, false);
            } else {
                std::lock_guard guard(lock);
                stored.unflushed.push_back(id);
            }
        }
    };
    runOnWorkers(failed, work);
    return stored;
}

void writeBlockList(const std::filesystem::path& target, const std::string& database,
                    const SnapshotIdentity& identity, const StoredBlocks& stored, bool checked) {
    std::string list;
    list.reserve(stored.blocks.size() * idBytes);
    for (const auto& id : stored.blocks) {
        putBlockId(list, id);
    }
    std::vector<char> packedList(ZSTD_compressBound(list.size()));
    const auto packedSize = ZSTD_compress2(compressor().get(), packedList.data(), packedList.size(),
                                           list.data(), list.size());
    check(packedSize);

    File out(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    // The blocks reach the disk before the list that names them: a few one by one, with
    // the folders that name them, so that a small snapshot waits for no other program's
    // writes; many at once.
    if (stored.unflushed.size() > fewestFlushedTogether) {
        out.flushFileSystem();
    } else if (!stored.unflushed.empty()) {
        const auto store = blockStore(target.parent_path());
        std::set<std::filesystem::path> folders = {store};
        for (const auto& id : stored.unflushed) {
            const auto file = blockFile(store, id);
            File(file, O_RDONLY | O_CLOEXEC | O_NOFOLLOW).flush();
            folders.insert(file.parent_path());
        }
        for (const auto& folder : folders) {
            File(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC).flush();
        }
    }
    const auto frame = recordFrame(fmt::format(
        "{}bytes={}\nblock={}\ntime={}\nsequence={}\naction={}\nsubject={}\nchecked={}\n"
        "database={}",
        blocksHeading, stored.bytes, blockBytes, identity.stamp, identity.sequence, identity.action,
        identity.subject, checked ? 1 : 0, database));
    out.write(frame.data(), frame.size());
    out.write(packedList.data(), packedSize);
    out.flush();
}

std::vector<BlockId> readSnapshotBlocks(const std::filesystem::path& file) {
    File in(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return readRecordAndBlocks(in).second;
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
                              const UnpackedBytes& unpacked, const RecordCheck& accept) {
    File in(file, O_RDONLY | O_CLOEXEC);
    // Named apart, not bound in one declaration: the lambdas below take the record.
    const auto recordAndBlocks = readRecordAndBlocks(in);
    const SnapshotRecord& record = recordAndBlocks.first;
    const std::vector<BlockId>& blocks = recordAndBlocks.second;
    if (accept) {
        accept(record);
    }
    if (record.bytes > largest) {
        throw std::runtime_error(
            translate("Snapshots", "it unpacks to %1 bytes, and there is room for %2.")
                .arg(record.bytes, largest));
    }
    File out(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    const auto tell = [&](std::uintmax_t written) {
        if (unpacked) {
            unpacked(written, record.bytes);
        }
    };
    if (record.blockBytes == 0) {
        unpackFrame(
            in, record.bytes, [&](const char* bytes, std::size_t size) { out.write(bytes, size); },
            tell);
        return;
    }

    const auto store = blockStore(file.parent_path());
    if (blocks.size() !=
        (record.bytes + record.blockBytes - 1) / std::uintmax_t{record.blockBytes}) {
        cutShort();
    }
    // The workers take the blocks in turn, each unpacked, hashed and written at its place;
    // the calling thread tells the bytes written so far.
    std::atomic<std::size_t> next{0};
    std::atomic<std::uintmax_t> done{0};
    std::atomic<bool> failed{false};
    const auto work = [&](bool telling) {
        const auto unpacker = decompressor();
        std::vector<char> packed(ZSTD_compressBound(record.blockBytes));
        std::vector<char> block(record.blockBytes);
        for (std::size_t i = next++; i < blocks.size() && !failed; i = next++) {
            const auto& id = blocks[i];
            const std::uintmax_t offset = std::uintmax_t{i} * record.blockBytes;
            const auto size = static_cast<std::size_t>(
                std::min<std::uintmax_t>(record.blockBytes, record.bytes - offset));
            const auto path = blockFile(store, id);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) {
                throw DamagedSnapshot(
                    translate("Snapshots", "its block %1 is missing from the snapshots' folder.")
                        .arg(blockHex(id)));
            }
            File from(path, O_RDONLY | O_CLOEXEC);
            const auto packedSize = from.read(packed.data(), packed.size());
            char more = 0;
            const auto unpackedSize = ZSTD_decompressDCtx(unpacker.get(), block.data(),
                                                          block.size(), packed.data(), packedSize);
            if (ZSTD_isError(unpackedSize)) {
                damagedData(unpackedSize);
            }
            if (from.read(&more, 1) != 0 || unpackedSize != size ||
                blockId(block.data(), size) != id) {
                throw DamagedSnapshot(
                    translate("Snapshots", "its block %1 does not hold what the snapshot lists.")
                        .arg(blockHex(id)));
            }
            out.writeAt(block.data(), size, offset);
            done += size;
            if (telling) {
                tell(done);
            }
        }
    };
    runOnWorkers(failed, work);
    const std::uintmax_t written = done;
    if (written != record.bytes) {
        cutShort();
    }
}

} // namespace zephra
