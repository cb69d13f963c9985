#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zephra {

// Work on untrusted input that may crash, loop or grow without end is done in a child
// process, which a fault ends without harm to the program.

struct ContainmentLimits {
    // Address space the work may add to what the process already holds. Not applied in a
    // build under AddressSanitizer, whose shadow memory takes terabytes of address space.
    std::uint64_t memoryBytes = 0;
    std::chrono::milliseconds time{0}; // wall-clock time before the child is killed
};

struct ContainedOutcome {
    enum class End {
        Finished,  // the work returned; `output` is what it returned
        Failed,    // the child ended otherwise: a signal or an exit without a result
        OutOfTime, // killed when its time was up
    };
    End end = End::Failed;
    std::string output;
    int signal = 0; // the signal that ended the child, when one did
};

// Runs `work` in a forked child under the limits and gives back the text it returns. The
// child's standard error is discarded, and it is killed when this process dies. `work`
// should catch its own exceptions: one that escapes counts as a failure.
ContainedOutcome runContained(const std::function<std::string()>& work,
                              const ContainmentLimits& limits);

// Whether a process of this id is still running (or exists and is not ours to signal).
bool processAlive(std::int64_t pid);

} // namespace zephra
