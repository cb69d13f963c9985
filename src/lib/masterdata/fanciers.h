#pragma once

#include "lib/core/translation.h"
#include "lib/db/database_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::masterdata {

// One fancier of the register, as the fancier screen shows and writes it. Texts are
// as stored: a blank field reads as " ", a null one as "".
struct Fancier {
    int64_t id = 0; // 0: not yet stored
    std::string licence;
    std::string name;
    std::string city;
    std::string club;
    std::string province;
    std::string federation;  // field Federation
    std::string nationality; // field Nationality, shown as "National Code"
    std::string country;
    std::optional<double> latitude;  // decimal degrees on WGS84; nothing when unknown
    std::optional<double> longitude; // idem
};

// Every fancier in name order (then by id, so fanciers of one name keep a fixed order).
std::vector<Fancier> openFanciers(Database& db);

// One fancier, or a fancier with id 0 when there is none with that id.
Fancier fancierById(Database& db, int64_t id);

// The index of the fancier with this id in a list, or 0 when it is not there.
std::size_t indexOfFancier(const std::vector<Fancier>& fanciers, int64_t id);

// Stores a fancier: adds it when its id is 0 (or no longer exists), else updates it.
// Refuses, with the message box title "Licence", an empty licence ("No Licence number
// entered !") and a licence another fancier holds, compared without regard to case
// ("The licence already exists in the database !"); nothing is written then. The
// licence is stored trimmed; every field has its control characters turned into
// blanks, and a field left blank is stored as a single blank " ". The coordinates are
// stored as they stand (see parseCoordinate). Returns the id.
int64_t writeFancier(Database& db, const Fancier& fancier);

// True when no fancier holds the licence, or only the fancier with fancierId does.
// Compared without regard to case.
bool licenceIsFree(Database& db, std::string_view licence, int64_t fancierId);

// The id of a fancier whose name starts with text (the first in name order), or 0
// when none does. The text is matched literally: % _ and quotes match themselves.
int64_t findFancierByName(Database& db, std::string_view text);

// The fanciers as the distance screen lists them: by name, then licence.
struct FancierName {
    int64_t id;
    std::string name;
    std::string licence;
};
std::vector<FancierName> fanciersByNameAndLicence(Database& db);

inline constexpr const char* noLicenceMessage =
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "No Licence number entered !");
inline constexpr const char* licenceExistsMessage =
    ZEPHRA_TRANSLATE_NOOP("Masterdata", "The licence already exists in the database !");
inline constexpr const char* licenceTitle = ZEPHRA_TRANSLATE_NOOP("Masterdata", "Licence");

} // namespace zephra::masterdata
