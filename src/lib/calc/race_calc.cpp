#include "calc/race_calc.h"

#include "core/database.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/text.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zephra::calc {

namespace {

constexpr std::string_view noNeutralisation = "000000";
constexpr std::string_view dateCheckMessage = "Check Arrival Date or Date of Departure";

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

bool isSixDigitTime(std::string_view text) {
    return text.size() == 6 && IsValidHhmmss(text);
}

bool isFourDigitTime(std::string_view text) {
    return text.size() == 4 && IsValidHhmm(text);
}

// A stamp of a date and a time of exactly the given width.
std::optional<Stamp> stampOf(std::string_view ddmmyy, std::string_view time, size_t width) {
    if (time.size() != width) {
        return std::nullopt;
    }
    return makeStamp(ddmmyy, time);
}

} // namespace

float ClockCorrection(Stamp set, Stamp control, Stamp clock, Stamp arrival) {
    const long long a = secondsBetween(set, control);
    if (a == 0) {
        return 0.0f;
    }
    const float b = static_cast<float>(secondsBetween(clock, control));
    const long long c = secondsBetween(set, arrival);
    const float correction = static_cast<float>(static_cast<double>(b) * static_cast<double>(c) /
                                                static_cast<double>(a));
    // Two decimals, rounded the way the single shows them, and read back.
    return ToSingle(formatSingle(correction, "0.00", plainNumbers()), u'.');
}

