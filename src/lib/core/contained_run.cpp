/*
 * Runs a piece of work in a forked child and collects the text it returns through a pipe.
 * runContained opens a close-on-exec pipe and forks. The child, in runChild, ties its life to the
 * parent, discards its standard error, sets address-space and processor limits, writes the work's
 * result into the pipe and exits with a status code. The parent reads until end of file or a
 * wall-clock deadline, kills the child if time runs out, reaps it, and classifies the end from the
 * exit status. Output is kept only when the child exited with status 0.
 */
#include "lib/core/contained_run.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// This marker switches off the address-space limit in runChild.
#define ZEPHRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHRA_ADDRESS_SANITIZER 1
#endif
#endif

namespace zephra {

namespace {

// The address space the process holds now, from /proc; 0 when it cannot be read.
[[maybe_unused]] std::uint64_t addressSpaceInUse() {
    // The first field of statm is the total program size in pages, which is turned into bytes with
    // the page size.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return 0;
    }
    unsigned long long pages = 0;
    const int read = std::fscanf(statm, "%llu", &pages);
    std::fclose(statm);
    return read == 1 ? pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

// Retries writes cut short by a signal and continues after partial writes. Any other error, or a
// zero-length write, stops it silently.
void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void runChild(const std::function<std::string()>& work,
                           const ContainmentLimits& limits, int output, pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Checking the parent after prctl covers the case where the parent died before the death
    // signal was armed. The child then ends with status 3.
    if (::getppid() != parent) {
        ::_exit(3);
    }
    // Sends standard error to /dev/null so the work cannot write to the program's error output.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
#ifndef ZEPHRA_ADDRESS_SANITIZER
    if (limits.memoryBytes > 0) {
        // The soft and hard limits both equal the address space inherited through fork plus
        // memoryBytes, so the allowance is added on top of what is already in use.
        const rlimit memory{addressSpaceInUse() + limits.memoryBytes,
                            addressSpaceInUse() + limits.memoryBytes};
        ::setrlimit(RLIMIT_AS, &memory);
    }
#endif
    // The parent kills the child when its time is up; the processor limit catches a child
    // whose parent cannot.
    const auto seconds = static_cast<rlim_t>(
        std::chrono::duration_cast<std::chrono::seconds>(limits.time).count() + 5);
    // Whole seconds of wall time plus 5 give the soft limit, and the hard limit is 5 more. For
    // example, 2500 ms truncates to 2 s, giving a soft limit of 7 and a hard limit of 12. The soft
    // limit raises SIGXCPU and the hard limit SIGKILL.
    const rlimit processor{seconds, seconds + 5};
    ::setrlimit(RLIMIT_CPU, &processor);
    // An exception from the work ends the child with status 2, which the parent reports as Failed.
    try {
        writeAll(output, work());
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

} // namespace

ContainedOutcome runContained(const std::function<std::string()>& work,
                              const ContainmentLimits& limits) {
    int channel[2];
    // O_CLOEXEC keeps the pipe out of any program the child might exec.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for a child process");
    }
    // The pid is taken before forking so the child can tell whether it has been reparented.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        throw std::runtime_error("no child process can be started");
    }
    // runChild never returns, so the child never reaches the parent's code below.
    if (child == 0) {
        ::close(channel[0]);
        runChild(work, limits, channel[1], parent);
    }
    ::close(channel[1]);

    ContainedOutcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    bool outOfTime = false;
    char buffer[65536];
    // read returns 0 only once every write end is closed. The parent has closed its own copy, so
    // end of file means the child closed or exited.
    for (;;) {
        // The remaining time is recomputed on each pass, so interrupted or empty polls never
        // extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outOfTime = true;
            break;
        }
        pollfd ready{channel[0], POLLIN, 0};
        const int polled = ::poll(
            &ready, 1, static_cast<int>(std::min<long long>(left.count(), 1000LL * 60 * 60)));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        // A timed-out poll loops back, and the deadline check above ends the loop.
        if (polled == 0) {
            continue;
        }
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of file or a read error stops collecting.
        if (n <= 0) {
            break;
        }
        outcome.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    // Only a child that overran is killed. Otherwise it has closed its end of the pipe and is
    // expected to exit by itself.
    if (outOfTime) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // Waiting reaps the child, so no zombie is left. The wait is retried when a signal interrupts
    // it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (outOfTime) {
        outcome.end = ContainedOutcome::End::OutOfTime;
        // Output from an overrun or failed child is discarded, so only a clean exit yields text.
        outcome.output.clear();
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        outcome.end = ContainedOutcome::End::Finished;
    } else {
        outcome.end = ContainedOutcome::End::Failed;
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        outcome.output.clear();
    }
    return outcome;
}

bool processAlive(std::int64_t pid) {
    if (pid <= 0) {
        return false;
    }
    // Signal 0 probes without sending anything. Any error other than ESRCH, such as EPERM, means
    // the process exists.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace zephra
