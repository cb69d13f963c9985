/*
 * Publishes the live results site to real file servers started on this machine, then checks what
 * ends up on them. SiteUploadTest runs each case over SFTP, WebDAV, FTP and FTPS, shares one
 * server per protocol across the suite and gives each test its own folder on it. SitePublisher
 * sends the SiteFile list from liveSiteFiles and keeps, in its state folder, a record of what the
 * host holds, so a later publisher sends only what changed. The fileSent and wait hooks let tests
 * stop the server mid-upload or count retries. Further tests cover host keys and certificates,
 * repeated LivePublishing runs, an OpenSSH host and stopping a transfer that hangs.
 */
#include "lib/publish/live_publishing.h"
#include "lib/publish/site_publisher.h"
#include "lib/publish/static_site.h"
#include "published_race.h"
#include "support/file_servers.h"
#include "support/test_database.h"

#include <arpa/inet.h>
#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using zephra::test::readText;
using namespace zephra;
using namespace zephra::publish;
using namespace std::chrono_literals;
using test::FileServer;
using test::FileServerKind;

namespace {

// Every file under `folder`, by its path inside it.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) {
    // An absent folder gives an empty map, so a host that received nothing compares equal to an
    // empty file list.
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    // Keys use '/' whatever the platform, so they match SiteFile paths such as "api/races.json".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).generic_string()] =
                readText(entry.path());
        }
    }
    return files;
}

// A later file with the same path replaces an earlier one in the map.
std::map<std::string, std::string> byPath(const std::vector<SiteFile>& files) {
    std::map<std::string, std::string> out;
    for (const auto& file : files) {
        out[file.path] = file.content;
    }
    return out;
}

// Names each parameter in the test names; OpenSsh is listed even though the suite below runs only
// the other four kinds.
std::string kindName(const testing::TestParamInfo<FileServerKind>& info) {
    switch (info.param) {
    case FileServerKind::Sftp:
        return "Sftp";
    case FileServerKind::WebDav:
        return "WebDav";
    case FileServerKind::Ftp:
        return "Ftp";
    case FileServerKind::OpenSsh:
        return "OpenSsh";
    case FileServerKind::Ftps:
        return "Ftps";
    }
    return "";
}

// One server of each kind for the whole suite; each test publishes to a folder of its own.
class SiteUploadTest : public testing::TestWithParam<FileServerKind> {
protected:
    // The servers are dropped before the folders they serve from.
    static void TearDownTestSuite() {
        servers().clear();
        folders().clear();
    }

    void SetUp() override {
        // A missing server program skips the test instead of failing it.
        if (const auto missing = FileServer::missingProgram(GetParam())) {
            GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
        }
        // The first test of each kind starts the server; later tests find it already running in
        // the static map.
        auto& server = servers()[GetParam()];
        if (!server) {
            folders()[GetParam()] = std::make_unique<test::TempFolder>();
            server = std::make_unique<FileServer>(GetParam(), folders()[GetParam()]->path());
            server->start();
        }
        // A parameterised test is named like "Name/Sftp"; the part before '/' becomes the test's
        // folder, which differs between tests and is the same on every server.
        folder_ = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = folder_.substr(0, folder_.find('/'));
    }

    FileServer& server() { return *servers()[GetParam()]; }
    std::filesystem::path published() { return server().root() / folder_; }

    // Credentials, trust files and five-second time-outs for the shared server of this kind.
    UploadOptions options() {
        UploadOptions options;
        options.user = FileServer::user;
        options.password = FileServer::password;
        options.knownHosts = server().knownHosts();
        options.caFile = server().caFile();
        options.connectTimeout = 5s;
        options.stallTimeout = 5s;
        return options;
    }

    std::unique_ptr<SitePublisher> publisher(UploadOptions options) {
        auto publisher = std::make_unique<SitePublisher>(
            parsePublishTarget(server().url(folder_), true), std::move(options), state_.path());
        publisher->retry = {8, 200ms, 1000ms};
        return publisher;
    }
    std::unique_ptr<SitePublisher> publisher() { return publisher(options()); }

    // A new race for each test; its clockings decide which files the test publishes.
    test::PublishedRace race_;
    test::TempFolder state_;
    std::string folder_;

private:
    // Function-local statics, so the maps outlive every test and are emptied only in
    // TearDownTestSuite.
    static std::map<FileServerKind, std::unique_ptr<FileServer>>& servers() {
        static std::map<FileServerKind, std::unique_ptr<FileServer>> servers;
        return servers;
    }
    static std::map<FileServerKind, std::unique_ptr<test::TempFolder>>& folders() {
        static std::map<FileServerKind, std::unique_ptr<test::TempFolder>> folders;
        return folders;
    }
};

} // namespace

