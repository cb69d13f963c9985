/*
 * Checks how the program picks its database at start. openStartupDatabase is given a command-line
 * option, an environment variable's value and a default path, and returns a database or an exit
 * code. ScriptedMessenger records every question or refusal and answers from a queue filled
 * beforehand. Variable sets XDG_DATA_HOME and HOME for one case and puts them back when it goes
 * out of scope, so the cases do not leak into each other. Further cases cover an older Jet file,
 * conversion leftovers, the start screen's file label, and a folder or pipe given as the database.
 */
#include "gui/shell/database_startup.h"
#include "gui/shell/main_window.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "lib/db/database_location.h"
#include "support/jet_writer.h"
#include "support/test_database.h"

#include <QLabel>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Sets an environment variable (or clears it) for the life of the object.
class Variable {
public:
    // The old value is saved before anything changes, so the destructor can restore it; a null
    // value unsets the variable instead of setting it.
    Variable(const char* name, const char* value) : name_(name) {
        // getenv gives null when the variable is unset, which leaves old_ empty. The text is
        // copied into a string because the setenv below may change what that pointer shows.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // An empty string is not null: it sets the variable to empty, which the second user-data
        // case relies on.
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Restores the value seen at construction, or removes the variable if there was none.
    ~Variable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every use here passes a
    // string literal.
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

// The cases cover an unset, an empty, an absolute, a slash-ended and a relative XDG_DATA_HOME.
// Each must give the window and the command line the same folder.
TEST(StartupDatabase, WindowAndCommandLineAgreeOnTheUserDataFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
    };
    const Case cases[] = {
        {nullptr, "/home/ann"},         {"", "/home/ann"},
        {"/srv/data/ann", "/home/ann"}, {"/srv/data/ann/", "/home/ann/"},
        {"relative/data", "/home/ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + c.home);
        // Declared inside the loop, so both variables are restored at the end of each case, home
        // first and then xdg.
        const Variable xdg("XDG_DATA_HOME", c.xdgDataHome);
        const Variable home("HOME", c.home);
        EXPECT_EQ(windowUserDataFolder(), userDataFolder());
    }
    const Variable xdg("XDG_DATA_HOME", nullptr);
    const Variable home("HOME", "/home/ann");
    // With XDG_DATA_HOME unset, the folder falls back to HOME plus .local/share/Zephra.
    EXPECT_EQ(windowUserDataFolder(), "/home/ann/.local/share/Zephra");
}

TEST(StartupDatabase, OpensCreatesAsksOrRefuses) {
    // None gives no path at all, Empty an empty string, Missing a path with no file behind it,
    // Existing a real database, and Default the default path.
    enum File { None, Empty, Missing, Existing, Default };
    struct Case {
        const char* name;
        File option;
        File variable;
        std::optional<MessageAnswer> answer; // set: a question is asked and so answered
        File opened;                         // None: nothing opens
        int exitCode;
        bool refusalShown;
    };
    // The option is tried before the variable. In "existing option" the missing variable is never
    // looked at, and no question is asked. In "missing option, declined" the existing variable is
    // not used either, so the result is exit code 1. An empty option is refused with exit code 2
    // even when the variable names a good file.
    const Case cases[] = {
        {"default", None, None, std::nullopt, Default, 0, false},
        {"existing option", Existing, Missing, std::nullopt, Existing, 0, false},
        {"existing variable", None, Existing, std::nullopt, Existing, 0, false},
        {"missing option, created", Missing, None, MessageAnswer::Yes, Missing, 0, false},
        {"missing option, declined", Missing, Existing, MessageAnswer::No, None, 1, false},
        {"missing variable, created", None, Missing, MessageAnswer::Yes, Missing, 0, false},
        {"missing variable, declined", None, Missing, MessageAnswer::No, None, 1, false},
        {"empty option", Empty, Existing, std::nullopt, None, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        test::TempDatabase existing;
        const auto missing = folder / "typo.mdb";
        // The default file lives in a folder that does not exist yet, as on first start.
        const auto defaultPath = folder / "share" / "Zephra" / "zephra.mdb";
        auto pathOf = [&](File file) -> std::optional<std::string> {
            switch (file) {
            case None:
                return std::nullopt;
            case Empty:
                return std::string();
            case Missing:
                return missing.string();
            case Existing:
                return existing.path().string();
            case Default:
                return defaultPath.string();
            }
            // Reached only for a value outside the enum.
            return std::nullopt;
        };
        std::optional<QString> option;
        if (const auto path = pathOf(c.option)) {
            option = QString::fromStdString(*path);
        }
        const auto variable = pathOf(c.variable);
        ScriptedMessenger messages;
        if (c.answer) {
            messages.queue(*c.answer);
        }

        const auto result = openStartupDatabase(
            nullptr, option, variable ? variable->c_str() : nullptr, defaultPath);

        EXPECT_EQ(result.exitCode, c.exitCode);
        if (const auto expected = pathOf(c.opened)) {
            ASSERT_NE(result.db, nullptr);
            EXPECT_EQ(result.db->path(), *expected);
            // In the "default" case this shows that the default file and its missing folders are
            // made without asking.
            EXPECT_TRUE(std::filesystem::exists(*expected));
        } else {
            EXPECT_EQ(result.db, nullptr);
        }
        // A question must be a single Yes/No, defaulting to No, that names the missing path.
        if (c.answer) {
            ASSERT_EQ(messages.requests().size(), 1u);
            const auto& question = messages.requests()[0];
            EXPECT_EQ(question.buttons, MessageButtons::YesNo);
            EXPECT_EQ(question.defaultAnswer, MessageAnswer::No);
            EXPECT_TRUE(question.text.contains(QString::fromStdString(missing.string())));
        } else if (c.refusalShown) {
            ASSERT_EQ(messages.requests().size(), 1u);
            EXPECT_EQ(messages.lastText(), QString("--database: ") + emptyDatabaseOptionMessage);
        } else {
            EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
        }
        // The missing file exists afterwards exactly when the answer was Yes, so declining must
        // create nothing.
        EXPECT_EQ(std::filesystem::exists(missing), c.answer == MessageAnswer::Yes);
    }
}

// The same Jet file is tried once as the default path and once named by the option. Either way a
// Yes/No question mentioning Jet is asked, and No ends with exit code 1 and no database.
TEST(StartupDatabase, AJetFileIsOfferedForConversionWhereverItIsFound) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "default");
        test::TempFolder folder;
        const auto file = folder / "zephra.mdb";
        test::writeJet(file, test::olderShapeClubDatabase(test::JetVersion::Jet4));
        ScriptedMessenger messages;
        messages.queue(MessageAnswer::No);
        const auto option =
            named ? std::optional(QString::fromStdString(file.string())) : std::optional<QString>();
        const auto result = openStartupDatabase(nullptr, option, nullptr, file);
        EXPECT_EQ(result.db, nullptr);
        EXPECT_EQ(result.exitCode, 1);
        ASSERT_FALSE(messages.requests().empty());
        EXPECT_EQ(messages.requests()[0].buttons, MessageButtons::YesNo);
        EXPECT_TRUE(messages.requests()[0].text.contains("Jet"));
    }
}

