/*
 * Drives the command-line tool through runCli against two temporary databases set up fresh for
 * each test. The club database holds one race, one fancier, two entered pigeons and one clocking;
 * the federation database has its own settings and an empty race to import into. Race data files
 * are exported into a temporary folder with the password read from standard input, then read back
 * by rdt-info and import-rdt. Each test checks the exit code (0 done, 1 refused, 2 wrong usage)
 * and the exact text on standard output or error. Several also check that refusals leave the
 * databases and the folder as they were.
 */
#include "cli/cli_context.h"
#include "cli_runner.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_fixture.h"
#include "lib/exchange/rdt_file.h"
#include "support/test_database.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace zephra;
using namespace zephra::test;

namespace {

// Fixture shared by every test below; gtest builds a new one per test, so each starts from two new
// databases and an empty folder.
class ExchangeCommands : public testing::Test {
protected:
    // The fancier name holds angle brackets so that HtmlWritesThePage can see them escaped. The
    // federation gets its own settings and a race with no entries, which the import fills and the
    // html refusal finds empty.
    void SetUp() override {
        addSettings(club.db());
        race = addRace(club.db(), {.racepoint = addRacepoint(club.db()), .females = 10});
        const auto fancier = addFancier(club.db(), "Peeters <Jan>", "L123");
        addPigeon(club.db(), race, fancier, "BE-1");
        addPigeon(club.db(), race, fancier, "BE-2");
        addClocking(club.db(), {.race = race, .fancier = fancier, .ring = "BE-1"});

        addSettings(federation.db(), "9999");
        fedRace = addRace(federation.db(), {.racepoint = addRacepoint(federation.db())});
    }

    // Exports the club race with the eight-character password "password" and returns the path of
    // the written file, which the command prints as the first line of its output. A failed export
    // is only recorded by EXPECT, so the test goes on with whatever text was printed.
    std::string exportFile() {
        const auto r = runCli(club.path(),
                              {"export-rdt", std::to_string(race), "--folder",
                               folder.path().string(), "--password-stdin"},
                              "password\n");
        EXPECT_EQ(r.code, 0) << r.err;
        // With no newline, find gives npos and substr returns the whole output.
        return r.out.substr(0, r.out.find('\n'));
    }

    TempDatabase club;
    TempDatabase federation;
    TempFolder folder;
    int64_t race = 0;
    int64_t fedRace = 0;
};

} // namespace

TEST_F(ExchangeCommands, ExportInfoImportRoundTrip) {
    const std::string file = exportFile();
    // The file name is chosen by the command, not the caller;
    // OutputFilesGoOnlyWhereTheyCanBeWrittenSafely relies on this same name.
    EXPECT_EQ(file, (folder / "12341506.rdt").string());

    const auto info = runCli(club.path(), {"rdt-info", file});
    EXPECT_EQ(info.code, 0) << info.err;
    EXPECT_EQ(info.out, "Header: Orleans  (150624)   1234\nEntered pigeons: 2\nClockings: 1\n");

    // Same password on import as on export. The counts printed, one fancier, one distance, two
    // entered pigeons and one clocking, match what SetUp put in the club database.
    const auto imported = runCli(
        federation.path(),
        {"import-rdt", file, "--race", std::to_string(fedRace), "--password-stdin"}, "password\n");
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported from Orleans  (150624)   1234: 1 fanciers, 1 distances, 2 "
                            "entered pigeons and 1 clockings added\n");
    // The clocking row really lands in the federation database, not only in the printed count.
    EXPECT_EQ(countOf(federation.db(), "Clocks"), 1);
}

