#include "lib/calc/race_calc.h"

#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/keyed_values.h"
#include "lib/db/savepoint.h"
#include "lib/masterdata/categories.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

namespace zephra::calc {

namespace {

constexpr std::string_view noNeutralisation = "000000";
constexpr const char* dateCheckMessage =
    ZEPHRA_TRANSLATE_NOOP("Processing", "Check Arrival Date or Date of Departure");

// The stored distance of one Distance row as a whole number of metres.
long long storedDistance(const SQLite::Column& column) {
    if (column.isNull()) {
        return 0;
    }
    if (column.isInteger()) {
        return column.getInt64();
    }
    return static_cast<long long>(std::nearbyint(column.getDouble()));
}

// DDMMYY as the YYMMDD text that orders dates (ddmmyyToYymmdd), without allocating:
// a shorter text is padded with blanks.
std::array<unsigned char, 6> yymmddKey(std::string_view ddmmyy) {
    std::array<unsigned char, 6> key;
    key.fill(' ');
    constexpr size_t from[6] = {4, 5, 2, 3, 0, 1};
    for (size_t i = 0; i < 6; ++i) {
        if (from[i] < ddmmyy.size()) {
            key[i] = static_cast<unsigned char>(ddmmyy[from[i]]);
        }
    }
    return key;
}

// The start of the day of a DDMMYY date.
std::optional<Stamp> dayOf(std::string_view ddmmyy) {
    const auto date = parseDdmmyy(ddmmyy);
    if (!date) {
        return std::nullopt;
    }
    return Stamp{std::chrono::sys_days{*date}};
}

// The time since midnight of an HHMMSS text (HHMM when width is 4), as makeStamp
// reads it: digits only, hours to 23, minutes and seconds to 59.
std::optional<std::chrono::seconds> timeOfDay(std::string_view text, size_t width) {
    if (text.size() != width) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    const auto two = [&text](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int h = two(0);
    const int m = two(2);
    const int sec = width == 6 ? two(4) : 0;
    if (h > 23 || m > 59 || sec > 59) {
        return std::nullopt;
    }
    return std::chrono::seconds{h * 3600 + m * 60 + sec};
}

bool isSixDigitTime(std::string_view text) {
    return text.size() == 6 && isValidHhmmss(text);
}

bool isFourDigitTime(std::string_view text) {
    return text.size() == 4 && isValidHhmm(text);
}

} // namespace

float clockCorrection(Stamp set, Stamp control, Stamp clock, Stamp arrival) {
    const long long a = secondsBetween(set, control);
    if (a == 0) {
        return 0.0f;
    }
    const float b = static_cast<float>(secondsBetween(clock, control));
    const long long c = secondsBetween(set, arrival);
    if (b == 0.0f || c == 0) {
        return 0.0f; // an exact clock, or no time run: nothing to spread
    }
    const float correction = static_cast<float>(static_cast<double>(b) * static_cast<double>(c) /
                                                static_cast<double>(a));
    return hundredthsAsShown(correction);
}

float hundredthsAsShown(float value) {
    // The value as the single shows it with the pattern "0.00", read back: seven
    // significant digits (the binary value rounded half to even), then rounded half away
    // from zero to two decimals, the text read as a number and held as a single. Worked
    // on the digits directly; what the text would not hold exactly goes the long way.
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!std::isfinite(magnitude) || magnitude >= 1e12) {
        return textToFloat(formatSingle(value, "0.00", plainNumbers()), u'.');
    }
    if (magnitude == 0) {
        return 0.0f;
    }
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 6);
    // "d.dddddde+XX": the digits d1..d7 and the place of the decimal point after d1.
    int digits[7];
    digits[0] = text[0] - '0';
    for (int i = 1; i < 7; ++i) {
        digits[i] = text[i + 1] - '0';
    }
    int exponent = 0;
    std::from_chars(text + 10, written.ptr, exponent);
    if (text[9] == '-') {
        exponent = -exponent;
    }
    // The hundredths: the digits before the place two after the point, the next one
    // deciding the rounding.
    const int keep = exponent + 3;
    long long hundredths = 0;
    if (keep >= 7) {
        for (int i = 0; i < 7; ++i) {
            hundredths = hundredths * 10 + digits[i];
        }
        for (int i = 7; i < keep; ++i) {
            hundredths *= 10;
        }
    } else if (keep >= 0) {
        for (int i = 0; i < keep; ++i) {
            hundredths = hundredths * 10 + digits[i];
        }
        if (digits[keep] >= 5) {
            ++hundredths;
        }
    }
    if (hundredths == 0) {
        return 0.0f; // shown as 0.00, without a sign
    }
    // The text "integer.fraction" reads as the double nearest hundredths / 100, which the
    // division gives exactly as well.
    const double read = static_cast<double>(hundredths) / 100.0;
    return static_cast<float>(value < 0 ? -read : read);
}

