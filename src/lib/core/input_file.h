#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zephra {

// Every file the program reads from the operator (a clock file, a race data file, a CSV of
// coordinates, a Jet database) must be a regular file or a link to one. A folder, a named
// pipe, a device or a socket is refused at once, saying which it is, before anything could
// block on it or read without end.

// What the path names when that is no regular file: "a folder", "a named pipe (fifo)", "a
// device", "a socket"; empty for a regular file or nothing at all. Links are followed.
std::string specialFileKind(const std::filesystem::path& path);

// UserError unless `path` names a regular file this process may read: the message says
// that it does not exist, what it is instead, or that permission is denied.
void requireReadableFile(const std::filesystem::path& path);

// What to do with a file longer than the most that is read.
enum class LongerFile {
    Refuse,  // UserError naming the file and its limit
    ReadHead // the first bytes are read, the rest is not needed
};

// The bytes of a regular file, at most `mostBytes` of them. The file is checked as by
// requireReadableFile, and opened so that a pipe put in its place cannot block.
std::string readInputFile(const std::filesystem::path& path, std::size_t mostBytes,
                          LongerFile longer = LongerFile::Refuse);

// UserError unless a new file can be written beside `target`: its folder (the current one
// when it names none) must exist, be a folder and be writable. The message says which of
// these fails.
void requireWritableFolderFor(const std::filesystem::path& target);

// The same for a folder given by itself.
void requireWritableFolder(const std::filesystem::path& folder);

} // namespace zephra
