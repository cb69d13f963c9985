#pragma once

#include <cstdint>
#include <string_view>

namespace SQLite {
class Database;
}

namespace zephra::processing {

// Copies the rows of one race (vlucht) from a table to another, matching fields by
// name without regard to case; fields only one side has are left out. Returns the
// number of rows copied.
int copyRaceRows(SQLite::Database& db, std::string_view from, std::string_view to, int64_t raceId);

} // namespace zephra::processing
