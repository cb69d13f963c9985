/*
 * Computes the geodesic distance between every located fancier loft and racepoint of a scope and
 * compares it with the Distance table. computeDistances loads both place lists and reads the first
 * stored distance of each located pair into a flat array. It then walks the pairs to count them
 * and, unless previewing, to insert, update or delete rows inside one transaction. A replacing run
 * first previews itself to decide whether to take an undo snapshot. The text functions turn the
 * resulting summary into the question and the report shown to the user.
 */
#include "lib/masterdata/computed_distances.h"

#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/masterdata/coordinates.h"
#include "lib/snapshots/undo.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace zephra::masterdata {

namespace {

// A loft or a release site of the scope.
struct Place {
    int64_t id;
    std::string name;
    std::string licence;
    Location location;
};

struct Places {
    std::vector<Place> located; // both coordinates known
    std::size_t total = 0;
};

// A stored coordinate: a number in range, else unknown. What is stored but is no
// coordinate (a text, a value out of range, not finite) is named in `unusable`.
std::optional<double> storedCoordinate(const SQLite::Column& column, Axis axis,
                                       const std::string& place,
                                       std::vector<std::string>& unusable) {
    // NULL is the plain unknown and produces no message.
    if (column.isNull()) {
        return std::nullopt;
    }
    const bool number = column.isInteger() || column.isFloat();
    // Only integer and real columns can be a coordinate; a text is never parsed, even when it
    // holds digits.
    if (number && validCoordinate(column.getDouble(), axis)) {
        return column.getDouble();
    }
    // A text is shown in brackets so that an empty or blank stored text still shows in the
    // message.
    const std::string value =
        number ? fmt::format("{}", column.getDouble()) : "[" + column.getString() + "]";
    unusable.push_back(
        axis == Axis::Latitude
            ? translate("Masterdata",
                        "%1: the stored latitude %2 is not a coordinate; it counts as unknown.")
                  .arg(place, value)
            : translate("Masterdata",
                        "%1: the stored longitude %2 is not a coordinate; it counts as unknown.")
                  .arg(place, value));
    return std::nullopt;
}

Places loadPlaces(Database& db, const char* sql, const std::optional<int64_t>& only,
                  const std::string& kind, std::vector<std::string>& unusable) {
    auto st = db.prepare(sql);
    bindAll(st, only);
    Places places;
    while (st.executeStep()) {
        // Every row counts in total, located or not, so the skipped count covers places without
        // coordinates too.
        ++places.total;
        const int64_t id = st.getColumn(0).getInt64();
        std::string name(trim(optText(st.getColumn(1)).value_or("")));
        std::string licence(trim(optText(st.getColumn(2)).value_or("")));
        // The place is named by its licence when it has one, else by its id, and that name labels
        // any unusable coordinate message.
        const std::string place =
            licence.empty() ? translate("Masterdata", "%1 %2 (ID %3)").arg(kind, name, id)
                            : translate("Masterdata", "%1 %2 [%3]").arg(kind, name, licence);
        Location location{storedCoordinate(st.getColumn(3), Axis::Latitude, place, unusable),
                          storedCoordinate(st.getColumn(4), Axis::Longitude, place, unusable)};
        // Both coordinates are read before this check, so each unusable one is reported even when
        // the other is already missing.
        if (!location.known()) {
            continue;
        }
        places.located.push_back({id, std::move(name), std::move(licence), location});
    }
    return places;
}

std::unordered_map<int64_t, std::size_t> indexById(const std::vector<Place>& places) {
    std::unordered_map<int64_t, std::size_t> index;
    index.reserve(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // emplace keeps the first index when an id repeats.
        index.emplace(places[i].id, i);
    }
    return index;
}

// Marks a pair with no Distance row, as distinct from a row that stores 0.
constexpr int64_t noRow = std::numeric_limits<int64_t>::min();

// A stored distance as a race reads it: NULL as 0, a fraction rounded.
int64_t storedMetres(const SQLite::Column& column) {
    if (column.isNull()) {
        return 0;
    }
    if (column.isInteger()) {
        return column.getInt64();
    }
    // A real value is rounded to the nearest whole metre in the current rounding mode; in the
    // default mode 1234.5 becomes 1234.
    return static_cast<int64_t>(std::nearbyint(column.getDouble()));
}

} // namespace

