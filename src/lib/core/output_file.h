#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zephra {

// Every file the program writes for the operator (a result page, a race data file, a
// PDF, a backup) is saved the same way, whole or not at all:
//
// - A symbolic link is followed to the file it names, and that file is written; the
//   link stays as it is.
// - The file written must be a regular file or a new name. A folder, a device, a pipe
//   or a socket is refused, and so is the open database `database` (compared by file
//   identity, so another name or a link of it is caught too; empty: no database open).
// - The content goes to a temporary file beside the real target, which replaces the
//   target only once it is complete and on disk, with the permissions of the file it
//   replaces. When anything fails the temporary is removed and the target stays as it
//   was.
// - Temporaries of the same target that an interrupted run left behind are removed
//   first.
//
// UserError naming the file when it is refused or cannot be written; an exception
// thrown by `write` passes through once the temporary is gone.
void writeOutputFile(const std::filesystem::path& target, const std::filesystem::path& database,
                     const std::function<void(std::ostream&)>& write);

// The same for a writer that opens the file itself by name (the database engine's own
// copy): `write` fills the empty file at the temporary path it is given.
void writeOutputFileAt(const std::filesystem::path& target, const std::filesystem::path& database,
                       const std::function<void(const std::filesystem::path& temporary)>& write);

// The file a path names once its symbolic links are followed (the path itself when it is
// no link). UserError when the links lead round in a circle.
std::filesystem::path followLinks(const std::filesystem::path& path);

// Gives the finished file `from` the name `to` unless a file of that name is there
// already: an atomic rename that never replaces (or, on a file system without one, a
// hard link and the old name removed). False, with errno saying why (EEXIST: the name
// is taken), when the file kept its old name.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// A name for a temporary file of this process: "<prefix><process id>-<8 hex digits>
// <suffix>", unique in its folder, from which temporaryOwner reads the process.
std::string temporaryName(std::string_view prefix, std::string_view suffix = {});

// A file this process writes under a temporary name (see temporaryName) in `folder`
// before it takes its final one, so that temporaryOwner tells the temporary of a running
// writer from one a killed writer left behind. The file, and the journal or log the
// database engine may have left beside it, is removed when the object goes, unless keep()
// said it has its final name.
class ProcessTemporary {
public:
    explicit ProcessTemporary(const std::filesystem::path& folder, std::string_view prefix,
                              std::string_view suffix = {});
    ~ProcessTemporary();
    ProcessTemporary(const ProcessTemporary&) = delete;
    ProcessTemporary& operator=(const ProcessTemporary&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Removes the file now.
    void remove();
    // Leaves the file alone from now on.
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

// The process that writes a temporary ProcessTemporary named, read from the part of the
// name after its prefix: "<process id>-<8 hex digits>" followed by one of `suffixes`.
// Nothing when the text is not of that form.
std::optional<std::int64_t> temporaryOwner(std::string_view afterPrefix,
                                           std::initializer_list<std::string_view> suffixes);

// Removes the temporaries that writers killed half way left in `folder`: every file for
// which `owner` names the process that wrote it, when that process runs no more. Files
// `owner` does not recognise (nothing) are left alone.
void removeOrphanedTemporaries(
    const std::filesystem::path& folder,
    const std::function<std::optional<std::int64_t>(std::string_view name)>& owner);

} // namespace zephra
