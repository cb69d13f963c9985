#include "lib/db/commit_count.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace zephra {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t countBytes = 8;

std::array<unsigned char, countBytes> encode(std::uint64_t count) {
    std::array<unsigned char, countBytes> bytes{};
    for (std::size_t i = 0; i < countBytes; ++i) {
        bytes[i] = static_cast<unsigned char>(count >> (8 * i));
    }
    return bytes;
}

std::uint64_t decode(const std::array<unsigned char, countBytes>& bytes) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < countBytes; ++i) {
        count |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return count;
}

// The count of an open file; nothing when it is cut short or cannot be read.
std::optional<std::uint64_t> readCount(int fd) {
    std::array<unsigned char, countBytes> bytes{};
    if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        return std::nullopt;
    }
    return decode(bytes);
}

bool writeCount(int fd, std::uint64_t count) {
    const auto bytes = encode(count);
    return ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

// An open file descriptor, closed with the object.
class OpenFile {
public:
    OpenFile(const fs::path& file, int flags)
        : fd_(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

std::uint64_t randomCount() {
    std::random_device device;
    // Half the range, so that the count never wraps round in practice.
    return ((static_cast<std::uint64_t>(device()) << 32) | device()) >> 1;
}

} // namespace

CommitCounter::CommitCounter(const fs::path& database) : file_(commitCountFile(database)) {}

void CommitCounter::count() {
    const OpenFile file(file_, O_RDWR);
    if (!file.isOpen()) {
        return; // nothing to count for
    }
    const auto count = readCount(file.fd());
    if (!count || !writeCount(file.fd(), *count + 1)) {
        std::error_code ignored;
        fs::remove(file_, ignored);
        return;
    }
    ++counted_;
    lastWritten_ = *count + 1;
}

fs::path commitCountFile(const fs::path& database) {
    return database.parent_path() / "snapshots" / database.stem() / "commits";
}

std::optional<std::uint64_t> readCommitCount(const fs::path& database) {
    const OpenFile file(commitCountFile(database), O_RDONLY);
    return file.isOpen() ? readCount(file.fd()) : std::nullopt;
}

std::optional<std::uint64_t> startCommitCount(const fs::path& database) {
    const auto path = commitCountFile(database);
    if (const auto count = readCommitCount(database)) {
        return count;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // Made under a name of its own and put in place whole, so that no commit meets a
    // file without its count; one made meanwhile by another process stays.
    const fs::path temporary = path.parent_path() / (".commits-" + std::to_string(::getpid()));
    {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        if (!file.isOpen() || !writeCount(file.fd(), randomCount())) {
            fs::remove(temporary, ec);
            return std::nullopt;
        }
    }
    // A file system without links takes the name by a rename, which replaces one made
    // meanwhile: a count read from that one is then refused, never taken for no change.
    if (::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST &&
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        fs::remove(temporary, ec);
        return std::nullopt;
    }
    fs::remove(temporary, ec);
    return readCommitCount(database);
}

void stopCommitCount(const fs::path& database) {
    std::error_code ignored;
    fs::remove(commitCountFile(database), ignored);
}

} // namespace zephra