std::string secondsToHhmmss(long long seconds) {
    if (seconds >= 0) {
        const long long hours = seconds / 3600;
        std::string out = hours < 10 ? "0" : "";
        out += std::to_string(hours);
        const auto two = [&out](long long v) {
            out += static_cast<char>('0' + v / 10);
            out += static_cast<char>('0' + v % 10);
        };
        two(seconds % 3600 / 60);
        two(seconds % 60);
        return out;
    }
    // A flight that ends before it began: each part keeps its sign, as the pattern "00"
    // writes it.
    const auto part = [](long long v) {
        return formatNumber(static_cast<double>(v), "00", plainNumbers());
    };
    return part(seconds / 3600) + part(seconds % 3600 / 60) + part(seconds % 60);
}

long long loftDistance(Database& db, int64_t racepointId, int64_t fancierId) {
    auto st = db.prepare("SELECT Distance FROM Distance WHERE Racepoint = ? AND Fancier = ?");
    bindAll(st, racepointId, fancierId);
    if (!st.executeStep()) {
        return 0;
    }
    return storedDistance(st.getColumn(0));
}

long long findDistance(Database& db, int64_t fancierId, int64_t racepointId) {
    auto st = db.prepare("SELECT Distance FROM Distance WHERE Racepoint = ? AND Fancier = ?");
    bindAll(st, racepointId, fancierId);
    if (!st.executeStep()) {
        return -1;
    }
    const float distance = textToFloat(optText(st.getColumn(0)), u'.');
    return static_cast<long long>(std::nearbyint(distance));
}

