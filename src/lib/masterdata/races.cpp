/*
 * Loads, checks, saves and deletes races for the race dialog, and names a race for display and for
 * snapshots. Saving first validates the five entry fields against the fieldChecks table, then
 * takes the racepoint's stored name as flight and derives Sort from the race date. It then updates
 * or inserts the race in one transaction. Loading either reads every race, latest first, or maps
 * one RaceRow into a Race with defaults for NULLs. Deleting names the race with both subject
 * helpers, takes an undoable snapshot and then removes the race with its dependent rows.
 */
#include "lib/masterdata/races.h"

#include "lib/core/datetime.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/race_row.h"
#include "lib/masterdata/racepoints.h"
#include "lib/snapshots/undo.h"

namespace zephra::masterdata {

namespace {

// One entry check: the field, its validator, and the untranslated title and message of its error
// box.
struct FieldCheck {
    RaceField field;
    bool (*valid)(std::string_view);
    const char* title;
    const char* message;
};

// The checks run in this order, the dialog's order, so the first bad field on the dialog is the
// one reported. Both overnight fields share one message and the title "Race Time".
constexpr FieldCheck fieldChecks[] = {
    {RaceField::BasketingDate, isValidDdmmyy, ZEPHRA_TRANSLATE_NOOP("Masterdata", "Basketing Date"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Invalid basketing date entered (6 digits required) !")},
    {RaceField::RaceDate, isValidDdmmyy, ZEPHRA_TRANSLATE_NOOP("Masterdata", "Race Date"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Invalid Race Date entered (6 digits required) !")},
    {RaceField::RaceTime, isValidHhmm, ZEPHRA_TRANSLATE_NOOP("Masterdata", "Race Time"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata", "Invalid racetime entered (4 digits required) !")},
    {RaceField::OvernightStart, isValidHhmmss, ZEPHRA_TRANSLATE_NOOP("Masterdata", "Race Time"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata",
                           "Invalid Over Night entered (6 digits required or '000000') !")},
    {RaceField::OvernightEnd, isValidHhmmss, ZEPHRA_TRANSLATE_NOOP("Masterdata", "Race Time"),
     ZEPHRA_TRANSLATE_NOOP("Masterdata",
                           "Invalid Over Night entered (6 digits required or '000000') !")},
};

// Gives the Race member a field reads; OvernightEnd, and any value outside the enum, falls through
// to neutralisationEnd.
const std::string& fieldOf(const Race& race, RaceField field) {
    switch (field) {
    case RaceField::BasketingDate:
        return race.basketingDate;
    case RaceField::RaceDate:
        return race.raceDate;
    case RaceField::RaceTime:
        return race.raceTime;
    case RaceField::OvernightStart:
        return race.neutralisationStart;
    case RaceField::OvernightEnd:
        break;
    }
    return race.neutralisationEnd;
}

} // namespace

std::vector<Race> loadRaces(Database& db) {
    auto st = db.prepare("SELECT ID, Racepoint, flight, Basketingdate, racedate, racetime, "
                         "neutral, neutre, Sort FROM Races ORDER BY Sort DESC, ID DESC");
    std::vector<Race> out;
    while (st.executeStep()) {
        auto text = [&st](int i) { return optText(st.getColumn(i)).value_or(""); };
        // Racepoint is read with getInt64, so a NULL Racepoint reads as 0, as sqlite3_column_int64
        // gives for NULL; NULL texts become empty strings.
        out.push_back({st.getColumn(0).getInt64(), st.getColumn(1).getInt64(), text(2), text(3),
                       text(4), text(5), text(6), text(7), text(8)});
    }
    return out;
}

std::optional<Race> loadRace(Database& db, int64_t id) {
    const auto row = readRace(db, id);
    if (!row) {
        return std::nullopt;
    }
    return Race{row->ID,
                row->racepointId(),
                textOr(row->flight),
                textOr(row->Basketingdate),
                textOr(row->racedate),
                textOr(row->racetime),
                textOr(row->neutral, "000000"),
                textOr(row->neutre, "000000"),
                textOr(row->Sort)};
}

void checkRaceEntry(const Race& race) {
    for (const auto& check : fieldChecks) {
        if (!check.valid(fieldOf(race, check.field))) {
            throw RaceEntryError(translate("Masterdata", check.message),
                                 translate("Masterdata", check.title), check.field);
        }
    }
}

int64_t saveRace(Database& db, const Race& race) {
    // Validation comes before any read or write, so a bad field throws RaceEntryError and nothing
    // changes.
    checkRaceEntry(race);
    // The racepoint's name is copied into the race's flight field as stored, without trimming; an
    // unknown racepoint id is refused.
    const auto flight =
        db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", race.racepointId);
    if (!flight) {
        throw UserError(translate("Masterdata", "The racepoint %1 does not exist in the database !")
                            .arg(race.racepointId),
                        translate("Masterdata", "Race Point"));
    }
    const std::string& name = *flight;
    // The fields are checked as entered but stored trimmed.
    const std::string basketing(trim(race.basketingDate));
    const std::string raceDate(trim(race.raceDate));
    const std::string raceTime(trim(race.raceTime));
    const std::string neutralStart(trim(race.neutralisationStart));
    const std::string neutralEnd(trim(race.neutralisationEnd));
    // Sort holds the race date as YYMMDD, so 010624 becomes 240601, and ordering by Sort
    // descending puts later dates first.
    const std::string sort = ddmmyyToYymmdd(raceDate);

    Transaction tx(db.sql());
    int64_t id = race.id;
    int changed = 0;
    // Same update-or-insert as saveRacepoint: an id below 1, or an id no row has, yields a new
    // race with a new id.
    if (id >= 1) {
        changed = db.execute("UPDATE Races SET Racepoint = ?, flight = ?, Basketingdate = ?, "
                             "racedate = ?, racetime = ?, neutral = ?, neutre = ?, Sort = ? "
                             "WHERE ID = ?",
                             race.racepointId, name, basketing, raceDate, raceTime, neutralStart,
                             neutralEnd, sort, id);
    }
    if (changed == 0) {
        db.execute("INSERT INTO Races (Racepoint, flight, Basketingdate, racedate, racetime, "
                   "neutral, neutre, Sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   race.racepointId, name, basketing, raceDate, raceTime, neutralStart, neutralEnd,
                   sort);
        id = db.lastInsertId();
    }
    tx.commit();
    return id;
}

std::string raceShownSubject(Database& db, int64_t raceId) {
    const auto race = readRace(db, raceId);
    if (!race) {
        // An unknown race, or one with neither name nor date, is shown by its number.
        return std::to_string(raceId);
    }
    const std::string name(trim(race->flight.value_or("")));
    const std::string date(trim(race->racedate.value_or("")));
    if (date.empty()) {
        return name.empty() ? std::to_string(raceId) : name;
    }
    // A six-character date shows as DD/MM/YY, so 010624 becomes 01/06/24; a date of any other
    // length shows as stored.
    const std::string shownDate =
        date.size() == 6 ? date.substr(0, 2) + "/" + date.substr(2, 2) + "/" + date.substr(4, 2)
                         : date;
    return name.empty() ? shownDate : name + " (" + shownDate + ")";
}

// Like raceShownSubject, but the date uses dashes ("Orleans 01-06-24") and an unknown id 12 gives
// "race 12".
std::string raceSnapshotSubject(Database& db, int64_t raceId) {
    const auto race = readRace(db, raceId);
    if (!race) {
        return "race " + std::to_string(raceId);
    }
    const std::string name(trim(race->flight.value_or("")));
    const std::string date(trim(race->racedate.value_or("")));
    std::string subject = name;
    if (date.size() == 6) {
        subject += (subject.empty() ? "" : " ") + date.substr(0, 2) + "-" + date.substr(2, 2) +
                   "-" + date.substr(4, 2);
    } else if (!date.empty()) {
        subject += (subject.empty() ? "" : " ") + date;
    }
    return subject.empty() ? std::to_string(raceId) : subject;
}

void deleteRace(Database& db, int64_t id) {
    // Both subjects are read before anything is deleted, because they need the race row. The
    // snapshot comes before the transaction, and done() follows the commit.
    UndoableAction action(db, "delete-race", raceSnapshotSubject(db, id), raceShownSubject(db, id));
    Transaction tx(db.sql());
    removeRaceAndItsRows(db, id);
    tx.commit();
    action.done();
}

} // namespace zephra::masterdata