std::string SecondsToHhmmss(long long seconds) {
    if (seconds >= 0) {
        return fmt::format("{:02}{:02}{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    // A flight that ends before it began: each part keeps its sign, as the pattern "00"
    // writes it.
    const auto part = [](long long v) {
        return formatNumber(static_cast<double>(v), "00", plainNumbers());
    };
    return part(seconds / 3600) + part(seconds % 3600 / 60) + part(seconds % 60);
}

long long LoftDistance(Database& db, int64_t racepointId, int64_t fancierId) {
    auto st = db.prepare("SELECT Distance FROM Distance WHERE Racepoint = ? AND Fancier = ?");
    bindAll(st, racepointId, fancierId);
    if (!st.executeStep()) {
        return 0;
    }
    return storedDistance(st.getColumn(0));
}

long long FindDistance(Database& db, int64_t fancierId, int64_t racepointId) {
    auto st = db.prepare("SELECT Distance FROM Distance WHERE Racepoint = ? AND Fancier = ?");
    bindAll(st, racepointId, fancierId);
    if (!st.executeStep()) {
        return -1;
    }
    const float distance = ToSingle(optText(st.getColumn(0)), u'.');
    return static_cast<long long>(std::nearbyint(distance));
}

ClockingResult computeClocking(const ClockingInput& clocking, const ReleaseData& race,
                               long long distance) {
    ClockingResult r;
    r.cdatum = clocking.cdatum;
    r.arrival = clocking.arrival;
    r.klok = clocking.klok;
    r.neutral = race.neutral;
    r.neutre = race.neutre;
    r.distance = distance;

    // The control may not lie before the release: dates compared as YYMMDD texts.
    if (ddmmyyToYymmdd(clocking.adatum) < ddmmyyToYymmdd(race.releaseDate)) {
        r.status = ClockingStatus::ArrivalBeforeRelease;
        return r;
    }

    const auto set = stampOf(clocking.rdatum, clocking.regeling, 6);
    auto control = stampOf(clocking.adatum, clocking.aftrek, 6);
    auto clock = stampOf(clocking.adatum, clocking.klok, 6);
    auto arrival = stampOf(clocking.cdatum, clocking.arrival, 6);
    const auto release = stampOf(race.releaseDate, race.releaseTime, 4);
    const auto nightStart = stampOf(race.releaseDate, race.neutral, 6);
    const auto nightEnd = stampOf(race.releaseDate, race.neutre, 6);
    if (!set || !control || !clock || !arrival || !release || !nightStart || !nightEnd) {
        r.status = ClockingStatus::InvalidTimes;
        return r;
    }

    const bool hasStart = race.neutral != noNeutralisation;
    const bool hasEnd = race.neutre != noNeutralisation;
    // An evening start and a morning end: the end lies on the next day.
    const long long night = hasStart && hasEnd ? secondsBetween(*nightStart, *nightEnd) + 86400 : 0;

    // Evening rule: arrived after the neutralisation began, so it counts as clocked
    // when the neutralisation ends, the next morning.
    if (hasStart && r.arrival > race.neutral) {
        r.arrival = race.neutre;
        r.cdatum = nextDayDdmmyy(r.cdatum);
        r.klok = clocking.aftrek;
    }
    // Morning rule: arrived before the neutralisation ended.
    if (hasEnd && r.arrival < race.neutre) {
        r.arrival = race.neutre;
        r.klok = clocking.aftrek;
    }
    if (r.arrival != clocking.arrival || r.cdatum != clocking.cdatum || r.klok != clocking.klok) {
        arrival = makeStamp(r.cdatum, r.arrival);
        clock = makeStamp(clocking.adatum, r.klok);
        if (!arrival || !clock) {
            r.status = ClockingStatus::InvalidTimes;
            return r;
        }
    }

    r.correction = ClockCorrection(*set, *control, *clock, *arrival);
    long long seconds = static_cast<long long>(
        std::nearbyint(static_cast<double>(secondsBetween(*release, *arrival)) +
                       static_cast<double>(r.correction)));
    // Every night between release and arrival is taken off; every night after the
    // first gives 120 seconds back.
    const long long days = dayBoundariesBetween(*release, *arrival);
    if (days > 0) {
        seconds = seconds - days * night + (days - 1) * 120;
    }
    r.flyingSeconds = seconds;
    r.velocity = seconds == 0 ? 0.0f
                              : static_cast<float>(static_cast<double>(distance) /
                                                   static_cast<double>(seconds) * 60000.0);
    r.flyingTime = SecondsToHhmmss(seconds);
    return r;
}

namespace {

struct RaceRecord {
    ReleaseData release;
    int64_t racepoint = 0;
};

std::optional<RaceRecord> loadRace(Database& db, int64_t raceId) {
    auto st =
        db.prepare("SELECT racedate, racetime, neutral, neutre, Racepoint FROM Races WHERE ID = ?");
    bindAll(st, raceId);
    if (!st.executeStep()) {
        return std::nullopt;
    }
    RaceRecord race;
    race.release.releaseDate = NzText(optText(st.getColumn(0)));
    race.release.releaseTime = NzText(optText(st.getColumn(1)));
    race.release.neutral = NzText(optText(st.getColumn(2)), noNeutralisation);
    race.release.neutre = NzText(optText(st.getColumn(3)), noNeutralisation);
    race.racepoint = st.getColumn(4).isNull() ? 0 : st.getColumn(4).getInt64();
    return race;
}

void checkReleaseData(const ReleaseData& release) {
    if (!IsValidDdmmyy(release.releaseDate)) {
        throw UserError("Invalid Race Date entered (6 digits required) !", "Race Date");
    }
    if (!isFourDigitTime(release.releaseTime)) {
        throw UserError("Invalid racetime entered (4 digits required) !", "Race Time");
    }
    if (!isSixDigitTime(release.neutral) || !isSixDigitTime(release.neutre)) {
        throw UserError("Invalid Over Night entered (6 digits required or '000000') !",
                        "Race Time");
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

// One group of writes that commits with the outermost transaction, so a caller that
// already holds one keeps everything together.
class Savepoint {
public:
    explicit Savepoint(Database& db) : db_(db) { db_.sql().exec("SAVEPOINT race_calc"); }
    ~Savepoint() {
        if (!released_) {
            try {
                db_.sql().exec("ROLLBACK TO race_calc");
                db_.sql().exec("RELEASE race_calc");
            } catch (...) {
            }
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release() {
        db_.sql().exec("RELEASE race_calc");
        released_ = true;
    }

private:
    Database& db_;
    bool released_ = false;
};

// The computed fields of one clocking that differ from what is stored.
struct PendingWrite {
    int64_t id = 0;
    ClockingResult result;
};

std::optional<std::string> textAt(SQLite::Statement& st, int index) {
    return optText(st.getColumn(index));
}

// Computes every clocking of a race in ID order and writes the ones whose stored
// values change. With ownNeutralisation a clocking's own neutralisation, when set,
// stands in for the race's. Stops at the first clocking that fails the date check,
// keeping what was computed before it.
void computeRace(Database& db, int64_t raceId, const RaceRecord& race, bool ownNeutralisation,
                 const std::function<void(int)>& progress) {
    const auto distances = loadDistances(db, race.racepoint);
    const long long count =
        progress ? db.queryInt("SELECT count(*) FROM Clocks WHERE vlucht = ?", raceId).value_or(0)
                 : 0;

    auto select = db.prepare(
        "SELECT ID, rdatum, regeling, adatum, aftrek, klok, cdatum, \"const\", neutral, neutre, "
        "Liefhebber, ldatum, Lossing, afstand, snelheid, wuur FROM Clocks WHERE vlucht = ? "
        "ORDER BY ID");
    bindAll(select, raceId);

    std::vector<PendingWrite> writes;
    bool stopped = false;
    long long position = 0;
    int shown = -1;
    ClockingInput input;
    ReleaseData release = race.release;
    while (select.executeStep()) {
        if (progress) {
            const int percent = static_cast<int>(position * 100 / count);
            if (percent != shown) {
                shown = percent;
                progress(percent);
            }
        }
        ++position;
        const int64_t id = select.getColumn(0).getInt64();
        input.rdatum = NzText(textAt(select, 1));
        input.regeling = NzText(textAt(select, 2));
        input.adatum = NzText(textAt(select, 3));
        input.aftrek = NzText(textAt(select, 4));
        input.klok = NzText(textAt(select, 5));
        input.cdatum = NzText(textAt(select, 6));
        input.arrival = NzText(textAt(select, 7));
        if (ownNeutralisation) {
            const auto own = [](const std::optional<std::string>& value,
                                const std::string& raceValue) {
                const std::string text = NzText(value, noNeutralisation);
                return text != noNeutralisation ? text : raceValue;
            };
            release.neutral = own(textAt(select, 8), race.release.neutral);
            release.neutre = own(textAt(select, 9), race.release.neutre);
        }
        const auto& fancierColumn = select.getColumn(10);
        long long distance = 0;
        if (!fancierColumn.isNull()) {
            const auto found = distances.find(fancierColumn.getInt64());
            distance = found == distances.end() ? 0 : found->second;
        }

        ClockingResult result = computeClocking(input, release, distance);
        if (result.status == ClockingStatus::ArrivalBeforeRelease) {
            stopped = true;
            break;
        }
        if (result.status == ClockingStatus::InvalidTimes) {
            continue; // nothing computed: the clocking keeps what it holds
        }

        const auto& storedVelocity = select.getColumn(14);
        const bool same =
            textAt(select, 11) == release.releaseDate &&
            textAt(select, 12) == release.releaseTime && textAt(select, 8) == result.neutral &&
            textAt(select, 9) == result.neutre && textAt(select, 6) == result.cdatum &&
            textAt(select, 7) == result.arrival && textAt(select, 5) == result.klok &&
            !select.getColumn(13).isNull() && select.getColumn(13).isInteger() &&
            select.getColumn(13).getInt64() == result.distance && !storedVelocity.isNull() &&
            storedVelocity.getDouble() == static_cast<double>(result.velocity) &&
            textAt(select, 15) == result.flyingTime;
        if (!same) {
            writes.push_back({id, std::move(result)});
        }
    }
    select.reset();

    auto update = db.prepare(
        "UPDATE Clocks SET ldatum = ?, Lossing = ?, neutral = ?, neutre = ?, cdatum = ?, "
        "\"const\" = ?, klok = ?, afstand = ?, snelheid = ?, wuur = ? WHERE ID = ?");
    for (const auto& w : writes) {
        bindAll(update, race.release.releaseDate, race.release.releaseTime, w.result.neutral,
                w.result.neutre, w.result.cdatum, w.result.arrival, w.result.klok,
                w.result.distance, w.result.velocity, w.result.flyingTime, w.id);
        update.exec();
        update.reset();
    }
    if (stopped) {
        throw UserError(std::string(dateCheckMessage));
    }
}

} // namespace

std::string CalculateRaceClockings(Database& db, int64_t raceId, std::string_view releaseDate,
                                   std::string_view releaseTime, long long birdCount,
                                   int category) {
    auto race = loadRace(db, raceId);
    if (!race) {
        throw UserError("No Race selected");
    }
    race->release.releaseDate = std::string(releaseDate);
    race->release.releaseTime = std::string(releaseTime);
    checkReleaseData(race->release);

    const char* countField = category == 1   ? "old"
                             : category == 2 ? "yearling"
                             : category == 3 ? "young"
                                             : "females";
    Savepoint savepoint(db);
    // The field name is one of four fixed names; the values are bound.
    db.execute(
        fmt::format("UPDATE Races SET racedate = ?, racetime = ?, {} = ? WHERE ID = ?", countField),
        race->release.releaseDate, race->release.releaseTime, birdCount, raceId);
    try {
        computeRace(db, raceId, *race, false, {});
    } catch (const UserError&) {
        // The race record and the clockings before the faulty one stay stored.
        savepoint.release();
        throw;
    }
    savepoint.release();
    return race->release.neutral;
}

void RecalculateRace(Database& db, int64_t raceId, const std::function<void(int)>& progress) {
    const auto race = loadRace(db, raceId);
    if (!race) {
        throw UserError("No Race selected");
    }
    checkReleaseData(race->release);
    Savepoint savepoint(db);
    try {
        computeRace(db, raceId, *race, true, progress);
    } catch (const UserError&) {
        savepoint.release();
        throw;
    }
    savepoint.release();
}

} // namespace zephra::calc
