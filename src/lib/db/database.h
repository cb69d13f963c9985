#pragma once

#include "lib/db/commit_count.h"
#include "lib/db/log_files.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zephra {

// Binding of one value to a numbered parameter; std::nullopt and empty optionals bind NULL.
inline void bindValue(SQLite::Statement& st, int index, std::nullopt_t) {
    st.bind(index);
}
inline void bindValue(SQLite::Statement& st, int index, int v) {
    st.bind(index, v);
}
inline void bindValue(SQLite::Statement& st, int index, long v) {
    st.bind(index, static_cast<int64_t>(v));
}
inline void bindValue(SQLite::Statement& st, int index, long long v) {
    st.bind(index, static_cast<int64_t>(v));
}
inline void bindValue(SQLite::Statement& st, int index, unsigned v) {
    st.bind(index, static_cast<int64_t>(v));
}
inline void bindValue(SQLite::Statement& st, int index, bool v) {
    st.bind(index, v ? 1 : 0);
}
inline void bindValue(SQLite::Statement& st, int index, double v) {
    st.bind(index, v);
}
inline void bindValue(SQLite::Statement& st, int index, float v) {
    st.bind(index, static_cast<double>(v));
}
inline void bindValue(SQLite::Statement& st, int index, const std::string& v) {
    st.bind(index, v);
}
inline void bindValue(SQLite::Statement& st, int index, std::string_view v) {
    st.bind(index, std::string(v));
}
inline void bindValue(SQLite::Statement& st, int index, const char* v) {
    st.bind(index, std::string(v));
}
template <class T> void bindValue(SQLite::Statement& st, int index, const std::optional<T>& v) {
    if (v) {
        bindValue(st, index, *v);
    } else {
        st.bind(index);
    }
}

// Binds all values in order to parameters 1..n.
template <class... Args> void bindAll(SQLite::Statement& st, const Args&... args) {
    int index = 1;
    (bindValue(st, index++, args), ...);
}

// Reads a column as optional text: NULL stays empty.
std::optional<std::string> optText(const SQLite::Column& column);

// Reads a column as an optional number: NULL stays empty.
inline std::optional<double> optReal(const SQLite::Column& column) {
    if (column.isNull()) {
        return std::nullopt;
    }
    return column.getDouble();
}

// The database's size: its pages, with those still in the engine's log beside the file;
// the file's size where it cannot be read as a database; 0 where there is no file.
std::uintmax_t databaseBytes(const std::filesystem::path& path);

// The one database of the installation. Opening validates the file before anything
// is written; a missing file is created with the full schema; an older one is
// brought up to the current fields. Values are always bound, never spliced into SQL.
class Database {
public:
    // Throws DatabaseError naming the file and the engine's message.
    explicit Database(const std::filesystem::path& path);
    // A connection that only reads an existing file: nothing is created, upgraded or
    // written, not even the engine's log beside it (zephra.mdb-wal and -shm), so a user who
    // may only read the file leaves nothing behind that the owner could not write, and a
    // file on a read-only disk can be read. Where a program has the file open, it reads
    // through that program's log; where none has, the file alone holds every committed
    // change and is read as it is, without locks (see writerStartedSinceOpened).
    struct ReadOnly {};
    Database(const std::filesystem::path& path, ReadOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& path() const { return path_; }
    SQLite::Database& sql() { return *db_; }

    SQLite::Statement prepare(std::string_view sql) {
        return SQLite::Statement(*db_, std::string(sql));
    }

    // Runs one statement with bound values; returns the number of rows changed.
    template <class... Args> int execute(std::string_view sql, const Args&... args) {
        auto st = prepare(sql);
        bindAll(st, args...);
        return st.exec();
    }

    // The first column of the first row, or nothing when there is no row or it is NULL.
    template <class... Args>
    std::optional<int64_t> queryInt(std::string_view sql, const Args&... args) {
        auto st = prepare(sql);
        bindAll(st, args...);
        if (!st.executeStep() || st.getColumn(0).isNull()) {
            return std::nullopt;
        }
        return st.getColumn(0).getInt64();
    }

    template <class... Args>
    std::optional<std::string> queryText(std::string_view sql, const Args&... args) {
        auto st = prepare(sql);
        bindAll(st, args...);
        if (!st.executeStep()) {
            return std::nullopt;
        }
        return optText(st.getColumn(0));
    }

    int64_t lastInsertId() const { return db_->getLastInsertRowid(); }

    // Folds the engine's log back into the file as far as the readers allow, without
    // waiting for them or holding up a writer, and empties the log when none is reading.
    // True when the file itself now holds every committed change (always for a reading
    // connection, which has none of its own).
    bool checkpoint();

    // True for a reading connection that reads the file alone, when a program that writes
    // has opened the file since: from then on the file may change under it, and what it
    // read may mix two states. reopen() then reads through the writer's log.
    bool writerStartedSinceOpened() const;
    void reopen();

    // The commits of this writing connection, counted while the database has an action to
    // undo (see CommitCounter); nothing for a reading connection.
    const CommitCounter* commits() const { return commits_.get(); }

    // How long a connection waits for a lock before it gives up, in milliseconds.
    static constexpr int busyTimeoutMs = 2000;

private:
    void openReader();

    std::filesystem::path path_;
    // Before the connection, which calls it as it commits: it goes after the connection.
    std::unique_ptr<CommitCounter> commits_;
    std::unique_ptr<SQLite::Database> db_;
    bool readOnly_ = false;
    // A reading connection without the log holds the file, so that a writer that comes
    // meanwhile leaves its log in place, and remembers what lay beside the file.
    std::unique_ptr<ReaderHold> hold_;
    std::optional<LogFiles> aloneSince_;
};

// RAII transaction: rolls back unless commit() is called.
using Transaction = SQLite::Transaction;

// The folder of the running executable.
std::filesystem::path programDirectory();

} // namespace zephra