TEST_F(ExchangeCommands, RefusalsExitWithTheMessage) {
    const std::string file = exportFile();
    const std::string fed = std::to_string(fedRace);
    // Each case runs on the club database (onClub) or the federation one and must exit 1 with
    // exactly the given message. The 13-character "password-long" gets the text built by
    // passwordTooLong(13), a wrong password on import names the file's header, and the case
    // without --folder still gets the password message.
    struct Case {
        const char* name;
        bool onClub;
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } const cases[] = {
        {"short password",
         true,
         {"export-rdt", std::to_string(race), "--folder", folder.path().string(),
          "--password-stdin"},
         "short\n",
         "No password or not enough caracters entered\n"},
        {"long password",
         true,
         {"export-rdt", std::to_string(race), "--folder", folder.path().string(),
          "--password-stdin"},
         "password-long\n",
         exchange::passwordTooLong(13) + "\n"},
        {"no password",
         true,
         {"export-rdt", std::to_string(race), "--password-stdin"},
         "",
         "No password or not enough caracters entered\n"},
        {"wrong password",
         false,
         {"import-rdt", file, "--race", fed, "--password-stdin"},
         "password-long\n",
         "No valid paswoord in the file from Orleans  (150624)   1234\n"},
        {"unknown race",
         false,
         {"import-rdt", file, "--race", "999", "--password-stdin"},
         "password\n",
         "No Race selected\n"},
        // Eight bytes, but a NUL among them would end the password wherever it is read
        // as a C string.
        {"password with a NUL byte",
         true,
         {"export-rdt", std::to_string(race), "--folder", folder.path().string(),
          "--password-stdin"},
         std::string("pass") + '\0' + "wor\n",
         "Line 1 of standard input holds a NUL byte: it is refused.\n"},
        {"import password with a NUL byte",
         false,
         {"import-rdt", file, "--race", fed, "--password-stdin"},
         std::string("password") + '\0' + "\n",
         "Line 1 of standard input holds a NUL byte: it is refused.\n"},
        {"no entries",
         false,
         {"html", fed, "--category", "all", "--out", (folder / "p.htm").string()},
         "",
         "No pigeons in the result !\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.onClub ? club.path() : federation.path(), c.args, c.input);
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_EQ(r.err, c.message) << c.name;
    }
    // No refused import added a fancier to the federation.
    EXPECT_EQ(countOf(federation.db(), "Fancier"), 0);
    // The folder still holds a single entry, the file exportFile wrote at the start, so no refused
    // export left a file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no file but the one exported first";
}

// The help says what the password must be: exactly the 8 characters the file holds.
TEST_F(ExchangeCommands, HelpSaysThePasswordIsExactlyEightCharacters) {
    // Help is asked for with no database path at all.
    const auto r = runCli({"export-rdt", "--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("exactly 8 characters"), std::string::npos) << r.out;
    // Fails if the help wording would allow a password longer than eight characters.
    EXPECT_EQ(r.out.find("or more"), std::string::npos) << r.out;
}

// Two folder options are tried: one naming the exported file itself and one naming a folder that
// does not exist. Each is refused with exit 1 and a message naming the path, matched with find so
// text around it is allowed.
TEST_F(ExchangeCommands, AnExportFolderThatIsAFileOrMissingIsNamed) {
    const std::string file = exportFile();
    const struct {
        std::string folder;
        std::string says;
    } cases[] = {
        {file, file + " is not a folder."},
        {(folder / "none").string(),
         "the folder " + (folder / "none").string() + " does not exist."},
    };
    for (const auto& c : cases) {
        const auto r =
            runCli(club.path(),
                   {"export-rdt", std::to_string(race), "--folder", c.folder, "--password-stdin"},
                   "password\n");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Every case must exit 2, the code for wrong usage. Each lacks an option the command requires or
// gives one it does not take.
TEST_F(ExchangeCommands, WrongUsage) {
    const std::vector<std::vector<std::string>> cases = {
        // A password is never taken from the command line.
        {"export-rdt", std::to_string(race), "--password", "abcdefgh"},
        {"export-rdt", std::to_string(race)},
        {"import-rdt", "x.rdt", "--password-stdin"},
        {"html", std::to_string(race), "--category", "females", "--out", "x.htm"},
        {"html", std::to_string(race), "--category", "all"},
        {"rdt-info"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(runCli(club.path(), args).code, 2) << args[0];
    }
}

TEST_F(ExchangeCommands, TruncatedFileIsRefusedByInfoAndImport) {
    const std::string file = exportFile();
    const std::string bytes = exchange::readFileBytes(file);
    // Rewrites the file without its last 10 bytes, so its counts call for more than it holds.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 10));
    const auto info = runCli(club.path(), {"rdt-info", file});
    EXPECT_EQ(info.code, 1);
    EXPECT_NE(info.err.find("is incomplete"), std::string::npos) << info.err;
    const auto imported = runCli(
        federation.path(),
        {"import-rdt", file, "--race", std::to_string(fedRace), "--password-stdin"}, "password\n");
    EXPECT_EQ(imported.code, 1);
    // The refused import added no entered pigeons.
    EXPECT_EQ(countOf(federation.db(), "Pigeons"), 0);
}

// For each bad file, rdt-info and import-rdt must give the very same message with exit 1, and
// nothing may reach the federation database.
TEST_F(ExchangeCommands, FilesAreReadNoFurtherThanTheirCountsCallFor) {
    // A header that announces 2^31 - 1 entered pigeons in a file of 40 bytes.
    std::string huge = exchange::serializeRdt({}, "password");
    // Bytes 32 to 35 become FF FF FF 7F, which read as a little-endian 32-bit count is 2^31 - 1.
    huge[32] = huge[33] = huge[34] = '\xFF';
    huge[35] = '\x7F';
    const auto hugeFile = folder / "huge.rdt";
    std::ofstream(hugeFile, std::ios::binary)
        .write(huge.data(), static_cast<std::streamsize>(huge.size()));
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {"/dev/zero", "The file /dev/zero cannot be read: it is a device, not a file.\n"},
        // A file whose reading fails at once: told in words, not the stream library's.
        {"/proc/self/mem", "The file /proc/self/mem is not a race data file: it holds 0 bytes, "
                           "fewer than the 32 of its header.\n"},
        {hugeFile.string(), "The file " + hugeFile.string() +
                                " is incomplete: it holds 40 bytes where its counts of entered "
                                "pigeons and clockings call for at least 193273528270. Nothing was "
                                "read from it.\n"},
    };
    for (const auto& c : cases) {
        const auto info = runCli(club.path(), {"rdt-info", c.file});
        EXPECT_EQ(info.code, 1) << c.file;
        EXPECT_EQ(info.err, c.message);
        const auto imported =
            runCli(federation.path(),
                   {"import-rdt", c.file, "--race", std::to_string(fedRace), "--password-stdin"},
                   "password\n");
        EXPECT_EQ(imported.code, 1) << c.file;
        EXPECT_EQ(imported.err, c.message);
    }
    EXPECT_EQ(countOf(federation.db(), "Fancier"), 0);
}

// Runs each of the four commands that write a file onto each of the five kinds of target, 20 runs
// in all, each in a fresh folder. The first four targets must be refused with a message naming the
// path and the reason. Only a symbolic link to an ordinary file is written through.
TEST_F(ExchangeCommands, OutputFilesGoOnlyWhereTheyCanBeWrittenSafely) {
    namespace fs = std::filesystem;
    const std::string raceId = std::to_string(race);
    // Each command writing to a file named as the export names its file.
    const struct {
        const char* name;
        std::function<std::vector<std::string>(const fs::path&)> args;
    } commands[] = {
        {"html",
         [&](const fs::path& t) {
             return std::vector<std::string>{"html", raceId,  "--category",
                                             "all",  "--out", t.string()};
         }},
        {"print-result",
         [&](const fs::path& t) {
             return std::vector<std::string>{"print-result", raceId, "--pdf", t.string()};
         }},
        {"backup",
         [&](const fs::path& t) {
             return std::vector<std::string>{"backup", t.string()};
         }},
        {"export-rdt",
         [&](const fs::path& t) {
             // The export picks its own file name inside the folder it is given. So the target is
             // made at the name it will choose, 12341506.rdt, and only its folder is passed.
             return std::vector<std::string>{"export-rdt", raceId, "--folder",
                                             t.parent_path().string(), "--password-stdin"};
         }},
    };
    const struct {
        const char* kind;
        std::function<void(const fs::path& target)> make;
        const char* reason; // nullptr: written through the link
    } targets[] = {
        {"link to the database", [&](const fs::path& t) { fs::create_symlink(club.path(), t); },
         "it is the open database."},
        {"second name of the database",
         [&](const fs::path& t) { fs::create_hard_link(club.path(), t); },
         "it is the open database."},
        {"pipe", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); },
         "it is a named pipe (fifo), not a regular file."},
        {"folder", [](const fs::path& t) { fs::create_directory(t); }, "it is a folder."},
        {"link to a file",
         [](const fs::path& t) {
             // Three bytes of old content, so a write through the link shows as a larger file.
             std::ofstream(t.parent_path() / "real.out") << "old";
             fs::create_symlink(t.parent_path() / "real.out", t);
         },
         nullptr},
    };
    // Each command folds the log back into the file as it ends, which changes its bytes
    // but not what it holds: the file is compared as it is once the log is folded back.
    club.db().checkpoint();
    // Taken once, after the checkpoint, to show at the end that neither the symbolic nor the hard
    // link let any command change the database.
    const auto databaseBytes = exchange::readFileBytes(club.path());
    for (const auto& command : commands) {
        for (const auto& target : targets) {
            SCOPED_TRACE(std::string(command.name) + " onto a " + target.kind);
            TempFolder here;
            const auto file = here / "12341506.rdt";
            target.make(file);
            // The password line goes to every command; only export-rdt is given --password-stdin
            // to read it.
            const auto r = runCli(club.path(), command.args(file), "password\n");
            if (target.reason != nullptr) {
                EXPECT_EQ(r.code, 1) << r.out;
                EXPECT_EQ(r.err, "The file " + file.string() +
                                     " cannot be written: " + target.reason + "\n");
                continue;
            }
            EXPECT_EQ(r.code, 0) << r.err;
            // The link itself survives: the command wrote through it rather than putting a new
            // file in its place.
            EXPECT_TRUE(fs::is_symlink(file));
            // More than the three bytes make wrote, so the command's output reached real.out.
            EXPECT_GT(fs::file_size(here / "real.out"), 3u);
        }
    }
    EXPECT_EQ(exchange::readFileBytes(club.path()), databaseBytes);
}

TEST_F(ExchangeCommands, HtmlWritesThePage) {
    const auto out = folder / "result.htm";
    const auto r = runCli(
        club.path(), {"html", std::to_string(race), "--category", "all", "--out", out.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // The html command prints the path it wrote on standard output.
    EXPECT_EQ(r.out, out.string() + "\n");
    const std::string page = exchange::readFileBytes(out);
    EXPECT_EQ(page.rfind("<html>\r\r\n", 0), 0u);
    // In the page, the space in the fancier name becomes &nbsp and the angle brackets become &lt;
    // and &gt;.
    EXPECT_NE(page.find("Peeters&nbsp&lt;Jan&gt;"), std::string::npos);
}

// Written all the same, with what the file cannot hold listed on standard error.
TEST_F(ExchangeCommands, ExportListsTextsTheFileCannotHold) {
    // Gives every fancier a name with letters outside the file's character set. The export must
    // still exit 0, warn once on standard error listing each changed text and what it becomes, and
    // write the file.
    club.db().execute("UPDATE Fancier SET name = 'Łukasz Żółw'");
    const auto r = runCli(club.path(),
                          {"export-rdt", std::to_string(race), "--folder", folder.path().string(),
                           "--password-stdin"},
                          "password\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "Warning: 1 text cannot be written as typed: a race data file holds only "
                     "the characters of Western European languages, and each other character "
                     "becomes \"?\".\nName: Łukasz Żółw -> ?ukasz ?ó?w\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "12341506.rdt"));
}
