/*
 * Checks that failureMessage turns engine failures into a message naming the database file and
 * what the user can do, and passes the text of any other exception through unchanged. Each case
 * makes its failure happen for real against a temporary database.
 */
#include "lib/core/errors.h"
#include "lib/db/engine_errors.h"
#include "support/test_database.h"

#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>

using namespace zephra;

TEST(EngineErrors, FailuresOfTheEngineNameTheDatabaseAndWhatToDo) {
    test::TempDatabase t;
    const std::string file = t.path().string();
    const struct {
        const char* name;
        std::function<void()> fail;
        std::string message;
    } cases[] = {
        {"read-only",
         [&] {
             SQLite::Database readOnly(file, SQLite::OPEN_READONLY);
             // A connection opened read-only fails on any write.
             readOnly.exec("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
         },
         "The database " + file +
             " cannot be changed: the file or its folder is read-only. Allow writing to it and "
             "try again."},
        {"in use",
         [&] {
             SQLite::Database holder(file, SQLite::OPEN_READWRITE);
             // Takes the write lock and keeps it until the connection is destroyed as the lambda
             // unwinds, so the second connection's insert fails.
             holder.exec("BEGIN IMMEDIATE");
             SQLite::Database other(file, SQLite::OPEN_READWRITE);
             other.exec("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
         },
         "The database " + file +
             " is in use by another program and cannot be changed now. Try again when that "
             "program has finished."},
        {"not the engine", [] { throw std::runtime_error("some other failure"); },
         "some other failure"},
    };
    for (const auto& c : cases) {
        try {
            c.fail();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const std::exception& e) {
            // Given the path, failureMessage puts the file's name into the message it builds.
            EXPECT_EQ(failureMessage(e, t.path()), c.message) << c.name;
        }
    }
}
