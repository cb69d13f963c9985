#include "lib/db/engine_errors.h"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace zephra {

std::string failureMessage(const std::exception& failure, const std::filesystem::path& database) {
    const auto* engine = dynamic_cast<const SQLite::Exception*>(&failure);
    if (engine == nullptr) {
        return failure.what();
    }
    const std::string file = database.string();
    switch (engine->getErrorCode() & 0xFF) {
    case SQLITE_READONLY:
        return fmt::format("The database {} cannot be changed: the file or its folder is "
                           "read-only. Allow writing to it and try again.",
                           file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return fmt::format("The database {} is in use by another program and cannot be changed "
                           "now. Try again when that program has finished.",
                           file);
    case SQLITE_FULL:
        return fmt::format("The database {} cannot grow: the disk is full.", file);
    case SQLITE_IOERR:
        return fmt::format("The database {} cannot be read or written: the system reported an "
                           "error ({}).",
                           file, engine->what());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return fmt::format("The database {} is damaged ({}). Restore a backup of it.", file,
                           engine->what());
    case SQLITE_CANTOPEN:
        return fmt::format("The database {} cannot be opened.", file);
    default:
        return fmt::format("The database {} reported an error: {}", file, engine->what());
    }
}

} // namespace zephra
