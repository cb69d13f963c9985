#pragma once

#include "lib/calc/velocity.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::clocking {

// The category options of the clocking screen, in their order on the screen.
enum CategoryOption { Young = 0, Females = 1, Old = 2, AllBirds = 3, NoOption = -1 };

// The category code of the chosen option: Young 3, Females 2, Old 1, All birds 5,
// none chosen 8. Stored in the clocking, passed to the calculation, the result list
// and the printout.
int categoryCode(int option);

// The option a stored category selects: 3 Young, 2 the second option, 1 Old,
// 5 All birds; any other value (8, blank, null) selects none.
int optionForCategory(const std::optional<std::string>& category);

// The race's count of birds for a category code: 3 young, 2 yearling, 1 old, any other
// code females. This is the participants field of the screen.
struct RaceCounts {
    long long old = 0;
    long long yearling = 0;
    long long young = 0;
    long long females = 0;
};
long long participantsOf(const RaceCounts& counts, int code);

// The race data the clocking screen shows and computes with.
struct RaceData {
    int64_t id = 0;
    int64_t racepoint = 0;
    std::string flight;
    std::string releaseDate;         // DDMMYY, trimmed
    std::string releaseTime;         // HHMM, trimmed
    std::string neutralisationStart; // "000000" when none
    RaceCounts counts;
};
std::optional<RaceData> loadRace(Database& db, int64_t raceId);

// The texts of the clock frame: set date and time, control date and true time, the
// time the clock showed at the control, and the clock's identification.
struct ClockFields {
    std::string setDate;
    std::string setTime;
    std::string controlDate;
    std::string controlTime;
    std::string clockTime;
    std::string clockId;
};

// The race fields: whether a race is chosen, its release date and time, participants.
struct RaceFields {
    bool hasRace = false;
    std::string releaseDate;
    std::string releaseTime;
    std::string participants;
};

// The entry fields of one pigeon: ring, arrival date and arrival time.
struct EntryFields {
    std::string ring;
    std::string arrivalDate;
    std::string arrivalTime;
};

// The checks of the screen's fields. Every date is DDMMYY and every time HHMMSS (the
// release time HHMM) as isValidDdmmyy and isValidHhmmss check them: six digits, so that
// a time with a letter in it ("12ab00") is refused wherever a clocking comes in.
bool clockFieldsValid(const ClockFields& clock);
// The first of the five checked clock fields (0 set date, 1 set time, 2 control date,
// 3 control time, 4 clock time) that does not hold; nothing when all hold.
std::optional<int> firstInvalidClockField(const ClockFields& clock);
bool raceFieldsValid(const RaceFields& race);
// distanceCaption is the distance shown on the screen; it must be above 0.
bool entryFieldsValid(const EntryFields& entry, std::string_view distanceCaption);
// The edit dialog's check: clock fields and entry fields, without a distance.
bool editFieldsValid(const ClockFields& clock, const EntryFields& entry);
// The dates and times of a clocking alone: the clock fields, the arrival date and time.
bool datesAndTimesValid(const ClockFields& clock, const EntryFields& entry);

// The live preview of one pigeon while it is typed.
struct Preview {
    enum State {
        Ready,           // every check holds: correction and velocity are filled
        EntryIncomplete, // clock and race data hold, the pigeon's entry does not ("??")
        Unavailable,     // the clock or race data do not hold: the preview stays as it is
    };
    State state = Unavailable;
    std::string correction; // seconds, as a single-precision number is written
    std::string velocity;   // metres per minute, two decimals
};
Preview computePreview(const ClockFields& clock, const RaceFields& race, const EntryFields& entry,
                       std::string_view distanceCaption);

// A single-precision number as text: at most 7 significant digits, the operator's
// decimal separator, no exponent for the values a correction takes.
std::string singleText(float value);

// True when the arrival is not before the release minute: YYMMDD and the time of the
// arrival compared as text with YYMMDD and HHMM of the release, so any second of the
// release minute counts.
bool arrivalNotBeforeRelease(std::string_view arrivalDate, std::string_view arrivalTime,
                             std::string_view releaseDate, std::string_view releaseTime);

// The clocking "Add Pigeon" stores, built from the screen.
struct NewClocking {
    std::string clockId; // `KlokID`
    int64_t raceId = 0;
    int64_t fancierId = 0;
    long long distance = 0;
    std::string releaseTime; // Lossing
    std::string releaseDate; // ldatum
    std::string setTime;     // regeling
    std::string setDate;     // rdatum
    std::string controlTime; // aftrek
    std::string controlDate; // adatum
    std::string clockTime;   // klok
    std::string arrivalTime; // const
    std::string arrivalDate; // cdatum
    std::string ring;
    std::string club;
    std::string province;
    int category = 8;
    bool female = false; // duivin 4
};

// What the screen holds when "Add Pigeon" is pressed.
struct ScreenEntry {
    int64_t raceId = 0;
    int64_t fancierId = 0;
    std::string distanceCaption;
    RaceFields race;
    ClockFields clock;
    EntryFields entry;
    std::string settingsClub;
    std::string settingsProvince;
    int category = 8;
    bool female = false;
};

// The record of one new clocking: texts trimmed, a blank clock id stored as " ", the
// club and province codes cut to four characters.
NewClocking buildClocking(const ScreenEntry& screen);

// Appends the clocking; returns its id.
int64_t saveClocking(Database& db, const NewClocking& clocking);

// Recomputes the race from the screen's release data, participants and category code
// ("Update"). Returns the clockings that could not be computed (their velocity is now
// 0) and those whose fancier has no distance. Throws UserError as the race calculation
// does.
calc::ClockingWarnings updateRace(Database& db, int64_t raceId, std::string_view releaseDate,
                                  std::string_view releaseTime, std::string_view participants,
                                  int category);

enum class AddOutcome { Added, ArrivalBeforeRelease, InvalidDateOrTime };
// "Add Pigeon": refuses a date or time that is none (datesAndTimesValid) and an arrival
// before the release minute; otherwise stores the clocking and recomputes the race. The id of the
// new clocking is written to newId, the clockings of the race that could not be computed or have no
// distance to warnings.
AddOutcome addPigeon(Database& db, const ScreenEntry& screen, int64_t* newId = nullptr,
                     calc::ClockingWarnings* warnings = nullptr);

// Deletes one clocking, after a snapshot that Edit → Undo restores (nothing is deleted
// without it: UserError as takeSnapshot); the race is not recomputed.
void deleteClocking(Database& db, int64_t clockingId);

// The longest clock id a clocking holds: typed ones have up to 10 characters, but one
// read from a clock file can fill the file's whole identity block of 128. The edit
// dialog shows and saves it whole, so the read-out still finds its clockings.
constexpr int maxClockIdLength = 128;

// The fields the edit dialog shows and writes back.
struct EditableClocking {
    ClockFields clock;
    EntryFields entry;
    int option = NoOption; // the chosen category option
    bool female = false;
};
// Nothing when there is no clocking with that id.
std::optional<EditableClocking> loadClocking(Database& db, int64_t clockingId);
enum class EditOutcome { Saved, NoSuchClocking, ArrivalBeforeRelease, InvalidDateOrTime };
// Writes the clock, ring, arrival, category and female fields; every other field of
// the clocking stays as it was. A date or time that is none, and an arrival before the
// release minute of the clocking's race, are refused by the rules of "Add Pigeon", and
// nothing is written.
EditOutcome saveClockingChanges(Database& db, int64_t clockingId, const EditableClocking& edited);

} // namespace zephra::clocking
