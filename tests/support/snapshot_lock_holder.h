#pragma once

#include "lib/snapshots/snapshots.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zephra::test {

// Another process that holds the snapshots' folder of a database alone, as a second run
// of the program taking a snapshot does: from construction until it is let go or `hold`
// has passed, whichever comes first.
class SnapshotLockHolder {
public:
    explicit SnapshotLockHolder(const std::filesystem::path& database,
                                std::chrono::milliseconds hold = std::chrono::minutes(5)) {
        const auto folder = snapshotFolder(database);
        std::filesystem::create_directories(folder);
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT, 0644);
            ::flock(fd, LOCK_EX);
            const char held = 1;
            [[maybe_unused]] const auto told = ::write(ready[1], &held, 1);
            pollfd letGo{release[0], POLLIN, 0};
            ::poll(&letGo, 1, static_cast<int>(hold.count()));
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char held = 0;
        [[maybe_unused]] const auto heard = ::read(ready[0], &held, 1);
        ::close(ready[0]);
        release_ = release[1];
    }
    ~SnapshotLockHolder() { letGo(); }
    SnapshotLockHolder(const SnapshotLockHolder&) = delete;
    SnapshotLockHolder& operator=(const SnapshotLockHolder&) = delete;

    pid_t pid() const { return pid_; }

    // Ends the holder, and with it its lock.
    void letGo() {
        if (release_ >= 0) {
            ::close(release_);
            release_ = -1;
        }
        if (pid_ > 0) {
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

// Sets how long snapshots wait for their folder for as long as it lives.
class SnapshotLockWait {
public:
    explicit SnapshotLockWait(std::chrono::milliseconds wait)
        : previous_(setSnapshotLockWait(wait)) {}
    ~SnapshotLockWait() { setSnapshotLockWait(previous_); }
    SnapshotLockWait(const SnapshotLockWait&) = delete;
    SnapshotLockWait& operator=(const SnapshotLockWait&) = delete;

private:
    std::chrono::milliseconds previous_;
};

} // namespace zephra::test
