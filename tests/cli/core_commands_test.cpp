/*
 * Tests behaviour shared by all commands: init, the exit codes, the message when the database is
 * locked, an empty --database value, that only init creates a missing database, and --lang.
 * DatabaseVariable sets or clears ZEPHRA_DB for a scope and puts back the earlier value, so cases
 * can test the fallback to that variable. Every command runs in-process through runCli, with its
 * output captured.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "support/test_database.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

using namespace zephra;

namespace {

// Sets ZEPHRA_DB (or clears it) for the life of the object.
class DatabaseVariable {
public:
    // The old value is saved before the variable is changed, so the destructor can restore it or
    // unset it if there was none.
    explicit DatabaseVariable(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("ZEPHRA_DB")) {
            old_ = old;
        }
        if (value) {
            ::setenv("ZEPHRA_DB", value->c_str(), 1);
        } else {
            ::unsetenv("ZEPHRA_DB");
        }
    }
    ~DatabaseVariable() {
        if (old_) {
            ::setenv("ZEPHRA_DB", old_->c_str(), 1);
        } else {
            ::unsetenv("ZEPHRA_DB");
        }
    }

private:
    std::optional<std::string> old_;
};

} // namespace

TEST(CoreCommands, InitCreatesTheDatabaseAndPrintsItsPath) {
    test::TempFolder folder;
    const auto file = (folder / "club.mdb").string();
    // The second init finds the file already there and must still exit 0 and print the same path.
    for (int run = 0; run < 2; ++run) {
        const auto r = test::runCli({"--database", file, "init"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, file + "\n");
    }
    Database db(file);
    EXPECT_TRUE(db.queryInt("SELECT count(*) FROM Clocks").has_value());
}

TEST(CoreCommands, ExitCodes) {
    test::TempFolder folder;
    const auto bad = folder / "text.mdb";
    { std::ofstream(bad) << std::string(2048, 'x'); }
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errorSays;
    };
    // An empty errorSays is found in any message, so those cases check only the exit code.
    const Case cases[] = {
        {{"--version"}, 0, ""},
        {{"--help"}, 0, ""},
        {{}, 2, "command is required"},
        {{"no-such-command"}, 2, ""},
        {{"init", "--unknown"}, 2, ""},
        {{"--database", bad.string(), "init"}, 1, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errorSays), std::string::npos) << r.err;
    }
}

TEST(CoreCommands, EngineFailuresAreToldInWordsNamingTheDatabase) {
    test::TempDatabase t;
    // Another program is writing to the database for the whole command.
    t.db().execute("BEGIN IMMEDIATE");
    const auto r = test::runCli(t.path(), {"racepoint", "add", "Orleans"});
    t.db().execute("ROLLBACK");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "The database " + t.path().string() +
                         " is in use by another program and cannot be changed now. Try again "
                         "when that program has finished.\n");
}

TEST(CoreCommands, AnEmptyDatabaseValueIsAWrongUsage) {
    // "--database $UNSET" once fell back to another database and emptied it.
    test::TempDatabase fallback;
    // The single race in the fallback database shows at the end whether any case reached that
    // database.
    fallback.db().execute("INSERT INTO Races (flight) VALUES ('Orleans')");
    const DatabaseVariable variable(fallback.path().string());
    struct Case {
        std::vector<std::string> args;
        bool namesTheEmptyValue; // "--database=" takes the next word as its value instead
    };
    const Case cases[] = {
        {{"--database", "", "remove-all", "--yes"}, true},
        {{"--database", "", "init"}, true},
        {{"--database", "", "race", "list"}, true},
        {{"--database=", "remove-all", "--yes"}, false},
        {{"--database=", "init"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.find(emptyDatabaseOptionMessage) != std::string::npos, c.namesTheEmptyValue)
            << r.err;
    }
    // reopen reads the file afresh; one race still there means no case touched the fallback.
    EXPECT_EQ(fallback.reopen().queryInt("SELECT count(*) FROM Races"), 1);
}

TEST(CoreCommands, OnlyInitCreatesANamedDatabase) {
    test::TempFolder folder;
    const auto missing = (folder / "typo.mdb").string();
    test::TempDatabase existing;
    const std::string refusal = "No database at " + missing + "; create one with zephra-cli init\n";
    struct Case {
        std::vector<std::string> args; // "MISSING" and "EXISTING" stand for the two files
        bool variable;                 // ZEPHRA_DB names the missing file
        int code;
        bool created;
    };
    const Case cases[] = {
        {{"--database", "MISSING", "race", "list"}, false, 1, false},
        {{"--database", "MISSING", "fancier", "add", "--licence", "B-1"}, false, 1, false},
        {{"--database", "MISSING", "remove-all", "--yes"}, false, 1, false},
        {{"--database", "MISSING", "settings", "show"}, false, 1, false},
        {{"race", "list"}, true, 1, false},
        {{"fancier", "add", "--licence", "B-1"}, true, 1, false},
        {{"--database", "EXISTING", "race", "list"}, true, 0, false},
        {{"--database", "MISSING", "init"}, false, 0, true},
        {{"init"}, true, 0, true},
    };
    // The missing file is removed before each case, so "created" reflects only that case.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + (c.variable ? " with ZEPHRA_DB" : ""));
        std::filesystem::remove(missing);
        auto args = c.args;
        for (auto& arg : args) {
            if (arg == "MISSING") {
                arg = missing;
            } else if (arg == "EXISTING") {
                arg = existing.path().string();
            }
        }
        // An explicit --database wins over ZEPHRA_DB: the EXISTING case exits 0 without creating
        // the missing file.
        const DatabaseVariable variable(c.variable ? std::optional(missing) : std::nullopt);
        const auto r = test::runCli(args);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.code == 1) {
            EXPECT_EQ(r.err, refusal);
            EXPECT_EQ(r.out, "");
        }
        if (c.created) {
            EXPECT_EQ(r.out, missing + "\n");
        }
        EXPECT_EQ(std::filesystem::exists(missing), c.created);
    }
}

TEST(CoreCommands, LangChoosesTheLanguageAndRefusesOnesNotSpoken) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errorSays;
    };
    const Case cases[] = {
        {{"--lang", "xx", "--version"}, 2, "The language xx is not available"},
        {{"--lang=klingon", "--help"}, 2, "The language klingon is not available"},
        {{"--lang", ""}, 2, "The language  is not available"},
        {{"--version", "--lang"}, 2, "--lang needs a language"},
        {{"--lang", "de", "--help"}, 0, ""},
        {{"--lang=nl_BE.UTF-8", "--version"}, 0, ""},
        // Anywhere on the line, also after the command.
        {{"--version", "--lang", "fr"}, 0, ""},
        {{"--lang", "en"}, 2, "command is required"},
    };
    // LANGUAGE and LC_MESSAGES are unset and LC_ALL is "C", so the messages compared here are the
    // English ones.
    const test::LanguageEnvironment english(std::nullopt, "C");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // "--lang en" alone reaches the missing-command error, so a supported language passes the
        // check.
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errorSays), std::string::npos) << r.err;
    }
    // The help names the option.
    EXPECT_NE(test::runCli({"--help"}).out.find("--lang"), std::string::npos);
}