TEST_P(SiteUploadTest, PublishesTheSiteThenOnlyWhatChanged) {
    race_.addClocking(0, "R1", "110000");
    const auto first = liveSiteFiles(race_.db());
    const auto report = publisher()->publish(first);
    // The first run has no record of the host, so it sends every file.
    EXPECT_EQ(report.filesSent, first.size());
    EXPECT_EQ(filesUnder(published()), byPath(first)); // no temporary left beside them
    // Nothing but the published folder on the host.
    EXPECT_EQ(test::filesIn(server().root()).count(folder_), 1u);

    // A second fancier's clocking changes the home page, the race list, this race's page, its
    // order and its first row file; the exact set shows that no other file was sent.
    race_.addClocking(1, "R2", "113000");
    const auto second = liveSiteFiles(race_.db());
    std::set<std::string> sent;
    auto again = publisher(); // a new run, which knows the host from its manifest
    again->fileSent = [&](const SiteFile& file) { sent.insert(file.path); };
    again->publish(second);
    EXPECT_EQ(sent, (std::set<std::string>{
                        "index.html", "api/races.json", race_.raceFolder() + "index.html",
                        race_.apiFolder() + "order.json", race_.apiFolder() + "rows/0.json"}));
    EXPECT_EQ(filesUnder(published()), byPath(second));
    // Publishing the same files again sends nothing, because the record already matches them.
    EXPECT_EQ(again->publish(second).filesSent, 0u);
}

// A reader on the host sees each file whole: the old one until the new one is complete.
TEST_P(SiteUploadTest, AReaderAlwaysGetsAWholeFile) {
    // Forty clockings spread over the three fanciers are in place before the reader starts.
    for (int i = 0; i < 40; ++i) {
        race_.addClocking(i % 3, fmt::format("R{:03}", i), fmt::format("11{:02}00", i));
    }
    const auto page = race_.raceFolder() + "index.html";
    std::set<std::string> versions;
    std::atomic<bool> done = false;
    std::vector<std::string> seen;
    // The reader polls as fast as it can and keeps each new non-empty text; empty reads are
    // skipped.
    std::thread reader([&] {
        std::string last;
        while (!done) {
            auto text = readText(published() / page);
            if (!text.empty() && text != last) {
                seen.push_back(text);
                last = std::move(text);
            }
        }
    });
    auto publishing = publisher();
    for (int i = 0; i < 4; ++i) {
        race_.addClocking(i % 3, fmt::format("N{}", i), fmt::format("12{:02}00", i));
        const auto files = liveSiteFiles(race_.db());
        // Collects every version of the page that is published; each text the reader saw must
        // equal one of them, never a mix of two or part of one.
        versions.insert(byPath(files).at(page));
        publishing->publish(files);
    }
    done = true;
    reader.join();
    ASSERT_FALSE(seen.empty());
    for (const auto& text : seen) {
        EXPECT_TRUE(versions.count(text))
            << "a reader got part of a file: " << text.size() << " bytes";
    }
}

// The host goes away after the first file and comes back a moment later: the publication
// waits, tries again and ends with the whole site on the host.
TEST_P(SiteUploadTest, AServerStoppedMidUploadAndStartedAgainGetsTheWholeSite) {
    race_.addClocking(0, "R1", "110000");
    const auto files = liveSiteFiles(race_.db());
    auto publishing = publisher();
    std::thread restart;
    // On the first file sent, the server is stopped and a thread starts it again 800 ms later;
    // joinable() keeps this to a single stop.
    publishing->fileSent = [&](const SiteFile&) {
        if (!restart.joinable()) {
            server().stop();
            restart = std::thread([&] {
                std::this_thread::sleep_for(800ms);
                server().start();
            });
        }
    };
    // Joins the restart thread when the test ends, even when publish throws, because destroying a
    // joinable std::thread ends the program.
    struct Joined {
        std::thread& thread;
        ~Joined() {
            if (thread.joinable()) {
                thread.join();
            }
        }
    } joined{restart};
    const auto report = publishing->publish(files);
    // Despite the stop, the report counts every file of the site as sent.
    EXPECT_EQ(report.filesSent, files.size());
    EXPECT_EQ(filesUnder(published()), byPath(files));
}

