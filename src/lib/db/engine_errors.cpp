/*
 * Turns a failure into a message for the operator. Only engine exceptions are rewritten, chosen by
 * their primary result code. Each rewritten message names the database file, and some also carry
 * the engine's own text.
 */
#include "lib/db/engine_errors.h"

#include "lib/core/translation.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace zephra {

std::string failureMessage(const std::exception& failure, const std::filesystem::path& database) {
    // Any other exception, including DatabaseError, is returned with its own message.
    const auto* engine = dynamic_cast<const SQLite::Exception*>(&failure);
    if (engine == nullptr) {
        return failure.what();
    }
    const std::string file = database.string();
    // The mask keeps the primary code, so an extended code such as SQLITE_IOERR_READ (266) lands
    // on SQLITE_IOERR (10).
    switch (engine->getErrorCode() & 0xFF) {
    case SQLITE_READONLY:
        return translate("Database", "The database %1 cannot be changed: the file or its folder is "
                                     "read-only. Allow writing to it and try again.")
            .arg(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return translate("Database", "The database %1 is in use by another program and cannot be "
                                     "changed now. Try again when that program has finished.")
            .arg(file);
    case SQLITE_FULL:
        return translate("Database", "The database %1 cannot grow: the disk is full.").arg(file);
    // I/O errors, damage and unlisted codes keep the engine's text, which holds the detail; the
    // other cases replace it.
    case SQLITE_IOERR:
        return translate("Database",
                         "The database %1 cannot be read or written: the system reported "
                         "an error (%2).")
            .arg(file, engine->what());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return translate("Database", "The database %1 is damaged (%2). Restore a backup of it.")
            .arg(file, engine->what());
    case SQLITE_CANTOPEN:
        return translate("Database", "The database %1 cannot be opened.").arg(file);
    default:
        return translate("Database", "The database %1 reported an error: %2")
            .arg(file, engine->what());
    }
}

} // namespace zephra
