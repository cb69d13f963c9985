#include "lib/core/input_file.h"

#include "lib/core/errors.h"
#include "lib/core/translation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zephra {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return translate("Core", "a folder");
    }
    if (S_ISFIFO(mode)) {
        return translate("Core", "a named pipe (fifo)");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return translate("Core", "a device");
    }
    if (S_ISSOCK(mode)) {
        return translate("Core", "a socket");
    }
    if (!S_ISREG(mode)) {
        return translate("Core", "no regular file");
    }
    return {};
}

[[noreturn]] void cannotRead(const std::filesystem::path& path, int error) {
    if (error == ENOENT || error == ENOTDIR) {
        throw UserError(translate("Core", "The file %1 does not exist.").arg(path.string()));
    }
    if (error == EACCES || error == EPERM) {
        throw UserError(
            translate("Core", "The file %1 cannot be read: permission denied.").arg(path.string()));
    }
    throw UserError(translate("Core", "The file %1 cannot be read: %2.")
                        .arg(path.string(), std::strerror(error)));
}

[[noreturn]] void notARegularFile(const std::filesystem::path& path, const std::string& kind) {
    throw UserError(translate("Core", "The file %1 cannot be read: it is %2, not a file.")
                        .arg(path.string(), kind));
}

// A descriptor closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string specialFileKind(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    return kindOf(info.st_mode);
}

void requireReadableFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        cannotRead(path, errno);
    }
    if (const auto kind = kindOf(info.st_mode); !kind.empty()) {
        notARegularFile(path, kind);
    }
    if (::access(path.c_str(), R_OK) != 0) {
        cannotRead(path, errno);
    }
}

std::string readInputFile(const std::filesystem::path& path, std::size_t mostBytes,
                          LongerFile longer) {
    requireReadableFile(path);
    // Opened without blocking: a pipe that took the file's place since the check is found
    // by its kind below instead of waiting for a writer.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        cannotRead(path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        cannotRead(path, errno);
    }
    if (const auto kind = kindOf(info.st_mode); !kind.empty()) {
        notARegularFile(path, kind);
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > mostBytes && longer == LongerFile::Refuse) {
        throw UserError(translate("Core", "The file %1 cannot be read: at %2 bytes it is longer "
                                          "than the %3 bytes such a file can hold.")
                            .arg(path.string(), size, mostBytes));
    }
    std::string bytes(std::min(size, mostBytes), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            cannotRead(path, errno);
        }
        if (n == 0) {
            break; // the file shrank while it was read
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void requireWritableFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw UserError(
                translate("Core", "The folder %1 does not exist.").arg(folder.string()));
        }
        throw UserError(translate("Core", "The folder %1 cannot be used: %2.")
                            .arg(folder.string(), std::strerror(errno)));
    }
    if (!S_ISDIR(info.st_mode)) {
        throw UserError(translate("Core", "%1 is not a folder: it is %2.")
                            .arg(folder.string(), S_ISREG(info.st_mode)
                                                      ? translate("Core", "a file").str()
                                                      : kindOf(info.st_mode)));
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        if (errno == EROFS) {
            throw UserError(translate("Core", "The folder %1 is on a read-only disk: nothing can "
                                              "be written there.")
                                .arg(folder.string()));
        }
        if (errno == EACCES || errno == EPERM) {
            throw UserError(translate("Core", "The folder %1 is read-only: permission to write "
                                              "there is denied.")
                                .arg(folder.string()));
        }
        throw UserError(translate("Core", "Nothing can be written in the folder %1: %2.")
                            .arg(folder.string(), std::strerror(errno)));
    }
}

void requireWritableFolderFor(const std::filesystem::path& target) {
    const auto folder = target.parent_path();
    requireWritableFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

} // namespace zephra
