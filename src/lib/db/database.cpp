#include "lib/db/database.h"

#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/translation.h"
#include "lib/db/database_error.h"
#include "lib/db/keyed_values.h"
#include "lib/db/row_computation.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/jet/jet_conversion.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace zephra {

namespace {

// Readers never wait for the writer, nor the writer for them: the live results read a
// race while the clocking screen writes it. The engine keeps its log beside the file
// (zephra.mdb-wal) and folds it back into the file as it goes and when the last
// connection closes. Where the log cannot be used (a file system without shared memory,
// or another program holding the file), the file keeps its rollback journal.
void useWriteAheadLog(SQLite::Database& db) {
    try {
        // A file this program opened before keeps the log: then no lock is needed.
        if (db.execAndGet("PRAGMA journal_mode").getString() != "wal") {
            db.execAndGet("PRAGMA journal_mode = WAL");
        }
        // After a large write, such as a restore, the log is cut back to this size
        // instead of keeping its largest.
        db.execAndGet("PRAGMA journal_size_limit = 67108864");
    } catch (const SQLite::Exception&) {
    }
}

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
        throw DatabaseError(
            translate("Database", "The database %1 cannot be opened: it is %2, not a file.")
                .arg(path.string(), kind));
    }
    if (exists && ::access(path.c_str(), R_OK | W_OK) != 0) {
        throw DatabaseError(
            errno == EROFS
                ? translate("Database",
                            "The database %1 cannot be opened: it lies on a read-only disk.")
                      .arg(path.string())
            : errno == EACCES || errno == EPERM
                ? translate("Database", "The database %1 cannot be opened: permission to read and "
                                        "write it is denied.")
                      .arg(path.string())
                : translate("Database", "The database %1 cannot be opened: %2.")
                      .arg(path.string(), std::strerror(errno)));
    }
    if (!exists) {
        try {
            requireWritableFolderFor(path);
        } catch (const UserError& e) {
            throw DatabaseError(translate("Database", "The database %1 cannot be created: %2")
                                    .arg(path.string(), e.what()));
        }
    }
    if (exists && isJetFile(path)) {
        throw DatabaseError(
            translate("Database", "The file %1 is a Jet database; this program keeps its data in "
                                  "SQLite and cannot open it. Convert it first with: zephra-cli "
                                  "convert-jet %1 --out NEWFILE")
                .arg(path.string()));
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
        db_ = std::make_unique<SQLite::Database>(path.string(), flags, busyTimeoutMs);
        commits_ = std::make_unique<CommitCounter>(path);
        sqlite3_commit_hook(
            db_->getHandle(),
            [](void* counter) {
                static_cast<CommitCounter*>(counter)->count();
                return 0; // the commit goes on
            },
            commits_.get());
        addKeyedFunctions(*db_);
        addRowComputationFunctions(*db_);
        // Reading the catalogue fails at once on a file that is not a database.
        const int tables =
            db_->execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt();
        if (tables == 0) {
            createSchema(*db_);
            useWriteAheadLog(*db_);
            return;
        }
        for (const auto& table : schemaTables()) {
            if (!hasTable(*db_, table)) {
                throw DatabaseError(
                    translate("Database", "The database %1 cannot be used: it has no table '%2'.")
                        .arg(path.string(), table));
            }
        }
        // One transaction for the whole upgrade: a step that fails leaves the file as it was.
        SQLite::Transaction tx(*db_);
        upgradeSchema(*db_);
        tx.commit();
        // Only a file this program can use takes the log.
        useWriteAheadLog(*db_);
    } catch (const SQLite::Exception& e) {
        db_.reset();
        throw DatabaseError(translate("Database", "The database %1 cannot be opened: %2")
                                .arg(path.string(), e.what()));
    }
}

Database::Database(const std::filesystem::path& path, ReadOnly) : path_(path), readOnly_(true) {
    if (const auto kind = specialFileKind(path); !kind.empty()) {
        throw DatabaseError(
            translate("Database", "The database %1 cannot be opened: it is %2, not a file.")
                .arg(path.string(), kind));
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        throw DatabaseError(
            translate("Database", "The database %1 cannot be opened: there is no such file.")
                .arg(path.string()));
    }
    if (isJetFile(path)) {
        throw DatabaseError(
            translate("Database", "The file %1 is a Jet database; this program keeps its data in "
                                  "SQLite and cannot open it. Convert it first with: zephra-cli "
                                  "convert-jet %1 --out NEWFILE")
                .arg(path.string()));
    }
    openReader();
}