// A host that stays away makes the publication fail once its tries are spent; the next
// one sends only what the host did not take.
TEST_P(SiteUploadTest, AFailedPublicationIsFinishedByTheNext) {
    race_.addClocking(0, "R1", "110000");
    const auto files = liveSiteFiles(race_.db());
    auto publishing = publisher();
    // Two tries with 50 ms waits, so the failure arrives quickly.
    publishing->retry = {2, 50ms, 50ms};
    size_t sentBefore = 0;
    publishing->fileSent = [&](const SiteFile&) {
        // The server stops once the second file is sent, so those two files are already on the
        // host and in the record.
        if (++sentBefore == 2) {
            server().stop();
        }
    };
    try {
        publishing->publish(files);
        ADD_FAILURE() << "published to a stopped server";
    } catch (const UploadError& e) {
        EXPECT_TRUE(e.passing()) << e.what();
    }
    server().start();
    // A new publisher over the same state sends only what the failed run did not finish: every
    // file but 2.
    const auto report = publisher()->publish(files);
    EXPECT_EQ(report.filesSent, files.size() - 2);
    EXPECT_EQ(filesUnder(published()), byPath(files));
}

TEST_P(SiteUploadTest, AWrongPasswordIsRefusedAtOnce) {
    auto options = this->options();
    options.password = "wrong";
    auto publishing = publisher(options);
    int waits = 0;
    // Counts every wait the publisher asks for; any count above zero means a retry was attempted.
    publishing->wait = [&](std::chrono::milliseconds) { return ++waits > 0; };
    try {
        publishing->check();
        ADD_FAILURE() << "a wrong password passed the check";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.kind(), UploadFailureKind::Refused) << e.what();
    }
    EXPECT_THROW(publishing->publish({{"index.html", "x"}}), UploadError);
    // A refused login is not retried: no wait was asked for, and no folder was created on the
    // host.
    EXPECT_EQ(waits, 0);
    EXPECT_FALSE(std::filesystem::exists(published()));
    // The correct password still passes the check, so the refusal came from the password alone.
    EXPECT_NO_THROW(publisher()->check());
}

// Four kinds run here; OpenSsh has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Protocols, SiteUploadTest,
                         testing::Values(FileServerKind::Sftp, FileServerKind::WebDav,
                                         FileServerKind::Ftp, FileServerKind::Ftps),
                         kindName);

// The host's key and certificate are checked: an unknown SSH key is shown with its
// fingerprint and accepted only when the operator names it; a changed one is refused.
class HostTrustTest : public testing::Test {
protected:
    // Most tests here need only the SFTP program; the certificate test checks its own servers.
    void SetUp() override {
        if (const auto missing = FileServer::missingProgram(FileServerKind::Sftp)) {
            GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
        }
    }
    test::TempFolder folder_;
    test::TempFolder state_;
};

TEST_F(HostTrustTest, AnUnknownHostKeyIsShownAndAcceptedOnceByItsFingerprint) {
    FileServer server(FileServerKind::Sftp, folder_.path());
    server.start();
    const auto knownHosts = folder_ / "user_known_hosts";
    // The known-hosts file already holds a line of the user's, which must survive the added key.
    std::ofstream(knownHosts) << "# the user's own comment\n";
    UploadOptions options;
    options.user = FileServer::user;
    options.password = FileServer::password;
    options.knownHosts = knownHosts;
    const auto target = parsePublishTarget(server.url("site"), false);
    const std::vector<SiteFile> files{{"index.html", "<p>live</p>"}};

    // Returns the failure kind and message of one publication, or Network with "published" when
    // the publication went through; no expectation below accepts that pair.
    const auto refusedWith = [&](const UploadOptions& tried) {
        try {
            SitePublisher(target, tried, state_.path()).publish(files);
        } catch (const UploadError& e) {
            return std::make_pair(e.kind(), std::string(e.what()));
        }
        return std::make_pair(UploadFailureKind::Network, std::string("published"));
    };
    const auto [kind, message] = refusedWith(options);
    EXPECT_EQ(kind, UploadFailureKind::HostKeyUnknown);
    EXPECT_NE(message.find(server.fingerprint()), std::string::npos) << message;
    EXPECT_NE(message.find("--accept-host-key"), std::string::npos) << message;
    // A fingerprint that differs from the server's leaves the key unknown, and nothing is
    // published.
    options.acceptHostKey = "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    EXPECT_EQ(refusedWith(options).first, UploadFailureKind::HostKeyUnknown);
    EXPECT_FALSE(std::filesystem::exists(server.root() / "site"));

    // The server's own fingerprint accepts the key, and the publication goes through.
    options.acceptHostKey = server.fingerprint();
    SitePublisher(target, options, state_.path()).publish(files);
    EXPECT_EQ(readText(server.root() / "site/index.html"), "<p>live</p>");
    // The key was added to the file, which keeps what it held.
    EXPECT_EQ(readText(knownHosts), "# the user's own comment\n" + readText(server.knownHosts()));
    // Without acceptHostKey, the check now finds the key in the file.
    options.acceptHostKey.clear();
    EXPECT_NO_THROW(SitePublisher(target, options, state_.path()).check());
}

