/*
 * Tests where the database is found and when it is created. locateDatabase picks the option, then
 * the environment, then the default. userDataFolder and defaultDatabasePath choose between the
 * program's folder and the user's data folder. openDatabase opens the located file and creates a
 * missing one only for the default or when asked to.
 */
#include "lib/core/errors.h"
#include "lib/db/database_location.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephra;

TEST(DatabaseLocation, OptionThenEnvironmentThenDefault) {
    struct Case {
        std::optional<std::string> option;
        const char* environment;
        const char* path;
        DatabaseSource source;
    };
    // An empty environment value counts as unset and falls through to the default; only an absent
    // option lets the environment decide.
    const Case cases[] = {
        {"/a/b.mdb", "/env.mdb", "/a/b.mdb", DatabaseSource::Option},
        {"rel.mdb", nullptr, "rel.mdb", DatabaseSource::Option},
        {std::nullopt, "/env.mdb", "/env.mdb", DatabaseSource::Environment},
        {std::nullopt, "", "/prog/zephra.mdb", DatabaseSource::Default},
        {std::nullopt, nullptr, "/prog/zephra.mdb", DatabaseSource::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto location = locateDatabase(c.option, c.environment, "/prog/zephra.mdb");
        EXPECT_EQ(location.path, c.path);
        EXPECT_EQ(location.source, c.source);
        // named() is true for the option or the environment and false for the default.
        EXPECT_EQ(location.named(), c.source != DatabaseSource::Default);
    }
}

TEST(DatabaseLocation, AnEmptyOptionNeverFallsBackToTheDefault) {
    // An unset shell variable passed as --database "" once emptied the default database.
    for (const char* environment : {static_cast<const char*>(nullptr), "/env.mdb"}) {
        try {
            // An empty option throws whether or not the environment names a database.
            locateDatabase(std::string(), environment, "/prog/zephra.mdb");
            ADD_FAILURE() << "an empty option was accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), std::string("--database: ") + emptyDatabaseOptionMessage);
        }
    }
}

TEST(DatabaseLocation, UserDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    // An empty XDG_DATA_HOME counts as unset, a trailing slash does not double up, and with no
    // home the path starts at the root.
    const Case cases[] = {
        {nullptr, "/home/ann", "/home/ann/.local/share/Zephra"},
        {"", "/home/ann", "/home/ann/.local/share/Zephra"},
        {"/data/ann", "/home/ann", "/data/ann/Zephra"},
        {"/data/ann/", "/home/ann", "/data/ann/Zephra"},
        {nullptr, "/home/ann/", "/home/ann/.local/share/Zephra"},
        {nullptr, nullptr, "/.local/share/Zephra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder);
    }
}

TEST(DatabaseLocation, DataStaysBesideTheProgramOnlyWhereTheUserMayWrite) {
    test::TempFolder folder;
    const auto writable = folder / "portable";
    const auto readOnly = folder / "readonly";
    const auto file = folder / "a-file";
    std::filesystem::create_directories(writable);
    std::filesystem::create_directories(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    std::ofstream(file) << "x";
    const auto userData = folder / "home" / ".local" / "share" / "Zephra";

    struct Case {
        std::filesystem::path programDir;
        bool beside;
        bool onlyForOrdinaryUsers; // the superuser may write anywhere
    };
    // The program folder holds the data only when it exists, is a folder, is writable and is not a
    // system binary folder; otherwise the user data folder is chosen.
    const Case cases[] = {
        {writable, true, false},
        // Package folders stay the package manager's, even for the superuser.
        {"/usr/bin", false, false},
        {"/usr/local/bin", false, false},
        {"/bin", false, false},
        {"/usr/bin/", false, false},
        {folder / "missing", false, false},
        {file, false, false},
        {"", false, false},
        {readOnly, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programDir.string());
        // Skips the read-only case under the superuser, who can write there anyway.
        if (c.onlyForOrdinaryUsers && ::geteuid() == 0) {
            continue;
        }
        EXPECT_EQ(programFolderHoldsData(c.programDir), c.beside);
        // The default path is zephra.mdb in whichever folder was chosen.
        EXPECT_EQ(defaultDatabasePath(c.programDir, userData),
                  (c.beside ? c.programDir : userData) / "zephra.mdb");
    }
    ::chmod(readOnly.c_str(), 0755);
}

TEST(DatabaseLocation, OnlyTheDefaultOrInitCreatesAMissingFile) {
    struct Case {
        const char* name;
        DatabaseSource source;
        bool createNamed;
        bool opens;
    };
    const Case cases[] = {
        {"option", DatabaseSource::Option, false, false},
        {"environment", DatabaseSource::Environment, false, false},
        {"option for init", DatabaseSource::Option, true, true},
        {"environment for init", DatabaseSource::Environment, true, true},
        {"default", DatabaseSource::Default, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto path = folder / "club.mdb";
        if (c.opens) {
            // For the default, or with createNamed, the missing file is created with its tables,
            // as the query on Clocks shows.
            const auto db = openDatabase({path, c.source}, c.createNamed);
            EXPECT_EQ(db->path(), path);
            EXPECT_TRUE(db->queryInt("SELECT count(*) FROM Clocks").has_value());
            continue;
        }
        // A named source without createNamed throws, and the message points to zephra-cli init.
        try {
            openDatabase({path, c.source}, c.createNamed);
            ADD_FAILURE() << "a missing named database was created";
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "No database at " + path.string() + "; create one with zephra-cli init");
        }
        // The refused open leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(DatabaseLocation, AnExistingNamedFileOpensAndTheDefaultGetsItsFolder) {
    test::TempDatabase existing;
    existing.db().execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
    // An existing named file opens as it is, and the row inserted before is still there.
    const auto named = openDatabase({existing.path(), DatabaseSource::Option}, false);
    EXPECT_EQ(named->queryInt("SELECT count(*) FROM Racepoints"), 1);

    // First start of an installed program: ~/.local/share/Zephra does not exist yet.
    test::TempFolder home;
    const auto path = home / ".local/share/Zephra/zephra.mdb";
    // A default path whose folders don't exist yet gets the folders and the file created.
    const auto created = openDatabase({path, DatabaseSource::Default}, false);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}
