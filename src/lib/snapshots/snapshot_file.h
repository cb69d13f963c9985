#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zephra {

// A compressed snapshot starts with a skippable zstd frame holding the record below. It
// comes in two kinds:
//
// - In blocks (what the program writes): the database file is cut into blocks of
//   SnapshotRecord::blockBytes, and each block is a file of the folder's block store,
//   "blocks/ab/ab…ef.zst" (one zstd frame with its content size and checksum), named by
//   the XXH3-128 hash of its bytes. After the record comes one zstd frame listing the
//   blocks' names in order, 16 bytes each. A block that the store holds already is
//   shared, not written again, once its file is read back and found to hold those bytes:
//   snapshots taken around an action on one race differ in the few blocks the action
//   changed, and a damaged block is never trusted by a newer snapshot. The record names
//   what the snapshot was taken for (time, action, subject) as its file name does, so
//   that a list under another snapshot's name is told apart; the lists of the previous
//   release do not carry that. It says as well whether the database passed SQLite's
//   quick check as the snapshot was taken (the lists before it do not say, and count as
//   unchecked).
// - In one stream (what earlier releases wrote): after the record comes one frame of the
//   database file's pages, which the zstd tool unpacks as it is.

// The name of a block: the XXH3-128 hash of its bytes.
struct BlockId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    bool operator==(const BlockId&) const = default;
};
struct BlockIdHash {
    std::size_t operator()(const BlockId& id) const { return id.low ^ (id.high * 31); }
};
using BlockIds = std::unordered_set<BlockId, BlockIdHash>;

// What a snapshot was taken for, as its file name spells it: "2026-06-15T21-04-33.2
// delete-race Orleans_15-06-26.mdb.zst" is the time, the second snapshot in that second,
// the action and its subject (empty for actions on the whole database).
struct SnapshotIdentity {
    std::string stamp;
    int sequence = 1;
    std::string action;
    std::string subject;
    bool operator==(const SnapshotIdentity&) const = default;
};

// What a compressed snapshot says about itself.
struct SnapshotRecord {
    std::string database;     // the file name of the database it was taken of, "club.mdb"
    std::uintmax_t bytes = 0; // the size of the database file it unpacks to
    // The size of its blocks; 0 for a snapshot in one stream.
    std::uint32_t blockBytes = 0;
    // What it was taken for; nothing in the snapshots of earlier releases.
    std::optional<SnapshotIdentity> identity;
    // Whether the database passed SQLite's quick check, in the same read as the blocks.
    bool checked = false;
};

// The block store of a snapshot folder, and the file of one block in it.
std::filesystem::path blockStore(const std::filesystem::path& snapshotFolder);
std::filesystem::path blockFile(const std::filesystem::path& store, const BlockId& id);
// The block a store's file holds, read from its name; nothing for other files.
std::optional<BlockId> blockOfFile(const std::filesystem::path& file);

// The snapshot file cannot be read back whole: the message says what is wrong.
class DamagedSnapshot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the SQLite file `pages` compressed into `target` (created, or replaced) in one
// stream, as earlier releases did, the record naming `database` first, and flushes it to
// the disk. Throws std::runtime_error saying why when a read or write fails.
void writeCompressedSnapshot(const std::filesystem::path& pages,
                             const std::filesystem::path& target, const std::string& database);

// What the file system tells of a block's file: its inode, size and the times of its
// last change and write. A block file is written whole under another name and renamed
// into place, never written where it lies; any write, truncation, replacement or change
// of its times afterwards gives another stamp (the change time cannot be set by hand).
struct BlockFileStamp {
    std::uint64_t inode = 0;
    std::uint64_t bytes = 0;
    std::int64_t changed = 0;  // the change time, in nanoseconds
    std::int64_t modified = 0; // the write time, in nanoseconds
    bool operator==(const BlockFileStamp&) const = default;
};

// The stamp of a regular file; nothing for anything else, or when it is not there.
std::optional<BlockFileStamp> blockFileStamp(const std::filesystem::path& file);

// The blocks of a store found whole (read back, unpacked and hashed, or just written),
// each with the stamp its file had then. Kept in the store's file "verified" between
// snapshots, so that a later snapshot shares a block whose file still has that stamp
// without reading it again.
using VerifiedBlocks = std::unordered_map<BlockId, BlockFileStamp, BlockIdHash>;

// The file of that record in the store.
std::filesystem::path verifiedBlocksFile(const std::filesystem::path& store);

// The verified blocks the store's record holds. Only the entries whose change and write
// times lie before the record's own write time are given: a file changed within the
// clock's last step before the record was written could have kept its times, and is
// read back instead (as a version control's index treats files of its own second). A
// record that is missing, damaged (its checksum) or of another kind gives none.
VerifiedBlocks readVerifiedBlocks(const std::filesystem::path& store);

