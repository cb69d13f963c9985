#pragma once

#include "lib/calc/velocity.h"
#include "lib/db/database_fwd.h"
#include "lib/readout/clock_read.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::readout {

// True when the moment (DDMMYY, HHMMSS) is not before the departure (DDMMYY, HHMM); a
// moment equal to the departure is ok. A date or time that is not one is not ok.
bool checkAfterDeparture(std::string_view departureDate, std::string_view departureTime,
                         std::string_view date, std::string_view time);

// The warning for a click on a clock race (1-based position) in Clocking mode: "No
// READOUT for this clock !", the refusal of a set or read-out field that is not a date
// or time, or "READOUT before Departure time"; nothing when the clock race is fit or in
// Basketting mode.
std::optional<std::string> checkClockRace(Database& db, int64_t raceId, const ClockState& clock,
                                          int clockRacePosition, ReadoutMode mode);

// The number of entered pigeons of a race in a category ("1" old, "2" yearlings, "3"
// young, "5" all birds) or with the female mark ("4").
long long countEnteredByCategory(Database& db, int64_t raceId, std::string_view code);

// Stores the race's counts of entered pigeons: `old`, `yearling`, `young` and, from
// category "5", `females`.
void updateRaceBirdCounts(Database& db, int64_t raceId);

struct AddPigeonsHooks {
    std::function<void(int percent)> progress;               // 0..99, when it changes
    std::function<void(const std::string& message)> message; // a pigeon that is skipped
};

struct AddPigeonsResult {
    int pigeonsInRace = 0;  // pigeons of the clock race
    int enteredAdded = 0;   // rows added to Pigeons
    int clockingsAdded = 0; // rows added to Clocks
    int skippedBeforeDeparture = 0;
    // Clockings added without a velocity: their times could not be computed (an
    // arrival that comes out before the release once the clock's error is spread), or
    // the clock's owner has no distance from the race's racepoint.
    calc::ClockingWarnings warnings;
};

// "Add Pigeons": turns the pigeons of one clock race (1-based position in the clock)
// into entered pigeons and, in Clocking mode, computed clockings of the race. A pigeon
// that already has a row for the race and the owner is left alone, so a clock read twice
// adds nothing. The run is one transaction: a failure leaves nothing of it. Throws
// UserError: "No race selected", "No READOUT for this race found, make one first",
// "READOUT before Departure time", "No Race entered". In Clocking mode a clock race
// whose set date or time, read-out date or time, or clock time at the read-out is not
// a date or time is refused the same way, naming the field: none of its clockings could
// be computed.
AddPigeonsResult addPigeons(Database& db, const ClockState& clock, int64_t raceId,
                            int clockRacePosition, ReadoutMode mode, std::string_view settingsClub,
                            std::string_view settingsProvince, const AddPigeonsHooks& hooks = {});

// Deletes every clocking of this clock and owner, in every race. Returns the number of
// rows deleted.
int deleteClockClockings(Database& db, std::string_view clockId, int64_t fancierId);

} // namespace zephra::readout