DistanceSummary computeDistances(Database& db, const DistanceScope& scope, DistanceWrite write) {
    // Typed distances about to be overwritten can be had back.
    std::optional<UndoableAction> undoable;
    // The recursive Preview call writes nothing and opens no transaction. The snapshot is taken
    // only when that call finds at least one differing distance, and before this call opens its
    // own transaction.
    if (write == DistanceWrite::ReplaceDiffering &&
        !computeDistances(db, scope, DistanceWrite::Preview).differences.empty()) {
        undoable.emplace(db, "replace-distances");
    }
    DistanceSummary summary;
    summary.replacing = write == DistanceWrite::ReplaceDiffering;
    const bool writing = write != DistanceWrite::Preview;
    // Reading and writing in one transaction: nobody changes a coordinate or a
    // distance between the comparison and the write.
    std::optional<Transaction> tx;
    if (writing) {
        tx.emplace(db.sql());
    }

    const Places fanciers = loadPlaces(db,
                                       "SELECT ID, name, Licence, Latitude, Longitude FROM Fancier "
                                       "WHERE ?1 IS NULL OR ID = ?1 ORDER BY ID",
                                       scope.fancierId, translate("Masterdata", "Fancier"),
                                       summary.unusableCoordinates);
    const Places racepoints = loadPlaces(
        db,
        "SELECT ID, Racepoint, '', Latitude, Longitude FROM Racepoints "
        "WHERE ?1 IS NULL OR ID = ?1 ORDER BY ID",
        scope.racepointId, translate("Masterdata", "Racepoint"), summary.unusableCoordinates);
    // Counts the pairs where either side lacks coordinates: 3 fanciers with 2 located and 2
    // racepoints both located give 3*2 - 2*2 = 2 skipped.
    summary.skipped = static_cast<int>(fanciers.total * racepoints.total -
                                       fanciers.located.size() * racepoints.located.size());

    // The stored distance of every located pair, racepoint by racepoint; the first
    // row of a pair counts.
    const std::size_t fancierCount = fanciers.located.size();
    // Laid out racepoint by racepoint: the slot of racepoint r and fancier f is r * fancierCount +
    // f, matching the loop below.
    std::vector<int64_t> stored(racepoints.located.size() * fancierCount, noRow);
    {
        const auto fancierIndex = indexById(fanciers.located);
        const auto racepointIndex = indexById(racepoints.located);
        auto st = db.prepare("SELECT Racepoint, Fancier, Distance FROM Distance "
                             "WHERE (?1 IS NULL OR Fancier = ?1) AND (?2 IS NULL OR "
                             "Racepoint = ?2) ORDER BY rowid");
        bindAll(st, scope.fancierId, scope.racepointId);
        while (st.executeStep()) {
            const auto r = racepointIndex.find(st.getColumn(0).getInt64());
            const auto f = fancierIndex.find(st.getColumn(1).getInt64());
            // Rows for places outside the scope or without coordinates are ignored.
            if (r == racepointIndex.end() || f == fancierIndex.end()) {
                continue;
            }
            int64_t& slot = stored[r->second * fancierCount + f->second];
            // ORDER BY rowid makes the first row of a duplicated pair the one kept, since later
            // rows find the slot already filled.
            if (slot == noRow) {
                slot = storedMetres(st.getColumn(2));
            }
        }
    }

    std::optional<SQLite::Statement> insert, update, remove;
    if (writing) {
        insert.emplace(
            db.prepare("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?1, ?2, ?3)"));
        update.emplace(
            db.prepare("UPDATE Distance SET Distance = ?3 WHERE Racepoint = ?1 AND Fancier = ?2"));
        remove.emplace(db.prepare("DELETE FROM Distance WHERE Racepoint = ?1 AND Fancier = ?2"));
    }
    // Each statement is reset before binding so that one prepared statement can run once per pair;
    // remove binds no third parameter.
    auto run = [](SQLite::Statement& st, int64_t racepoint, int64_t fancier,
                  std::optional<int64_t> metres) {
        st.reset();
        st.bind(1, racepoint);
        st.bind(2, fancier);
        if (metres) {
            st.bind(3, *metres);
        }
        st.exec();
    };
    // A distance of 0 is the absence of a row.
    auto store = [&](int64_t racepoint, int64_t fancier, bool rowExists, int64_t metres) {
        if (!writing) {
            return;
        }
        // A computed 0 is stored by deleting the row; update and delete match every row of the
        // pair, so duplicates end up alike.
        if (metres < 1) {
            run(*remove, racepoint, fancier, std::nullopt);
        } else if (rowExists) {
            run(*update, racepoint, fancier, metres);
        } else {
            run(*insert, racepoint, fancier, metres);
        }
    };

    for (std::size_t r = 0; r < racepoints.located.size(); ++r) {
        const Place& racepoint = racepoints.located[r];
        for (std::size_t f = 0; f < fancierCount; ++f) {
            const Place& fancier = fanciers.located[f];
            const int64_t computed = geodesicDistance(racepoint.location, fancier.location);
            const int64_t known = stored[r * fancierCount + f];
            // A stored 0 or negative value counts as no distance. When the computed distance is
            // also below 1 metre nothing is written; otherwise the row is added, or updated in
            // place if a row with 0 exists.
            if (known == noRow || known <= 0) {
                if (computed < 1) {
                    ++summary.unchanged;
                } else {
                    ++summary.added;
                    store(racepoint.id, fancier.id, known != noRow, computed);
                }
                continue;
            }
            // A difference of one metre is tolerated: stored 100500 and computed 100501 stay
            // unchanged, while 100503 becomes a difference.
            if (std::llabs(known - computed) <= 1) {
                ++summary.unchanged;
                continue;
            }
            summary.differences.push_back({fancier.id, fancier.name, fancier.licence, racepoint.id,
                                           racepoint.name, known, computed});
            if (summary.replacing) {
                ++summary.replaced;
                // When the stored distance is positive and the computed one is 0, this reaches the
                // delete branch of store.
                store(racepoint.id, fancier.id, true, computed);
            } else {
                ++summary.kept;
            }
        }
    }
    // Preview opens no transaction, so nothing is committed then.
    if (tx) {
        tx->commit();
    }
    if (undoable) {
        undoable->done();
    }

    // Sorted only after all writes, so the database is written in id order while the report is in
    // name order; ids break ties between equal names.
    std::sort(summary.differences.begin(), summary.differences.end(),
              [](const DistanceDifference& a, const DistanceDifference& b) {
                  return std::tie(a.fancier, a.licence, a.fancierId, a.racepoint, a.racepointId) <
                         std::tie(b.fancier, b.licence, b.fancierId, b.racepoint, b.racepointId);
              });
    return summary;
}

