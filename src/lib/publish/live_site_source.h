#pragma once

#include "lib/db/database_fwd.h"
#include "lib/publish/static_site.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace zephra::publish {

// The site as a database holds it, read through a read-only connection.
class LiveSiteSource {
public:
    explicit LiveSiteSource(const std::filesystem::path& database);
    ~LiveSiteSource();

    // True when something was committed since the last read (and before the first).
    bool changed();
    // Every file of the site, read in one transaction.
    std::vector<SiteFile> read();

private:
    std::unique_ptr<Database> db_;
    std::optional<int64_t> readVersion_;
};

} // namespace zephra::publish
