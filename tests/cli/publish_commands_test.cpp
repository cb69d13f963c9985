/*
 * Tests the "publish" command, which either uploads a race site to an SFTP host or writes it into
 * a folder. The fixture starts an SFTP server on loopback and points XDG_DATA_HOME at a temporary
 * folder, so the manifests of earlier uploads stay inside the test. It also seeds one race and one
 * fancier. Tests cover a first full upload, later uploads of only the changed files, host-key
 * acceptance, refused argument combinations and writing to a folder. The last test runs --watch in
 * a separately spawned program and stops it with SIGTERM. The password reaches the program either
 * on standard input or through ZEPHRA_PUBLISH_PASSWORD.
 */
#include "cli_runner.h"
#include "lib/clocking/clocking_entry.h"
#include "support/file_servers.h"
#include "support/test_database.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using zephra::test::readText;
using namespace zephra;
using namespace std::chrono_literals;
using test::FileServer;
using test::FileServerKind;

namespace {

// An SFTP host on loopback, a database with a race, and the user's data folder (where the
// manifests are kept) in a temporary folder.
class PublishCommands : public testing::Test {
protected:
    // Skips the whole test when the SFTP server program is not installed.
    void SetUp() override {
        if (const auto missing = FileServer::missingProgram(FileServerKind::Sftp)) {
            GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
        }
        // The current value is kept so that TearDown can restore it, or unset it if there was
        // none.
        const char* data = std::getenv("XDG_DATA_HOME");
        savedData_ = data ? std::optional<std::string>(data) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        server_ = std::make_unique<FileServer>(FileServerKind::Sftp, folder_ / "server");
        server_->start();
        // Uses only the columns the site needs for this race; its id is kept for the page path.
        db().execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, females) VALUES "
                     "(1, 'Orléans', '120526', '0800', 40)");
        race_ = db().lastInsertId();
        db().execute("INSERT INTO Fancier (Licence, name) VALUES ('L1', 'Adams')");
        fancier_ = db().lastInsertId();
    }
    void TearDown() override {
        if (savedData_) {
            ::setenv("XDG_DATA_HOME", savedData_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }

    Database& db() { return database_.db(); }

    // Each call adds one clocking for the single fancier in the race, with velocity 1200.
    void addClocking(const std::string& ring) {
        db().execute(
            "INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid) VALUES (?, ?, ?, 1200)", race_,
            fancier_, ring);
    }

    // Uses the server's own known-hosts file so its key is already accepted; extra arguments are
    // appended after the base ones.
    std::vector<std::string> publishTo(std::vector<std::string> more = {}) {
        std::vector<std::string> args{
            "publish",        "--to",          server_->url("live"),          "--user",
            FileServer::user, "--known-hosts", server_->knownHosts().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // The race's page as it lies on the server, under live/race/<id>.
    std::string publishedPage() {
        return readText(server_->root() / "live/race" / std::to_string(race_) / "index.html");
    }

    // Members are destroyed in reverse order, so the server and the database go before the folder
    // that holds the server's files.
    test::TempFolder folder_;
    test::TempDatabase database_;
    std::unique_ptr<FileServer> server_;
    std::optional<std::string> savedData_;
    int64_t race_ = 0;
    int64_t fancier_ = 0;
};

} // namespace

TEST_F(PublishCommands, PublishesOnceAndThenOnlyWhatChanged) {
    addClocking("RING-1");
    // --password-stdin reads the password from the text passed as standard input.
    const auto first = test::runCli(database_.path(), publishTo({"--password-stdin"}),
                                    std::string(FileServer::password) + "\n");
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("published 8 of 8 files"), std::string::npos) << first.out;
    EXPECT_NE(publishedPage().find("RING-1"), std::string::npos);

    // The password from the environment variable --help names.
    ::setenv("ZEPHRA_PUBLISH_PASSWORD", FileServer::password, 1);
    const auto unchanged = test::runCli(database_.path(), publishTo());
    EXPECT_EQ(unchanged.code, 0) << unchanged.err;
    EXPECT_NE(unchanged.out.find("is up to date"), std::string::npos) << unchanged.out;

    addClocking("RING-2");
    const auto changed = test::runCli(database_.path(), publishTo());
    ::unsetenv("ZEPHRA_PUBLISH_PASSWORD");
    EXPECT_EQ(changed.code, 0) << changed.err;
    // The added clocking changes five of the eight files, and only those are sent.
    EXPECT_NE(changed.out.find("published 5 of 8 files"), std::string::npos) << changed.out;
    EXPECT_NE(publishedPage().find("RING-2"), std::string::npos);
    EXPECT_NE(test::runCli({"publish", "--help"}).out.find("ZEPHRA_PUBLISH_PASSWORD"),
              std::string::npos);

    // A folder emptied by other hands gets the whole site again when asked.
    std::filesystem::remove_all(server_->root() / "live");
    ::setenv("ZEPHRA_PUBLISH_PASSWORD", FileServer::password, 1);
    // The comparison uses the local manifest, not the server, so a remote folder that was emptied
    // is still reported as up to date. Only --resend sends all eight files again.
    EXPECT_NE(test::runCli(database_.path(), publishTo()).out.find("is up to date"),
              std::string::npos);
    const auto resent = test::runCli(database_.path(), publishTo({"--resend"}));
    ::unsetenv("ZEPHRA_PUBLISH_PASSWORD");
    EXPECT_EQ(resent.code, 0) << resent.err;
    EXPECT_NE(resent.out.find("published 8 of 8 files"), std::string::npos) << resent.out;
    EXPECT_NE(publishedPage().find("RING-2"), std::string::npos);
}

// An unknown host key is refused with its fingerprint and how to accept it; accepted, it
// is added to the known-hosts file and the site is published.
TEST_F(PublishCommands, AnUnknownHostKeyIsRefusedUntilAcceptedByItsFingerprint) {
    // An empty known-hosts file leaves the server's key unknown.
    const auto empty = folder_ / "known_hosts";
    std::ofstream(empty).flush();
    std::vector<std::string> args{"publish",       "--to",           server_->url("live"),
                                  "--user",        FileServer::user, "--password-stdin",
                                  "--known-hosts", empty.string()};
    const std::string password = std::string(FileServer::password) + "\n";
    // The refusal names the fingerprint to pass to --accept-host-key, and nothing is uploaded.
    const auto refused = test::runCli(database_.path(), args, password);
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("--accept-host-key " + server_->fingerprint()), std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(server_->root() / "live"));

    args.insert(args.end(), {"--accept-host-key", server_->fingerprint()});
    const auto accepted = test::runCli(database_.path(), args, password);
    EXPECT_EQ(accepted.code, 0) << accepted.err;
    // After acceptance, the file holds the same entry as the server's own known-hosts file.
    EXPECT_EQ(readText(empty), readText(server_->knownHosts()));
}

