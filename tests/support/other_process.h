#pragma once

// Runs a piece of a test in a child process: as another user (permission bits do not
// stop root, so a test run as root reads as a user who may not write), or with a folder
// seen as a read-only disk.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zephra::test {

// The exit code of a child that found the system does not allow what it was asked to be.
inline constexpr int notPossibleHere = 77;

// Runs `work` in a child process; its return value is the child's exit code, 125 for
// an exception, 126 for a child that ended otherwise.
inline int inChildProcess(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 125;
        try {
            code = work();
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 126;
    }
    return WEXITSTATUS(status);
}

// True when this process may become any user: it runs as root.
inline bool canActAsOtherUsers() {
    return ::geteuid() == 0;
}

// Runs `work` in a child process as user and group `id`, with no other groups.
inline int asUser(uid_t id, const std::function<int()>& work) {
    return inChildProcess([&] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0 ||
            ::setresuid(id, id, id) != 0) {
            return notPossibleHere;
        }
        return work();
    });
}

// Runs `work` in a child process that sees `folder` as a read-only disk: a read-only
// bind mount in a mount namespace of its own (with a user namespace where this process
// is not root). notPossibleHere where the system does not allow it.
inline int onReadOnlyDisk(const std::filesystem::path& folder, const std::function<int()>& work) {
    return inChildProcess([&] {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                return notPossibleHere;
            }
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        } else if (::unshare(CLONE_NEWNS) != 0) {
            return notPossibleHere;
        }
        // Nothing mounted here reaches the rest of the system.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                0) {
            return notPossibleHere;
        }
        return work();
    });
}

} // namespace zephra::test
