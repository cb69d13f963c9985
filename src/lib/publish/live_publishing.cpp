#include "lib/publish/live_publishing.h"

#include "lib/db/database.h"

#include <SQLiteCpp/Transaction.h>

namespace zephra::publish {

LiveSiteSource::LiveSiteSource(const std::filesystem::path& database)
    : db_(std::make_unique<Database>(database, Database::ReadOnly{})) {}

LiveSiteSource::~LiveSiteSource() = default;

bool LiveSiteSource::changed() {
    // Read as a file alone, the database shows no change; once a program that writes has
    // opened it, it is read through that program's log.
    if (db_->writerStartedSinceOpened()) {
        db_->reopen();
        return true;
    }
    return !readVersion_ ||
           db_->sql().execAndGet("PRAGMA data_version").getInt64() != *readVersion_;
}

std::vector<SiteFile> LiveSiteSource::read() {
    SQLite::Transaction read(db_->sql());
    readVersion_ = db_->sql().execAndGet("PRAGMA data_version").getInt64();
    auto files = liveSiteFiles(*db_);
    read.commit();
    return files;
}

LivePublishing::LivePublishing(const std::filesystem::path& database, PublishTarget target,
                               UploadOptions upload, const std::filesystem::path& stateFolder,
                               LivePublishingOptions options)
    : source_(database), publisher_(std::move(target), std::move(upload), stateFolder),
      options_(options) {}

bool LivePublishing::run(const std::function<bool(std::chrono::milliseconds)>& wait,
                         const std::function<void(const PublishEvent&)>& report) {
    using Clock = std::chrono::steady_clock;
    publisher_.wait = wait;
    bool pending = true;
    bool failing = false;
    auto backOff = options_.interval;
    auto next = Clock::now();
    for (;;) {
        if (source_.changed()) {
            pending = true;
        }
        if (pending && Clock::now() >= next) {
            try {
                const auto files = source_.read();
                PublishEvent event;
                event.report = publisher_.publish(files);
                event.recovered = failing;
                pending = false;
                failing = false;
                backOff = options_.interval;
                next = Clock::now() + options_.interval;
                report(event);
            } catch (const std::exception& e) {
                // A publication ended by a stop is no failure to tell.
                if (!wait(std::chrono::milliseconds(0))) {
                    return true;
                }
                const auto* upload = dynamic_cast<const UploadError*>(&e);
                const bool refused = upload != nullptr && !upload->passing();
                if (!failing) {
                    PublishEvent event;
                    event.kind = PublishEvent::Kind::Failed;
                    event.message = e.what();
                    event.refused = refused;
                    report(event);
                }
                if (refused && options_.stopWhenRefused) {
                    return false;
                }
                failing = true;
                next = Clock::now() + backOff;
                backOff = std::min(backOff * 2, options_.longestWait);
            }
        }
        if (!wait(std::chrono::milliseconds(200))) {
            return true;
        }
    }
}

} // namespace zephra::publish
