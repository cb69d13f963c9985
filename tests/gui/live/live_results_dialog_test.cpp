/*
 * Drives the live results dialog against a temporary database, with a real HTTP server on
 * loopback. Starting from the dialog serves the race list over HTTP, and the server keeps running
 * after the dialog closes. The on or off state is remembered per database path, and resume() acts
 * on it only for that path. A port already held by another socket is reported through the scripted
 * messenger, and nothing starts or is stored. The service is a singleton, so TearDown stops it and
 * removes the LiveResults settings group.
 */
#include "gui/live/live_results_dialog.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zephra;
using namespace zephra::gui;

namespace {

// Binding to port 0 on loopback lets the system pick an unused port, which is read back with
// getsockname before the probe socket is closed.
int freePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

class LiveResultsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Test mode points QSettings and the standard paths at a test location, so the remembered
        // state never touches the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove("LiveResults");
        // Messages go to the scripted messenger, so they are recorded and counted instead of
        // shown.
        setMessenger(&messages);
        // One race named Tours, which the HTTP check later looks for in /api/races.
        t.db().execute("INSERT INTO Races (flight, racedate, Sort) VALUES ('Tours', '010524', "
                       "'240501')");
    }
    void TearDown() override {
        LiveResultsService::instance().stop();
        QSettings().remove("LiveResults");
        setMessenger(nullptr);
    }

    test::TempDatabase t;
    ScriptedMessenger messages;
};

TEST_F(LiveResultsDialogTest, StartsShowsTheAddressAndIsRememberedPerDatabase) {
    const int port = freePort();
    {
        LiveResultsDialog dialog(t.path());
        auto* start = dialog.findChild<QPushButton*>("startStopButton");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->text(), "Start");                                 // off by default
        dialog.findChild<QComboBox*>("listenChooser")->setCurrentIndex(1); // this computer
        dialog.findChild<QSpinBox*>("portField")->setValue(port);
        start->click();
        EXPECT_EQ(start->text(), "Stop");
        const auto address = dialog.findChild<QLabel*>("addressLabel")->text();
        EXPECT_EQ(address, QString("http://127.0.0.1:%1/").arg(port));
        // Once started, the dialog shows the address as a QR code, so the pixmap is no longer
        // null.
        EXPECT_FALSE(dialog.findChild<QLabel*>("qrCode")->pixmap().isNull());
    }
    // Closing the dialog leaves the server running.
    httplib::Client client("127.0.0.1", port);
    const auto races = client.Get("/api/races");
    ASSERT_TRUE(races);
    EXPECT_NE(races->body.find("\"name\":\"Tours\""), std::string::npos);

    // A new run of the program starts it again for this database, not for another.
    LiveResultsService::instance().stop();
    test::TempDatabase other;
    // A database with no remembered state stays stopped after resume.
    LiveResultsService::instance().resume(other.path());
    EXPECT_FALSE(LiveResultsService::instance().running());
    LiveResultsService::instance().resume(t.path());
    EXPECT_TRUE(LiveResultsService::instance().running());

    LiveResultsDialog dialog(t.path());
    auto* stop = dialog.findChild<QPushButton*>("startStopButton");
    EXPECT_EQ(stop->text(), "Stop");
    stop->click();
    EXPECT_FALSE(LiveResultsService::instance().running());
    LiveResultsService::instance().resume(t.path());
    // Stopping through the dialog records off for this database, so resume no longer starts it.
    EXPECT_FALSE(LiveResultsService::instance().running()); // off is remembered too
}

TEST_F(LiveResultsDialogTest, APortInUseIsToldAndNothingStarts) {
    const int port = freePort();
    // Starting and stopping through the service leaves no LiveResults settings group behind, as
    // the last check requires.
    LiveResultsService::instance().start(t.path(), "127.0.0.1", port);
    LiveResultsService::instance().stop();
    // Another program holds the port now.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::listen(holder, 1);

    LiveResultsDialog dialog(t.path());
    dialog.findChild<QComboBox*>("listenChooser")->setCurrentIndex(1);
    dialog.findChild<QSpinBox*>("portField")->setValue(port);
    dialog.findChild<QPushButton*>("startStopButton")->click();
    ::close(holder);
    EXPECT_FALSE(LiveResultsService::instance().running());
    // The failure is told exactly once, with a text that mentions the port being in use.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_NE(messages.requests().front().text.toStdString().find("in use"), std::string::npos);
    // A failed start remembers nothing for this database.
    EXPECT_TRUE(QSettings().childGroups().filter("LiveResults").isEmpty());
}

} // namespace
