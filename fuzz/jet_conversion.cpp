// Writes arbitrary bytes to a file and converts it as a Jet database, in this process so
// that a fault in the reader shows. A refusal is the expected answer to a damaged file;
// a conversion that succeeds must give a database that opens.
#include "lib/jet/jet_conversion.h"

#include "lib/core/errors.h"
#include "lib/db/database.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A folder of this run, removed when it ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zephra-fuzz-jet-" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    const auto jet = folder.path / "input.mdb";
    const auto target = folder.path / "converted.sqlite";
    {
        std::ofstream out(jet, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::error_code ec;
    std::filesystem::remove(target, ec);
    try {
        zephra::convertJetDatabaseInProcess(jet, target);
        zephra::Database db(target);
        db.queryInt("SELECT count(*) FROM Fancier");
    } catch (const zephra::UserError& e) {
        // Refused: what a damaged file must get.
        if (std::getenv("ZEPHRA_FUZZ_SAY") != nullptr) {
            std::fprintf(stderr, "refused: %s\n", e.what());
        }
    }
    std::filesystem::remove(target, ec);
    return 0;
}