void Database::openReader() {
    // Made aside and put in place whole: a reopening that fails keeps the connection it had.
    std::unique_ptr<SQLite::Database> db;
    std::unique_ptr<ReaderHold> hold;
    std::optional<LogFiles> aloneSince;
    // The engine refuses every change through this connection, and it creates nothing.
    std::string parameters = "mode=ro";
    try {
        if (keepsWriteAheadLog(path_)) {
            // Held from before the files beside are looked at, so that they cannot be
            // removed between the look and the opening.
            hold = std::make_unique<ReaderHold>(path_, busyTimeoutMs);
            const auto logs = logFilesBeside(path_);
            if (logs.logExists && logs.indexExists) {
                // A program has the file open, or had and left its log: read through it.
            } else if (logs.logBytes == 0) {
                // No program has the file open, and the last one folded its log back: the
                // file alone holds everything. Read as it is, the engine locks and creates
                // nothing; a writer that starts meanwhile is seen by the log it makes.
                parameters += "&immutable=1";
                aloneSince = logs;
            } else {
                throw DatabaseError(
                    translate("Database",
                              "The database %1 cannot be read: its log %1-wal holds changes, but "
                              "the index beside it (%1-shm) is missing, and a command that only "
                              "reads does not make one. Open the database once in the window or "
                              "with a command that changes it, as a user who may write it.")
                        .arg(path_.string()));
            }
        }
        db = std::make_unique<SQLite::Database>(databaseUri(path_, parameters),
                                                SQLite::OPEN_READONLY | SQLite::OPEN_URI,
                                                busyTimeoutMs);
        addKeyedFunctions(*db);
        addRowComputationFunctions(*db);
        for (const auto& table : schemaTables()) {
            if (!hasTable(*db, table)) {
                throw DatabaseError(
                    translate("Database", "The database %1 cannot be used: it has no table '%2'.")
                        .arg(path_.string(), table));
            }
        }
    } catch (const SQLite::Exception& e) {
        throw DatabaseError(
            aloneSince ? translate("Database",
                                   "The database %1 cannot be opened read-only, as a file alone "
                                   "without its log: %2")
                             .arg(path_.string(), e.what())
                       : translate("Database", "The database %1 cannot be opened read-only: %2")
                             .arg(path_.string(), e.what()));
    }
    if (!aloneSince) {
        // The engine's own connection now keeps the log from being removed.
        hold.reset();
    }
    db_ = std::move(db);
    hold_ = std::move(hold);
    aloneSince_ = aloneSince;
}

bool Database::writerStartedSinceOpened() const {
    return aloneSince_ && logFilesBeside(path_).writerStartedSince(*aloneSince_);
}

void Database::reopen() {
    openReader();
}

bool Database::checkpoint() {
    if (readOnly_) {
        return true;
    }
    sqlite3* handle = db_->getHandle();
    int logFrames = 0;
    int foldedFrames = 0;
    // PASSIVE waits for nobody: it copies what no reader still needs from the log.
    if (sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                  &foldedFrames) != SQLITE_OK) {
        return false;
    }
    if (logFrames <= 0) {
        return true; // no log, or nothing in it
    }
    if (foldedFrames < logFrames) {
        return false;
    }
    // Everything is in the file: the log is emptied where no reader is in it, without
    // waiting for one that is.
    sqlite3_busy_timeout(handle, 0);
    sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    return true;
}

Database::~Database() {
    // What this connection wrote is in the file itself even when another program keeps
    // the file open, so that the engine cannot fold the log back as this one closes.
    if (db_) {
        checkpoint();
    }
}

std::uintmax_t databaseBytes(const std::filesystem::path& path) {
    try {
        Database db(path, Database::ReadOnly{});
        return static_cast<std::uintmax_t>(db.queryInt("PRAGMA page_count").value_or(0)) *
               static_cast<std::uintmax_t>(db.queryInt("PRAGMA page_size").value_or(0));
    } catch (const std::exception&) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        return ec ? 0 : size;
    }
}

std::filesystem::path programDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::filesystem::current_path();
    }
    return exe.parent_path();
}

} // namespace zephra
