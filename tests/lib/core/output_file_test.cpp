/*
 * Exercises writeOutputFile and writeOutputFileAt, which write a target through a temporary in the
 * same folder and then put it in place. They refuse targets that are the open database or are not
 * regular files. Each test gets a fresh database and folder from the fixture, and the database
 * path goes into every write so the file can be recognised however it is reached. Further tests
 * cover links, failing writers, the sweep of temporaries left by earlier runs, and
 * ProcessTemporary with its owner read back by temporaryOwner.
 */
#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "support/test_database.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephra;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so comparisons see exactly what was written.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Truncates first, so a shorter content leaves no tail of the old one.
void put(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so that comparing with a literal list doesn't depend on the directory's order.
    std::sort(names.begin(), names.end());
    return names;
}

class OutputFile : public testing::Test {
protected:
    // Passes the fixture's database path so every write is checked against the open database.
    void write(const fs::path& target, const std::string& content = "new") {
        writeOutputFile(target, database.path(), [&](std::ostream& out) { out << content; });
    }
    // Returns the UserError message of a refused write, or "written" when it went through, so
    // refusals compare as plain strings.
    std::string refusal(const fs::path& target) {
        try {
            write(target);
        } catch (const UserError& e) {
            return e.what();
        }
        return "written";
    }

    test::TempDatabase database;
    test::TempFolder folder;
};

} // namespace

TEST_F(OutputFile, WritesANewNameOrReplacesAFileWhole) {
    write(folder / "page.htm", "first");
    EXPECT_EQ(contentOf(folder / "page.htm"), "first");
    // Ten thousand bytes, so a replacement that only overwrote the start would leave old bytes
    // after "second".
    put(folder / "page.htm", std::string(10000, 'x'));
    fs::permissions(folder / "page.htm",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    write(folder / "page.htm", "second");
    EXPECT_EQ(contentOf(folder / "page.htm"), "second");
    // The replacement keeps the access rights of the file it replaced.
    EXPECT_EQ(fs::status(folder / "page.htm").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target remains, with no temporary beside it.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"page.htm"});
}

TEST_F(OutputFile, LinksAreWrittenThroughAndStay) {
    test::TempFolder elsewhere;
    put(elsewhere / "real.htm", "old");
    const struct {
        const char* name;
        fs::path linkTo;
        fs::path written;
    } cases[] = {
        {"absolute.htm", elsewhere / "real.htm", elsewhere / "real.htm"},
        {"chain.htm", folder / "absolute.htm", elsewhere / "real.htm"},
        {"relative.htm", "absolute.htm", elsewhere / "real.htm"},
        // A link to a name that does not exist yet makes that file.
        {"dangling.htm", elsewhere / "made.htm", elsewhere / "made.htm"},
    };
    for (const auto& c : cases) {
        // All links exist before any write, because chain.htm points at absolute.htm and
        // relative.htm names absolute.htm relative to the link's own folder.
        fs::create_symlink(c.linkTo, folder / c.name);
    }
    for (const auto& c : cases) {
        write(folder / c.name, c.name);
        EXPECT_TRUE(fs::is_symlink(folder / c.name)) << c.name;
        // The link itself survives as a link rather than being replaced by a regular file, and it
        // still points where it did.
        EXPECT_EQ(fs::read_symlink(folder / c.name), c.linkTo) << c.name;
        EXPECT_EQ(contentOf(c.written), c.name) << c.name;
    }
    // The temporary was made beside the real file and is gone.
    EXPECT_EQ(namesIn(elsewhere.path()), (std::vector<std::string>{"made.htm", "real.htm"}));
    // The folder holds only the links, one per case.
    EXPECT_EQ(namesIn(folder.path()).size(), std::size(cases));
}

TEST_F(OutputFile, RefusesTheOpenDatabaseAndWhatIsNotARegularFile) {
    const auto bytesBefore = contentOf(database.path());
    // A symbolic link and a hard link reach the same database file, and both are refused as the
    // database itself.
    fs::create_symlink(database.path(), folder / "link.mdb");
    fs::create_hard_link(database.path(), folder / "hard.mdb");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "dir");
    // Two links pointing at each other, so following either never ends.
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    // A link to the pipe is judged by what it leads to.
    fs::create_symlink(folder / "pipe", folder / "to-pipe");
    const struct {
        fs::path target;
        std::string reason;
    } cases[] = {
        {database.path(), "it is the open database."},
        {folder / "link.mdb", "it is the open database."},
        {folder / "hard.mdb", "it is the open database."},
        {folder / "pipe", "it is a named pipe (fifo), not a regular file."},
        {folder / "to-pipe", "it is a named pipe (fifo), not a regular file."},
        {folder / "dir", "it is a folder."},
        {folder / "loop-a", "its symbolic links lead round in a circle."},
        {folder / "none" / "x.htm",
         "the folder " + (folder / "none").string() + " does not exist."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.target),
                  "The file " + c.target.string() + " cannot be written: " + c.reason);
    }
    // None of the refused attempts changed the database bytes, the pipe or the folder.
    EXPECT_EQ(contentOf(database.path()), bytesBefore);
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_TRUE(fs::is_directory(folder / "dir"));
    // The database still opens and its Races table is empty.
    EXPECT_EQ(database.db().queryInt("SELECT count(*) FROM Races"), 0);
}

