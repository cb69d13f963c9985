/*
 * Answers the main menu's questions about what a database already holds: whether the settings row
 * has a club and a province of at least four characters, and whether races, racepoints, fanciers
 * and distances are stored. Each check runs its own small query, and firstSteps gathers five of
 * them, with translated labels, into the list of setup steps.
 */
#include "lib/masterdata/menu_checks.h"

#include "lib/core/translation.h"
#include "lib/db/database.h"

namespace zephra {

bool settingsAreProper(Database& db) {
    auto st = db.prepare("SELECT club, province FROM Settings LIMIT 1");
    // A database without any settings row counts as not proper.
    if (!st.executeStep()) {
        return false;
    }
    // Lengths in characters, not bytes.
    auto length = [](const SQLite::Column& c) {
        const std::string s = c.isNull() ? std::string() : c.getString();
        size_t n = 0;
        for (unsigned char ch : s) {
            // A byte counts unless it is a UTF-8 continuation byte (10xxxxxx), so "Liège", six
            // bytes, counts 5 and passes the four-character rule; a NULL column counts 0.
            n += (ch & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    return length(st.getColumn(0)) >= 4 && length(st.getColumn(1)) >= 4;
}

bool racesExist(Database& db) {
    return db.queryInt("SELECT 1 FROM Races LIMIT 1").has_value();
}

bool racepointsExist(Database& db) {
    return db.queryInt("SELECT 1 FROM Racepoints LIMIT 1").has_value();
}

std::vector<FirstStep> firstSteps(Database& db) {
    const auto any = [&](const char* sql) { return db.queryInt(sql).has_value(); };
    return {
        {translate("Masterdata", "Settings: club, province and the report titles"),
         translate("Masterdata", "Settings are under Tools"), settingsAreProper(db)},
        {translate("Masterdata", "Fanciers"), translate("Masterdata", "Fancier"),
         any("SELECT 1 FROM Fancier LIMIT 1")},
        {translate("Masterdata", "Racepoints"), translate("Masterdata", "Racepoints"),
         racepointsExist(db)},
        {translate("Masterdata", "Distances from the lofts to the racepoints"),
         translate("Masterdata", "Distances"), any("SELECT 1 FROM Distance LIMIT 1")},
        {translate("Masterdata", "Races"), translate("Masterdata", "Races"), racesExist(db)},
    };
}

} // namespace zephra
