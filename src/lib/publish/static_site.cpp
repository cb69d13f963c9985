/*
 * Builds every file of the static live site from the database and writes them into a folder.
 * liveSiteFiles gathers the shared assets, then for each race its rows files, order.json and page,
 * and last the race list and front page; the order within a race matters to a polling reader.
 * Versions come from contentVersion, a hash of the content, so the same rows give the same bytes.
 * writeSiteFolder checks each path with isSitePath and writes only files whose bytes differ from
 * those on disk, returning their paths.
 */
#include "lib/publish/static_site.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/translation.h"
#include "lib/live/live_assets.h"
#include "lib/live/live_json.h"
#include "lib/live/live_pages.h"
#include "lib/live/live_results.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <map>
#include <xxhash.h>

namespace zephra::publish {

namespace {

// The file's content, or nothing when it cannot be read (a missing file differs from
// any content).
std::optional<std::string> readFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives nullopt, which never equals a string in writeSiteFolder's
    // comparison, so such a file is always written.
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
    const live::PageLinks top{"", true};
    const live::PageLinks inRace{"../../", true};
    std::vector<SiteFile> files;
    files.push_back({"static/live.css", std::string(live::liveStyleSheet())});
    files.push_back({"static/live.js", std::string(live::liveScript())});
    files.push_back({"static/icon.svg", std::string(live::liveIcon())});
    for (const auto& race : races) {
        const auto rows = live::loadLiveRows(db, race.id, live::LiveCategory::All);
        const auto api = "api/races/" + std::to_string(race.id) + "/";
        // The rows files first and the order after them: a reader who gets the new order
        // finds the rows it names.
        std::map<int64_t, std::vector<const clocking::ResultListRow*>> chunks;
        for (const auto& row : rows) {
            // Integer division picks the file: clocking ids 512 to 767 all go to rows/2.json,
            // since 600 / 256 = 2.
            chunks[row.clockingId / siteRowsFileIds].push_back(&row);
        }
        std::string chunkList;
        // The map is ordered by key, so chunks and the chunk list come in rising file number
        // whatever the order of the rows.
        for (const auto& [chunk, chunkRows] : chunks) {
            const auto name = "rows/" + std::to_string(chunk) + ".json";
            const auto rowsText = live::rowsJson(chunkRows);
            // The version is hashed from the rows text alone, before it is wrapped with the
            // version, since a hash cannot include itself.
            const auto version = contentVersion(rowsText);
            // A comma goes before every entry except the first; "{{" and "}}" are fmt's escapes
            // for literal braces.
            chunkList += fmt::format(R"({}{{"file":"{}","version":{}}})",
                                     chunkList.empty() ? "" : ",", name, version);
            files.push_back(
                {api + name, fmt::format(R"({{"version":{},"rows":{}}})", version, rowsText)});
        }
        std::string order;
        // Only a reservation for the ids and commas; the string still grows past it if needed.
        order.reserve(rows.size() * 7);
        for (const auto& row : rows) {
            order += order.empty() ? "" : ",";
            order += std::to_string(row.clockingId);
        }
        // orderText lacks its opening brace and version; the version is hashed over the rest and
        // then prefixed with `{"version":N,` to make the whole object.
        const auto orderText = fmt::format(R"("race":{},"order":[{}],"chunks":[{}]}})",
                                           live::raceJson(race), order, chunkList);
        const uint64_t version = contentVersion(orderText);
        files.push_back(
            {api + "order.json", fmt::format(R"({{"version":{},)", version) + orderText});
        files.push_back(
            {"race/" + std::to_string(race.id) + "/index.html",
             live::staticRacePage(
                 live::RacePageContent{&race, &rows, live::LiveCategory::All, version, false, {}},
                 inRace, "../../" + api + "order.json")});
    }
    files.push_back({"api/races.json", live::racesJson(races)});
    files.push_back({"index.html", live::racesPage(races, top)});
    return files;
}

bool isSitePath(const std::string& path) {
    // A leading or trailing '/' is refused here so the part loop never sees an empty first or last
    // part from it.
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    for (const char c : path) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    size_t start = 0;
    // The last part ends at the string's end because find gives npos, which min turns into size;
    // start then becomes size + 1 and the loop stops. "a//b" yields an empty part and is refused.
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
        // A bad path throws before anything of that file is written; files earlier in the list
        // stay as written.
        if (!isSitePath(file.path)) {
            throw UserError(translate("Publish", "%1 is no file of the site").arg(file.path).str());
        }
        const auto target = folder / file.path;
        // Equal content skips the write and keeps the path out of the returned list, so an
        // unchanged site reports nothing written.
        if (readFile(target) == file.content) {
            continue;
        }
        std::error_code error;
        // An existing folder is not an error for create_directories; only a real failure sets
        // `error`.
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
