#include "lib/publish/live_site_source.h"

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

} // namespace zephra::publish
