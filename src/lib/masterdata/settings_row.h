#pragma once

#include "lib/db/database_fwd.h"

#include <optional>
#include <string>

namespace zephra::masterdata {

// The one settings row of the installation.
struct SettingsRow {
    std::string line1;     // first heading line of reports and pages
    std::string line2;     // second heading line
    std::string validatie; // its first two characters: the prize percentage
    std::string club;      // club code, copied into clockings and entered pigeons
    std::string province;  // province code, copied likewise
    std::string com;       // serial port "1".."4" for the clock driver
};

// The settings row, or nothing when the database has none. Null fields read as "".
std::optional<SettingsRow> loadSettings(Database& db);

// Writes the settings row, creating it on the first save; there is never a second row.
void saveSettings(Database& db, const SettingsRow& row);

} // namespace zephra::masterdata
