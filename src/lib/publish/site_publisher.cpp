/*
 * Publishes the site by sending only the files the manifest does not match, ranked so that assets
 * go before the pages that name them. Each file is retried with a doubling wait while its failure
 * may pass. The file is then recorded and the manifest saved before the next one, so a cut-short
 * run resumes where it stopped.
 */
#include "lib/publish/site_publisher.h"

#include "lib/db/database_location.h"

#include <algorithm>
#include <fmt/format.h>
#include <thread>
#include <xxhash.h>

namespace zephra::publish {

namespace {

// The order files are sent in: what a page loads before the page.
int sendingRank(const std::string& path) {
    // "static/app.css" ranks 0, "api/race.json" 1, "race/12/index.html" 2, and the root
    // "index.html" 3, last of all.
    if (path.starts_with("static/")) {
        return 0;
    }
    if (path.starts_with("api/")) {
        return 1;
    }
    if (path != "index.html") {
        return 2;
    }
    return 3;
}

} // namespace

SitePublisher::SitePublisher(PublishTarget target, UploadOptions options,
                             std::filesystem::path stateFolder)
    : uploader_(std::move(target), std::move(options)), manifestFile_(stateFolder / "manifest"),
      manifest_(SiteManifest::load(manifestFile_)) {
    // The default wait never stops, so only the attempt count ends retries.
    wait = [](std::chrono::milliseconds time) {
        std::this_thread::sleep_for(time);
        return true;
    };
}

void SitePublisher::check() {
    uploader_.check();
}

PublishReport SitePublisher::publish(const std::vector<SiteFile>& files) {
    PublishReport report;
    report.siteFiles = files.size();
    for (const auto& file : files) {
        report.siteBytes += file.content.size();
    }
    auto changed = manifest_.changedFiles(files);
    // stable_sort keeps the given order within a rank.
    std::stable_sort(changed.begin(), changed.end(), [](const SiteFile* a, const SiteFile* b) {
        return sendingRank(a->path) < sendingRank(b->path);
    });
    for (const SiteFile* file : changed) {
        auto delay = retry.firstWait;
        for (int attempt = 1;; ++attempt) {
            try {
                uploader_.upload(*file);
                break;
            } catch (const UploadError& e) {
                // With defaults, waits are 1000, 2000, 4000 and 8000 ms before the fifth and last
                // attempt; doubling is capped at longestWait.
                if (!e.passing() || attempt >= retry.attempts || !wait(delay)) {
                    throw;
                }
                delay = std::min(delay * 2, retry.longestWait);
            }
        }
        // Saved after each file, so an exception on a later file leaves this one recorded.
        manifest_.sent(*file);
        manifest_.save(manifestFile_);
        ++report.filesSent;
        report.bytesSent += file->content.size();
        if (fileSent) {
            fileSent(*file);
        }
    }
    return report;
}

void SitePublisher::forgetHost() {
    // Saved at once, so the forgetting outlasts the process.
    manifest_ = SiteManifest();
    manifest_.save(manifestFile_);
}

std::filesystem::path publishStateFolder(const PublishTarget& target, const std::string& user) {
    // The newline keeps address and user apart in the key; the result is 16 hex digits.
    const auto key = target.address() + '\n' + user;
    return userDataFolder() / "published" /
           fmt::format("{:016x}", XXH3_64bits(key.data(), key.size()));
}

} // namespace zephra::publish
