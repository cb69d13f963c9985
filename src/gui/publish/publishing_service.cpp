/*
 * Keeps each database's publishing settings in QSettings and runs the program's single
 * publication. start and stop share thread_, mutex_, wake_ and stopping_. The worker's pauses and
 * the uploader's stopping callback read the flag, and stop sets it and wakes them. Status from any
 * thread goes through tell, which sets status_ and emits statusChanged on the object's own thread.
 * resume restarts from the saved settings with the session's password or a kept one.
 */
#include "gui/publish/publishing_service.h"

#include "gui/publish/password_store.h"
#include "lib/publish/live_publishing.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSettings>
#include <QTime>

namespace zephra::gui {

namespace {

// The settings of the publication of one database, under its full path.
QString settingKey(const std::filesystem::path& database, const char* name) {
    // For example, "/data/club/../club/race.db" normalizes to "/data/club/race.db" and gives
    // "Publish//data/club/race.db/address".
    return QString("Publish/%1/%2")
        .arg(QString::fromStdString(database.lexically_normal().string()), name);
}

publish::UploadOptions uploadOptions(const PublishSettings& settings, const std::string& password) {
    publish::UploadOptions options;
    options.user = settings.user.trimmed().toStdString();
    options.password = password;
    return options;
}

} // namespace

std::string PublishSettings::url() const {
    QString base = address.trimmed();
    while (base.endsWith('/')) {
        base.chop(1);
    }
    QString path = folder.trimmed();
    while (path.startsWith('/')) {
        path.remove(0, 1);
    }
    // "~/www" is the folder www in the user's home folder, as SFTP addresses name it.
    return (path.isEmpty() ? base : base + "/" + path).toStdString();
}

// Built on first use and destroyed at program exit, where the destructor's stop() ends a running
// publication.
PublishingService& PublishingService::instance() {
    static PublishingService service;
    return service;
}

PublishingService::~PublishingService() {
    stop();
}

PublishSettings PublishingService::settings(const std::filesystem::path& database) {
    QSettings stored;
    PublishSettings settings;
    settings.address = stored.value(settingKey(database, "address")).toString();
    settings.folder = stored.value(settingKey(database, "folder")).toString();
    settings.user = stored.value(settingKey(database, "user")).toString();
    // Unset values default to off and to keeping the password.
    settings.on = stored.value(settingKey(database, "on"), false).toBool();
    settings.remember = stored.value(settingKey(database, "remember"), true).toBool();
    return settings;
}

void PublishingService::saveSettings(const std::filesystem::path& database,
                                     const PublishSettings& settings) {
    QSettings stored;
    stored.setValue(settingKey(database, "address"), settings.address);
    stored.setValue(settingKey(database, "folder"), settings.folder);
    stored.setValue(settingKey(database, "user"), settings.user);
    stored.setValue(settingKey(database, "on"), settings.on);
    stored.setValue(settingKey(database, "remember"), settings.remember);
}

// Uses a fresh uploader on each call, sharing nothing with a running publication; failures come
// out as exceptions.
void PublishingService::check(const PublishSettings& settings, const std::string& password,
                              const std::string& acceptHostKey) {
    const auto target = publish::parsePublishTarget(settings.url(), false);
    auto options = uploadOptions(settings, password);
    options.acceptHostKey = acceptHostKey;
    publish::SiteUploader(target, options).check();
}

void PublishingService::start(const std::filesystem::path& database,
                              const PublishSettings& settings, const std::string& password) {
    // The running publication is stopped first, so at most one thread runs. If the address then
    // fails to parse, the old publication stays stopped.
    stop();
    auto target = publish::parsePublishTarget(settings.url(), false);
    auto options = uploadOptions(settings, password);
    // Lets the uploader ask mid-transfer whether stop() was called.
    options.stopping = [this] {
        std::lock_guard lock(mutex_);
        return stopping_;
    };
    // Remembered so that resume() can restart this address and user in the same session without
    // asking again.
    sessionKey_ = settings.url() + '\n' + options.user;
    sessionPassword_ = password;
    const auto state = publish::publishStateFolder(target, options.user);
    stopping_ = false;
    tell(tr("Publishing to %1…").arg(QString::fromStdString(target.address())), false);
    thread_ = std::thread([this, database, target = std::move(target), options = std::move(options),
                           state] {
        // True when the full time passed; false as soon as stopping_ is set and wake_ is notified.
        const auto wait = [this](std::chrono::milliseconds time) {
            std::unique_lock lock(mutex_);
            return !wake_.wait_for(lock, time, [this] { return stopping_; });
        };
        try {
            publish::LivePublishing publishing(database, target, options, state);
            publishing.run(wait, [this](const publish::PublishEvent& event) {
                if (event.kind == publish::PublishEvent::Kind::Published) {
                    tell(tr("Published to the website at %1")
                             .arg(QTime::currentTime().toString("HH:mm:ss")),
                         false);
                } else {
                    tell(tr("Publishing to the website failed at %1: %2")
                             .arg(QTime::currentTime().toString("HH:mm:ss"),
                                  QString::fromStdString(event.message)),
                         true);
                }
            });
        } catch (const std::exception& e) {
            // A failure that escapes run() is told once, and the thread ends.
            tell(tr("Publishing to the website failed: %1").arg(QString::fromStdString(e.what())),
                 true);
        }
    });
}

void PublishingService::stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        // The flag is set under the mutex that the waits read, and then every waiter is woken, so
        // join does not sit out a pause.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PublishingService::resume(const std::filesystem::path& database) {
    const auto settings = PublishingService::settings(database);
    if (running() || !settings.on) {
        return;
    }
    const auto user = settings.user.trimmed().toStdString();
    std::optional<std::string> password;
    if (sessionKey_ == settings.url() + '\n' + user) {
        password = sessionPassword_;
    } else if (settings.remember) {
        password = PasswordStore::load(settings.url(), user);
    }
    // With no session password and none kept, publishing stays off and a failed status says so.
    if (!password) {
        tell(tr("Publishing to the website waits for its password: Race → Publish to website…"),
             true);
        return;
    }
    try {
        start(database, settings, *password);
    } catch (const std::exception& e) {
        tell(QString::fromStdString(e.what()), true);
    }
}

// status_ is written only inside the queued call.
void PublishingService::tell(const QString& text, bool failed) {
    // Told on the window's thread, whichever thread publishes.
    QMetaObject::invokeMethod(
        this,
        [this, text, failed] {
            status_ = text;
            emit statusChanged(text, failed);
        },
        Qt::QueuedConnection);
}

} // namespace zephra::gui
