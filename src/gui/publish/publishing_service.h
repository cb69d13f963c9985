#pragma once

// Publishing the live results to the club's website from the window: the settings of each
// database (address, remote folder, user, on or off), and the one publication of the
// program, which runs on a thread of its own so that neither the window nor a clocking
// ever waits for the network. What it last did is told through statusChanged, on the
// window's thread.

#include "lib/publish/site_upload.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace zephra::gui {

struct PublishSettings {
    QString address; // sftp://host[:port], ftps://..., https://...
    QString folder;  // the remote folder: /var/www/live, ~/www/live
    QString user;
    bool on = false;
    bool remember = true; // the password in the desktop's secret store

    // The address of the remote folder, as publishing takes it.
    std::string url() const;
};

class PublishingService : public QObject {
    Q_OBJECT
public:
    static PublishingService& instance();
    ~PublishingService() override;

    static PublishSettings settings(const std::filesystem::path& database);
    static void saveSettings(const std::filesystem::path& database,
                             const PublishSettings& settings);

    // Logs in and looks at the remote folder (UploadError, UserError when the address is
    // none). `acceptHostKey`: an SFTP host key the operator accepted.
    static void check(const PublishSettings& settings, const std::string& password,
                      const std::string& acceptHostKey = {});

    // Publishes now and after each change until stopped; UserError when the address is none.
    void start(const std::filesystem::path& database, const PublishSettings& settings,
               const std::string& password);
    void stop();
    bool running() const { return thread_.joinable(); }
    // Starts publishing when it is on for this database and its password is known (kept in
    // the secret store, or typed in this session).
    void resume(const std::filesystem::path& database);

    // The last publication or failure, as the status bar shows it.
    const QString& status() const { return status_; }

signals:
    void statusChanged(const QString& text, bool failed);

private:
    PublishingService() = default;
    void tell(const QString& text, bool failed);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    QString status_;
    // The password typed in this session, for an address and user; never written anywhere.
    std::string sessionKey_;
    std::string sessionPassword_;
};

} // namespace zephra::gui
