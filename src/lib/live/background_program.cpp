#include "lib/live/background_program.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace zephra::live {

namespace {

// The weakest priority, which needs no right to take.
constexpr int backgroundNice = 19;

} // namespace

void becomeBackgroundProgram() {
    // Where the scheduler shares the processor between sessions first, a thread's nice
    // value weighs only against the threads of its own session. So the server leads a
    // session of its own and puts that whole session behind the others. A process that
    // cannot start one leaves the session it shares with other programs as it is.
    if (setsid() != -1) {
        std::ofstream group("/proc/self/autogroup");
        if (group) {
            group << backgroundNice << std::flush;
        }
    }
}

void servePagesLast() {
    // On Linux a nice value belongs to a thread: this sets the calling thread's alone.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), backgroundNice);
}

} // namespace zephra::live