std::string replaceDistancesQuestion(const DistanceSummary& preview, std::size_t listed) {
    const std::size_t count = preview.differences.size();
    const bool one = count == 1;
    std::string text =
        one ? translate("Masterdata", "%1 typed distance differs from the computed one by more "
                                      "than 1 m:\n")
                  .arg(count)
            : translate("Masterdata", "%1 typed distances differ from the computed ones by more "
                                      "than 1 m:\n")
                  .arg(count);
    // Lists at most `listed` differences: with 12 differences and listed 10, ten lines are
    // followed by "... and 2 more".
    for (std::size_t i = 0; i < count && i < listed; ++i) {
        text += distanceDifferenceText(preview.differences[i]) + '\n';
    }
    if (count > listed) {
        text += translate("Masterdata", "... and %1 more\n").arg(count - listed).str();
    }
    return text + (one ? translate("Masterdata", "\nReplace it with the computed distance?")
                       : translate("Masterdata", "\nReplace them with the computed distances?"))
                      .str();
}

std::string distanceSummaryText(const DistanceSummary& summary) {
    std::string text =
        translate("Masterdata", "Distances computed from coordinates\n"
                                "Added: %1\n"
                                "Kept: %2\n"
                                "Replaced: %3\n"
                                "Unchanged: %4\n"
                                "Skipped (no coordinates): %5\n")
            .arg(summary.added, summary.kept, summary.replaced, summary.unchanged, summary.skipped);
    for (const auto& unusable : summary.unusableCoordinates) {
        text += unusable + '\n';
    }
    // The heading says kept or replaced according to the summary's own mode, and it appears only
    // when there are differences.
    if (!summary.differences.empty()) {
        text +=
            (summary.replacing
                 ? translate("Masterdata",
                             "Replaced, the stored distance differed by more than 1 m:\n")
                 : translate("Masterdata", "Kept, the stored distance differs by more than 1 m:\n"))
                .str();
    }
    for (const auto& d : summary.differences) {
        text += distanceDifferenceText(d) + '\n';
    }
    return text;
}

// The licence is shown in brackets even when it is empty.
std::string distanceDifferenceText(const DistanceDifference& d) {
    return translate("Masterdata", "%1 [%2] - %3: stored %4 m, computed %5 m")
        .arg(d.fancier, d.licence, d.racepoint, d.stored, d.computed);
}

} // namespace zephra::masterdata
