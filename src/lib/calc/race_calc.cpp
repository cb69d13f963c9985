#include "lib/calc/race_calc.h"

#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/row_computation.h"
#include "lib/db/savepoint.h"
#include "lib/masterdata/categories.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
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

// One stored value of the current row, read without copying: valid while the row is
// computed.
struct Cell {
    bool null = true;
    std::string_view text;

    bool holds(std::string_view value) const { return !null && text == value; }
    // As textOr reads it: null or only blanks give the fallback.
    std::string_view textOr(std::string_view fallback) const {
        return null || trim(text).empty() ? fallback : text;
    }
};

Cell cellAt(const StoredValues& row, int index) {
    const auto text = row.text(index);
    return text ? Cell{false, *text} : Cell{};
}

// The clockings of a race computed inside the UPDATE that writes them, in ID order: each
// row is computed from its stored values and written when they change. With
// ownNeutralisation a clocking's own neutralisation, when set, stands in for the race's.
// A clocking that cannot be computed is not written here; its ID is kept, and so is every
// clocking whose fancier has no distance. The first clocking that fails the date check
// stops the run: it and those after it are left as they are.
class RaceRows : public RowComputation {
public:
    // The stored values each row hands over, in this order.
    static constexpr const char* storedFields =
        "rdatum, regeling, adatum, aftrek, klok, cdatum, \"const\", neutral, neutre, "
        "Liefhebber, ldatum, Lossing, afstand, snelheid, wuur";

    RaceRows(const RaceRelease& race, std::unordered_map<int64_t, long long> distances,
             bool ownNeutralisation, const std::function<void(int)>& progress, long long count)
        : RowComputation(8), race_(race), release_(race.release), distances_(std::move(distances)),
          ownNeutralisation_(ownNeutralisation), progress_(progress), count_(count) {}

    ClockingWarnings warnings;
    // Clockings without a distance: their fancier's id (none when not set) and where
    // they stand in the warning.
    std::vector<std::pair<std::optional<int64_t>, std::size_t>> withoutDistance;
    std::vector<int64_t> toClear; // not computed, and still holding a velocity or flying time
    bool stopped = false;

protected:
    bool compute(int64_t id, const StoredValues& row) override {
        if (stopped) {
            return false;
        }
        if (progress_) {
            const int percent = static_cast<int>(position_ * 100 / count_);
            if (percent != shown_) {
                shown_ = percent;
                progress_(percent);
            }
        }
        ++position_;
        const Cell clockAtControl = cellAt(row, 4);
        const Cell arrivalDate = cellAt(row, 5);
        const Cell arrival = cellAt(row, 6);
        const Cell neutralStart = cellAt(row, 7);
        const Cell neutralEnd = cellAt(row, 8);
        input_.setDate = cellAt(row, 0).textOr("");
        input_.setTime = cellAt(row, 1).textOr("");
        input_.controlDate = cellAt(row, 2).textOr("");
        input_.controlTime = cellAt(row, 3).textOr("");
        input_.clockTime = clockAtControl.textOr("");
        input_.arrivalDate = arrivalDate.textOr("");
        input_.arrivalTime = arrival.textOr("");
        if (ownNeutralisation_) {
            const auto own = [](const Cell& value, const std::string& raceValue,
                                std::string& held) {
                const auto text = value.textOr(noNeutralisation);
                held.assign(text != noNeutralisation ? text : std::string_view(raceValue));
            };
            own(neutralStart, race_.release.neutralisationStart, release_.neutralisationStart);
            own(neutralEnd, race_.release.neutralisationEnd, release_.neutralisationEnd);
        }
        long long distance = 0;
        std::optional<int64_t> fancier;
        if (!row.isNull(9)) {
            fancier = row.integer(9);
            const auto found = distances_.find(*fancier);
            distance = found == distances_.end() ? 0 : found->second;
        }
        if (distance <= 0) {
            withoutDistance.emplace_back(fancier, warnings.noDistance.size());
            warnings.noDistance.push_back({id, "", ""});
        }

        ClockingResult result = computeClocking(input_, release_, distance);
        if (result.status == ClockingStatus::ArrivalBeforeRelease) {
            stopped = true;
            return false;
        }
        if (result.status != ClockingStatus::Computed) {
            // Nothing computed: the clocking keeps its clock data, but a velocity or
            // flying time from an earlier run goes, so it never ranks.
            warnings.notComputed.push_back(id);
            const bool cleared = row.isNull(14) && (row.isNull(13) || row.real(13) == 0.0);
            if (!cleared) {
                toClear.push_back(id);
            }
            return false;
        }

        const bool same =
            cellAt(row, 10).holds(release_.releaseDate) &&
            cellAt(row, 11).holds(release_.releaseTime) &&
            neutralStart.holds(result.neutralisationStart) &&
            neutralEnd.holds(result.neutralisationEnd) && arrivalDate.holds(result.arrivalDate) &&
            arrival.holds(result.arrivalTime) && clockAtControl.holds(result.clockTime) &&
            row.isInteger(12) && row.integer(12) == result.distance && row.isReal(13) &&
            row.real(13) == static_cast<double>(result.velocity) &&
            cellAt(row, 14).holds(result.flyingTime);
        if (same) {
            return false;
        }
        set(0, std::move(result.neutralisationStart));
        set(1, std::move(result.neutralisationEnd));
        set(2, std::move(result.arrivalDate));
        set(3, std::move(result.arrivalTime));
        set(4, std::move(result.clockTime));
        set(5, static_cast<int64_t>(result.distance));
        set(6, static_cast<double>(result.velocity));
        set(7, std::move(result.flyingTime));
        return true;
    }

private:
    const RaceRelease& race_;
    ReleaseData release_;
    std::unordered_map<int64_t, long long> distances_;
    bool ownNeutralisation_;
    const std::function<void(int)>& progress_;
    long long count_;
    long long position_ = 0;
    int shown_ = -1;
    ClockingInput input_;
};