ClockingResult computeClocking(const ClockingInput& clocking, const ReleaseData& race,
                               long long distance) {
    ClockingResult r;
    r.arrivalDate = clocking.arrivalDate;
    r.arrivalTime = clocking.arrivalTime;
    r.clockTime = clocking.clockTime;
    r.neutralisationStart = race.neutralisationStart;
    r.neutralisationEnd = race.neutralisationEnd;
    r.distance = distance;

    // The control may not lie before the release: dates compared as YYMMDD texts.
    if (yymmddKey(clocking.controlDate) < yymmddKey(race.releaseDate)) {
        r.status = ClockingStatus::ArrivalBeforeRelease;
        return r;
    }

    const auto setDay = dayOf(clocking.setDate);
    const auto controlDay = dayOf(clocking.controlDate);
    const auto arrivalDay = dayOf(clocking.arrivalDate);
    const auto releaseDay = dayOf(race.releaseDate);
    const auto setTime = timeOfDay(clocking.setTime, 6);
    const auto controlTime = timeOfDay(clocking.controlTime, 6);
    const auto clockTime = timeOfDay(clocking.clockTime, 6);
    const auto arrivalTime = timeOfDay(clocking.arrivalTime, 6);
    const auto releaseTime = timeOfDay(race.releaseTime, 4);
    const auto nightStart = timeOfDay(race.neutralisationStart, 6);
    const auto nightEnd = timeOfDay(race.neutralisationEnd, 6);
    if (!setDay || !controlDay || !arrivalDay || !releaseDay || !setTime || !controlTime ||
        !clockTime || !arrivalTime || !releaseTime || !nightStart || !nightEnd) {
        r.status = ClockingStatus::InvalidTimes;
        return r;
    }
    const Stamp set = *setDay + *setTime;
    const Stamp control = *controlDay + *controlTime;
    Stamp clock = *controlDay + *clockTime;
    Stamp arrival = *arrivalDay + *arrivalTime;
    const Stamp release = *releaseDay + *releaseTime;

    const bool hasStart = race.neutralisationStart != noNeutralisation;
    const bool hasEnd = race.neutralisationEnd != noNeutralisation;
    // Both times lie on the release day; an evening start and a morning end make the
    // difference negative, and one day more gives the length of the night.
    const long long night = hasStart && hasEnd ? (*nightEnd - *nightStart).count() + 86400 : 0;

    // Evening rule: arrived after the neutralisation began, so it counts as clocked
    // when the neutralisation ends, the next morning.
    if (hasStart && r.arrivalTime > race.neutralisationStart) {
        r.arrivalTime = race.neutralisationEnd;
        r.arrivalDate = nextDayDdmmyy(r.arrivalDate);
        r.clockTime = clocking.controlTime;
    }
    // Morning rule: arrived before the neutralisation ended.
    if (hasEnd && r.arrivalTime < race.neutralisationEnd) {
        r.arrivalTime = race.neutralisationEnd;
        r.clockTime = clocking.controlTime;
    }
    if (r.arrivalTime != clocking.arrivalTime || r.arrivalDate != clocking.arrivalDate) {
        const auto day = dayOf(r.arrivalDate);
        const auto time = timeOfDay(r.arrivalTime, 6);
        if (!day || !time) {
            r.status = ClockingStatus::InvalidTimes;
            return r;
        }
        arrival = *day + *time;
    }
    if (r.clockTime != clocking.clockTime) {
        clock = control; // klok is now the true time at the control
    }

    r.correction = clockCorrection(set, control, clock, arrival);
    long long seconds = static_cast<long long>(std::nearbyint(
        static_cast<double>(secondsBetween(release, arrival)) + static_cast<double>(r.correction)));
    // Every night between release and arrival is taken off; every night after the
    // first gives 120 seconds back.
    const long long days = dayBoundariesBetween(release, arrival);
    if (days > 0) {
        seconds = seconds - days * night + (days - 1) * 120;
    }
    r.flyingSeconds = seconds;
    if (seconds < 0) {
        // The bird would have arrived before it was released (a clock that ran fast at
        // the release minute, an arrival date before the release day): there is no
        // flight to give a velocity.
        r.status = ClockingStatus::FlightBeforeRelease;
        return r;
    }
    r.velocity = velocityOf(distance, seconds);
    r.flyingTime = secondsToHhmmss(seconds);
    return r;
}

namespace {

void checkReleaseData(const ReleaseData& release) {
    if (!isValidDdmmyy(release.releaseDate)) {
        throw UserError(translate("Masterdata", "Invalid Race Date entered (6 digits required) !"),
                        translate("Masterdata", "Race Date"));
    }
    if (!isFourDigitTime(release.releaseTime)) {
        throw UserError(translate("Masterdata", "Invalid racetime entered (4 digits required) !"),
                        translate("Masterdata", "Race Time"));
    }
    if (!isSixDigitTime(release.neutralisationStart) ||
        !isSixDigitTime(release.neutralisationEnd)) {
        throw UserError(
            translate("Masterdata", "Invalid Over Night entered (6 digits required or '000000') !"),
            translate("Masterdata", "Race Time"));
    }
}

// The distances of every loft from one racepoint, read at once.
std::unordered_map<int64_t, long long> loadDistances(Database& db, int64_t racepoint) {
    std::unordered_map<int64_t, long long> distances;
    auto st = db.prepare("SELECT Fancier, Distance FROM Distance WHERE Racepoint = ?");
    bindAll(st, racepoint);
    while (st.executeStep()) {
        if (st.getColumn(0).isNull()) {
            continue;
        }
        // One row per loft and racepoint; the first one counts.
        distances.emplace(st.getColumn(0).getInt64(), storedDistance(st.getColumn(1)));
    }
    return distances;
}

// One stored value of the current row, read without copying: valid until the next step.
struct Cell {
    bool null = true;
    std::string_view text;

