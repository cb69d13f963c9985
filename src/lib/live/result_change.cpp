#include "lib/live/result_change.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zephra::live {

namespace {

bool sameRow(const clocking::ResultListRow& a, const clocking::ResultListRow& b) {
    auto copy = a;
    copy.position = b.position; // a place follows from the order, sent apart
    return copy == b;
}

// The positions (in `sequence`) of a longest strictly increasing run of its values: the
// rows kept where they are, the least of them moving.
std::vector<bool> longestIncreasing(const std::vector<size_t>& sequence) {
    std::vector<size_t> tails; // positions of the smallest tail of each length
    std::vector<size_t> before(sequence.size(), SIZE_MAX);
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), sequence[i],
            [&](size_t position, size_t value) { return sequence[position] < value; });
        if (at != tails.begin()) {
            before[i] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(sequence.size(), false);
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) {
        kept[i] = true;
    }
    return kept;
}

} // namespace

ResultChange resultChange(const std::vector<clocking::ResultListRow>& before,
                          const std::vector<clocking::ResultListRow>& after) {
    ResultChange change;
    change.count = after.size();
    std::unordered_map<int64_t, size_t> oldIndex;
    oldIndex.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        oldIndex.emplace(before[i].clockingId, i);
    }
    std::unordered_set<int64_t> present;
    present.reserve(after.size());
    for (const auto& row : after) {
        present.insert(row.clockingId);
    }
    for (const auto& row : before) {
        if (!present.contains(row.clockingId)) {
            change.removed.push_back(row.clockingId);
        }
    }
    // The rows kept as they were, by their index in the new list and in the old.
    std::vector<bool> sent(after.size(), false);
    std::vector<size_t> keptNew;
    std::vector<size_t> keptOld;
    for (size_t i = 0; i < after.size(); ++i) {
        const auto found = oldIndex.find(after[i].clockingId);
        if (found == oldIndex.end() || !sameRow(after[i], before[found->second])) {
            sent[i] = true;
        } else {
            keptNew.push_back(i);
            keptOld.push_back(found->second);
        }
    }
    // Kept rows that changed their order among the others are sent whole as well.
    const auto stay = longestIncreasing(keptOld);
    for (size_t k = 0; k < keptNew.size(); ++k) {
        if (!stay[k]) {
            sent[keptNew[k]] = true;
        }
    }
    for (size_t i = 0; i < after.size(); ++i) {
        if (sent[i]) {
            change.rows.push_back(i);
            continue;
        }
        const int shift = after[i].position - before[oldIndex.at(after[i].clockingId)].position;
        if (shift == 0) {
            continue;
        }
        // A run goes on over rows sent whole, which it leaves alone, but not over a kept
        // row whose place stays.
        auto& runs = change.places;
        if (!runs.empty() && runs.back().shift == shift) {
            bool unbroken = true;
            for (size_t j = runs.back().last + 1; j < i; ++j) {
                unbroken = unbroken && sent[j];
            }
            if (unbroken) {
                runs.back().last = i;
                continue;
            }
        }
        runs.push_back(PlaceRun{i, i, shift});
    }
    return change;
}

HeldList heldList(const std::vector<clocking::ResultListRow>& rows) {
    HeldList held;
    held.ids.reserve(rows.size());
    held.places.reserve(rows.size());
    for (const auto& row : rows) {
        held.ids.push_back(row.clockingId);
        held.places.push_back(row.position);
    }
    return held;
}

std::optional<HeldList> applyChange(const HeldList& held, const ResultChange& change,
                                    const std::vector<clocking::ResultListRow>& after) {
    std::unordered_set<int64_t> dropped(change.removed.begin(), change.removed.end());
    for (const size_t index : change.rows) {
        if (index >= after.size()) {
            return std::nullopt;
        }
        dropped.insert(after[index].clockingId);
    }
    HeldList list;
    std::vector<bool> whole; // whether each row of `list` was sent whole
    for (size_t i = 0; i < held.ids.size(); ++i) {
        if (!dropped.contains(held.ids[i])) {
            list.ids.push_back(held.ids[i]);
            list.places.push_back(held.places[i]);
            whole.push_back(false);
        }
    }
    for (const size_t index : change.rows) {
        if (index > list.ids.size()) {
            return std::nullopt;
        }
        const auto at = static_cast<std::ptrdiff_t>(index);
        list.ids.insert(list.ids.begin() + at, after[index].clockingId);
        list.places.insert(list.places.begin() + at, after[index].position);
        whole.insert(whole.begin() + at, true);
    }
    for (const auto& run : change.places) {
        if (run.first > run.last || run.last >= list.ids.size()) {
            return std::nullopt;
        }
        for (size_t i = run.first; i <= run.last; ++i) {
            if (!whole[i]) {
                list.places[i] += run.shift;
            }
        }
    }
    if (list.ids.size() != change.count) {
        return std::nullopt;
    }
    return list;
}

} // namespace zephra::live
