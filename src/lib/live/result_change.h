#pragma once

// What changed between two versions of a race's result list, in the form a page applies
// to the list it holds: the rows gone, the rows added or changed with their new index,
// and the runs of rows whose place moved by the same step. The page drops the rows gone
// and the rows sent, inserts the rows sent at their indices in ascending order, and
// shifts the places of the runs.

#include "lib/clocking/result_list.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zephra::live {

struct PlaceRun {
    size_t first = 0; // indices in the new list, inclusive
    size_t last = 0;
    int shift = 0; // added to the place of each row of the run not sent whole

    bool operator==(const PlaceRun&) const = default;
};

struct ResultChange {
    std::vector<int64_t> removed; // clocking ids of the rows gone
    std::vector<size_t> rows;     // indices in the new list, ascending
    std::vector<PlaceRun> places; // in ascending order of their first index
    size_t count = 0;             // rows of the new list
};

// The change that turns `before` into `after`: rows whose content changed (the place
// aside) or that moved among the others are sent whole; the others only by their place.
ResultChange resultChange(const std::vector<clocking::ResultListRow>& before,
                          const std::vector<clocking::ResultListRow>& after);

// What a page holds of a list: its clocking ids in order, and each row's place.
struct HeldList {
    std::vector<int64_t> ids;
    std::vector<int> places;

    bool operator==(const HeldList&) const = default;
};
HeldList heldList(const std::vector<clocking::ResultListRow>& rows);

// Applies the change to a list as the page applies it; nothing when it does not fit
// (a row to insert beyond the end, a run beyond the list, or a count that differs).
std::optional<HeldList> applyChange(const HeldList& held, const ResultChange& change,
                                    const std::vector<clocking::ResultListRow>& after);

} // namespace zephra::live
