/*
 * Tests the publish dialog against a real SFTP server started on loopback for each test. HOME and
 * XDG_DATA_HOME point into a temporary folder, and the session bus address is unset, so the
 * desktop offers no password store. The fixture seeds one race, one fancier and one clocking, then
 * fills the dialog's address, folder, user and password fields by object name. Connection tests
 * are asynchronous, so the event loop is spun until the dialog's tested signal arrives. Questions
 * go to a scripted messenger that returns queued answers, and the singleton publishing service is
 * stopped after each test.
 */
#include "gui/publish/publish_dialog.h"
#include "gui/publish/publishing_service.h"
#include "gui/shell/messages.h"
#include "gui/shell/scripted_messenger.h"
#include "support/file_servers.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using zephra::test::readText;
using namespace zephra;
using namespace zephra::gui;
using test::FileServer;
using test::FileServerKind;

namespace {

// Sets an environment variable for as long as it lives (nullptr: unset).
class Variable {
public:
    // Keeps any current value first, so the destructor can put it back; a variable that was unset
    // stays unset afterwards because saved_ remains empty.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        // The overwrite flag 1 replaces an existing value; a null value removes the variable
        // instead.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Holds the caller's pointer rather than a copy, so the name must outlive the object; the
    // fixture passes string literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// A user at home in a temporary folder, on a desktop without a password store, and an SFTP
// host on loopback.
class PublishDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails when the SFTP server program is absent.
        if (const auto missing = FileServer::missingProgram(FileServerKind::Sftp)) {
            GTEST_SKIP() << *missing << " is not installed here; scripts/setup installs it";
        }
        QStandardPaths::setTestModeEnabled(true);
        // Clears the Publish group so values from an earlier test or run cannot prefill the
        // dialog.
        QSettings().remove("Publish");
        setMessenger(&messages);
        server = std::make_unique<FileServer>(FileServerKind::Sftp, folder / "server");
        server->start();
        // The clocking's vlucht refers to this race, so the page published for it should contain
        // ring BE-4711.
        t.db().execute("INSERT INTO Races (flight, racedate, racetime, Sort) VALUES ('Tours', "
                       "'010524', '0800', '240501')");
        race = t.db().lastInsertId();
        t.db().execute("INSERT INTO Fancier (Licence, name) VALUES ('L1', 'Adams')");
        t.db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, snelheid) VALUES (?, "
                       "(SELECT ID FROM Fancier), 'BE-4711', 1234)",
                       race);
    }
    void TearDown() override {
        // Stops the singleton, since a service started by one test would otherwise keep running
        // into the next.
        PublishingService::instance().stop();
        QSettings().remove("Publish");
        setMessenger(nullptr);
    }

    void fill(PublishDialog& dialog) {
        // The port is read from the server because it is only known once the server has started.
        dialog.findChild<QLineEdit*>("addressField")
            ->setText(QString("sftp://127.0.0.1:%1/").arg(server->port()));
        // Matches the "live" folder that publishedPage looks under on the server.
        dialog.findChild<QLineEdit*>("folderField")->setText("/live");
        dialog.findChild<QLineEdit*>("userField")->setText(FileServer::user);
        dialog.findChild<QLineEdit*>("passwordField")->setText(FileServer::password);
    }

    // Tests the connection and waits until the outcome is shown.
    static void testAndWait(PublishDialog& dialog) {
        bool done = false;
        // Connected before test() is called, so a tested signal emitted straight away is not
        // missed.
        const auto connection =
            QObject::connect(&dialog, &PublishDialog::tested, [&] { done = true; });
        dialog.test();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Pumps events every 10 ms for up to 20 seconds, so signals queued from other threads are
        // delivered.
        while (!done && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Disconnects because the lambda refers to the local done, which goes out of scope on
        // return.
        QObject::disconnect(connection);
        // EXPECT rather than ASSERT, so the caller goes on and reports its own checks.
        EXPECT_TRUE(done) << "the test did not end";
    }

    std::filesystem::path publishedPage() const {
        // For race 1 this gives <root>/live/race/1/index.html.
        return server->root() / "live/race" / std::to_string(race) / "index.html";
    }

    test::TempFolder folder;
    // folder is declared first and so built first; setenv copies the temporary path strings.
    Variable home{"HOME", (folder / "home").c_str()};
    Variable data{"XDG_DATA_HOME", (folder / "data").c_str()};
    // A null value unsets the variable for the test's lifetime.
    Variable bus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    test::TempDatabase t;
    ScriptedMessenger messages;
    std::unique_ptr<FileServer> server;
    int64_t race = 0;
};

} // namespace