TEST_F(OutputFile, FailedWriteLeavesTheOldFileAndNoTemporary) {
    put(folder / "a.rdt", "old");
    EXPECT_THROW(writeOutputFile(folder / "a.rdt", database.path(),
                                 [](std::ostream& out) {
                                     // The writer throws after writing part of its content; the
                                     // exception comes through and the half-written temporary must
                                     // not replace the old file.
                                     out << "half";
                                     throw UserError("stopped");
                                 }),
                 UserError);
    EXPECT_EQ(contentOf(folder / "a.rdt"), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"a.rdt"});
}

TEST_F(OutputFile, TemporariesLeftByAnInterruptedRunAreRemoved) {
    // What earlier runs writing a.rdt left, and files that only look alike.
    for (const char* name : {"a.rdt.tmp", "a.rdt.tmp-1a2b3c4d", "a.rdt.part-0123abcd"}) {
        // Swept: the bare ".tmp" name, and ".tmp-" or ".part-" followed by eight lowercase hex
        // digits, after the target's name.
        put(folder / name, "left over");
    }
    // Kept: tails that are not eight hex digits, a different ending after ".tmp", and names
    // belonging to another target.
    const std::vector<std::string> kept = {"a.rdt.part-notahex", "a.rdt.tmp-x.y", "a.rdt.tmp.keep",
                                           "b.rdt.tmp", "b.rdt.tmp-1a2b3c4d"};
    for (const auto& name : kept) {
        put(folder / name, "someone else's");
    }
    // A link with a temporary-like name; after the sweep both it and its target b.rdt.tmp are
    // still present.
    fs::create_symlink(folder / "b.rdt.tmp", folder / "a.rdt.tmp-link");
    write(folder / "a.rdt");
    auto expected = kept;
    expected.push_back("a.rdt");
    expected.push_back("a.rdt.tmp-link");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST_F(OutputFile, WriterThatOpensByNameFillsTheTemporary) {
    put(folder / "copy.mdb", "in the way");
    // The callback gets a path instead of a stream, for writers that open the file by name
    // themselves.
    writeOutputFileAt(folder / "copy.mdb", database.path(), [&](const fs::path& temporary) {
        // The temporary starts empty even though the target already holds "in the way".
        EXPECT_EQ(fs::file_size(temporary), 0u);
        EXPECT_EQ(temporary.parent_path(), folder.path()) << "beside the target";
        put(temporary, "copied");
    });
    EXPECT_EQ(contentOf(folder / "copy.mdb"), "copied");
}

// A temporary carries its writer's process id: the sweep of orphans reads it back, and
// nothing else is taken for a temporary. It is removed with its journal unless kept.
TEST_F(OutputFile, ProcessTemporaryNamesItsWriterAndIsRemovedUnlessKept) {
    fs::path removed;
    {
        // Takes the folder, a name prefix and a name suffix; the part between them is what
        // temporaryOwner reads back.
        ProcessTemporary temporary(folder.path(), ".x-", ".pages");
        removed = temporary.path();
        const auto name = removed.filename().string();
        ASSERT_TRUE(name.starts_with(".x-") && name.ends_with(".pages")) << name;
        // Skips the three characters of ".x-" and reads the rest with an empty or ".pages" suffix
        // allowed, which gives back this process's id.
        EXPECT_EQ(temporaryOwner(std::string_view(name).substr(3), {"", ".pages"}), ::getpid());
        put(removed, "half written");
        // A journal file beside the temporary goes with it when the object leaves scope.
        put(removed.string() + "-journal", "its journal");
    }
    EXPECT_TRUE(namesIn(folder.path()).empty());
    {
        ProcessTemporary temporary(folder.path(), ".x-");
        put(temporary.path(), "finished");
        // After keep, the file survives the end of the scope.
        temporary.keep();
        removed = temporary.path();
    }
    EXPECT_TRUE(fs::exists(removed));

    struct Case {
        const char* afterPrefix;
        std::optional<std::int64_t> owner;
    };
    // An owner comes back only for a decimal id, a dash, exactly eight lowercase hex digits and an
    // allowed suffix. Uppercase, seven digits, a non-hex letter, an empty or non-numeric id, a
    // ten-digit id, a missing dash part or an unlisted suffix give none.
    const Case cases[] = {
        {"4711-0badf00d", 4711},
        {"4711-0badf00d.pages", 4711},
        {"4711-0badf00d.other", std::nullopt},
        {"4711-0badf00", std::nullopt},
        {"4711-0BADF00D", std::nullopt},
        {"4711-0badf0gd", std::nullopt},
        {"-0badf00d", std::nullopt},
        {"47x1-0badf00d", std::nullopt},
        {"1234567890-0badf00d", std::nullopt},
        {"4711", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterPrefix);
        EXPECT_EQ(temporaryOwner(c.afterPrefix, {"", ".pages"}), c.owner);
    }
}
