#include "lib/processing/race_processing.h"

#include "lib/calc/velocity.h"
#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/keyed_values.h"
#include "lib/db/row_computation.h"
#include "lib/db/schema.h"
#include "lib/masterdata/categories.h"
#include "lib/masterdata/races.h"
#include "lib/masterdata/settings_row.h"
#include "lib/processing/all_or_nothing.h"
#include "lib/processing/race_rows.h"
#include "lib/snapshots/undo.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zephra::processing {

namespace {

constexpr std::array<ResultList, 5> resultLists = {ResultList::Old, ResultList::Yearling,
                                                   ResultList::Young, ResultList::Females,
                                                   ResultList::AllBirds};

// The entries of a race for a result list, as stored (NULL stays empty); the all-birds
// count stands for the female list too.
std::optional<int64_t> entriesOf(const masterdata::RaceRow& race, ResultList list) {
    return race.*(masterdata::findCategory(static_cast<int>(list))->entries);
}

bool isFemale(const std::optional<std::string>& femaleCode) {
    return femaleCode && trim(*femaleCode) == "4";
}

bool inList(ResultList list, const std::string& category, bool female) {
    switch (list) {
    case ResultList::Old:
        return category == "1";
    case ResultList::Yearling:
        return category == "2";
    case ResultList::Young:
        return category == "3";
    case ResultList::Females:
        return female;
    case ResultList::AllBirds:
        return true;
    }
    return false;
}

// One clocking as the points calculation sees it, with what it will write.
struct PointsRow {
    int64_t id = 0;
    std::string category;
    bool female = false;
    double velocity = 0;
    float points = 0;
    std::optional<float> femalePoints; // written for female clockings only
    double coef = 0;
    int64_t place = 0;
};

// A stored velocity as the engine orders it: NULL first, then numbers by value, then
// texts by their bytes, then anything else.
struct VelocityOrder {
    int kind = 0; // 0 NULL, 1 number, 2 text, 3 other
    double number = 0;
    std::string text;

    static VelocityOrder of(const SQLite::Column& column) {
        if (column.isNull()) {
            return {};
        }
        if (column.isInteger() || column.isFloat()) {
            return {1, column.getDouble(), {}};
        }
        if (column.isText()) {
            return {2, 0, column.getString()};
        }
        return {3, 0, column.getString()};
    }
    bool operator<(const VelocityOrder& other) const {
        if (kind != other.kind) {
            return kind < other.kind;
        }
        if (kind == 1) {
            return number < other.number;
        }
        return text < other.text;
    }
};

// Ranks one result list, fastest first. The points fall in equal steps from 100; the
// coefficient is the position in per cent of the entries. Tied velocities share the
// points and coefficient of the first of them; the position counts on.
void rankList(std::vector<PointsRow*>& list, ResultList which, float factor, int64_t entries) {
    const auto n = static_cast<float>(entries);
    const float step = 100.0f / (factor * n);
    float current = 100;
    float lastPoints = 100;
    float lastCoef = 100;
    std::optional<double> previousSpeed; // the first clocking of a list ties with none
    int64_t position = 1;
    for (PointsRow* row : list) {
        const double coefNew = static_cast<double>(position) / static_cast<double>(entries) * 100;
        float points = 0;
        double coef = 0;
        if (previousSpeed && calc::sameVelocity(row->velocity, *previousSpeed)) {
            points = lastPoints;
            coef = lastCoef;
        } else {
            points = current;
            coef = coefNew;
            lastPoints = current;
            lastCoef = static_cast<float>(coefNew);
        }
        if (which == ResultList::Females) {
            row->femalePoints = points;
        } else {
            row->points = points;
        }
        row->coef = coef;
        row->place = position;
        previousSpeed = row->velocity;
        current -= step;
        ++position;
        // The points run out at 0. A remainder far below one step is only the rounding
        // of the single-precision step (24 entries at 25 % leave 0.0000114 after six
        // steps of 16.666666): it would let one bird more than the prize share score.
        if (current < step / 1000) {
            current = 0;
        }
    }
}

// Hands the ranked clockings, in ID order, to the UPDATE that writes them as it visits
// the race's rows.
class PointsWriter : public RowComputation {
public:
    PointsWriter(const std::vector<PointsRow>& rows, const Progress& progress)
        : RowComputation(4), rows_(rows), progress_(progress) {}

protected:
    bool compute(int64_t id, const StoredValues&) override {
        while (next_ < rows_.size() && rows_[next_].id < id) {
            ++next_;
        }
        if (next_ == rows_.size() || rows_[next_].id != id) {
            return false;
        }
        const PointsRow& row = rows_[next_];
        if (progress_) {
            progress_(static_cast<int>(next_ * 100 / rows_.size()));
        }
        set(0, static_cast<double>(row.points));
        set(1, row.femalePoints ? KeyedValues::Value(static_cast<double>(*row.femalePoints))
                                : KeyedValues::Value());
        set(2, row.coef);
        set(3, row.place);
        ++next_;
        return true;
    }

private:
    const std::vector<PointsRow>& rows_;
    const Progress& progress_;
    size_t next_ = 0;
};

} // namespace

