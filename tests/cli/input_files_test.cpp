// Every file a command reads must be a regular file, and every folder it writes in must
// take a new file; otherwise the command says at once what the path is or what is wrong.
#include "cli_runner.h"
#include "support/jet_writer.h"
#include "support/test_database.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zephra;

// Every case must exit 1 with the given part of the message, and none may create the --out file.
TEST(InputFiles, FoldersPipesDevicesAndMissingFilesAreNamedForWhatTheyAre) {
    test::TempFolder folder;
    test::TempDatabase club;
    const auto jet = folder / "club.mdb";
    // A valid Jet3 source, so the cases that use it fail only on their --out path.
    test::writeJet(jet, test::olderShapeClubDatabase(test::JetVersion::Jet3));
    const std::string pipe = (folder / "pipe").string();
    // A named pipe: opening it for reading with no writer would block, so it must be refused by
    // its kind.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string dir = folder.path().string();
    const std::string missing = (folder / "missing.csv").string();
    const std::string out = (folder / "new.sqlite").string();
    // A sparse coordinate file past the cap: nothing of it is read.
    const auto huge = folder / "huge.csv";
    { std::ofstream(huge) << "Licence,Latitude,Longitude\n"; }
    // Extends the file to 65 MiB, 68157440 bytes, past the 67108864-byte cap named in the expected
    // message. The added bytes are zeros that the file system need not store.
    std::filesystem::resize_file(huge, 65 * 1024 * 1024);

    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"convert-jet", dir, "--out", out}, "it is a folder, not a file."},
        {{"convert-jet", pipe, "--out", out}, "it is a named pipe (fifo), not a file."},
        {{"convert-jet", "/dev/null", "--out", out}, "it is a device, not a file."},
        {{"convert-jet", missing, "--out", out}, "The file " + missing + " does not exist."},
        {{"convert-jet", jet.string(), "--out", (folder / "none" / "x.sqlite").string()},
         "The folder " + (folder / "none").string() + " does not exist."},
        {{"convert-jet", jet.string(), "--out", (jet / "x.sqlite").string()},
         jet.string() + " is not a folder"},
        {{"--database", club.path().string(), "fancier", "coordinates", dir},
         "it is a folder, not a file."},
        {{"--database", club.path().string(), "fancier", "coordinates", "/dev/zero"},
         "it is a device, not a file."},
        {{"--database", club.path().string(), "fancier", "coordinates", pipe},
         "it is a named pipe (fifo), not a file."},
        {{"--database", club.path().string(), "fancier", "coordinates", huge.string()},
         "it is longer than the 67108864 bytes"},
        {{"--database", pipe, "fancier", "list"}, "it is a named pipe (fifo), not a file."},
        {{"--database", dir, "fancier", "list"}, "it is a folder, not a file."},
        {{"--database", "/dev/null", "fancier", "list"}, "it is a device, not a file."},
        {{"--database", (folder / "none" / "z.mdb").string(), "init"},
         "The folder " + (folder / "none").string() + " does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The convert-jet output path is checked after every case, so no refused conversion leaves
        // a partial database behind.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// Permissions mean nothing to the superuser, who reads and writes everywhere.
TEST(InputFiles, PermissionDeniedAndReadOnlyFoldersAreSaidSo) {
    // geteuid gives the effective user, the one that permission checks apply to.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root";
    }
    test::TempFolder folder;
    const auto jet = folder / "club.mdb";
    test::writeJet(jet, test::olderShapeClubDatabase(test::JetVersion::Jet3));
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const auto unreadable = folder / "unreadable.mdb";
    std::filesystem::copy_file(jet, unreadable);
    // No permission bits at all, so the owner can no longer open the copy.
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    // Read and search but no write, so no file can be created inside.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"convert-jet", unreadable.string(), "--out", (folder / "a.sqlite").string()},
         "cannot be read: permission denied."},
        {{"convert-jet", jet.string(), "--out", (locked / "a.sqlite").string()},
         "is read-only: permission to write there is denied."},
        {{"--database", unreadable.string(), "fancier", "list"},
         "permission to read and write it is denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto r = test::runCli(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Gives back write permission so the folder can be emptied afterwards; entries in a folder
    // without it cannot be deleted.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}
