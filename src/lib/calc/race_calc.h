#pragma once

#include "lib/calc/velocity.h"
#include "lib/core/datetime.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::calc {

// The correction in seconds, two decimals, to add to a clocked time: the clock's gain
// or loss between its setting and its control, spread in proportion to the time run
// since it was set. 0 when the set and control stamps are equal.
float clockCorrection(Stamp set, Stamp control, Stamp clock, Stamp arrival);

// A single rounded to two decimals as it is shown ("0.00") and read back, the way the
// correction is held.
float hundredthsAsShown(float value);

// Whole seconds as HHMMSS; 100 hours or more give more than six digits.
std::string secondsToHhmmss(long long seconds);

// The stored distance in metres of a fancier's loft from a racepoint: 0 when none.
long long loftDistance(Database& db, int64_t racepointId, int64_t fancierId);
// The same, -1 when none (the clocking screen shows the distance of the chosen fancier).
long long findDistance(Database& db, int64_t fancierId, int64_t racepointId);

// The stored fields of one clocking that the calculation reads.
struct ClockingInput {
    std::string setDate;     // `rdatum`: date the clock was set, DDMMYY
    std::string setTime;     // `regeling`: time the clock was set, HHMMSS
    std::string controlDate; // `adatum`: date of the control, DDMMYY
    std::string controlTime; // `aftrek`: true time at the control, HHMMSS
    std::string clockTime;   // `klok`: time the clock showed at the control, HHMMSS
    std::string arrivalDate; // `cdatum`: date of the arrival, DDMMYY
    std::string arrivalTime; // `const`: time of the arrival, HHMMSS
};

// The race data one clocking is computed against.
struct ReleaseData {
    std::string releaseDate;         // DDMMYY
    std::string releaseTime;         // HHMM
    std::string neutralisationStart; // HHMMSS, "000000" when none
    std::string neutralisationEnd;   // HHMMSS, "000000" when none
};

enum class ClockingStatus {
    Computed,
    ArrivalBeforeRelease, // the control date lies before the release date: the run stops
    InvalidTimes,         // a date or time that is not one: nothing computed
    FlightBeforeRelease,  // the corrected arrival lies before the release: nothing computed
};

// Everything the calculation writes back into the clocking.
struct ClockingResult {
    ClockingStatus status = ClockingStatus::Computed;
    std::string arrivalDate;         // `cdatum`, possibly moved by the evening rule
    std::string arrivalTime;         // `const`, possibly moved to the end of the neutralisation
    std::string clockTime;           // `klok`, possibly set to the control time
    std::string neutralisationStart; // `neutral`
    std::string neutralisationEnd;   // `neutre`
    float correction = 0;            // seconds, two decimals
    long long flyingSeconds = 0;
    long long distance = 0; // `afstand`, metres
    float velocity = 0;     // `snelheid`, thousandths of a metre per minute
    std::string flyingTime; // `wuur`, HHMMSS
};

// Computes one clocking: the date check, the neutralisation rules, the correction,
// the flying time with its day rule, the velocity. race.neutralisationStart and
// race.neutralisationEnd are the neutralisation that holds for this clocking, "000000" when none. A
// flight that comes out negative is not computed: its velocity and flying time never reach a
// clocking. Shared by every path that computes clockings (typed, read from a clock,
// recalculated).
ClockingResult computeClocking(const ClockingInput& clocking, const ReleaseData& race,
                               long long distance);

// A race's release as the calculation takes it, with the racepoint it starts from.
struct RaceRelease {
    ReleaseData release; // untrimmed; the neutralisation "000000" when none
    int64_t racepoint = 0;
};

// The release of a race, or nothing when there is no race with that id.
std::optional<RaceRelease> loadRelease(Database& db, int64_t raceId);

// What a run over a race's clockings did besides computing them: the clockings that
// could not be computed (a date or time that is not one, or an arrival before the
// release), in ID order, whose velocity is set to 0 and flying time cleared, so a value
// from an earlier run never ranks; and the clockings whose fancier has no distance from
// the race's racepoint, in ID order, computed with distance 0.
struct RaceRun : ClockingWarnings {
    std::string neutralisationStart; // the race's, "000000" when none
};

// Stores the race's release date, time and the bird count of one category, then
// recomputes every clocking of the race, in ID order. Category 1 counts into `old`,
// 2 `yearling`, 3 `young`, any other `females`. A clocking that cannot be computed
// gets velocity 0 and no flying time, is listed in the result, and the run goes on.
// Everything is written at once (inside the caller's transaction when there is one).
// Throws UserError, nothing written: "No Race selected"; a release date, time or
// neutralisation that is not valid. Throws UserError "Check Arrival Date or Date of
// Departure" when a control date lies before the release: the race record and the
// clockings before that one stay stored, it and those after it are untouched. A bird
// count outside 0 to maxBirdCount (what the count fields hold) is refused with
// UserError naming it, nothing written.
RaceRun calculateRaceClockings(Database& db, int64_t raceId, std::string_view releaseDate,
                               std::string_view releaseTime, long long birdCount, int category);

// The most birds a count field of a race holds: a 32-bit whole number.
inline constexpr long long maxBirdCount = 2147483647;

// Recomputes every clocking of a race from its stored release data; the race itself
// is not written. A clocking's own neutralisation, when set (not "000000", null or
// blank), stands in for the race's. progress receives position * 100 / count before
// each clocking, once for each new value (0, 25, 50, 75 for four clockings). Returns
// the clockings that could not be computed and those without a distance, handled as
// calculateRaceClockings does. Throws UserError as calculateRaceClockings.
ClockingWarnings recalculateRace(Database& db, int64_t raceId,
                                 const std::function<void(int percent)>& progress = {});

} // namespace zephra::calc