    bool holds(std::string_view value) const { return !null && text == value; }
    // As textOr reads it: null or only blanks give the fallback.
    std::string_view textOr(std::string_view fallback) const {
        return null || trim(text).empty() ? fallback : text;
    }
};

// A prepared statement of the engine, finalised with the object.
class RawStatement {
public:
    RawStatement(Database& db, const char* sql) : db_(db.sql().getHandle()) {
        if (sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr) != SQLITE_OK) {
            throw SQLite::Exception(db_, sqlite3_errcode(db_));
        }
    }
    ~RawStatement() { sqlite3_finalize(st_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    sqlite3_stmt* get() const { return st_; }
    // True while there is a row; throws on an error of the engine.
    bool step() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            throw SQLite::Exception(db_, rc);
        }
        return false;
    }
    void reset() { sqlite3_reset(st_); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

Cell cellAt(sqlite3_stmt* st, int index) {
    const auto* text = sqlite3_column_text(st, index);
    if (text == nullptr) {
        return {};
    }
    return {false,
            {reinterpret_cast<const char*>(text),
             static_cast<size_t>(sqlite3_column_bytes(st, index))}};
}

// Computes every clocking of a race in ID order and writes the ones whose stored
// values change. With ownNeutralisation a clocking's own neutralisation, when set,
// stands in for the race's. A clocking that cannot be computed gets velocity 0 and no
// flying time; its ID is returned, and so is every clocking whose fancier has no
// distance. Stops at the first clocking that fails the date check, keeping what was
// computed before it.
ClockingWarnings computeRace(Database& db, int64_t raceId, const RaceRelease& race,
                             bool ownNeutralisation, const std::function<void(int)>& progress) {
    const auto distances = loadDistances(db, race.racepoint);
    const long long count =
        progress ? db.queryInt("SELECT count(*) FROM Clocks WHERE vlucht = ?", raceId).value_or(0)
                 : 0;

    // The rows are read through the engine's own interface: no copy of a text is made
    // before it is needed.
    RawStatement select(db,
                        "SELECT ID, rdatum, regeling, adatum, aftrek, klok, cdatum, \"const\", "
                        "neutral, neutre, Liefhebber, ldatum, Lossing, afstand, snelheid, wuur, "
                        "ring FROM Clocks WHERE vlucht = ? ORDER BY ID");
    sqlite3_bind_int64(select.get(), 1, raceId);
    sqlite3_stmt* const st = select.get();

    // The computed fields of the clockings whose stored values change, by ID.
    KeyedValues update(8);
    ClockingWarnings warnings;
    std::vector<int64_t>& notComputed = warnings.notComputed;
    // Clockings without a distance: their fancier's id (none when not set) and where
    // they stand in the warning.
    std::vector<std::pair<std::optional<int64_t>, std::size_t>> withoutDistance;
    std::vector<int64_t> toClear; // not computed, and still holding a velocity or flying time
    bool stopped = false;
    long long position = 0;
    int shown = -1;
    ClockingInput input;
    ReleaseData release = race.release;
    while (select.step()) {
        if (progress) {
            const int percent = static_cast<int>(position * 100 / count);
            if (percent != shown) {
                shown = percent;
                progress(percent);
            }
        }
        ++position;
        const int64_t id = sqlite3_column_int64(st, 0);
        const Cell clockAtControl = cellAt(st, 5);
        const Cell arrivalDate = cellAt(st, 6);
        const Cell arrival = cellAt(st, 7);
        const Cell neutralStart = cellAt(st, 8);
        const Cell neutralEnd = cellAt(st, 9);
        input.setDate = cellAt(st, 1).textOr("");
        input.setTime = cellAt(st, 2).textOr("");
        input.controlDate = cellAt(st, 3).textOr("");
        input.controlTime = cellAt(st, 4).textOr("");
        input.clockTime = clockAtControl.textOr("");
        input.arrivalDate = arrivalDate.textOr("");
        input.arrivalTime = arrival.textOr("");
        if (ownNeutralisation) {
            const auto own = [](const Cell& value, const std::string& raceValue) {
                const auto text = value.textOr(noNeutralisation);
                return text != noNeutralisation ? std::string(text) : raceValue;
            };
            release.neutralisationStart = own(neutralStart, race.release.neutralisationStart);
            release.neutralisationEnd = own(neutralEnd, race.release.neutralisationEnd);
        }
        long long distance = 0;
        std::optional<int64_t> fancier;
        if (sqlite3_column_type(st, 10) != SQLITE_NULL) {
            fancier = sqlite3_column_int64(st, 10);
            const auto found = distances.find(*fancier);
            distance = found == distances.end() ? 0 : found->second;
        }
        if (distance <= 0) {
            withoutDistance.emplace_back(fancier, warnings.noDistance.size());
            warnings.noDistance.push_back({id, "", std::string(trim(cellAt(st, 16).textOr("")))});
        }

        ClockingResult result = computeClocking(input, release, distance);
        if (result.status == ClockingStatus::ArrivalBeforeRelease) {
            stopped = true;
            break;
        }
        if (result.status != ClockingStatus::Computed) {
            // Nothing computed: the clocking keeps its clock data, but a velocity or
            // flying time from an earlier run goes, so it never ranks.
            notComputed.push_back(id);
            const bool cleared = sqlite3_column_type(st, 15) == SQLITE_NULL &&
                                 (sqlite3_column_type(st, 14) == SQLITE_NULL ||
                                  sqlite3_column_double(st, 14) == 0.0);
            if (!cleared) {
                toClear.push_back(id);
            }
            continue;
        }

        const bool same =
            cellAt(st, 11).holds(release.releaseDate) &&
            cellAt(st, 12).holds(release.releaseTime) &&
            neutralStart.holds(result.neutralisationStart) &&
            neutralEnd.holds(result.neutralisationEnd) && arrivalDate.holds(result.arrivalDate) &&
            arrival.holds(result.arrivalTime) && clockAtControl.holds(result.clockTime) &&
            sqlite3_column_type(st, 13) == SQLITE_INTEGER &&
            sqlite3_column_int64(st, 13) == result.distance &&
            sqlite3_column_type(st, 14) == SQLITE_FLOAT &&
            sqlite3_column_double(st, 14) == static_cast<double>(result.velocity) &&
            cellAt(st, 15).holds(result.flyingTime);
        if (!same) {
            update.addRow(id);
            update.set(0, std::move(result.neutralisationStart));
            update.set(1, std::move(result.neutralisationEnd));
            update.set(2, std::move(result.arrivalDate));
            update.set(3, std::move(result.arrivalTime));
            update.set(4, std::move(result.clockTime));
            update.set(5, static_cast<int64_t>(result.distance));
            update.set(6, static_cast<double>(result.velocity));
            update.set(7, std::move(result.flyingTime));
        }
    }
    select.reset();

    // One statement writes every changed clocking: it walks the race's rows and takes
    // each one's values from what was computed.
    if (update.rows() > 0) {
        update.run(db,
                   "UPDATE Clocks SET ldatum = ?1, Lossing = ?2, neutral = keyed_value(ID, 0), "
                   "neutre = keyed_value(ID, 1), cdatum = keyed_value(ID, 2), \"const\" = "
                   "keyed_value(ID, 3), klok = keyed_value(ID, 4), afstand = keyed_value(ID, 5), "
                   "snelheid = keyed_value(ID, 6), wuur = keyed_value(ID, 7) WHERE vlucht = ?3 "
                   "AND keyed_row(ID)",
                   {race.release.releaseDate, race.release.releaseTime, raceId});
    }
    if (!toClear.empty()) {
        RawStatement clear(db, "UPDATE Clocks SET snelheid = 0, wuur = NULL WHERE ID = ?");
        for (const int64_t id : toClear) {
            sqlite3_bind_int64(clear.get(), 1, id);
            clear.step();
            clear.reset();
        }
    }
    if (stopped) {
        throw UserError(translate("Processing", dateCheckMessage));
    }
    // The fanciers of the clockings without a distance, by name (or licence).
    if (!withoutDistance.empty()) {
        auto name = db.prepare("SELECT coalesce(nullif(trim(name), ''), trim(Licence), '') "
                               "FROM Fancier WHERE ID = ?");
        for (const auto& [fancier, index] : withoutDistance) {
            if (!fancier) {
                continue;
            }
            name.reset();
            bindAll(name, *fancier);
            warnings.noDistance[index].fancier =
                name.executeStep() ? name.getColumn(0).getString() : std::to_string(*fancier);
        }
    }
    return warnings;
}

} // namespace

std::optional<RaceRelease> loadRelease(Database& db, int64_t raceId) {
    const auto row = masterdata::readRace(db, raceId);
    if (!row) {
        return std::nullopt;
    }
    RaceRelease race;
    race.release.releaseDate = textOr(row->racedate);
    race.release.releaseTime = textOr(row->racetime);
    race.release.neutralisationStart = textOr(row->neutral, noNeutralisation);
    race.release.neutralisationEnd = textOr(row->neutre, noNeutralisation);
    race.racepoint = row->racepointId();
    return race;
}

RaceRun calculateRaceClockings(Database& db, int64_t raceId, std::string_view releaseDate,
                               std::string_view releaseTime, long long birdCount, int category) {
    auto race = loadRelease(db, raceId);
    if (!race) {
        throw UserError(translate("Processing", "No Race selected"));
    }
    if (birdCount < 0 || birdCount > maxBirdCount) {
        throw UserError(translate("Processing", "%1 birds cannot be stored as the number "
                                                "basketed: it must lie between 0 and %2.")
                            .arg(birdCount, maxBirdCount));
    }
    race->release.releaseDate = std::string(releaseDate);
    race->release.releaseTime = std::string(releaseTime);
    checkReleaseData(race->release);

    const auto* counted = masterdata::findCategory(category);
    const char* countField = counted ? counted->entriesField : "females";
    // One group of writes that commits with the outermost transaction, so a caller that
    // already holds one keeps everything together.
    Savepoint savepoint(db.sql(), "race_calc");
    // The field name is one of four fixed names; the values are bound.
    db.execute(
        fmt::format("UPDATE Races SET racedate = ?, racetime = ?, {} = ? WHERE ID = ?", countField),
        race->release.releaseDate, race->release.releaseTime, birdCount, raceId);
    RaceRun run;
    run.neutralisationStart = race->release.neutralisationStart;
    try {
        static_cast<ClockingWarnings&>(run) = computeRace(db, raceId, *race, false, {});
    } catch (const UserError&) {
        // The race record and the clockings before the faulty one stay stored.
        savepoint.release();
        throw;
    }
    savepoint.release();
    return run;
}

ClockingWarnings recalculateRace(Database& db, int64_t raceId,
                                 const std::function<void(int)>& progress) {
    const auto race = loadRelease(db, raceId);
    if (!race) {
        throw UserError(translate("Processing", "No Race selected"));
    }
    checkReleaseData(race->release);
    // One group of writes that commits with the outermost transaction, so a caller that
    // already holds one keeps everything together.
    Savepoint savepoint(db.sql(), "race_calc");
    ClockingWarnings warnings;
    try {
        warnings = computeRace(db, raceId, *race, true, progress);
    } catch (const UserError&) {
        savepoint.release();
        throw;
    }
    savepoint.release();
    return warnings;
}

} // namespace zephra::calc
