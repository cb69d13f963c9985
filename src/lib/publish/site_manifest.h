#pragma once

// What the host holds of the site: each file's path with the hash of the content last
// sent there. A file is sent only when its hash differs; the manifest is saved after
// every file the host took, so a publication cut short sends only what it had not sent.

#include "lib/publish/static_site.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zephra::publish {

class SiteManifest {
public:
    // The manifest saved in `file`; empty when there is none. A line that cannot be read
    // is left out, so its file is sent again.
    static SiteManifest load(const std::filesystem::path& file);
    // Whole or not at all (see writeOutputFile); the folder is made when missing.
    void save(const std::filesystem::path& file) const;

    // 32 hexadecimal digits (XXH3, 128 bits).
    static std::string contentHash(std::string_view content);

    // The files whose content the host does not hold, in the order given.
    std::vector<const SiteFile*> changedFiles(const std::vector<SiteFile>& files) const;
    void sent(const SiteFile& file);

    bool operator==(const SiteManifest&) const = default;
    const std::map<std::string, std::string>& hashes() const { return hashes_; }

private:
    std::map<std::string, std::string> hashes_; // path -> contentHash
};

} // namespace zephra::publish
