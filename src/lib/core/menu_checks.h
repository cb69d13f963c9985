#pragma once

namespace zephra {

class Database;

// The checks the main menu makes before opening a screen.
bool SettingsAreProper(Database& db); // a settings row whose club and province have 4+ characters
bool RacesExist(Database& db);
bool RacepointsExist(Database& db);

} // namespace zephra
