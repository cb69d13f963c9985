/*
 * Reads and writes the installation's single settings row, the one with the lowest rowid. A load
 * turns null columns into empty strings, and a save updates that row, or inserts one when the
 * table is empty, inside one transaction.
 */
#include "lib/masterdata/settings_row.h"

#include "lib/db/database.h"

namespace zephra::masterdata {

std::optional<SettingsRow> loadSettings(Database& db) {
    auto st = db.prepare("SELECT line1, line2, validatie, club, province, com FROM Settings "
                         "ORDER BY rowid LIMIT 1");
    if (!st.executeStep()) {
        return std::nullopt;
    }
    auto text = [&st](int i) { return optText(st.getColumn(i)).value_or(""); };
    return SettingsRow{text(0), text(1), text(2), text(3), text(4), text(5)};
}

void saveSettings(Database& db, const SettingsRow& row) {
    Transaction tx(db.sql());
    const int changed = db.execute(
        "UPDATE Settings SET line1 = ?, line2 = ?, validatie = ?, club = ?, province = ?, "
        "com = ? WHERE rowid = (SELECT min(rowid) FROM Settings)",
        row.line1, row.line2, row.validatie, row.club, row.province, row.com);
    // Nothing changes only when the table is empty, because the subquery always names an existing
    // lowest rowid otherwise; so the first save creates the row and later saves never add a
    // second.
    if (changed == 0) {
        db.execute("INSERT INTO Settings (line1, line2, validatie, club, province, com) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   row.line1, row.line2, row.validatie, row.club, row.province, row.com);
    }
    tx.commit();
}

} // namespace zephra::masterdata
