#include "lib/db/log_files.h"

#include "lib/core/translation.h"
#include "lib/db/database_error.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zephra {

namespace {

// Where the engine places its locks in a database file (its unix file layer): a reader
// holds the shared range with a read lock; whoever folds the log back and removes it
// first takes the whole range with a write lock.
constexpr off_t pendingByte = 0x40000000;
constexpr off_t sharedFirst = pendingByte + 2;
constexpr off_t sharedSize = 510;

// One open descriptor per database file for the process's life, shared by its holds.
// It is never closed: closing any descriptor of a file drops every lock this process's
// own engine connections hold on it, and the log could then be removed under them.
struct HeldFile {
    int descriptor = -1;
    int holders = 0;
};
std::mutex heldMutex;
std::map<std::pair<dev_t, ino_t>, HeldFile> heldFiles;

bool placeLock(int descriptor, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = sharedFirst;
    lock.l_len = sharedSize;
    // A lock of the open file description: it conflicts with the engine's locks in other
    // processes and in this one alike, and goes with this descriptor only.
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

} // namespace

LogFiles logFilesBeside(const std::filesystem::path& database) {
    LogFiles files;
    std::error_code ec;
    const std::filesystem::path log = database.string() + "-wal";
    files.logExists = std::filesystem::exists(log, ec);
    if (files.logExists) {
        const auto bytes = std::filesystem::file_size(log, ec);
        files.logBytes = ec ? 0 : bytes;
    }
    files.indexExists = std::filesystem::exists(database.string() + "-shm", ec);
    return files;
}

bool keepsWriteAheadLog(const std::filesystem::path& database) {
    // The header's read and write versions (bytes 18 and 19) are 2 for a file in WAL mode.
    std::ifstream in(database, std::ios::binary);
    std::array<char, 20> header{};
    if (!in.read(header.data(), header.size())) {
        return false;
    }
    return header[18] == 2 && header[19] == 2;
}

std::string databaseUri(const std::filesystem::path& database, const std::string& parameters) {
    // Everything but letters, digits and the path's own separators is written as %XX, so
    // that '?', '#' and '%' in a name stay part of it.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(database).string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0x0F];
        }
    }
    if (!parameters.empty()) {
        uri += '?';
        uri += parameters;
    }
    return uri;
}

ReaderHold::ReaderHold(const std::filesystem::path& database, int waitMs) : database_(database) {
    const auto refusal = [&](const std::string& reason) {
        return DatabaseError(translate("Database", "The database %1 cannot be opened: %2")
                                 .arg(database.string(), reason));
    };
    std::lock_guard guard(heldMutex);
    // A file held before is found without opening it again; a descriptor opened here is
    // never closed (see HeldFile).
    struct stat status {};
    if (::stat(database.c_str(), &status) != 0) {
        throw refusal(std::strerror(errno));
    }
    auto found = heldFiles.find({status.st_dev, status.st_ino});
    if (found == heldFiles.end()) {
        const int opened = ::open(database.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (opened < 0 || ::fstat(opened, &status) != 0) {
            throw refusal(std::strerror(errno));
        }
        found = heldFiles.try_emplace({status.st_dev, status.st_ino}, HeldFile{opened, 0}).first;
    }
    auto& held = found->second;
    if (held.holders == 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!placeLock(held.descriptor, F_RDLCK)) {
            if (errno != EAGAIN && errno != EACCES) {
                throw refusal(std::strerror(errno));
            }
            if (std::chrono::steady_clock::now() >= until) {
                throw DatabaseError(translate("Database", "The database %1 cannot be opened: "
                                                          "another program holds it locked.")
                                        .arg(database.string()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ++held.holders;
    file_ = held.descriptor;
}

ReaderHold::~ReaderHold() {
    std::lock_guard guard(heldMutex);
    for (auto& [key, held] : heldFiles) {
        if (held.descriptor == file_ && --held.holders == 0) {
            placeLock(held.descriptor, F_UNLCK);
        }
    }
}

} // namespace zephra
