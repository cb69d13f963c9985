#include "lib/readout/clock_read.h"

#include "lib/calc/race_calc.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/race_row.h"

namespace zephra::readout {

namespace {

// A text field of a new fancier row: cleaned, a blank field stored as a single blank.
std::string fancierField(std::string_view field) {
    return textOr(shownText(field), " ");
}

bool clockAlreadyLoaded(Database& db, std::string_view clockId, int64_t raceId, ReadoutMode mode) {
    const char* sql = mode == ReadoutMode::Clocking
                          ? "SELECT 1 FROM Clocks WHERE KlokID = ? AND vlucht = ? LIMIT 1"
                          : "SELECT 1 FROM Pigeons WHERE KlokID = ? AND vlucht = ? LIMIT 1";
    return db.queryInt(sql, clockId, raceId).has_value();
}

} // namespace

std::string clockRaceLine(const ClockRaceRecord& race, std::string_view ownerName) {
    return shownText(race.raceKeyB) + '\t' + shownText(race.raceKeyA) + '\t' +
           shownText(race.setDate) + '\t' + shownText(race.readoutDate) + '\t' +
           std::string(ownerName);
}

int64_t findOrAddClockOwner(Database& db, const ClockOwnerRecord& owner) {
    // The licence is cleaned of its padding before the search as well as before it is
    // stored, so a clock padded with NULs finds the row it added. Rows typed on the
    // fancier screen are found whatever blanks surround their licence.
    const std::string licence = storedText(owner.licence);
    constexpr auto findSql =
        "SELECT ID FROM Fancier WHERE trim(Licence) = ? COLLATE NOCASE ORDER BY ID LIMIT 1";
    if (auto id = db.queryInt(findSql, licence)) {
        return *id;
    }
    db.execute("INSERT INTO Fancier (Licence, name, adress, city) VALUES (?, ?, ?, ?)",
               textOr(licence, " "), fancierField(owner.name), fancierField(owner.adress),
               fancierField(owner.city));
    return db.lastInsertId();
}

ClockRead readClock(Database& db, int64_t raceId, std::string_view bytes, ReadoutMode mode,
                    const ReadHooks& hooks) {
    const auto chosen = raceId >= 1 ? masterdata::readRace(db, raceId) : std::nullopt;
    if (!chosen) {
        throw UserError(translate("Readout", "No Race entered"));
    }
    const std::optional<int64_t> racepoint = chosen->Racepoint;

    ClockRead read;
    ClockFile file = parseClockFile(bytes);
    if (!file.identity) {
        read.failure = translate("Readout", missingSectionMessage(*file.missing));
        return read;
    }
    const std::string clockId = clockIdentifier(*file.identity);
    read.label = clockId;
    if (clockAlreadyLoaded(db, clockId, raceId, mode) && hooks.warn) {
        hooks.warn(translate("Readout", "Clock already loaded"));
    }
    if (!file.owner) {
        // A partial owner record adds no fancier and asks for no distance.
        read.failure = translate("Readout", missingSectionMessage(*file.missing));
        return read;
    }
    const std::string ownerName = shownText(file.owner->name);
    read.label += " " + ownerName;
    if (file.missing) {
        // A damaged file adds no fancier and asks for no distance.
        read.failure = translate("Readout", missingSectionMessage(*file.missing));
        return read;
    }
    // An owner record without a licence names nobody (a blank or zeroed clock): it adds
    // no fancier and asks for no distance.
    if (storedText(file.owner->licence).empty()) {
        read.failure = missingSectionMessage(ClockSection::Owner);
        return read;
    }

    const int64_t fancierId = [&] {
        Transaction tx(db.sql());
        const int64_t id = findOrAddClockOwner(db, *file.owner);
        tx.commit();
        return id;
    }();

    const int64_t racepointId = racepoint.value_or(0);
    long long distance = calc::findDistance(db, fancierId, racepointId);
    if (distance < 0 && hooks.askDistance) {
        hooks.askDistance(fancierId, racepointId);
        distance = calc::findDistance(db, fancierId, racepointId);
    }
    if (distance >= 0) {
        read.distance = distance;
    }

    ClockState state;
    state.clockId = clockId;
    state.fancierId = fancierId;
    state.ownerName = ownerName;
    state.races = std::move(file.races);
    state.pigeons = std::move(file.pigeons);
    read.raceLines.reserve(state.races.size());
    for (const auto& race : state.races) {
        read.raceLines.push_back(clockRaceLine(race, ownerName));
    }
    read.clock = std::move(state);
    return read;
}

} // namespace zephra::readout
