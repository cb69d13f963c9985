/*
 * Runs a polling loop that republishes the live site. Every 200 ms the source is checked for
 * changes; a pending change is read and handed to the publisher once the next allowed time has
 * come. Failures are reported once and retried after a doubling delay. The caller's wait both
 * paces the loop and says when to stop, and it is also handed to the publisher.
 */
#include "lib/publish/live_publishing.h"

namespace zephra::publish {

LivePublishing::LivePublishing(const std::filesystem::path& database, PublishTarget target,
                               UploadOptions upload, const std::filesystem::path& stateFolder,
                               LivePublishingOptions options)
    : source_(database), publisher_(std::move(target), std::move(upload), stateFolder),
      options_(options) {}

bool LivePublishing::run(const std::function<bool(std::chrono::milliseconds)>& wait,
                         const std::function<void(const PublishEvent&)>& report) {
    using Clock = std::chrono::steady_clock;
    publisher_.wait = wait;
    // Starting pending, with next set to now, makes the first pass publish at once.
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
                // true only on the first success after one or more failed tries.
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
                // Only an UploadError that is not passing counts as refused; any other exception
                // is simply retried.
                const auto* upload = dynamic_cast<const UploadError*>(&e);
                const bool refused = upload != nullptr && !upload->passing();
                // While failing, later errors go unreported, so a host that stays down produces a
                // single Failed event.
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
                // The retry delay doubles from the interval up to longestWait. With the defaults
                // the waits are 10 s, 20 s, 40 s, 80 s, 160 s, then 300 s.
                next = Clock::now() + backOff;
                backOff = std::min(backOff * 2, options_.longestWait);
            }
        }
        // This 200 ms wait paces the polling; when it answers false, run ends and returns true.
        if (!wait(std::chrono::milliseconds(200))) {
            return true;
        }
    }
}

} // namespace zephra::publish
