#pragma once

#include "lib/db/database.h"

#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace zephra::bench {

// A database of the full schema in a folder of its own under the temporary folder;
// the folder goes with everything in it when the object does.
class ScratchDatabase {
public:
    explicit ScratchDatabase(std::string_view name)
        : folder_(std::filesystem::temp_directory_path() /
                  fmt::format("zephra-bench-{}-{}", name, ::getpid())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        db_ = std::make_unique<Database>(folder_ / "zephra.mdb");
    }
    ~ScratchDatabase() {
        db_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    Database& db() { return *db_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Database> db_;
};

} // namespace zephra::bench
