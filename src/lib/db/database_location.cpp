/*
 * Decides where the database file lives and opens it there. locateDatabase takes the command-line
 * option first, then the environment value, then a default path that defaultDatabasePath picks
 * between the program's folder and the user's data folder. openDatabase then refuses a named file
 * that is missing unless told to create it, makes the folder for a missing default file, and hands
 * the path to Database.
 */
#include "lib/db/database_location.h"

#include "lib/core/errors.h"
#include "lib/core/translation.h"
#include "lib/db/database_error.h"

#include <array>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace zephra {

namespace {

// An empty value counts as unset, so an exported but empty variable falls through to the next
// choice.
bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// weakly_canonical resolves links for the part of the path that exists; on failure the lexically
// normal form still lets two spellings of one folder compare equal.
std::filesystem::path canonicalOrAsGiven(const std::filesystem::path& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

// Both sides are made canonical, so a link such as /bin pointing at /usr/bin matches either entry.
bool isSystemProgramFolder(const std::filesystem::path& folder) {
    static constexpr std::array systemFolders = {
        "/usr/bin",   "/usr/sbin", "/usr/local/bin",   "/usr/local/sbin",
        "/usr/games", "/bin",      "/usr/local/games", "/sbin",
    };
    const auto canonical = canonicalOrAsGiven(folder);
    for (const char* system : systemFolders) {
        if (canonical == canonicalOrAsGiven(system)) {
            return true;
        }
    }
    return false;
}

} // namespace

DatabaseLocation locateDatabase(const std::optional<std::string>& option,
                                const char* environmentValue,
                                const std::filesystem::path& defaultPath) {
    // An empty option is an error, never a reason to fall back to the environment or the default.
    if (option) {
        if (option->empty()) {
            throw UserError(translate("Database", "--database: %1")
                                .arg(translate("Database", emptyDatabaseOptionMessage).str()));
        }
        return {*option, DatabaseSource::Option};
    }
    if (isSet(environmentValue)) {
        return {environmentValue, DatabaseSource::Environment};
    }
    return {defaultPath, DatabaseSource::Default};
}

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (isSet(xdgDataHome)) {
        base = xdgDataHome;
    } else {
        // With HOME unset or empty the base becomes /.local/share.
        base = std::filesystem::path(isSet(home) ? home : "/") / ".local" / "share";
    }
    // For example XDG_DATA_HOME "/data/" gives "/data/Zephra".
    return (base / "Zephra").lexically_normal();
}

std::filesystem::path userDataFolder() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool programFolderHoldsData(const std::filesystem::path& programDir) {
    // An empty folder, one that is not a directory, or one that cannot be checked all send the
    // database to the user's data folder.
    if (programDir.empty() || isSystemProgramFolder(programDir)) {
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(programDir, ec)) {
        return false;
    }
    // The database engine writes its journal beside the file, so the folder itself
    // must take new files.
    return ::access(programDir.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path defaultDatabasePath(const std::filesystem::path& programDir,
                                          const std::filesystem::path& userDataDir) {
    // For example a writable /opt/zephra gives /opt/zephra/zephra.mdb, and /usr/bin gives the
    // user's data folder joined with zephra.mdb.
    return (programFolderHoldsData(programDir) ? programDir : userDataDir) / databaseFileName;
}

std::string missingDatabaseMessage(const std::filesystem::path& path) {
    return translate("Database", "No database at %1; create one with zephra-cli init")
        .arg(path.string());
}

std::unique_ptr<Database> openDatabase(const DatabaseLocation& location, bool createNamed) {
    std::error_code ec;
    // A file that cannot even be looked at is left to the engine, whose message names
    // the reason; only a file that plainly is not there counts as missing.
    const bool missing = !std::filesystem::exists(location.path, ec) && !ec;
    // Without createNamed, a named path that is missing is refused before the engine could create
    // an empty file there.
    if (missing && location.named() && !createNamed) {
        throw UserError(missingDatabaseMessage(location.path));
    }
    // Only the default path gets its folder made; a missing named file opened with createNamed
    // must already have its folder. A bare file name has no parent, so nothing is made.
    if (missing && !location.named() && location.path.has_parent_path()) {
        std::filesystem::create_directories(location.path.parent_path(), ec);
        if (ec) {
            throw DatabaseError(
                translate("Database", "The folder %1 for the database cannot be made: %2")
                    .arg(location.path.parent_path().string(), ec.message()));
        }
    }
    return std::make_unique<Database>(location.path);
}

} // namespace zephra
