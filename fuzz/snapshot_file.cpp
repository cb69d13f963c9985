// Feeds arbitrary bytes to the restore of a compressed snapshot: the record is read,
// the data (a stream, or a list of blocks) unpacked into a scratch file and checked as a
// database. Nothing may crash;
// every fault must end in a refusal.
#include "lib/snapshots/snapshot_file.h"

#include "lib/core/errors.h"
#include "lib/snapshots/snapshots.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A database path and its snapshot folder in a scratch folder, removed when the run
// ends. The database file itself need not exist to unpack its snapshots. The folder's
// block store holds the blocks of storedBytes(), so that a list naming them (the seed
// "blocks.mdb.zst") unpacks, and its mutations reach the blocks.
std::string storedBytes() {
    std::string bytes(3 * 64 * 1024 + 1000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i / 4096 % 2 == 0 ? 0 : i * 7 % 251);
    }
    return bytes;
}

struct Scratch {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zephra-fuzz-snapshot-" + std::to_string(::getpid()));
    std::filesystem::path database = folder / "zephra.mdb";
    Scratch() {
        const auto snapshots = zephra::snapshotFolder(database);
        std::filesystem::create_directories(snapshots);
        std::ofstream(folder / "pages", std::ios::binary) << storedBytes();
        int made = 0;
        const auto stored =
            zephra::storeBlocks(folder / "pages", zephra::blockStore(snapshots),
                                [&] { return folder / ("block" + std::to_string(made++)); });
        // A list lies in the folder of its snapshots, whose store holds its blocks.
        zephra::writeBlockList(snapshots / "fuzz.list", "zephra.mdb",
                               {"2026-01-01T00-00-00", 1, "fuzz", ""}, stored);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

constexpr const char* name = "2026-01-01T00-00-00 fuzz.mdb.zst";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    {
        std::ofstream out(zephra::snapshotFolder(scratch.database) / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const auto unpacked = zephra::unpackSnapshot(scratch.database, name);
        volatile auto bytes = std::filesystem::file_size(unpacked.file());
        (void)bytes;
    } catch (const zephra::UserError&) {
        // A refusal: the expected answer to a damaged snapshot.
    }
    return 0;
}