TEST_F(HostTrustTest, AChangedHostKeyIsRefused) {
    FileServer server(FileServerKind::Sftp, folder_.path());
    server.start();
    test::TempFolder other;
    // The impostor is built only to obtain a known-hosts line with a different key.
    FileServer impostor(FileServerKind::Sftp, other.path()); // another key, not started
    auto line = readText(impostor.knownHosts());
    // Replaces the text between the first ':' and the first space with the real server's port, so
    // the line names the right host and port but carries another key.
    line.replace(line.find(':') + 1, line.find(' ') - line.find(':') - 1,
                 std::to_string(server.port()));
    std::ofstream(folder_ / "changed_known_hosts") << line;
    UploadOptions options;
    options.user = FileServer::user;
    options.password = FileServer::password;
    options.knownHosts = folder_ / "changed_known_hosts";
    options.acceptHostKey = server.fingerprint(); // accepts an unknown key, never a changed one
    SitePublisher publisher(parsePublishTarget(server.url("site"), false), options, state_.path());
    try {
        publisher.check();
        ADD_FAILURE() << "a changed host key passed";
    } catch (const UploadError& e) {
        EXPECT_EQ(e.kind(), UploadFailureKind::HostKeyChanged) << e.what();
        EXPECT_NE(std::string(e.what()).find(server.fingerprint()), std::string::npos);
    }
    // The refused key leaves the file exactly as it was written.
    EXPECT_EQ(readText(folder_ / "changed_known_hosts"), line);
}

TEST_F(HostTrustTest, ACertificateOfAnAuthorityNotTrustedIsRefused) {
    // For each TLS kind the upload without caFile is refused and creates nothing; the same upload
    // with the server's caFile goes through.
    for (const auto kind : {FileServerKind::WebDav, FileServerKind::Ftps}) {
        SCOPED_TRACE(static_cast<int>(kind));
        if (const auto missing = FileServer::missingProgram(kind)) {
            // GTEST_SKIP returns from the whole test, so a missing program also skips any kind not
            // yet tried.
            GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
        }
        test::TempFolder folder;
        FileServer server(kind, folder.path());
        server.start();
        UploadOptions options;
        options.user = FileServer::user;
        options.password = FileServer::password;
        const auto target = parsePublishTarget(server.url("site"), false);
        try {
            SitePublisher(target, options, folder.path() / "state").publish({{"index.html", "x"}});
            ADD_FAILURE() << "a certificate of an unknown authority passed";
        } catch (const UploadError& e) {
            EXPECT_EQ(e.kind(), UploadFailureKind::Refused) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(server.root() / "site"));
        options.caFile = server.caFile();
        EXPECT_NO_THROW(
            SitePublisher(target, options, folder.path() / "state").publish({{"index.html", "x"}}));
    }
}

