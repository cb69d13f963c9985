/*
 * Checks that failureText turns a database engine error into a message naming the file set by
 * setDatabaseForMessages. Any other exception is passed through as its own text.
 */
#include "gui/shell/messages.h"
#include "support/test_database.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

using namespace zephra;
using namespace zephra::gui;

TEST(FailureText, EngineFailuresNameTheOpenDatabase) {
    test::TempDatabase t;
    setDatabaseForMessages(t.path());
    try {
        // The read-only connection makes the insert throw, as a write-protected file would.
        SQLite::Database readOnly(t.path().string(), SQLite::OPEN_READONLY);
        readOnly.exec("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        ADD_FAILURE() << "written";
    } catch (const std::exception& e) {
        EXPECT_EQ(failureText(e).toStdString(),
                  "The database " + t.path().string() +
                      " cannot be changed: the file or its folder is read-only. Allow writing "
                      "to it and try again.");
    }
    EXPECT_EQ(failureText(std::runtime_error("other")), "other");
    // Clears the file name so later tests do not see it.
    setDatabaseForMessages({});
}