// Computes every clocking of a race in ID order and writes the ones whose stored
// values change. With ownNeutralisation a clocking's own neutralisation, when set,
// stands in for the race's. A clocking that cannot be computed gets velocity 0 and no
// flying time; its ID is returned, and so is every clocking whose fancier has no
// distance. Stops at the first clocking that fails the date check, keeping what was
// computed before it.
ClockingWarnings computeRace(Database& db, int64_t raceId, const RaceRelease& race,
                             bool ownNeutralisation, const std::function<void(int)>& progress) {
    const long long count =
        progress ? db.queryInt("SELECT count(*) FROM Clocks WHERE vlucht = ?", raceId).value_or(0)
                 : 0;
    RaceRows rows(race, loadDistances(db, race.racepoint), ownNeutralisation, progress, count);

    // One statement reads, computes and writes every clocking of the race: it walks the
    // race's rows in ID order, and each one is written right after it is computed.
    rows.run(db,
             fmt::format("UPDATE Clocks SET ldatum = ?1, Lossing = ?2, neutral = "
                         "computed_value(ID, 0), neutre = computed_value(ID, 1), cdatum = "
                         "computed_value(ID, 2), \"const\" = computed_value(ID, 3), klok = "
                         "computed_value(ID, 4), afstand = computed_value(ID, 5), snelheid = "
                         "computed_value(ID, 6), wuur = computed_value(ID, 7) WHERE vlucht = ?3 "
                         "AND computed_row(ID, {})",
                         RaceRows::storedFields),
             {race.release.releaseDate, race.release.releaseTime, raceId});
    if (!rows.toClear.empty()) {
        auto clear = db.prepare("UPDATE Clocks SET snelheid = 0, wuur = NULL WHERE ID = ?");
        for (const int64_t id : rows.toClear) {
            clear.reset();
            bindAll(clear, id);
            clear.exec();
        }
    }
    if (rows.stopped) {
        throw UserError(translate("Processing", dateCheckMessage));
    }
    ClockingWarnings warnings = std::move(rows.warnings);
    // The rings of the clockings without a distance, and their fanciers by name (or
    // licence).
    if (!rows.withoutDistance.empty()) {
        auto ring = db.prepare("SELECT ring FROM Clocks WHERE ID = ?");
        auto name = db.prepare("SELECT coalesce(nullif(trim(name), ''), trim(Licence), '') "
                               "FROM Fancier WHERE ID = ?");
        for (const auto& [fancier, index] : rows.withoutDistance) {
            auto& warning = warnings.noDistance[index];
            ring.reset();
            bindAll(ring, warning.clockingId);
            if (ring.executeStep()) {
                warning.ring = std::string(trim(optText(ring.getColumn(0)).value_or("")));
            }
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