// Publishing as the results change: a failing host is reported once however many changes
// wait, and the newest state is published when it is back.
TEST(LivePublishingTest, ReportsAFailureOnceAndPublishesTheNewestStateWhenTheHostIsBack) {
    if (const auto missing = FileServer::missingProgram(FileServerKind::Sftp)) {
        GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
    }
    test::TempFolder folder;
    test::TempFolder state;
    // The server is built but not started, so the first publications fail.
    FileServer server(FileServerKind::Sftp, folder.path());
    test::PublishedRace race;
    race.addClocking(0, "R1", "110000");
    UploadOptions options;
    options.user = FileServer::user;
    options.password = FileServer::password;
    options.knownHosts = server.knownHosts();
    options.connectTimeout = 2s;
    LivePublishingOptions timing;
    timing.interval = 20ms;
    timing.longestWait = 100ms;
    LivePublishing publishing(race.path(), parsePublishTarget(server.url("site"), false), options,
                              state.path(), timing);
    // Two quick tries per publication keep each failure short.
    publishing.publisher().retry = {2, 10ms, 10ms};

    std::vector<PublishEvent> events;
    int waits = 0;
    publishing.run(
        [&](std::chrono::milliseconds time) {
            std::this_thread::sleep_for(std::min(time, std::chrono::milliseconds(20)));
            ++waits;
            if (waits % 10 == 0 && waits <= 60) {
                race.addClocking(waits / 10 % 3, fmt::format("W{}", waits),
                                 fmt::format("1130{:02}", waits / 10));
            }
            if (waits == 80) {
                server.start();
            }
            // The run ends once a Published event follows the first event; the size is checked
            // before back(), so an empty list is never read.
            return !(events.size() >= 2 && events.back().kind == PublishEvent::Kind::Published);
        },
        [&](const PublishEvent& event) { events.push_back(event); });

    // However many runs failed while the host was away, only one Failed event was told, and the
    // Published event after it is marked recovered.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PublishEvent::Kind::Failed);
    EXPECT_FALSE(events[0].refused);
    EXPECT_EQ(events[1].kind, PublishEvent::Kind::Published);
    EXPECT_TRUE(events[1].recovered);
    // The host ends up with the files built from the database as it is now, including every
    // clocking added while the host was away.
    EXPECT_EQ(filesUnder(server.root() / "site"), byPath(liveSiteFiles(race.db())));
}

// OpenSSH's SFTP server renames only onto a free name: the old file is removed just before
// the new one takes its name, and the second publication replaces what the first sent.
TEST(OpenSshHostTest, FilesAreReplacedOnAHostThatRenamesOnlyOntoFreeNames) {
    if (const auto missing = FileServer::missingProgram(FileServerKind::OpenSsh)) {
        GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
    }
    test::TempFolder folder;
    test::TempFolder state;
    FileServer server(FileServerKind::OpenSsh, folder.path());
    server.start();
    // HOME is saved, pointed at the server's client home, and restored by the guard when the test
    // ends.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", server.clientHome().c_str(), 1); // where libcurl finds the user's key
    struct RestoreHome {
        std::string home;
        ~RestoreHome() { ::setenv("HOME", home.c_str(), 1); }
    } restore{savedHome};

    UploadOptions options;
    // Logs in as the login user with the key found under HOME; no password is set.
    options.user = FileServer::loginUser();
    options.knownHosts = server.knownHosts();
    SitePublisher publisher(parsePublishTarget(server.url("site"), false), options, state.path());
    publisher.publish({{"index.html", "<p>first</p>"}, {"api/races.json", "[]"}});
    // Only index.html changed, so exactly one file is sent, and it replaces the first version on a
    // host that cannot rename over a name in use.
    const auto report =
        publisher.publish({{"index.html", "<p>second</p>"}, {"api/races.json", "[]"}});
    EXPECT_EQ(report.filesSent, 1u);
    EXPECT_EQ(filesUnder(server.root() / "site"),
              (std::map<std::string, std::string>{{"index.html", "<p>second</p>"},
                                                  {"api/races.json", "[]"}}));
}

// A stop ends a transfer that waits on a host that never answers, at once and without a
// failure told: the window closes and Ctrl+C ends the command without waiting out the
// connection's time-outs.
TEST(LivePublishingTest, AStopEndsATransferThatHangsWithoutTellingAFailure) {
    // A listening socket on loopback, with port 0 so the system picks the port; connections
    // complete, but nothing is ever sent back.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0); // takes connections, never says a word
    // getsockname reads back the chosen port for the target URL.
    socklen_t length = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    test::TempFolder state;
    test::PublishedRace race;
    std::atomic<bool> stop = false;
    UploadOptions options;
    options.user = "club";
    options.password = "pass";
    // The publisher polls this callback, so setting stop must end the transfer that is hanging.
    options.stopping = [&] { return stop.load(); };
    LivePublishing publishing(
        race.path(),
        parsePublishTarget(fmt::format("sftp://127.0.0.1:{}/site", ntohs(address.sin_port)), false),
        options, state.path());
    std::vector<PublishEvent> events;
    std::thread running([&] {
        publishing.run(
            [&](std::chrono::milliseconds time) {
                std::this_thread::sleep_for(std::min(time, std::chrono::milliseconds(10)));
                return !stop;
            },
            [&](const PublishEvent& event) { events.push_back(event); });
    });
    // Gives the run time to reach the silent server before the stop.
    std::this_thread::sleep_for(300ms);
    const auto stopped = std::chrono::steady_clock::now();
    stop = true;
    running.join();
    ::close(silent);
    // The run must end within 3 s of the stop and tell no event at all.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 3s);
    EXPECT_TRUE(events.empty());
}
