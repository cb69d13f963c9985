#pragma once

#include <cstdint>
#include <functional>

namespace zephra::exchange {

// Reports the share of a long operation done, 0 to 100.
using Progress = std::function<void(int percent)>;

// Calls a Progress only when the whole percentage changes, so a walk over many rows
// does not redraw a progress bar for every row.
class ProgressSteps {
public:
    ProgressSteps(const Progress& progress, int64_t total) : progress_(progress), total_(total) {}
    // `done` of `total` finished.
    void at(int64_t done);

private:
    const Progress& progress_;
    int64_t total_;
    int last_ = -1;
};

} // namespace zephra::exchange
