/*
 * Turns counts of finished work into whole-percent reports, calling the callback only when the
 * percentage changes.
 */
#include "lib/exchange/progress_steps.h"

namespace zephra::exchange {

void ProgressSteps::at(int64_t done) {
    if (!progress_ || total_ <= 0) {
        return;
    }
    // Integer division: with total 3, done 1, 2 and 3 report 33, 66 and 100.
    const int percent = static_cast<int>(done * 100 / total_);
    if (percent != last_) {
        last_ = percent;
        progress_(percent);
    }
}

} // namespace zephra::exchange
