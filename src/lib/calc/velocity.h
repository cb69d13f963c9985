#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zephra::calc {

// The velocity of a flight as `snelheid` holds it, in thousandths of a metre per minute:
// metres / flying seconds * 60000, computed in double and kept as a single. A flight of
// no time or of a negative time has no velocity: 0. Every velocity the program computes
// comes from here.
float velocityOf(long long distanceMetres, long long flyingSeconds);

// True when two stored velocities share a place in a ranked list: they are equal as the
// single-precision numbers the field holds, whatever extra precision the engine kept.
// Every list that ranks clockings (the printed result, the HTML page, points and the
// places of processing) ties by this one rule.
bool sameVelocity(double a, double b);

// The warning for clockings a run could not compute (a date or time that is not one, or
// an arrival before the release): their count and IDs, and that their velocity is 0.
// Empty when there are none. At most `listed` IDs are named, then how many more.
std::string notComputedWarning(const std::vector<int64_t>& clockingIds, std::size_t listed = 50);

// A clocking whose fancier has no distance from the race's racepoint: it is stored with
// distance 0 and velocity 0.
struct NoDistance {
    int64_t clockingId = 0;
    std::string fancier; // the fancier's name, trimmed (the licence when there is none)
    std::string ring;    // trimmed
};

// What a run over a race's clockings could not compute as it should.
struct ClockingWarnings {
    std::vector<int64_t> notComputed; // IDs, see notComputedWarning
    std::vector<NoDistance> noDistance;

    bool empty() const { return notComputed.empty() && noDistance.empty(); }
};

// The warning for clockings without a distance: their count, and each one's fancier and
// ring. Empty when there are none. At most `listed` are named, then how many more.
std::string noDistanceWarning(const std::vector<NoDistance>& clockings, std::size_t listed = 50);

// One warning for both: the clockings that could not be computed, then, in a paragraph
// of its own, those without a distance. Empty when there are none.
std::string clockingWarning(const ClockingWarnings& warnings, std::size_t listed = 50);

} // namespace zephra::calc
