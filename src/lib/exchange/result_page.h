#pragma once

#include "lib/db/database_fwd.h"
#include "lib/exchange/exchange_support.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephra::exchange {

// The list a result page is written for: it sets the title suffix, the number of
// entries and whether the Brd column counts only young birds.
enum class PageCategory { None, Young, Yearling, Old, AllBirds };

// "young", "yearling", "old", "all"; nothing for another word.
std::optional<PageCategory> pageCategoryFromName(std::string_view name);

// Today's date as the page shows it: DD/MM/YYYY, with the display style's separator
// (DD-MM-YYYY in Dutch, DD.MM.YYYY in German).
std::string todayText();

// The result page of a race: its bytes in ISO-8859-1, as the page's meta line
// declares, every character beyond it written as a numeric character reference. Every text that
// came from a person or a file is HTML-escaped. UserError with the operator's message when there is
// no settings row ("No Settings in the database !", title "Settings"), no clocking ("No pigeons in
// the result !") or no entries for the list ("The number of participants isn't entered !", or
// report::noCategoryChosen without a category).
std::string buildResultPage(Database& db, int64_t raceId, PageCategory category,
                            std::string_view today, const Progress& progress = {});

// The page written to `file`, replacing an older one whole; never over the open
// database `database` or a file that is not a regular one (see writeOutputFile).
void writeResultPage(const std::filesystem::path& file, std::string_view page,
                     const std::filesystem::path& database);

} // namespace zephra::exchange
