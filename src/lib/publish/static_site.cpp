#include "lib/publish/static_site.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/translation.h"
#include "lib/live/live_assets.h"
#include "lib/live/live_json.h"
#include "lib/live/live_pages.h"
#include "lib/live/live_results.h"

#include <fstream>
#include <iterator>
#include <xxhash.h>

namespace zephra::publish {

namespace {

// The file's content, or nothing when it cannot be read (a missing file differs from
// any content).
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

uint64_t contentVersion(const std::string& text) {
    // A script holds whole numbers exactly up to 2^53.
    return XXH3_64bits(text.data(), text.size()) & ((uint64_t{1} << 53) - 1);
}

std::vector<SiteFile> liveSiteFiles(Database& db) {
    const auto races = live::loadLiveRaces(db);
    std::vector<SiteFile> files;
    files.push_back({"index.html", live::racesPage(races)});
    files.push_back({"static/live.css", std::string(live::liveStyleSheet())});
    files.push_back({"static/live.js", std::string(live::liveScript())});
    files.push_back({"static/icon.svg", std::string(live::liveIcon())});
    files.push_back({"api/races.json", live::racesJson(races)});
    for (const auto& race : races) {
        const auto rows = live::loadLiveRows(db, race.id, live::LiveCategory::All);
        const auto folder = std::to_string(race.id);
        auto results = live::resultsJson(race, rows);
        const uint64_t version = contentVersion(results);
        std::vector<const clocking::ResultListRow*> all;
        all.reserve(rows.size());
        for (const auto& row : rows) {
            all.push_back(&row);
        }
        files.push_back({"race/" + folder + "/index.html",
                         live::racePage(live::RacePageContent{
                             &race, &rows, live::LiveCategory::All, version, false, {}})});
        files.push_back(
            {"api/races/" + folder + "/rows.json", live::eventJson(version, race, rows, all)});
        files.push_back({"api/races/" + folder + "/results.json", std::move(results)});
    }
    return files;
}

bool isSitePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    for (const char c : path) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const auto part = std::string_view(path).substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::vector<std::string> writeSiteFolder(const std::vector<SiteFile>& files,
                                         const std::filesystem::path& folder) {
    std::vector<std::string> written;
    for (const auto& file : files) {
        if (!isSitePath(file.path)) {
            throw UserError(translate("Publish", "%1 is no file of the site").arg(file.path).str());
        }
        const auto target = folder / file.path;
        if (readFile(target) == file.content) {
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            throw UserError(translate("Publish", "Cannot make the folder %1: %2")
                                .arg(target.parent_path().string(), error.message())
                                .str());
        }
        writeOutputFile(target, {}, [&](std::ostream& out) { out << file.content; });
        written.push_back(file.path);
    }
    return written;
}

} // namespace zephra::publish
