#pragma once

// The live results as a static site: the same pages, style sheet and script the live
// server serves, as files a plain web host serves with no program running there. Every
// link is relative, so the site works in any folder of its host:
//
//   index.html                      the races
//   race/{id}/index.html            a race's result: its first rows, no data; its script
//                                   reads order.json and the rows files, and polls order.json
//   static/live.css, live.js, icon.svg
//   api/races.json                  the races as JSON (/api/races)
//   api/races/{id}/order.json       {"version", "race", "order": [clocking ids in list
//                                   order], "chunks": [{"file", "version"}, ...]}
//   api/races/{id}/rows/{n}.json    {"version", "rows"}: the rows of the clockings whose id
//                                   divided by siteRowsFileIds is n (see live::rowsJson)
//
// A change of one clocking changes its rows file, the order and the race's page (and the
// counts of the race list when a clocking comes or goes), not the whole race. A race's
// whole result for other programs (results.json) stays with the live server: as large as
// all the rows files together, it would be sent whole at every change.

#include "lib/db/database_fwd.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zephra::publish {

struct SiteFile {
    std::string path; // relative, with '/' between folders
    std::string content;

    bool operator==(const SiteFile&) const = default;
};

// Every file of the site as the database holds it now. The same database gives the same
// bytes: nothing in them depends on the time they were made.
std::vector<SiteFile> liveSiteFiles(Database& db);

// Clockings per rows file, by id: a clocking added to a race lands in the last file.
constexpr int64_t siteRowsFileIds = 256;

// The version order.json and each rows file carry: drawn from the rows' content, so that
// it changes when they change and only then, and small enough for a script's number.
uint64_t contentVersion(const std::string& text);

// Writes the files into `folder` (made when missing), each only when its content differs
// from the file there, each whole or not at all. Returns the paths written.
std::vector<std::string> writeSiteFolder(const std::vector<SiteFile>& files,
                                         const std::filesystem::path& folder);

// True when `path` is a plain relative path inside the site: no leading '/', no empty,
// "." or ".." part, no backslash or control character.
bool isSitePath(const std::string& path);

} // namespace zephra::publish
