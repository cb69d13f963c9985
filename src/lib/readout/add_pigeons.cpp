/*
 * Enters the pigeons of one clock race into a race: loadRace and unusableClockData check the
 * release and the clock race's setting and read-out fields, then addPigeons, in one transaction,
 * adds a Pigeons row per new pigeon and, in Clocking mode, a Clocks row with times from
 * calc::computeClocking. checkClockRace runs the same checks ahead of time and returns the warning
 * rather than throwing. The prepared statements are reused for every pigeon through found and run,
 * which reset and rebind them. Also holds the race's bird counts and the deletion of a clock's
 * clockings.
 */
#include "lib/readout/add_pigeons.h"

#include "lib/calc/race_calc.h"
#include "lib/core/datetime.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

namespace zephra::readout {

namespace {

// The release the read-out works with, trimmed; blanks where a field is null.
calc::RaceRelease loadRace(Database& db, int64_t raceId) {
    // A raceId below 1 skips the lookup; it and a race not found both give "No Race entered".
    auto race = raceId < 1 ? std::nullopt : calc::loadRelease(db, raceId);
    if (!race) {
        throw UserError(translate("Readout", "No Race entered"));
    }
    // Trimmed so the departure check and the clocking computation get the fields without
    // surrounding blanks.
    for (std::string* text :
         {&race->release.releaseDate, &race->release.releaseTime,
          &race->release.neutralisationStart, &race->release.neutralisationEnd}) {
        *text = std::string(trim(*text));
    }
    return *race;
}

// The first four characters of a settings code, a blank when there is none.
std::string firstFourCharacters(std::string_view text) {
    // Counts characters, not bytes: for "Zürich" the 'ü' takes two bytes, so end stops at 5 bytes
    // and the result is "Züri".
    std::size_t end = 0;
    for (int characters = 0; end < text.size() && characters < 4; ++characters) {
        ++end;
        // Continuation bytes belong to the character before them.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return textOr(std::string(text.substr(0, end)), " ");
}

std::optional<std::string> femaleMark(const ClockPigeonRecord& pigeon) {
    // "4" goes to the duivin column, the same column countEnteredByCategory counts for code "4".
    if (pigeon.femaleFlag) {
        return std::string("4");
    }
    return std::nullopt;
}

const ClockRaceRecord& clockRaceAt(const ClockState& clock, int position) {
    // Position is 1-based; zero, a negative or one past the last race all throw.
    if (position < 1 || static_cast<std::size_t>(position) > clock.races.size()) {
        throw UserError(translate("Readout", "No race selected"));
    }
    return clock.races[static_cast<std::size_t>(position) - 1];
}

// True when the statement finds a row; the statement is ready for its next use.
template <class... Args> bool found(SQLite::Statement& st, const Args&... args) {
    // Reset first, because the statement may still hold the previous pigeon's bindings and step.
    st.reset();
    bindAll(st, args...);
    return st.executeStep();
}

template <class... Args> void run(SQLite::Statement& st, const Args&... args) {
    st.reset();
    bindAll(st, args...);
    st.exec();
}

bool isDate(std::string_view text) {
    // The length test requires exactly six characters, DDMMYY, before the date is parsed.
    return text.size() == 6 && parseDdmmyy(text).has_value();
}

bool isTime(std::string_view text) {
    return text.size() == 6 && isValidHhmmss(text);
}

// The refusal of a clock race whose setting or read-out cannot be computed with: every
// clocking of it would be stored without a flying time. Names the first field that is
// not a date or a time, and what it holds.
std::optional<std::string> unusableClockData(const ClockRaceRecord& race) {
    // The fields are checked in this order and the first failure wins; the messages are only
    // marked for translation here and translated when one is returned.
    const struct {
        const std::string& field;
        bool date;
        const char* message; // %1: the field as the clock holds it
    } fields[] = {
        {race.setDate, true,
         ZEPHRA_TRANSLATE_NOOP("Readout", "No valid set date in this clock race: \"%1\"")},
        {race.setTime, false,
         ZEPHRA_TRANSLATE_NOOP("Readout", "No valid set time in this clock race: \"%1\"")},
        {race.readoutDate, true,
         ZEPHRA_TRANSLATE_NOOP("Readout", "No valid READOUT date in this clock race: \"%1\"")},
        {race.readoutTime, false,
         ZEPHRA_TRANSLATE_NOOP("Readout", "No valid READOUT time in this clock race: \"%1\"")},
        {race.clockReadoutTime, false,
         ZEPHRA_TRANSLATE_NOOP("Readout",
                               "No valid clock time at the READOUT in this clock race: \"%1\"")},
    };
    for (const auto& f : fields) {
        // The check uses the stored form of the field, while the message quotes its shown form.
        const std::string text = storedText(f.field);
        if (!(f.date ? isDate(text) : isTime(text))) {
            return translate("Readout", f.message).arg(quotedValue(shownText(f.field))).str();
        }
    }
    return std::nullopt;
}

} // namespace

bool checkAfterDeparture(std::string_view departureDate, std::string_view departureTime,
                         std::string_view date, std::string_view time) {
    const auto departure = makeStamp(departureDate, departureTime);
    const auto moment = makeStamp(date, time);
    // An unreadable departure or moment counts as not after the departure.
    if (!departure || !moment) {
        return false;
    }
    // A difference of zero seconds passes, so a moment equal to the departure is accepted.
    return secondsBetween(*departure, *moment) >= 0;
}

std::optional<std::string> checkClockRace(Database& db, int64_t raceId, const ClockState& clock,
                                          int clockRacePosition, ReadoutMode mode) {
    // Basketting mode and an out-of-range position give no warning here, whereas addPigeons throws
    // for a bad position.
    if (mode != ReadoutMode::Clocking || clockRacePosition < 1 ||
        static_cast<std::size_t>(clockRacePosition) > clock.races.size()) {
        return std::nullopt;
    }
    const auto& race = clock.races[static_cast<std::size_t>(clockRacePosition) - 1];
    // Tested before the field checks, so a clock race with a read-out date of "000000" gets this
    // message instead of a refusal naming the field.
    if (storedText(race.readoutDate) == "000000") {
        return translate("Readout", "No READOUT for this clock !").str();
    }
    if (auto unusable = unusableClockData(race)) {
        return unusable;
    }
    // loadRace throws UserError when the race is missing, so this function throws rather than
    // returning a warning in that case.
    const auto departure = loadRace(db, raceId).release;
    if (!checkAfterDeparture(departure.releaseDate, departure.releaseTime,
                             storedText(race.readoutDate), storedText(race.readoutTime))) {
        return translate("Readout", "READOUT before Departure time").str();
    }
    return std::nullopt;
}

long long countEnteredByCategory(Database& db, int64_t raceId, std::string_view code) {
    // Code "4" counts by the duivin column; every other code counts by kategorie.
    const char* sql = code == "4"
                          ? "SELECT COUNT(*) FROM Pigeons WHERE duivin = ? AND vlucht = ?"
                          : "SELECT COUNT(*) FROM Pigeons WHERE kategorie = ? AND vlucht = ?";
    // A query that yields no value gives 0.
    return db.queryInt(sql, code, raceId).value_or(0);
}

void updateRaceBirdCounts(Database& db, int64_t raceId) {
    // All four counts are queried before the update runs, then written with the race id last.
    db.execute("UPDATE Races SET old = ?, yearling = ?, young = ?, females = ? WHERE ID = ?",
               countEnteredByCategory(db, raceId, "1"), countEnteredByCategory(db, raceId, "2"),
               countEnteredByCategory(db, raceId, "3"), countEnteredByCategory(db, raceId, "5"),
               raceId);
}

AddPigeonsResult addPigeons(Database& db, const ClockState& clock, int64_t raceId,
                            int clockRacePosition, ReadoutMode mode, std::string_view settingsClub,
                            std::string_view settingsProvince, const AddPigeonsHooks& hooks) {
    // The race is loaded before the position is checked, so a missing race is reported before a
    // missing clock race.
    const auto raceRelease = loadRace(db, raceId);
    const calc::ReleaseData& race = raceRelease.release;
    const ClockRaceRecord& clockRace = clockRaceAt(clock, clockRacePosition);
    const bool clocking = mode == ReadoutMode::Clocking;

    // The setting and read-out fields are the same for every pigeon; each clocking copies this and
    // adds its own arrival.
    calc::ClockingInput setting;
    setting.setDate = storedText(clockRace.setDate);
    setting.setTime = storedText(clockRace.setTime);
    setting.controlDate = storedText(clockRace.readoutDate);
    setting.controlTime = storedText(clockRace.readoutTime);
    setting.clockTime = storedText(clockRace.clockReadoutTime);
    // These refusals apply only in Clocking mode; Basketting mode enters pigeons even when the
    // clock race has no read-out.
    if (clocking) {
        if (setting.controlDate == "000000") {
            throw UserError(translate("Readout", "No READOUT for this race found, make one first"));
        }
        if (auto unusable = unusableClockData(clockRace)) {
            throw UserError(*unusable);
        }
        if (!checkAfterDeparture(race.releaseDate, race.releaseTime, setting.controlDate,
                                 setting.controlTime)) {
            throw UserError(translate("Readout", "READOUT before Departure time"));
        }
    }

    // A distance of zero or less means the owner has none; only then is the owner's name fetched,
    // falling back to the licence, then to an empty string, and to the fancier id when no Fancier
    // row is found.
    const long long distance = calc::loftDistance(db, raceRelease.racepoint, clock.fancierId);
    // Named in the warning of every clocking added without a distance.
    const std::string owner =
        distance > 0 ? std::string()
                     : db.queryText("SELECT coalesce(nullif(trim(name), ''), trim(Licence), '') "
                                    "FROM Fancier WHERE ID = ?",
                                    clock.fancierId)
                           .value_or(std::to_string(clock.fancierId));
    const calc::ReleaseData& release = race;
    const std::string club = firstFourCharacters(settingsClub);
    const std::string province = firstFourCharacters(settingsProvince);

    // Everything from here to the commit is one transaction, and the statements are prepared once
    // for all pigeons.
    Transaction tx(db.sql());
    auto findPigeon = db.prepare(
        "SELECT 1 FROM Pigeons WHERE ring = ? AND vlucht = ? AND Liefhebber = ? LIMIT 1");
    auto addPigeon = db.prepare("INSERT INTO Pigeons (KlokID, vlucht, Liefhebber, ring, el_code, "
                                "club, Province, kategorie, duivin) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    auto findClocking =
        db.prepare("SELECT 1 FROM Clocks WHERE ring = ? AND vlucht = ? AND Liefhebber = ? LIMIT 1");
    auto addClocking = db.prepare(
        "INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring, el_code, club, province, "
        "kategorie, duivin, afstand, ldatum, Lossing, rdatum, regeling, adatum, aftrek, klok, "
        "cdatum, \"const\", neutral, neutre, snelheid, wuur) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    AddPigeonsResult result;
    const std::size_t count = clock.pigeons.size();
    // Starting at -1 makes 0 the first percent reported; with 3 pigeons the hook sees 0, 33 and
    // 66, and it never sees 100.
    int shownPercent = -1;
    for (std::size_t j = 0; j < count; ++j) {
        const int percent = static_cast<int>(j * 100 / count);
        if (percent != shownPercent && hooks.progress) {
            hooks.progress(percent);
        }
        shownPercent = percent;

        const ClockPigeonRecord& pigeon = clock.pigeons[j];
        if (!belongsToRace(pigeon, clockRace)) {
            continue;
        }
        ++result.pigeonsInRace;
        const std::string ring = storedText(pigeon.ring);
        const std::string clockDate = storedText(pigeon.clockDate);
        const std::string clockTime = storedText(pigeon.clockTime);
        // Only a pigeon with status '1' counts as clocked; the others are entered but get no
        // clocking.
        const bool clocked = pigeon.status == '1';
        // A clocked pigeon arriving before the departure is skipped entirely: it gets neither a
        // Pigeons row nor a Clocks row.
        if (clocking && clocked &&
            !checkAfterDeparture(race.releaseDate, race.releaseTime, clockDate, clockTime)) {
            ++result.skippedBeforeDeparture;
            if (hooks.message) {
                hooks.message(
                    translate("Readout", "Clocking time before Departure time for pigeon %1")
                        .arg(shownText(pigeon.ring)));
            }
            continue;
        }

        const std::string elCode = storedText(pigeon.elCode);
        const std::string category = pigeonCategory(pigeon);
        const auto female = femaleMark(pigeon);
        // A pigeon already entered for this race and owner is not added again; this is what makes
        // a second read of the same clock add nothing.
        if (!found(findPigeon, ring, raceId, clock.fancierId)) {
            run(addPigeon, clock.clockId, raceId, clock.fancierId, ring, elCode, club, province,
                category, female);
            ++result.enteredAdded;
        }
        // A clocking is added only in Clocking mode, only for a clocked pigeon, and only when the
        // race has none yet for this ring and owner.
        if (!clocking || !clocked || found(findClocking, ring, raceId, clock.fancierId)) {
            continue;
        }

        calc::ClockingInput input = setting;
        input.arrivalDate = clockDate;
        input.arrivalTime = clockTime;
        const auto computed = calc::computeClocking(input, release, distance);
        if (computed.status == calc::ClockingStatus::Computed) {
            run(addClocking, clock.clockId, raceId, clock.fancierId, ring, elCode, club, province,
                category, female, computed.distance, race.releaseDate, race.releaseTime,
                input.setDate, input.setTime, input.controlDate, input.controlTime,
                computed.clockTime, computed.arrivalDate, computed.arrivalTime,
                computed.neutralisationStart, computed.neutralisationEnd, computed.velocity,
                computed.flyingTime);
        } else {
            // Times that cannot be computed: the clocking is kept as read, without a
            // flying time or velocity.
            run(addClocking, clock.clockId, raceId, clock.fancierId, ring, elCode, club, province,
                category, female, distance, race.releaseDate, race.releaseTime, input.setDate,
                input.setTime, input.controlDate, input.controlTime, input.clockTime,
                input.arrivalDate, input.arrivalTime, race.neutralisationStart,
                race.neutralisationEnd, 0.0, std::nullopt);
            // lastInsertId is read right after the insert, so it is the new Clocks row's id.
            result.warnings.notComputed.push_back(db.lastInsertId());
        }
        // No insert runs between, so the id is still the same row; a clocking can land in both
        // warning lists.
        if (distance <= 0) {
            result.warnings.noDistance.push_back({db.lastInsertId(), owner, ring});
        }
        ++result.clockingsAdded;
    }
    // Counts are refreshed only in Basketting mode and only when the clock race had pigeons.
    if (!clocking && result.pigeonsInRace > 0) {
        // The counts are refreshed once, after the last pigeon: the same figures as after
        // each one, without counting the race again for every pigeon.
        updateRaceBirdCounts(db, raceId);
    }
    // Committing only here means a UserError or database error anywhere above leaves no rows of
    // this run.
    tx.commit();
    return result;
}

int deleteClockClockings(Database& db, std::string_view clockId, int64_t fancierId) {
    // An empty clock id deletes nothing and returns 0, instead of matching rows whose KlokID is
    // empty.
    if (clockId.empty()) {
        return 0;
    }
    // Not limited to one race: every race's clockings of this clock and owner go.
    return db.execute("DELETE FROM Clocks WHERE KlokID = ? AND Liefhebber = ?", clockId, fancierId);
}

} // namespace zephra::readout
