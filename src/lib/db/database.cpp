#include "lib/db/database.h"

#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/db/database_error.h"
#include "lib/db/keyed_values.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/jet/jet_conversion.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace zephra {

namespace {

bool hasTable(SQLite::Database& db, const std::string& table) {
    SQLite::Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? "
                             "COLLATE NOCASE");
    st.bind(1, table);
    return st.executeStep();
}

} // namespace

std::optional<std::string> optText(const SQLite::Column& column) {
    if (column.isNull()) {
        return std::nullopt;
    }
    return column.getString();
}

Database::Database(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // A folder, a pipe or a device is refused before anything reads from it (a pipe would
    // block); a file this process may not read or write is named as such.
    if (const auto kind = specialFileKind(path); !kind.empty()) {
        throw DatabaseError(fmt::format("The database {} cannot be opened: it is {}, not a file.",
                                        path.string(), kind));
    }
    if (exists && ::access(path.c_str(), R_OK | W_OK) != 0) {
        throw DatabaseError(fmt::format("The database {} cannot be opened: {}.", path.string(),
                                        errno == EROFS ? "it lies on a read-only disk"
                                        : errno == EACCES || errno == EPERM
                                            ? "permission to read and write it is denied"
                                            : std::strerror(errno)));
    }
    if (!exists) {
        try {
            requireWritableFolderFor(path);
        } catch (const UserError& e) {
            throw DatabaseError(
                fmt::format("The database {} cannot be created: {}", path.string(), e.what()));
        }
    }
    if (exists && isJetFile(path)) {
        throw DatabaseError(
            fmt::format("The file {0} is a Jet database; this program keeps its data in SQLite and "
                        "cannot open it. Convert it first with: zephra-cli convert-jet {0} --out "
                        "NEWFILE",
                        path.string()));
    }
    // The engine's count of the memory it holds takes a lock around every allocation;
    // nothing here reads it. Only possible before the engine's first use, so later
    // connections find it done.
    static const bool memoryCountOff = (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0), true);
    (void)memoryCountOff;
    try {
        // A connection is used by one thread at a time: no lock around each call.
        const int flags =
            SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | (exists ? 0 : SQLite::OPEN_CREATE);
        db_ = std::make_unique<SQLite::Database>(path.string(), flags, 2000);
        addKeyedFunctions(*db_);
        // Reading the catalogue fails at once on a file that is not a database.
        const int tables =
            db_->execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt();
        if (tables == 0) {
            createSchema(*db_);
            return;
        }
        for (const auto& table : schemaTables()) {
            if (!hasTable(*db_, table)) {
                throw DatabaseError(fmt::format(
                    "The database {} cannot be used: it has no table '{}'.", path.string(), table));
            }
        }
        // One transaction for the whole upgrade: a step that fails leaves the file as it was.
        SQLite::Transaction tx(*db_);
        upgradeSchema(*db_);
        tx.commit();
    } catch (const SQLite::Exception& e) {
        db_.reset();
        throw DatabaseError(
            fmt::format("The database {} cannot be opened: {}", path.string(), e.what()));
    }
}

Database::Database(const std::filesystem::path& path, ReadOnly) : path_(path) {
    try {
        db_ = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READONLY, 2000);
        for (const auto& table : schemaTables()) {
            if (!hasTable(*db_, table)) {
                throw DatabaseError(fmt::format(
                    "The database {} cannot be used: it has no table '{}'.", path.string(), table));
            }
        }
    } catch (const SQLite::Exception& e) {
        db_.reset();
        throw DatabaseError(
            fmt::format("The database {} cannot be opened: {}", path.string(), e.what()));
    }
}

Database::~Database() = default;

std::filesystem::path programDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::filesystem::current_path();
    }
    return exe.parent_path();
}

} // namespace zephra
