#pragma once

// One publication of the live site: the files whose content the host does not hold are
// sent, one after the other, each renamed into place, and the manifest of what the host
// holds is saved after each. A failure that may pass is tried again after a wait that
// doubles each time; a refusal (a wrong password, a host key or certificate not trusted)
// is not.

#include "lib/publish/site_manifest.h"
#include "lib/publish/site_upload.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zephra::publish {

struct RetryPolicy {
    int attempts = 5; // for each file
    std::chrono::milliseconds firstWait{1000};
    std::chrono::milliseconds longestWait{30000};
};

struct PublishReport {
    size_t filesSent = 0;
    uint64_t bytesSent = 0;
    size_t siteFiles = 0;
    uint64_t siteBytes = 0;
};

class SitePublisher {
public:
    // `stateFolder` keeps the manifest of what this host holds (see publishStateFolder).
    SitePublisher(PublishTarget target, UploadOptions options, std::filesystem::path stateFolder);

    // Sends what changed: the style sheet and script first, the JSON next, the pages
    // last, so that a page never names what its host does not hold yet. UploadError when
    // a file could not be sent; what was sent before it stays recorded.
    PublishReport publish(const std::vector<SiteFile>& files);

    // Forgets what the host holds, so that the next publication sends every file: for a
    // host whose folder was emptied or changed by other hands.
    void forgetHost();

    // Logs in and looks at the folder (see SiteUploader::check).
    void check();

    RetryPolicy retry;
    // Called after each file the host took.
    std::function<void(const SiteFile&)> fileSent;
    // Waits before another try; false when the publication is to stop instead.
    std::function<bool(std::chrono::milliseconds)> wait;

    const SiteManifest& manifest() const { return manifest_; }
    const PublishTarget& target() const { return uploader_.target(); }

private:
    SiteUploader uploader_;
    std::filesystem::path manifestFile_;
    SiteManifest manifest_;
};

// The folder that keeps the manifest of one host's folder for one user, in the user's
// data folder: published/<hash of the address and user>.
std::filesystem::path publishStateFolder(const PublishTarget& target, const std::string& user);

} // namespace zephra::publish
