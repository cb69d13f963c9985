#pragma once

#include "lib/db/database_fwd.h"

#include <string>
#include <vector>

namespace zephra {

// The checks the main menu makes before opening a screen.
bool settingsAreProper(Database& db); // a settings row whose club and province have 4+ characters
bool racesExist(Database& db);
bool racepointsExist(Database& db);

// One of the first steps on a new database: what to enter, where, and whether it is
// entered already.
struct FirstStep {
    std::string what;
    std::string where;
    bool done = false;
};

// The first steps in the order they build on each other: the settings, the fanciers,
// the racepoints, the distances and the races.
std::vector<FirstStep> firstSteps(Database& db);

} // namespace zephra
