#pragma once

#include "lib/db/database.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace zephra::test {

// A fresh database with the full schema in a temporary folder of its own, removed
// with the fixture.
class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();

    Database& db() { return *db_; }
    const std::filesystem::path& path() const { return file_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Closes and opens the file again, as a new run of the program would.
    Database& reopen();

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::unique_ptr<Database> db_;
};

// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The names of the entries of a folder, files and folders alike.
std::set<std::string> filesIn(const std::filesystem::path& folder);

// The folder of test data files (tests/data).
std::filesystem::path dataFolder();

} // namespace zephra::test
