#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"
#include "lib/exchange/exchange_support.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::exchange {

// The shortest password a race data file is written with.
inline constexpr std::size_t minimumPasswordLength = 8;

// The refusal of a password with a character the file cannot store as typed, named for
// translation in the "Exchange" context.
inline constexpr std::string_view passwordNotStorable = ZEPHRA_TRANSLATE_NOOP(
    "Exchange", "The password cannot be stored as typed: a race data file holds only the letters, "
                "digits and signs of Western European languages. Choose a password made of those.");

// The refusal of a password longer than the file keeps: the import compares the whole
// typed text with what is stored, so a longer one would lock its owner out.
std::string passwordTooLong(std::size_t characters);

// The name of a race's data file: the settings club, the day and month of the race
// date (DDMM) and ".rdt". A character that could lead out of the chosen folder or that
// a file name may not hold becomes "_".
std::string exportFileName(std::string_view club, std::string_view raceDate);

// The file name for a race of this database; UserError "No Settings available !" when
// there is no settings row, "No Race selected" when the race does not exist.
std::string exportFileName(Database& db, int64_t raceId);

// Refuses, with the operator's message, a password the file cannot take: fewer or more
// than 8 characters, or a character the file cannot store.
void checkExportPassword(std::string_view password);

// A text of the race that the file's single-byte character set (Windows-1252) cannot
// hold as it stands.
struct TextLoss {
    std::string field;   // "Race", "Club", "Province", "Name", "Licence" or "Ring", in English
    std::string typed;   // as stored
    std::string written; // as the file will hold it: "?" for every character it cannot
};

// Every text of the race's file (the race text, the settings club and province, and the
// names, licences, rings, clubs and provinces of its entered pigeons and clockings)
// that the file cannot hold as it stands, each once, in field order then as stored.
std::vector<TextLoss> exportTextLosses(Database& db, int64_t raceId);

// The losses as lines: "Name: Łukasz Żółw -> ?ukasz ?ó?w" under a line that says why;
// empty when there are none.
std::string textLossesText(const std::vector<TextLoss>& losses);

struct ExportResult {
    std::filesystem::path file;
    int32_t pigeons = 0;
    int32_t clockings = 0;
};

// Writes the entered pigeons and the clockings of a race to its data file in `folder`,
// each list in the order of its rows. An existing file of the same name is replaced
// whole; a failed export leaves no partial file. The password must have exactly 8
// characters, each one a race data file can store. UserError with the operator's message
// otherwise.
ExportResult exportRace(Database& db, int64_t raceId, const std::filesystem::path& folder,
                        std::string_view password, const Progress& progress = {});

// The same, written to the file the operator chose, whatever its name.
ExportResult exportRaceToFile(Database& db, int64_t raceId, const std::filesystem::path& file,
                              std::string_view password, const Progress& progress = {});

} // namespace zephra::exchange
