/*
 * Keeps, for each site path, the XXH3-128 hash of the content last sent to the host. It reads and
 * writes the hashes in sha256sum's line layout and picks the files whose hash is missing or
 * differs. sent records a file, and save writes every entry in path order, since the map is
 * sorted.
 */
#include "lib/publish/site_manifest.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/translation.h"

#include <fmt/format.h>
#include <fstream>
#include <xxhash.h>

namespace zephra::publish {

namespace {

// Only the 32 lowercase digits that contentHash writes pass; uppercase is refused.
bool isHash(std::string_view text) {
    return text.size() == 32 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::string SiteManifest::contentHash(std::string_view content) {
    const XXH128_hash_t hash = XXH3_128bits(content.data(), content.size());
    // High half first, each half padded to 16 digits, giving 32.
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

SiteManifest SiteManifest::load(const std::filesystem::path& file) {
    SiteManifest manifest;
    // A missing file gives a failed stream, so the loop never runs and the manifest is empty.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // "<hash>  <path>", as sha256sum writes its lines.
        if (line.size() < 35 || line.compare(32, 2, "  ") != 0) {
            continue;
        }
        auto hash = line.substr(0, 32);
        auto path = line.substr(34);
        if (isHash(hash) && isSitePath(path)) {
            manifest.hashes_[std::move(path)] = std::move(hash);
        }
    }
    return manifest;
}

void SiteManifest::save(const std::filesystem::path& file) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        throw UserError(translate("Publish", "Cannot make the folder %1: %2")
                            .arg(file.parent_path().string(), error.message())
                            .str());
    }
    writeOutputFile(file, {}, [&](std::ostream& out) {
        for (const auto& [path, hash] : hashes_) {
            out << hash << "  " << path << '\n';
        }
    });
}

std::vector<const SiteFile*> SiteManifest::changedFiles(const std::vector<SiteFile>& files) const {
    std::vector<const SiteFile*> changed;
    for (const auto& file : files) {
        const auto known = hashes_.find(file.path);
        // Each file's content is hashed anew on every call.
        if (known == hashes_.end() || known->second != contentHash(file.content)) {
            changed.push_back(&file);
        }
    }
    return changed;
}

void SiteManifest::sent(const SiteFile& file) {
    hashes_[file.path] = contentHash(file.content);
}

} // namespace zephra::publish
