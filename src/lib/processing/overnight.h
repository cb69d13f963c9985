#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <string>

namespace zephra::processing {

// The overnight neutralisation to set on every clocking of one club in one race.
struct OvernightCorrection {
    std::string start; // HHMMSS, "000000" for none
    std::string end;   // HHMMSS, "000000" for none
    std::string club;  // the club code the clockings carry
};

enum class OvernightField { None, Start, End };

// The first box whose time is not six digits of a valid time of day ("000000" is
// valid), or None.
OvernightField invalidOvernightField(const OvernightCorrection& correction);

// The message for an invalid time, with its title "Overnight Corrections".
// Named for translation: the message in the "Masterdata" context, the title in "Processing".
extern const char* const invalidOvernightMessage;
extern const char* const overnightTitle;

// Sets `neutral` and `Neutre` of every clocking of the race whose club is the given
// one; returns how many clockings changed. The new times count from the next
// recalculation of the race. Throws UserError (titled "Overnight Corrections") for
// an invalid time; nothing is written then.
int applyOvernightCorrection(Database& db, int64_t raceId, const OvernightCorrection& correction);

} // namespace zephra::processing
