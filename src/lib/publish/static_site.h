#pragma once

// The live results as a static site: the same pages, JSON, style sheet and script the
// live server serves, as files a plain web host serves with no program running there.
// They lie at the addresses the live server answers, so the pages' links lead to them
// when the site is the root of its host:
//
//   index.html                      the races (/)
//   race/{id}/index.html            a race's result (/race/{id})
//   static/live.css, live.js, icon.svg
//   api/races.json                  the races as JSON (/api/races)
//   api/races/{id}/results.json     a race's result as JSON (/api/races/{id}/results)
//   api/races/{id}/rows.json        every row of the race page, as its script reads them
//                                   from a "results" event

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

// The version a race page and its rows.json carry: drawn from the rows' content, so that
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