float prizePercentage(std::string_view validatie) {
    return static_cast<float>(leadingNumber(validatie.substr(0, 2)));
}

float prizePercentage(Database& db) {
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Processing", "No Settings in the database !"),
                        translate("Processing", "Settings"));
    }
    const float percentage = prizePercentage(settings->validatie);
    if (!(percentage > 0)) {
        throw UserError(
            translate("Processing",
                      "No points can be calculated: the prize percentage (the first two characters "
                      "of \"Validation\" in the settings, now \"%1\") must be a number above 0.")
                .arg(settings->validatie));
    }
    return percentage;
}

void requireRace(Database& db, int64_t raceId) {
    if (!masterdata::raceExists(db, raceId)) {
        throw UserError(
            translate("Processing", "There is no race %1 in the database.").arg(raceId));
    }
}

bool calculatePoints(Database& db, int64_t raceId, const Progress& progress) {
    const float factor = prizePercentage(db) / 100;
    const auto race = masterdata::readRace(db, raceId);
    if (!race) {
        return false;
    }

    // The clockings in ID order, as the race's index gives them without sorting; then
    // fastest first, in the order "ORDER BY snelheid DESC, ID" gives.
    std::vector<PointsRow> rows;
    std::vector<VelocityOrder> velocities;
    {
        auto st = db.prepare("SELECT ID, kategorie, duivin, snelheid FROM Clocks WHERE vlucht = ? "
                             "ORDER BY ID");
        bindAll(st, raceId);
        while (st.executeStep()) {
            PointsRow row;
            row.id = st.getColumn(0).getInt64();
            row.category = std::string(trim(optText(st.getColumn(1)).value_or("")));
            row.female = isFemale(optText(st.getColumn(2)));
            row.velocity = st.getColumn(3).getDouble();
            velocities.push_back(VelocityOrder::of(st.getColumn(3)));
            rows.push_back(std::move(row));
        }
    }
    std::vector<size_t> fastestFirst(rows.size());
    std::iota(fastestFirst.begin(), fastestFirst.end(), size_t{0});
    std::stable_sort(fastestFirst.begin(), fastestFirst.end(),
                     [&velocities](size_t a, size_t b) { return velocities[b] < velocities[a]; });

    for (ResultList which : resultLists) {
        std::vector<PointsRow*> list;
        for (const size_t at : fastestFirst) {
            auto& row = rows[at];
            if (inList(which, row.category, row.female)) {
                list.push_back(&row);
            }
        }
        int64_t entries = entriesOf(*race, which).value_or(0);
        if (entries < 1) {
            entries = 1;
        }
        rankList(list, which, factor, entries);
    }

    // One statement writes every clocking of the race, taking each one's values as it
    // visits the rows in ID order. Female points are written for females only.
    PointsWriter write(rows, progress);
    allOrNothing(db, ZEPHRA_TRANSLATE_NOOP("Processing", "Calculate points"), [&] {
        write.run(db,
                  "UPDATE Clocks SET points = computed_value(ID, 0), pointsduivin = "
                  "ifnull(computed_value(ID, 1), pointsduivin), coef = computed_value(ID, 2), "
                  "plaats = computed_value(ID, 3) WHERE vlucht = ? AND computed_row(ID)",
                  {raceId});
    });
    return true;
}