// The tooltip holds the full path. The text may be shortened in the middle but keeps its
// "Database: " start and the file name at its end.
TEST(StartupDatabase, StartScreenNamesTheFileInUse) {
    test::TempDatabase t;
    MainWindow window(t.db());
    ASSERT_NE(window.currentScreen(), nullptr);
    auto* label = window.currentScreen()->findChild<QLabel*>("databaseFileLabel");
    ASSERT_NE(label, nullptr);
    const QString path = QString::fromStdString(t.path().string());
    EXPECT_EQ(label->toolTip(), path);
    EXPECT_TRUE(label->text().startsWith("Database: "));
    // Long paths are shortened in the middle: the file name stays in sight.
    EXPECT_TRUE(label->text().endsWith("zephra.mdb")) << label->text().toStdString();
}

TEST(StartupDatabase, TemporariesOfAKilledConversionAreRemovedAtStartUp) {
    test::TempFolder folder;
    test::TempDatabase existing;
    const auto database = folder / "zephra.mdb";
    std::filesystem::copy_file(existing.path(), database);
    // The child exits at once and is reaped by waitpid, so its pid is held by no running process.
    // A temporary carrying that pid therefore looks left behind by a killed conversion and must be
    // deleted while the database still opens.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const auto stale = folder / fmt::format(".zephra.mdb.converting-{}-0badcafe", gone);
    { std::ofstream(stale) << "left over"; }
    ScriptedMessenger messages;
    const auto result =
        openStartupDatabase(nullptr, QString::fromStdString(database.string()), nullptr, database);
    EXPECT_NE(result.db, nullptr);
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(StartupDatabase, AFolderOrPipeAsTheDatabaseIsRefusedAtOnce) {
    test::TempFolder folder;
    const auto pipe = folder / "pipe.mdb";
    // mkfifo makes a named pipe. Both it and the temporary folder itself must be refused with exit
    // code 1 and a message saying what the path is.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [path, says] : {std::pair{folder.path(), "it is a folder"},
                                     std::pair{pipe, "it is a named pipe (fifo)"}}) {
        SCOPED_TRACE(path.string());
        ScriptedMessenger messages;
        const auto result =
            openStartupDatabase(nullptr, QString::fromStdString(path.string()), nullptr, path);
        EXPECT_EQ(result.db, nullptr);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(messages.lastText().contains(says)) << messages.lastText().toStdString();
    }
}