// Test asks to trust the unknown host by its fingerprint, and then logs in, without holding
// up the window meanwhile.
TEST_F(PublishDialogTest, TestTrustsAnUnknownHostOnlyWhenTheOperatorSaysSo) {
    PublishDialog dialog(t.path());
    fill(dialog);
    // The first answer refuses the host, so the dialog should report it as not known.
    messages.queue(MessageAnswer::No);
    testAndWait(dialog);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QString::fromStdString(server->fingerprint())));
    const auto outcome = dialog.findChild<QLabel*>("outcomeLabel");
    EXPECT_TRUE(outcome->text().contains("not known")) << outcome->text().toStdString();

    // Accepting the host should write the server's key into the temporary home's known_hosts.
    messages.queue(MessageAnswer::Yes);
    testAndWait(dialog);
    EXPECT_EQ(outcome->text(), "The website answers: the live results can be published.");
    const auto knownHosts = folder / "home/.ssh/known_hosts";
    EXPECT_EQ(readText(knownHosts), readText(server->knownHosts()));
    messages.clear();
    testAndWait(dialog); // known now: nothing asked
    EXPECT_TRUE(messages.requests().empty());
}

// Turned on, the site is published in the background and the status tells it; without a
// password store the password is kept nowhere on disk, and the settings are per database.
TEST_F(PublishDialogTest, PublishesInTheBackgroundAndKeepsThePasswordOffTheDisk) {
    // Seeding known_hosts ahead of time means no fingerprint question is asked here.
    std::filesystem::create_directories(folder / "home/.ssh");
    std::filesystem::copy_file(server->knownHosts(), folder / "home/.ssh/known_hosts");
    QString lastStatus;
    QObject::connect(&PublishingService::instance(), &PublishingService::statusChanged,
                     [&](const QString& text, bool) { lastStatus = text; });
    {
        PublishDialog dialog(t.path());
        fill(dialog);
        // Without a password store the box that keeps the password stays disabled.
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("rememberBox")->isEnabled());
        dialog.findChild<QCheckBox*>("publishOnBox")->setChecked(true);
        // The dialog is destroyed at the end of this block, yet the service should keep running.
        ASSERT_TRUE(dialog.apply());
    }
    EXPECT_TRUE(PublishingService::instance().running());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!lastStatus.startsWith("Published") && std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(lastStatus.startsWith("Published to the website at")) << lastStatus.toStdString();
    EXPECT_NE(readText(publishedPage()).find("BE-4711"), std::string::npos);

    QSettings settings;
    // Scans every stored setting to show the password was written to none of them.
    for (const auto& key : settings.allKeys()) {
        EXPECT_FALSE(settings.value(key).toString().contains(FileServer::password))
            << key.toStdString();
    }
    // A new dialog on the same database reloads the folder and the publish switch, but not the
    // password.
    PublishDialog again(t.path());
    EXPECT_EQ(again.findChild<QLineEdit*>("folderField")->text(), "/live");
    EXPECT_TRUE(again.findChild<QCheckBox*>("publishOnBox")->isChecked());
    EXPECT_TRUE(again.findChild<QLineEdit*>("passwordField")->text().isEmpty());
    test::TempDatabase other;
    PublishDialog elsewhere(other.path());
    // A dialog for another database starts empty, so settings are kept per database.
    EXPECT_TRUE(elsewhere.findChild<QLineEdit*>("addressField")->text().isEmpty());
}