// Writes the record of the verified blocks under a temporary name that `temporary` gives
// and renames it over the store's record. It is not flushed: a record lost with the
// power only makes the next snapshot read its blocks back.
void writeVerifiedBlocks(const std::filesystem::path& store, const VerifiedBlocks& verified,
                         const std::filesystem::path& temporary);

// The blocks of a SQLite file, each in the store.
struct StoredBlocks {
    std::uintmax_t bytes = 0;    // the size of the file
    std::vector<BlockId> blocks; // its blocks, in order
    // Each of its blocks with the stamp of its file as it was found whole or written.
    VerifiedBlocks verified;
    // The blocks whose files may not be on the disk yet: those written, and those found
    // whole by reading them back (an interrupted snapshot may have left them unflushed).
    // The blocks the record of verified blocks vouched for were flushed by the snapshot
    // that recorded them.
    std::vector<BlockId> unflushed;
};

// Where storeBlocks reads the database's bytes: `bytes` of them, through `read`, which
// fills a buffer from an offset and returns the bytes it read.
struct BlockSource {
    std::uintmax_t bytes = 0;
    std::function<std::size_t(char* buffer, std::size_t size, std::uintmax_t offset)> read;
};

// Cuts the SQLite file `pages` into blocks and makes sure that the store `store` holds
// each. A block whose file is there is read back, unpacked and compared with the block
// byte for byte; only one that holds it whole is taken as it is. Every other block
// (missing, damaged, cut short, left half done by an interrupted writer) is compressed
// under a temporary name that `temporary` gives (in the store's file system) and renamed
// over the file of its name when complete. Throws std::runtime_error saying why when a
// read or write fails. The blocks written are not flushed yet: writeBlockList does that.
// The blocks of `verified` whose files still have the stamps it gives were found whole
// before (by soundBlocks, or an earlier snapshot) and are shared without being read
// again. Each block of the file goes into the result's verified blocks.
StoredBlocks storeBlocks(const std::filesystem::path& pages, const std::filesystem::path& store,
                         const std::function<std::filesystem::path()>& temporary,
                         const VerifiedBlocks& verified = {});
// The same, reading the database's bytes from `source`, from two workers at once.
StoredBlocks storeBlocks(const BlockSource& source, const std::filesystem::path& store,
                         const std::function<std::filesystem::path()>& temporary,
                         const VerifiedBlocks& verified = {});

// Of the blocks `ids`, those whose files in the store `store` hold what their names
// say: each read, unpacked and hashed, with the stamp its file had meanwhile. Stops
// early, with those found so far, once a stop is requested: it runs beside the copy of
// the database, on the blocks its newest snapshot lists, so that storeBlocks need not
// read them again.
VerifiedBlocks soundBlocks(const std::filesystem::path& store, const std::vector<BlockId>& ids,
                           std::stop_token stop);

// Writes the list of the stored blocks into `target` (created, or replaced; it lies in the
// snapshots' folder whose store holds the blocks), the record
// naming `database` and `identity` first, and whether the database passed the quick check
// (`checked`). The blocks reach the disk before the list (each unflushed block's file
// and folder where there are few, the whole file system otherwise), and the list before
// this returns. Throws std::runtime_error saying why when a write fails.
void writeBlockList(const std::filesystem::path& target, const std::string& database,
                    const SnapshotIdentity& identity, const StoredBlocks& stored,
                    bool checked = false);

// The blocks of a snapshot in blocks, in order; nothing for a snapshot in one stream.
// Throws DamagedSnapshot when the file does not start with a record or its list is
// damaged or cut short.
std::vector<BlockId> readSnapshotBlocks(const std::filesystem::path& file);

// The record at the start of a compressed snapshot; nothing when the file does not start
// with one (not a snapshot of this program, or damaged at its start).
std::optional<SnapshotRecord> readSnapshotRecord(const std::filesystem::path& file);

// Unpacks a compressed snapshot of either kind into `target` (created, or replaced); a
// snapshot in blocks takes them from the store of its own folder. Throws
// DamagedSnapshot when the file has no record, its compressed data are damaged or end
// early, a block is missing or is not the one named, or it unpacks to another size than
// recorded; std::runtime_error when the
// target cannot be written, or the record claims more than `largest` bytes (what the
// disk has room for), before anything is written. `unpacked`, when given, is told the
// bytes written so far and the recorded size as the unpacking advances. `accept`, when
// given, is shown the record before anything is written, and may refuse it by throwing.
using UnpackedBytes = std::function<void(std::uintmax_t written, std::uintmax_t total)>;
using RecordCheck = std::function<void(const SnapshotRecord& record)>;
void unpackCompressedSnapshot(const std::filesystem::path& file,
                              const std::filesystem::path& target,
                              std::uintmax_t largest = UINTMAX_MAX,
                              const UnpackedBytes& unpacked = {}, const RecordCheck& accept = {});

} // namespace zephra
