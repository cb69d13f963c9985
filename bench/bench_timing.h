#pragma once

#include <chrono>
#include <ctime>

namespace zephra::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds of wall-clock time since `start`.
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process in ms: less disturbed than the wall clock when the
// machine is busy with other work.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace zephra::bench
