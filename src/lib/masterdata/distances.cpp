/*
 * Reads and writes the Distance table, where a row holds one fancier's loft distance from one
 * racepoint, and supports the screens that edit it. showDistances lists every racepoint with the
 * fancier's distance when one is stored; storeDistance writes or removes a pair's row inside a
 * transaction, and insertDistance puts the dialog's refusal of distances below 1 in front of it.
 * The remaining functions turn typed text into cell text or whole metres without touching the
 * database, and missingDistanceSubject names the pair for the dialog.
 */
#include "lib/masterdata/distances.h"

#include "lib/core/errors.h"
#include "lib/core/mask.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace zephra::masterdata {

std::vector<DistanceRow> showDistances(Database& db, int64_t fancierId) {
    // The fancier's condition sits in the join, not in a WHERE, so a racepoint with no row for
    // this fancier still appears, with a NULL distance; the ID orders racepoints of equal name.
    auto st = db.prepare("SELECT r.ID, r.Racepoint, d.Distance FROM Racepoints r "
                         "LEFT JOIN Distance d ON d.Racepoint = r.ID AND d.Fancier = ? "
                         "ORDER BY r.Racepoint, r.ID");
    bindAll(st, fancierId);
    std::vector<DistanceRow> out;
    while (st.executeStep()) {
        DistanceRow row{st.getColumn(0).getInt64(),
                        std::string(trim(optText(st.getColumn(1)).value_or(""))), std::nullopt};
        if (!st.getColumn(2).isNull()) {
            row.distance = st.getColumn(2).getInt64();
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::optional<int64_t> storedDistance(Database& db, int64_t fancierId, int64_t racepointId) {
    return db.queryInt("SELECT Distance FROM Distance WHERE Racepoint = ? AND Fancier = ?",
                       racepointId, fancierId);
}

void storeDistance(Database& db, int64_t racepointId, int64_t distance, int64_t fancierId) {
    if (distance < 0) {
        throw std::invalid_argument("a loft distance cannot be negative");
    }
    Transaction tx(db.sql());
    // Otherwise the update is tried first and a row is inserted only when it matched none; the
    // transaction keeps that check and the insert together.
    if (distance == 0) {
        db.execute("DELETE FROM Distance WHERE Racepoint = ? AND Fancier = ?", racepointId,
                   fancierId);
    } else if (db.execute("UPDATE Distance SET Distance = ? WHERE Racepoint = ? AND Fancier = ?",
                          distance, racepointId, fancierId) == 0) {
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)",
                   racepointId, fancierId, distance);
    }
    tx.commit();
}

void insertDistance(Database& db, int64_t fancierId, int64_t racepointId, int64_t distance) {
    // The bound is 1, so the dialog never reaches storeDistance's delete path with 0.
    if (distance < 1) {
        throw UserError(translate("Masterdata", noDistanceMessage),
                        translate("Masterdata", distanceTitle));
    }
    storeDistance(db, racepointId, distance, fancierId);
}

int64_t typedDistance(std::string_view typed) {
    // A point or a comma as decimal mark, thousands grouped or not; what no such number
    // reads is read as before, its leading number under the operator's separator.
    const auto read = readTypedNumber(typed);
    // nearbyint follows the current rounding mode; in the default one 1234.5 gives 1234 and 1234.6
    // gives 1235. Negative, non-finite and values above the largest int32 all give 0, the same as
    // no number.
    const double value =
        std::nearbyint(read ? *read : static_cast<double>(textToFloat(std::string(typed))));
    if (!std::isfinite(value) || value < 0 ||
        value > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return 0;
    }
    return static_cast<int64_t>(value);
}

std::optional<std::string> typeDistanceKey(std::string_view cell, char16_t key, bool& firstKey) {
    std::u16string text(cell.begin(), cell.end());
    // When applyInputMask refuses the key for this mask, nothing is returned and the cell keeps
    // its text.
    if (!applyInputMask(text, u"/N ", key, 0)) {
        return std::nullopt;
    }
    // Example: cell "123456789" with key '5' gives "123456785" while firstKey is false, and "5"
    // when it is true, after which firstKey turns false.
    std::string out(cell.substr(0, 8));
    if (firstKey) {
        firstKey = false;
        out.clear();
    }
    out += static_cast<char>(key);
    return out;
}

std::string backspaceDistance(std::string_view cell) {
    return std::string(cell.empty() ? cell : cell.substr(0, cell.size() - 1));
}

// Reads only the leading digits: "12a3" gives 12, while "" and "a12" give 0.
int64_t cellDistance(std::string_view cell) {
    int64_t value = 0;
    for (char c : cell) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Example: name X, licence L and racepoint R give "Fancier: X (L), racepoint: R"; with no licence
// the fancier part is "Fancier: X"; with no fancier row only "Racepoint: R" remains, and with
// neither the subject is "".
std::string missingDistanceSubject(Database& db, int64_t fancierId, int64_t racepointId) {
    std::string subject;
    auto fancier = db.prepare("SELECT name, Licence FROM Fancier WHERE ID = ?");
    bindAll(fancier, fancierId);
    if (fancier.executeStep()) {
        const std::string name(trim(optText(fancier.getColumn(0)).value_or("")));
        const std::string licence(trim(optText(fancier.getColumn(1)).value_or("")));
        subject =
            !name.empty() && !licence.empty()
                ? translate("Masterdata", "Fancier: %1 (%2)").arg(name, licence).str()
                : translate("Masterdata", "Fancier: %1").arg(name.empty() ? licence : name).str();
    }
    const std::string racepoint(trim(
        db.queryText("SELECT Racepoint FROM Racepoints WHERE ID = ?", racepointId).value_or("")));
    if (!racepoint.empty()) {
        subject = subject.empty()
                      ? translate("Masterdata", "Racepoint: %1").arg(racepoint).str()
                      : translate("Masterdata", "%1, racepoint: %2").arg(subject, racepoint).str();
    }
    return subject;
}

} // namespace zephra::masterdata
