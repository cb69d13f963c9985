#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zephra {

// The count of the commits that this program's writing connections make to a database,
// kept in the small file "commits" of the database's snapshots' folder (the folder
// snapshotFolder names), while that file exists. The undo of the last destructive action
// reads it to tell whether the database changed since the action: every process of the
// program (the window, each run of zephra-cli) counts through its own connections, and
// the engine's write lock, which the count is raised under, puts their commits in one
// order. Where the file is missing nothing is counted, so that a database without an
// action to undo costs a failed open() per commit and leaves no file behind.
//
// The count is eight bytes, least significant first. It only rises; a file made anew
// starts at a random number, so that a count read before it was removed is not met again.
// A commit whose count cannot be written removes the file, which makes any undo refuse:
// an uncounted commit is never taken for no change.
class CommitCounter {
public:
    explicit CommitCounter(const std::filesystem::path& database);

    // Called by the engine as a transaction of the connection commits (the commit hook),
    // under the database's write lock.
    void count();

    // How many commits this connection counted, and the count its last one wrote.
    std::uint64_t counted() const { return counted_; }
    std::optional<std::uint64_t> lastWritten() const { return lastWritten_; }

private:
    std::filesystem::path file_;
    std::uint64_t counted_ = 0;
    std::optional<std::uint64_t> lastWritten_;
};

// The counting file of a database: "snapshots/club/commits" for "club.mdb".
std::filesystem::path commitCountFile(const std::filesystem::path& database);

// The count as it stands; nothing when the file is missing or cut short.
std::optional<std::uint64_t> readCommitCount(const std::filesystem::path& database);

// Makes sure commits to the database are counted from now on: creates the file (and its
// folder) with a random count where there is none. Returns the count as it stands, or
// nothing when the file cannot be made.
std::optional<std::uint64_t> startCommitCount(const std::filesystem::path& database);

// Stops the counting: the file is removed.
void stopCommitCount(const std::filesystem::path& database);

} // namespace zephra
