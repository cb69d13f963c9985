#pragma once

#include <SQLiteCpp/Database.h>
#include <string>
#include <utility>

namespace zephra {

// A named savepoint: all or nothing on its own, and nested inside a caller's transaction.
// Rolled back unless release() is called.
class Savepoint {
public:
    Savepoint(SQLite::Database& db, std::string name) : db_(db), name_(std::move(name)) {
        db_.exec("SAVEPOINT " + name_);
    }
    ~Savepoint() {
        if (!released_) {
            try {
                db_.exec("ROLLBACK TO " + name_);
                db_.exec("RELEASE " + name_);
            } catch (...) {
            }
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release() {
        db_.exec("RELEASE " + name_);
        released_ = true;
    }

private:
    SQLite::Database& db_;
    std::string name_; // a plain identifier chosen by the code, never by a user
    bool released_ = false;
};

} // namespace zephra
