#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::masterdata {

// One line of the distance screen: a racepoint and one fancier's loft distance from it.
struct DistanceRow {
    int64_t racepointId;
    std::string racepoint;           // the name, trimmed
    std::optional<int64_t> distance; // metres; nothing when no distance is stored
};

// Every racepoint in name order, each with the fancier's distance from it.
std::vector<DistanceRow> showDistances(Database& db, int64_t fancierId);

// The stored distance of a fancier's loft from a racepoint, if any.
std::optional<int64_t> storedDistance(Database& db, int64_t fancierId, int64_t racepointId);

// Stores one loft distance: a distance above 0 is written (added or replaced), 0
// removes the pair's row. A negative distance is a programming error
// (std::invalid_argument).
void storeDistance(Database& db, int64_t racepointId, int64_t distance, int64_t fancierId);

// The missing-distance dialog's save: refuses a distance below 1 with "No distace
// entered !" (title "Distance"); otherwise stores it for the pair, replacing a row that
// appeared meanwhile.
void insertDistance(Database& db, int64_t fancierId, int64_t racepointId, int64_t distance);

// A distance as typed into the dialog: read with a point or a comma as decimal mark
// (readTypedNumber; "12.345" is 12345 metres under a comma separator) and rounded to
// whole metres; 0 when it is no usable number.
int64_t typedDistance(std::string_view typed);

// Typing in a distance cell. firstKey is true while the next digit replaces the cell
// rather than extending it. A digit gives the cell's new text (a cell of more than 8
// characters is first cut to 8), which is then to be stored; any other printable key
// is refused and gives nothing.
std::optional<std::string> typeDistanceKey(std::string_view cell, char16_t key, bool& firstKey);
// Backspace: the cell without its last character (nothing is stored).
std::string backspaceDistance(std::string_view cell);
// The whole-number value of a cell's digits (0 when empty).
int64_t cellDistance(std::string_view cell);

inline constexpr const char* noDistanceMessage =
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "No distace entered !");
inline constexpr const char* distanceTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Distance");

// Whose distance the missing-distance dialog asks for: "Fancier: name (licence),
// racepoint: name", each part left out when it is not known.
std::string missingDistanceSubject(Database& db, int64_t fancierId, int64_t racepointId);

} // namespace zephra::masterdata
