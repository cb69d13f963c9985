#pragma once

#include "lib/db/database_fwd.h"
#include "lib/readout/clock_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::readout {

// Clocking mode: every pigeon of the clock race is entered and every clocked one also
// becomes a clocking. Basketting mode: the pigeons are only entered.
enum class ReadoutMode { Clocking, Basketting };

// What a complete read of a clock leaves for "Add Pigeons".
struct ClockState {
    std::string clockId;                    // `ClockId`, stored as KlokID with every row
    int64_t fancierId = 0;                  // `ClockFancierId`, the clock owner's fancier row
    std::string ownerName;                  // the owner's name field as read (25 characters, UTF-8)
    std::vector<ClockRaceRecord> races;     // `ClockRaces`: clock race n is races[n - 1]
    std::vector<ClockPigeonRecord> pigeons; // `ClockPigeons`: the kept records in file order
};

// The callbacks of a read: a warning that does not stop it, and the question for a
// loft distance that is not known (the distance in metres, or nothing).
struct ReadHooks {
    std::function<void(const std::string& message)> warn;
    std::function<std::optional<long long>(int64_t fancierId, int64_t racepointId)> askDistance;
};

// The outcome of reading a clock file for a race.
struct ClockRead {
    std::string label;                  // identifier, then a blank and the owner's name
    std::optional<long long> distance;  // the owner's loft distance from the race's racepoint
    std::vector<std::string> raceLines; // one line per clock race, in file order
    std::optional<ClockState> clock;    // present only when the whole file was read
    std::string failure; // the message of the section the file lacks; empty when read
};

// Reads a clock file for the race: warns "Clock already loaded" when this clock has rows
// for the race already (in the mode's table), then, when the whole file is there, finds
// or adds the owner's fancier row and looks up the loft distance, asking for it when it
// is missing. A file that stops before a section writes nothing. Throws UserError "No
// Race entered" when raceId names no race.
ClockRead readClock(Database& db, int64_t raceId, std::string_view bytes, ReadoutMode mode,
                    const ReadHooks& hooks = {});

// The line of the clock race list for one clock race: key B, key A, set date, read-out
// date and owner's name, untrimmed, separated by tabs.
std::string clockRaceLine(const ClockRaceRecord& race, std::string_view ownerName);

// Finds the fancier of a clock owner by licence (cleaned and trimmed), adding the row
// when there is none. Returns the fancier's id.
int64_t findOrAddClockOwner(Database& db, const ClockOwnerRecord& owner);

} // namespace zephra::readout
