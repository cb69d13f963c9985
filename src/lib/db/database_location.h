#pragma once

#include "lib/core/translation.h"
#include "lib/db/database.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zephra {

// The name of the database file, in whichever folder it lives.
inline constexpr const char* databaseFileName = "zephra.mdb";

// The refusal of an empty --database value (a usage error, never "use the default"),
// shown after the option's name.
inline constexpr const char* emptyDatabaseOptionMessage =
    ZEPHRA_TRANSLATE_NOOP("Database", "an empty path names no database file");

// Where the path of the database came from. A file the operator named (on the command
// line or in ZEPHRA_DB) is opened only when it exists, so a mistyped path is never
// taken for an empty new database; only the default file is created on first use.
enum class DatabaseSource { Option, Environment, Default };

struct DatabaseLocation {
    std::filesystem::path path;
    DatabaseSource source = DatabaseSource::Default;

    bool named() const { return source != DatabaseSource::Default; }
};

// The explicit option when given, else ZEPHRA_DB when set and not empty, else the
// default path. An empty option throws UserError with emptyDatabaseOptionMessage;
// the front ends refuse it as a usage error before they get here.
DatabaseLocation locateDatabase(const std::optional<std::string>& option,
                                const char* environmentValue,
                                const std::filesystem::path& defaultPath);

// The program's folder in the user's data folder, where the desktop's data standard
// puts it: $XDG_DATA_HOME/Zephra when XDG_DATA_HOME is set and not empty, else
// $HOME/.local/share/Zephra. The window finds the same folder through Qt.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::filesystem::path userDataFolder();

// True when the program's own folder can hold the database: the user may write to it
// and it is not one of the system's shared program folders (/usr/bin and the like),
// which belong to the package manager even for a user who could write there.
bool programFolderHoldsData(const std::filesystem::path& programDir);

// zephra.mdb beside the program when its folder holds data (a build folder, a
// portable copy), else in the user's data folder.
std::filesystem::path defaultDatabasePath(const std::filesystem::path& programDir,
                                          const std::filesystem::path& userDataDir);

// "No database at PATH; create one with zephra-cli init".
std::string missingDatabaseMessage(const std::filesystem::path& path);

// Opens the database at location. A named file that does not exist is refused with
// UserError(missingDatabaseMessage) unless createNamed is set; the default file is
// created on first use, together with its folder.
std::unique_ptr<Database> openDatabase(const DatabaseLocation& location, bool createNamed);

} // namespace zephra
