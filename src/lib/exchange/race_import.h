#pragma once

#include "lib/db/database_fwd.h"
#include "lib/exchange/exchange_support.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zephra::exchange {

// What an import added.
struct ImportResult {
    std::string header; // the 24 header characters of the file (race text and club)
    int fanciers = 0;
    int distances = 0;
    int pigeons = 0;
    int clockings = 0;
};

// The 24 header characters of a race data file, as shown before an import.
std::string rdtHeaderText(const std::filesystem::path& file);

// Adds the entered pigeons and clockings of a race data file to the race `raceId`,
// with the fanciers and loft distances that are missing. Rows that exist (a fancier
// with the same licence; an entered pigeon or clocking with the same ring, race and
// fancier; a distance for the same racepoint and fancier) are left as they are, and
// nothing is recomputed. The typed password must equal the stored one.
//
// All or nothing: the file is checked whole before anything is written, and the rows
// are added in one transaction, after a snapshot of the database (no snapshot, no
// import). UserError with the operator's message otherwise.
ImportResult importRace(Database& db, const std::filesystem::path& file, int64_t raceId,
                        std::string_view password, const Progress& progress = {});

} // namespace zephra::exchange
