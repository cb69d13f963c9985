#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zephra {

// A compressed snapshot is one zstd stream: a skippable frame holding the record below,
// then one frame of the database file's pages with its content size and checksum. The
// zstd tool unpacks it as it is.

// What a compressed snapshot says about itself.
struct SnapshotRecord {
    std::string database;     // the file name of the database it was taken of, "club.mdb"
    std::uintmax_t bytes = 0; // the size of the database file it unpacks to
};

// The snapshot file cannot be read back whole: the message says what is wrong.
class DamagedSnapshot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the SQLite file `pages` compressed into `target` (created, or replaced), the
// record naming `database` first, and flushes it to the disk. Throws
// std::runtime_error saying why when a read or write fails.
void writeCompressedSnapshot(const std::filesystem::path& pages,
                             const std::filesystem::path& target, const std::string& database);

// The record at the start of a compressed snapshot; nothing when the file does not start
// with one (not a snapshot of this program, or damaged at its start).
std::optional<SnapshotRecord> readSnapshotRecord(const std::filesystem::path& file);

// Unpacks a compressed snapshot into `target` (created, or replaced). Throws
// DamagedSnapshot when the file has no record, its compressed data are damaged or end
// early, or it unpacks to another size than recorded; std::runtime_error when the
// target cannot be written, or the record claims more than `largest` bytes (what the
// disk has room for), before anything is written. `unpacked`, when given, is told the
// bytes written so far and the recorded size as the unpacking advances.
using UnpackedBytes = std::function<void(std::uintmax_t written, std::uintmax_t total)>;
void unpackCompressedSnapshot(const std::filesystem::path& file,
                              const std::filesystem::path& target,
                              std::uintmax_t largest = UINTMAX_MAX,
                              const UnpackedBytes& unpacked = {});

} // namespace zephra
