#include "support/test_database.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace zephra::test {

namespace {
std::filesystem::path makeTempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() /
                ("zephra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                 "-" + std::to_string(rd()));
    std::filesystem::create_directories(base);
    return base;
}
} // namespace

TempFolder::TempFolder() : path_(makeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempDatabase::TempDatabase() : folder_(makeTempFolder()), file_(folder_ / "zephra.mdb") {
    db_ = std::make_unique<Database>(file_);
}

TempDatabase::~TempDatabase() {
    db_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

Database& TempDatabase::reopen() {
    db_.reset();
    db_ = std::make_unique<Database>(file_);
    return *db_;
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::filesystem::path dataFolder() {
    return ZEPHRA_TEST_DATA;
}

} // namespace zephra::test
