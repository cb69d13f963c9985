/*
 * Reads and writes fancier rows. One column list and readFancier turn each selected row into a
 * Fancier, NULL text as "" and NULL coordinates as nothing, for the whole list and for a lookup by
 * ID. writeFancier trims and checks the licence, refuses one held by another fancier within the
 * same transaction as the write, then updates the row by ID or inserts a new one and returns its
 * ID. The lookups by name give 0 when nothing matches.
 */
#include "lib/masterdata/fanciers.h"

#include "lib/core/errors.h"
#include "lib/core/text.h"
#include "lib/db/database.h"

namespace zephra::masterdata {

namespace {

// readFancier reads these by position, ID at 0 and Latitude and Longitude at 9 and 10, so a column
// moved here must move there too.
constexpr std::string_view fancierColumns =
    "ID, Licence, name, city, club, province, Federation, Nationality, Country, Latitude, "
    "Longitude";

Fancier readFancier(SQLite::Statement& st) {
    auto text = [&st](int i) { return optText(st.getColumn(i)).value_or(""); };
    return Fancier{st.getColumn(0).getInt64(),
                   text(1),
                   text(2),
                   text(3),
                   text(4),
                   text(5),
                   text(6),
                   text(7),
                   text(8),
                   optReal(st.getColumn(9)),
                   optReal(st.getColumn(10))};
}

// A typed value as it is stored: control characters as blanks, a blank as " ".
std::string storedText(std::string_view typed) {
    return textOr(blankControlCharacters(typed), " ");
}

} // namespace

// ID orders fanciers of equal name, so the list comes in the same order on every call.
std::vector<Fancier> openFanciers(Database& db) {
    auto st = db.prepare(std::string("SELECT ") + std::string(fancierColumns) +
                         " FROM Fancier ORDER BY name ASC, ID");
    std::vector<Fancier> out;
    while (st.executeStep()) {
        out.push_back(readFancier(st));
    }
    return out;
}

Fancier fancierById(Database& db, int64_t id) {
    auto st = db.prepare(std::string("SELECT ") + std::string(fancierColumns) +
                         " FROM Fancier WHERE ID = ?");
    bindAll(st, id);
    if (!st.executeStep()) {
        // No row with that ID gives a default-constructed Fancier.
        return {};
    }
    return readFancier(st);
}

// A linear search; when no fancier has the id the result is 0, the same as for the first one.
std::size_t indexOfFancier(const std::vector<Fancier>& fanciers, int64_t id) {
    for (std::size_t i = 0; i < fanciers.size(); ++i) {
        if (fanciers[i].id == id) {
            return i;
        }
    }
    return 0;
}

bool licenceIsFree(Database& db, std::string_view licence, int64_t fancierId) {
    // The licence is compared as given, so it must come trimmed, as writeFancier passes it. It is
    // free when no row holds it or when the lowest ID holding it is this fancier's; for a new
    // fancier, whose id matches no row, any holder makes it taken.
    auto st = db.prepare("SELECT ID FROM Fancier WHERE Licence = ? ORDER BY ID");
    bindAll(st, licence);
    if (!st.executeStep()) {
        return true;
    }
    return st.getColumn(0).getInt64() == fancierId;
}

int64_t writeFancier(Database& db, const Fancier& fancier) {
    const std::string licence(trim(blankControlCharacters(fancier.licence)));
    if (licence.empty()) {
        throw UserError(translate("Masterdata", noLicenceMessage),
                        translate("Masterdata", licenceTitle));
    }
    // The check and the write belong together: no other writer can slip the same
    // licence in between.
    Transaction tx(db.sql());
    if (!licenceIsFree(db, licence, fancier.id)) {
        throw UserError(translate("Masterdata", licenceExistsMessage),
                        translate("Masterdata", licenceTitle));
    }
    const std::string name = storedText(fancier.name);
    const std::string city = storedText(fancier.city);
    const std::string club = storedText(fancier.club);
    const std::string province = storedText(fancier.province);
    const std::string federation = storedText(fancier.federation);
    const std::string nationality = storedText(fancier.nationality);
    const std::string country = storedText(fancier.country);
    int64_t id = fancier.id;
    int changed = 0;
    // Example: a Fancier with id 0 goes straight to the insert; one with id 12 updates row 12, and
    // when row 12 does not exist the update changes nothing, so a new row is inserted and its new
    // ID is returned instead of 12.
    if (id > 0) {
        changed = db.execute("UPDATE Fancier SET Licence = ?, name = ?, city = ?, club = ?, "
                             "province = ?, Federation = ?, Nationality = ?, Country = ?, "
                             "Latitude = ?, Longitude = ? WHERE ID = ?",
                             licence, name, city, club, province, federation, nationality, country,
                             fancier.latitude, fancier.longitude, id);
    }
    if (changed == 0) {
        db.execute("INSERT INTO Fancier (Licence, name, city, club, province, Federation, "
                   "Nationality, Country, Latitude, Longitude) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   licence, name, city, club, province, federation, nationality, country,
                   fancier.latitude, fancier.longitude);
        id = db.lastInsertId();
    }
    tx.commit();
    return id;
}

int64_t findFancierByName(Database& db, std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // The pattern from likePrefixPattern is matched with a backslash as escape character; the
    // first name in order, then the lowest ID, wins, and 0 stands for no match.
    return db
        .queryInt("SELECT ID FROM Fancier WHERE name LIKE ? ESCAPE '\\' ORDER BY name, ID "
                  "LIMIT 1",
                  likePrefixPattern(text))
        .value_or(0);
}

// A NULL name or licence comes back as "".
std::vector<FancierName> fanciersByNameAndLicence(Database& db) {
    auto st = db.prepare("SELECT ID, name, Licence FROM Fancier ORDER BY name, Licence, ID");
    std::vector<FancierName> out;
    while (st.executeStep()) {
        out.push_back({st.getColumn(0).getInt64(), optText(st.getColumn(1)).value_or(""),
                       optText(st.getColumn(2)).value_or("")});
    }
    return out;
}

} // namespace zephra::masterdata
