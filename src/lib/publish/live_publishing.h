#pragma once

// Publishing the live site as the results change: the database is watched through a
// read-only connection of its own, and the site is published after each change, at most
// once per interval. A failure is reported once, when it starts, and tried again after a
// wait that doubles up to a few minutes; the newest state is published when the host is
// back. Nothing here blocks the program's writers: the site is read in one short read.

#include "lib/publish/live_site_source.h"
#include "lib/publish/site_publisher.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace zephra::publish {

struct PublishEvent {
    enum class Kind { Published, Failed };
    Kind kind = Kind::Published;
    PublishReport report;   // Published
    std::string message;    // Failed: why
    bool refused = false;   // Failed: trying again will not help (see UploadError::passing)
    bool recovered = false; // Published after a failure
};

struct LivePublishingOptions {
    std::chrono::milliseconds interval{10000};     // between two publications
    std::chrono::milliseconds longestWait{300000}; // between tries of a failing host
    bool stopWhenRefused = false; // a refusal ends run() instead of being tried again
};

class LivePublishing {
public:
    LivePublishing(const std::filesystem::path& database, PublishTarget target,
                   UploadOptions upload, const std::filesystem::path& stateFolder,
                   LivePublishingOptions options = {});

    // Publishes now and after each change until `wait` (which waits up to the time it is
    // given) answers false; `report` hears each publication, and a failure once. Returns
    // false when a refusal ended it (stopWhenRefused). A transfer in progress ends at once
    // when the upload options' `stopping` says so.
    bool run(const std::function<bool(std::chrono::milliseconds)>& wait,
             const std::function<void(const PublishEvent&)>& report);

    SitePublisher& publisher() { return publisher_; }

private:
    LiveSiteSource source_;
    SitePublisher publisher_;
    LivePublishingOptions options_;
};

} // namespace zephra::publish