TEST_F(PublishCommands, RefusesWhatItCannotPublish) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"publish"}, "Name either --to ADDRESS or --folder FOLDER"},
        {{"publish", "--to", "ftp://127.0.0.1/live"}, "--insecure-ftp"},
        {{"publish", "--to", "http://127.0.0.1/live"}, "must start with sftp://"},
        {{"publish", "--folder", "x", "--watch"}, "--watch publishes to --to only"},
        {publishTo({"--watch", "--resend"}), "--resend publishes once"},
        {publishTo({"--password-stdin"}), "failed"}, // a wrong password
    };
    for (const auto& c : cases) {
        // Every case is fed "wrong" on standard input, which only the --password-stdin case reads.
        const auto run = test::runCli(database_.path(), c.args, "wrong\n");
        EXPECT_EQ(run.code, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(PublishCommands, WritesTheSiteIntoAFolder) {
    addClocking("RING-1");
    const auto run =
        test::runCli(database_.path(), {"publish", "--folder", (folder_ / "site").string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(readText(folder_ / "site/race" / std::to_string(race_) / "index.html").find("RING-1"),
              std::string::npos);
}

// --watch publishes a clocking within the interval and ends with exit 0 on SIGTERM.
TEST_F(PublishCommands, WatchPublishesEachChangeUntilStopped) {
    addClocking("RING-1");
    const auto output = folder_ / "watch.out";
    // The program itself, started anew: a copy of this process made by fork alone would
    // share the state of this process's threads, and can hang on a lock one of them held.
    std::vector<std::string> args{ZEPHRA_CLI_PROGRAM, "--database", database_.path().string()};
    const auto more = publishTo({"--watch"});
    args.insert(args.end(), more.begin(), more.end());
    // The pointers point into the strings in args, which must outlive the spawn call.
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    ::setenv("ZEPHRA_PUBLISH_PASSWORD", FileServer::password, 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to watch.out, and standard error is duplicated onto it so the failure
    // messages can show both.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    // posix_spawn returns an error number instead of setting errno; 0 means the program started.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::unsetenv("ZEPHRA_PUBLISH_PASSWORD");
    ASSERT_EQ(spawned, 0) << argv[0];
    // Reads the published page every 100 ms until it contains the text or the time runs out.
    const auto waitFor = [&](const std::string& text, std::chrono::seconds patience) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            if (publishedPage().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    };
    EXPECT_TRUE(waitFor("RING-1", 10s));
    addClocking("RING-2");
    // The longer wait allows for the watch interval that passes before the second clocking is
    // noticed.
    EXPECT_TRUE(waitFor("RING-2", 20s));
    ::kill(child, SIGTERM);
    // A program that does not end is failed, not waited for.
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + 30s;
    // With WNOHANG, waitpid returns 0 while the child is still running.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // The child is killed and reaped before the test fails, so no process outlives it.
            FAIL() << "publish --watch did not end on SIGTERM: " << readText(output);
        }
        std::this_thread::sleep_for(50ms);
    }
    // A clean stop is a normal exit with status 0 and "Stopped." in the output.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readText(output);
    EXPECT_NE(readText(output).find("Stopped."), std::string::npos) << readText(output);
}