int processResult(Database& db, int64_t raceId, const Progress& progress) {
    requireRace(db, raceId);
    const auto race = masterdata::readRace(db, raceId);
    if (race->proces.value_or(0) != 0) {
        throw UserError(translate("Processing", "Race already processed"));
    }

    // Every clocking of the race once, fastest first; each list takes its scorers.
    struct Clocking {
        std::string ring;
        int64_t fancier;
        std::optional<std::string> elCode;
        std::string category;
        bool female;
        double velocity;
        std::optional<double> points;
        std::optional<double> femalePoints;
        std::optional<double> coef;
    };
    std::vector<Clocking> clockings;
    {
        auto st = db.prepare("SELECT ring, Liefhebber, el_code, kategorie, duivin, snelheid, "
                             "points, pointsduivin, coef FROM Clocks WHERE vlucht = ? "
                             "ORDER BY snelheid DESC, ID");
        bindAll(st, raceId);
        auto optReal = [&st](int i) -> std::optional<double> {
            if (st.getColumn(i).isNull()) {
                return std::nullopt;
            }
            return st.getColumn(i).getDouble();
        };
        while (st.executeStep()) {
            clockings.push_back({optText(st.getColumn(0)).value_or(""), st.getColumn(1).getInt64(),
                                 optText(st.getColumn(2)),
                                 std::string(trim(optText(st.getColumn(3)).value_or(""))),
                                 isFemale(optText(st.getColumn(4))), st.getColumn(5).getDouble(),
                                 optReal(6), optReal(7), optReal(8)});
        }
    }
    auto scores = [](ResultList which, const Clocking& c) {
        if (which == ResultList::Females) {
            return c.female && c.femalePoints && *c.femalePoints > 0;
        }
        return inList(which, c.category, c.female) && c.points && *c.points > 0;
    };

    // The season's register, each ring and fancier once with the first row holding it.
    // Rings are compared without regard to case, as the register's own column does.
    using RegisterKey = std::pair<std::string, int64_t>;
    struct RegisterKeyHash {
        std::size_t operator()(const RegisterKey& key) const {
            return std::hash<std::string>()(key.first) ^
                   (static_cast<std::size_t>(key.second) * 0x9E3779B97F4A7C15u);
        }
    };
    std::unordered_map<RegisterKey, int64_t, RegisterKeyHash> registered;
    const auto registerKey = [](std::string_view ring, int64_t fancier) {
        return RegisterKey(upperAscii(ring), fancier);
    };
    {
        registered.reserve(
            static_cast<std::size_t>(db.queryInt("SELECT count(*) FROM PigeonTable").value_or(0)) +
            clockings.size());
        auto st = db.prepare("SELECT id, fed_band, fancier FROM PigeonTable WHERE fed_band IS NOT "
                             "NULL AND typeof(fancier) = 'integer' ORDER BY id");
        while (st.executeStep()) {
            registered.emplace(registerKey(st.getColumn(1).getString(), st.getColumn(2).getInt64()),
                               st.getColumn(0).getInt64());
        }
    }

    // The result rows of the five lists and the pigeons new to the register, in the order
    // they are met; a new pigeon stands as -1 - its position until it has its ID.
    struct ResultRow {
        int64_t pigeon;
        std::optional<int64_t> competitors;
        int list;
        int64_t place;
        const Clocking* clocking;
    };
    std::vector<ResultRow> resultRows;
    std::vector<const Clocking*> newPigeons;
    const auto pigeonOf = [&](const Clocking& c) {
        const auto [it, added] = registered.emplace(registerKey(c.ring, c.fancier),
                                                    -1 - static_cast<int64_t>(newPigeons.size()));
        if (added) {
            newPigeons.push_back(&c);
        }
        return it->second;
    };
    for (ResultList which : resultLists) {
        const auto competitors = entriesOf(*race, which);
        int64_t counter = 0;
        int64_t place = 1;
        std::optional<double> previousSpeed;
        for (size_t i = 0; i < clockings.size(); ++i) {
            const auto& c = clockings[i];
            if (progress) {
                progress(static_cast<int>(i * 100 / clockings.size()));
            }
            if (!scores(which, c)) {
                continue;
            }
            ++counter;
            // Standard competition ranking: a tie shares the place of the first of it.
            if (!previousSpeed || !calc::sameVelocity(c.velocity, *previousSpeed)) {
                previousSpeed = c.velocity;
                place = counter;
            }
            resultRows.push_back({pigeonOf(c), competitors, static_cast<int>(which), place, &c});
        }
    }

    return allOrNothing(db, ZEPHRA_TRANSLATE_NOOP("Processing", "Process Result"), [&] {
        db.execute("UPDATE Races SET proces = 1 WHERE ID = ?", raceId);

        // New pigeons are registered in the order they were met and take the IDs that
        // follow the highest one so far, in that order.
        std::vector<int64_t> newIds;
        if (!newPigeons.empty()) {
            const int64_t highest = db.queryInt("SELECT max(id) FROM PigeonTable").value_or(0);
            KeyedValues pigeons(4);
            pigeons.reserve(newPigeons.size());
            for (size_t i = 0; i < newPigeons.size(); ++i) {
                const auto& c = *newPigeons[i];
                pigeons.addRow(static_cast<int64_t>(i));
                if (c.elCode) {
                    pigeons.set(0, *c.elCode);
                }
                pigeons.set(1, c.ring);
                pigeons.set(2, c.fancier);
                pigeons.set(3, std::string(c.female ? "F" : "M"));
            }
            pigeons.insert(db, "INSERT INTO PigeonTable (el_code, fed_band, fancier, sex)");
            auto st = db.prepare("SELECT id FROM PigeonTable WHERE id > ? ORDER BY id");
            bindAll(st, highest);
            while (st.executeStep()) {
                newIds.push_back(st.getColumn(0).getInt64());
            }
            if (newIds.size() != newPigeons.size()) {
                throw SQLite::Exception("the new pigeons of the register could not be read back");
            }
        }

        KeyedValues results(8);
        results.reserve(resultRows.size());
        const auto optional = [](const std::optional<double>& v) -> KeyedValues::Value {
            if (v) {
                return *v;
            }
            return {};
        };
        for (size_t i = 0; i < resultRows.size(); ++i) {
            const auto& row = resultRows[i];
            results.addRow(static_cast<int64_t>(i));
            results.set(0, row.pigeon >= 0 ? row.pigeon
                                           : newIds[static_cast<size_t>(-1 - row.pigeon)]);
            results.set(1, raceId);
            if (row.competitors) {
                results.set(2, *row.competitors);
            }
            results.set(3, std::to_string(row.list));
            results.set(4, row.place);
            results.set(5, optional(row.clocking->points));
            results.set(6, optional(row.clocking->femalePoints));
            results.set(7, optional(row.clocking->coef));
        }
        return results.insert(db, "INSERT INTO Results (pigeon, Race, competitors, kat, place, "
                                  "points, pointsduivin, coef)");
    });
}

ArchiveCount archiveRace(Database& db, int64_t raceId) {
    UndoableAction undoable(db, "archive", masterdata::raceSnapshotSubject(db, raceId),
                            masterdata::raceShownSubject(db, raceId));
    const auto count = allOrNothing(db, ZEPHRA_TRANSLATE_NOOP("Processing", "Archive Race"), [&] {
        ArchiveCount count;
        count.clockings = copyRaceRows(db.sql(), "Clocks", "Archive", raceId);
        const int deletedClockings = db.execute("DELETE FROM Clocks WHERE vlucht = ?", raceId);
        count.pigeons = copyRaceRows(db.sql(), "Pigeons", "Pigeonsar", raceId);
        const int deletedPigeons = db.execute("DELETE FROM Pigeons WHERE vlucht = ?", raceId);
        if (deletedClockings != count.clockings || deletedPigeons != count.pigeons) {
            throw UserError(translate("Processing", "The race could not be archived: not every "
                                                    "row was copied. Nothing was changed."));
        }
        return count;
    });
    undoable.done();
    return count;
}

} // namespace zephra::processing
