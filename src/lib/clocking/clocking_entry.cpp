/*
 * Backs the clocking screen and its edit dialog, from the typed texts to a stored clocking. The
 * validity checks feed computePreview, which gives a live correction and velocity without touching
 * the database. addPigeon runs the checks first, then builds and inserts a clocking and recomputes
 * the whole race through calc::calculateRaceClockings, all in one transaction. loadClocking and
 * saveClockingChanges read and rewrite a single clocking's editable fields, and the race is not
 * recomputed. deleteClocking removes one clocking behind an undo snapshot. Category options and
 * stored category codes are converted in both directions here.
 */
#include "lib/clocking/clocking_entry.h"

#include "lib/calc/race_calc.h"
#include "lib/core/datetime.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/db/database.h"
#include "lib/masterdata/race_row.h"
#include "lib/snapshots/undo.h"

#include <cmath>
#include <fmt/format.h>

namespace zephra::clocking {

namespace {

// trim yields a view into its argument, so the result is copied into a string that outlives the
// input.
std::string trimmed(std::string_view text) {
    return std::string(trim(text));
}

// The stored text of a column; null reads as empty.
std::string columnText(const SQLite::Column& column) {
    return optText(column).value_or("");
}

} // namespace

int categoryCode(int option) {
    // For the four options this is the inverse of optionForCategory. Any other option, NoOption
    // included, gives 8, which reads back as NoOption.
    switch (option) {
    case Young:
        return 3;
    case Females:
        return 2;
    case Old:
        return 1;
    case AllBirds:
        return 5;
    default:
        return 8;
    }
}

int optionForCategory(const std::optional<std::string>& category) {
    // The stored code is trimmed first, so a padded value such as "1 " still selects Old.
    const std::string code = trimmed(category.value_or(""));
    if (code == "1") {
        return Old;
    }
    if (code == "2") {
        return Females;
    }
    if (code == "3") {
        return Young;
    }
    if (code == "5") {
        return AllBirds;
    }
    return NoOption;
}

long long participantsOf(const RaceCounts& counts, int code) {
    // Codes 5 (all birds) and 8 (none chosen) both fall to the females count, as does any unknown
    // code.
    switch (code) {
    case 3:
        return counts.young;
    case 2:
        return counts.yearling;
    case 1:
        return counts.old;
    default:
        return counts.females;
    }
}

std::optional<RaceData> loadRace(Database& db, int64_t raceId) {
    const auto row = masterdata::readRace(db, raceId);
    if (!row) {
        return std::nullopt;
    }
    RaceData race;
    race.id = row->ID;
    race.racepoint = row->racepointId();
    race.flight = row->flight.value_or("");
    race.releaseDate = trimmed(row->racedate.value_or(""));
    race.releaseTime = trimmed(row->racetime.value_or(""));
    // A missing neutralisation becomes "000000", the value the calculation treats as none.
    race.neutralisationStart = textOr(row->neutral, "000000");
    race.counts.old = row->old.value_or(0);
    race.counts.yearling = row->yearling.value_or(0);
    race.counts.young = row->young.value_or(0);
    race.counts.females = row->females.value_or(0);
    return race;
}

bool clockFieldsValid(const ClockFields& clock) {
    return isValidDdmmyy(clock.setDate) && isValidHhmmss(clock.setTime) &&
           isValidDdmmyy(clock.controlDate) && isValidHhmmss(clock.controlTime) &&
           isValidHhmmss(clock.clockTime);
}

std::optional<int> firstInvalidClockField(const ClockFields& clock) {
    // These are the same five checks, in the same order, as clockFieldsValid, so the index
    // returned names the field that made clockFieldsValid fail.
    const bool valid[] = {isValidDdmmyy(clock.setDate), isValidHhmmss(clock.setTime),
                          isValidDdmmyy(clock.controlDate), isValidHhmmss(clock.controlTime),
                          isValidHhmmss(clock.clockTime)};
    for (int i = 0; i < 5; ++i) {
        if (!valid[i]) {
            return i;
        }
    }
    return std::nullopt;
}

bool raceFieldsValid(const RaceFields& race) {
    return race.hasRace && isValidDdmmyy(race.releaseDate) && isValidHhmm(race.releaseTime);
}

bool entryFieldsValid(const EntryFields& entry, std::string_view distanceCaption) {
    return !trim(entry.ring).empty() && isValidDdmmyy(entry.arrivalDate) &&
           isValidHhmmss(entry.arrivalTime) && textToFloat(std::string(distanceCaption)) > 0;
}

bool editFieldsValid(const ClockFields& clock, const EntryFields& entry) {
    return !trim(entry.ring).empty() && datesAndTimesValid(clock, entry);
}

bool datesAndTimesValid(const ClockFields& clock, const EntryFields& entry) {
    return clockFieldsValid(clock) && isValidDdmmyy(entry.arrivalDate) &&
           isValidHhmmss(entry.arrivalTime);
}

std::string singleText(float value) {
    // A zero is written as a plain "0" rather than whatever "{:.7g}" would print.
    if (value == 0.0f) {
        return "0";
    }
    // "{:.7g}" prints up to seven significant digits, which is about what a float holds. For
    // example, 1.5f becomes "1.5". The '.' is then swapped for the operator's separator.
    std::string text = fmt::format("{:.7g}", value);
    const char separator = static_cast<char>(decimalSeparator());
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

Preview computePreview(const ClockFields& clock, const RaceFields& race, const EntryFields& entry,
                       std::string_view distanceCaption) {
    Preview preview;
    // Invalid clock or race data leave the state at Unavailable with empty texts, so the screen
    // keeps what it showed.
    if (!clockFieldsValid(clock) || !raceFieldsValid(race)) {
        return preview;
    }
    if (!entryFieldsValid(entry, distanceCaption)) {
        preview.state = Preview::EntryIncomplete;
        preview.correction = "??";
        preview.velocity = "??";
        return preview;
    }
    // Each field is trimmed before parsing, as buildClocking trims them before storing. The
    // clock's shown time is paired with the control date.
    const auto set = makeStamp(trim(clock.setDate), trim(clock.setTime));
    const auto control = makeStamp(trim(clock.controlDate), trim(clock.controlTime));
    const auto shown = makeStamp(trim(clock.controlDate), trim(clock.clockTime));
    const auto release = makeStamp(trim(race.releaseDate), trim(race.releaseTime));
    const auto arrival = makeStamp(trim(entry.arrivalDate), trim(entry.arrivalTime));
    if (!set || !control || !shown || !release || !arrival) {
        // A text the checks let through that is still no date or time (a stray mark).
        return Preview{};
    }

    preview.state = Preview::Ready;
    preview.correction = singleText(calc::clockCorrection(*set, *control, *shown, *arrival));
    // The correction is read back from its displayed text, so the velocity uses the same rounded
    // value the operator sees. For example, a release at 12:00, an arrival at 13:00:00 and a
    // correction of "1.5" give (3600 + 1.5) / 60 = 60.025 minutes. Over 100000 m that is 1665.97
    // m/min.
    const auto minutes =
        static_cast<float>((static_cast<double>(secondsBetween(*release, *arrival)) +
                            static_cast<double>(textToFloat(preview.correction))) /
                           60.0);
    const float distance = textToFloat(std::string(distanceCaption));
    // An arrival at the release moment itself has no velocity yet.
    preview.velocity = formatSingle(minutes == 0.0f ? 0.0f : distance / minutes, "0.00");
    return preview;
}

bool arrivalNotBeforeRelease(std::string_view arrivalDate, std::string_view arrivalTime,
                             std::string_view releaseDate, std::string_view releaseTime) {
    // Putting the year first makes the texts sort in time order. Release 0105 24 at "1230" gives
    // "2405011230". An arrival at "123015" gives "240501123015", which sorts after it as a longer
    // string with the same prefix. An arrival at "122959" sorts before it at the '2' versus '3'.
    const std::string arrivalKey = ddmmyyToYymmdd(arrivalDate) + std::string(arrivalTime);
    const std::string releaseKey = ddmmyyToYymmdd(releaseDate) + std::string(releaseTime);
    return releaseKey <= arrivalKey;
}

NewClocking buildClocking(const ScreenEntry& screen) {
    NewClocking c;
    // A blank clock id is stored as a single space, not as an empty text.
    c.clockId = textOr(trimmed(screen.clock.clockId), " ");
    c.raceId = screen.raceId;
    c.fancierId = screen.fancierId;
    // The distance caption is rounded to whole metres with nearbyint, so 1234.6 is stored as 1235.
    c.distance = static_cast<long long>(
        std::nearbyint(static_cast<double>(textToFloat(screen.distanceCaption))));
    c.releaseTime = trimmed(screen.race.releaseTime);
    c.releaseDate = trimmed(screen.race.releaseDate);
    c.setTime = trimmed(screen.clock.setTime);
    c.setDate = trimmed(screen.clock.setDate);
    c.controlTime = trimmed(screen.clock.controlTime);
    c.controlDate = trimmed(screen.clock.controlDate);
    c.clockTime = trimmed(screen.clock.clockTime);
    c.arrivalTime = trimmed(screen.entry.arrivalTime);
    c.arrivalDate = trimmed(screen.entry.arrivalDate);
    c.ring = trimmed(screen.entry.ring);
    // The settings text is cut to four characters before trimming, and a blank result is stored as
    // " ".
    c.club = textOr(trimmed(std::string_view(screen.settingsClub).substr(0, 4)), " ");
    c.province = textOr(trimmed(std::string_view(screen.settingsProvince).substr(0, 4)), " ");
    c.category = screen.category;
    c.female = screen.female;
    return c;
}

int64_t saveClocking(Database& db, const NewClocking& c) {
    // The bind order follows the column list one to one. The category goes in as text, and the
    // female flag as "4" or null.
    db.execute(R"(INSERT INTO Clocks (KlokID, vlucht, Liefhebber, afstand, Lossing, ldatum,
                      regeling, rdatum, aftrek, adatum, klok, "const", cdatum, ring, club,
                      province, kategorie, duivin)
                  VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
               c.clockId, c.raceId, c.fancierId, c.distance, c.releaseTime, c.releaseDate,
               c.setTime, c.setDate, c.controlTime, c.controlDate, c.clockTime, c.arrivalTime,
               c.arrivalDate, c.ring, c.club, c.province, std::to_string(c.category),
               c.female ? std::optional<std::string>("4") : std::nullopt);
    return db.lastInsertId();
}

calc::ClockingWarnings updateRace(Database& db, int64_t raceId, std::string_view releaseDate,
                                  std::string_view releaseTime, std::string_view participants,
                                  int category) {
    // The participants text is rounded to a whole count. Whether it lies between 0 and
    // maxBirdCount is checked by calculateRaceClockings, which refuses it before writing.
    const auto birds = static_cast<long long>(
        std::nearbyint(static_cast<double>(textToFloat(std::string(participants)))));
    return calc::calculateRaceClockings(db, raceId, trim(releaseDate), trim(releaseTime), birds,
                                        category);
}

AddOutcome addPigeon(Database& db, const ScreenEntry& screen, int64_t* newId,
                     calc::ClockingWarnings* warnings) {
    // Both refusals return before the transaction opens, so a refused entry writes nothing.
    if (!datesAndTimesValid(screen.clock, screen.entry)) {
        return AddOutcome::InvalidDateOrTime;
    }
    if (!arrivalNotBeforeRelease(trim(screen.entry.arrivalDate), trim(screen.entry.arrivalTime),
                                 trim(screen.race.releaseDate), trim(screen.race.releaseTime))) {
        return AddOutcome::ArrivalBeforeRelease;
    }
    // The new clocking and the recomputed race are written together: one commit, and
    // no stored clocking left uncomputed by a failure in between. A refusal of the
    // calculation (a control date before the release) keeps what was done before it.
    Transaction tx(db.sql());
    // The new id is handed out before the recalculation, so the caller has it even when the
    // calculation throws a UserError.
    const int64_t id = saveClocking(db, buildClocking(screen));
    if (newId != nullptr) {
        *newId = id;
    }
    try {
        auto skipped =
            updateRace(db, screen.raceId, screen.race.releaseDate, screen.race.releaseTime,
                       screen.race.participants, screen.category);
        if (warnings != nullptr) {
            *warnings = std::move(skipped);
        }
    } catch (const UserError&) {
        tx.commit();
        throw;
    }
    tx.commit();
    return AddOutcome::Added;
}

void deleteClocking(Database& db, int64_t clockingId) {
    // The ring only labels the undo step. A clocking that does not exist gives an empty label, and
    // the DELETE then affects no row.
    const std::string ring(
        trim(db.queryText("SELECT ring FROM Clocks WHERE ID = ?", clockingId).value_or("")));
    UndoableAction undoable(db, "delete-result", ring);
    db.execute("DELETE FROM Clocks WHERE ID = ?", clockingId);
    // The action is opened before the DELETE and marked done after it, so the snapshot it takes
    // holds the clocking being removed.
    undoable.done();
}

std::optional<EditableClocking> loadClocking(Database& db, int64_t clockingId) {
    auto st = db.prepare(R"(SELECT regeling, rdatum, aftrek, adatum, klok, KlokID, ring, cdatum,
                                   "const", kategorie, duivin FROM Clocks WHERE ID = ?)");
    bindAll(st, clockingId);
    if (!st.executeStep()) {
        return std::nullopt;
    }
    EditableClocking c;
    // The columns are read in SELECT order. Only the clock id and the female flag are trimmed, and
    // the other texts stay as stored.
    c.clock.setTime = columnText(st.getColumn(0));
    c.clock.setDate = columnText(st.getColumn(1));
    c.clock.controlTime = columnText(st.getColumn(2));
    c.clock.controlDate = columnText(st.getColumn(3));
    c.clock.clockTime = columnText(st.getColumn(4));
    c.clock.clockId = trimmed(columnText(st.getColumn(5)));
    c.entry.ring = columnText(st.getColumn(6));
    c.entry.arrivalDate = columnText(st.getColumn(7));
    c.entry.arrivalTime = columnText(st.getColumn(8));
    c.option = optionForCategory(optText(st.getColumn(9)));
    // A female is marked only by the stored code "4". Null or any other value reads as not female.
    c.female = trimmed(columnText(st.getColumn(10))) == "4";
    return c;
}

EditOutcome saveClockingChanges(Database& db, int64_t clockingId, const EditableClocking& e) {
    if (!datesAndTimesValid(e.clock, e.entry)) {
        return EditOutcome::InvalidDateOrTime;
    }
    // The clocking is joined to its own race, so the release check uses the stored race and not
    // the screen. The LEFT JOIN still returns a row when that race is gone, with empty release
    // texts.
    auto race = db.prepare("SELECT Races.racedate, Races.racetime FROM Clocks LEFT JOIN Races "
                           "ON Races.ID = Clocks.vlucht WHERE Clocks.ID = ?");
    bindAll(race, clockingId);
    if (!race.executeStep()) {
        return EditOutcome::NoSuchClocking;
    }
    // The release of the race the clocking belongs to, checked as "Add Pigeon" checks it.
    const std::string releaseDate = trimmed(columnText(race.getColumn(0)));
    const std::string releaseTime = trimmed(columnText(race.getColumn(1)));
    // Resetting finishes the SELECT before the UPDATE runs on the same database.
    race.reset();
    if (!arrivalNotBeforeRelease(trim(e.entry.arrivalDate), trim(e.entry.arrivalTime), releaseDate,
                                 releaseTime)) {
        return EditOutcome::ArrivalBeforeRelease;
    }
    // execute returns the number of changed rows, so a clocking removed since the SELECT gives
    // NoSuchClocking. The texts are written as given, untrimmed, with a blank clock id as " " as
    // in buildClocking.
    const bool saved =
        db.execute(R"(UPDATE Clocks SET regeling = ?, rdatum = ?, aftrek = ?, adatum = ?,
                             klok = ?, KlokID = ?, ring = ?, cdatum = ?, "const" = ?,
                             kategorie = ?, duivin = ? WHERE ID = ?)",
                   e.clock.setTime, e.clock.setDate, e.clock.controlTime, e.clock.controlDate,
                   e.clock.clockTime, textOr(e.clock.clockId, " "), e.entry.ring,
                   e.entry.arrivalDate, e.entry.arrivalTime, std::to_string(categoryCode(e.option)),
                   e.female ? std::optional<std::string>("4") : std::nullopt, clockingId) > 0;
    return saved ? EditOutcome::Saved : EditOutcome::NoSuchClocking;
}

} // namespace zephra::clocking
