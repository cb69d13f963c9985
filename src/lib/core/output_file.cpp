#include "lib/core/output_file.h"

#include "lib/core/contained_run.h"
#include "lib/core/errors.h"
#include "lib/core/input_file.h"
#include "lib/core/translation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zephra {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int mostLinks = 40;

// A refusal to write `target`: `text` names it as %1, and any further value as %2.
template <typename... Values>
UserError refusal(const TranslatedText& text, const fs::path& target, const Values&... values) {
    return UserError(text.arg(target.string(), values...));
}

bool allOf(std::string_view text, int (*test)(int)) {
    for (char c : text) {
        if (test(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return !text.empty();
}

// The names a write of `base` gives its temporary: "<base>.tmp-<letters and digits>"
// now; "<base>.tmp" and "<base>.part-<8 hex digits>" in earlier versions.
bool isTemporaryOf(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) {
        return false;
    }
    name.remove_prefix(base.size());
    if (name == ".tmp") {
        return true;
    }
    if (name.starts_with(".tmp-")) {
        return allOf(name.substr(5), [](int c) { return std::isalnum(c); });
    }
    if (name.starts_with(".part-")) {
        return name.size() == 6 + 8 &&
               allOf(name.substr(6), [](int c) { return std::isxdigit(c); });
    }
    return false;
}

// A write killed half way leaves its temporary behind; the next write of the same
// target clears them. Only regular files are touched, never what a link points to.
void removeLeftOverTemporaries(const fs::path& folder, std::string_view base) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (isTemporaryOf(it->path().filename().string(), base) &&
            it->symlink_status(typeError).type() == fs::file_type::regular) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

// A new, empty temporary file beside the target, created by this call alone (it never
// opens a file or link that was already there).
fs::path createTemporary(const fs::path& target, const fs::path& folder, std::string_view base,
                         std::optional<fs::perms> permissions) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temporary = folder / fmt::format("{}.tmp-{:08x}", base, random());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (permissions) {
                // The replacement keeps the access rights of the file it replaces.
                (void)::fchmod(fd, static_cast<mode_t>(*permissions & fs::perms::mask));
            }
            ::close(fd);
            return temporary;
        }
        if (errno == EROFS) {
            throw refusal(
                translate("Core",
                          "The file %1 cannot be written: the folder is on a read-only disk."),
                target);
        }
        if (errno == EACCES || errno == EPERM) {
            throw refusal(translate("Core", "The file %1 cannot be written: the folder cannot be "
                                            "written to (permission denied)."),
                          target);
        }
        if (errno != EEXIST) {
            throw refusal(
                translate("Core",
                          "The file %1 cannot be written: the folder cannot be written to (%2)."),
                target, std::strerror(errno));
        }
    }
    throw refusal(
        translate("Core",
                  "The file %1 cannot be written: no temporary file could be made beside it."),
        target);
}

// Puts the finished file on disk before it takes the target's place, so a crash leaves
// either the old file or the new one.
void flushToDisk(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

fs::path followLinks(const fs::path& path) {
    fs::path current = path;
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) {
            return current;
        }
        if (links == mostLinks) {
            throw refusal(
                translate(
                    "Core",
                    "The file %1 cannot be written: its symbolic links lead round in a circle."),
                path);
        }
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            throw refusal(
                translate("Core",
                          "The file %1 cannot be written: its symbolic link cannot be read."),
                path);
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

void writeOutputFileAt(const fs::path& target, const fs::path& database,
                       const std::function<void(const fs::path& temporary)>& write) {
    const fs::path real = followLinks(target);
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const std::string base = real.filename().string();
    if (base.empty() || base == "." || base == "..") {
        throw refusal(translate("Core", "The file %1 cannot be written: it is a folder."), target);
    }

    std::error_code ec;
    const fs::file_status status = fs::status(real, ec);
    std::optional<fs::perms> permissions;
    if (fs::exists(status)) {
        if (fs::is_directory(status)) {
            throw refusal(translate("Core", "The file %1 cannot be written: it is a folder."),
                          target);
        }
        if (!fs::is_regular_file(status)) {
            throw refusal(
                translate("Core", "The file %1 cannot be written: it is %2, not a regular file."),
                target, specialFileKind(real));
        }
        std::error_code same;
        if (!database.empty() && fs::equivalent(real, database, same) && !same) {
            throw refusal(
                translate("Core", "The file %1 cannot be written: it is the open database."),
                target);
        }
        permissions = status.permissions();
    } else if (!fs::is_directory(folder, ec)) {
        if (fs::exists(folder, ec)) {
            throw refusal(translate("Core", "The file %1 cannot be written: %2 is not a folder."),
                          target, folder.string());
        }
        throw refusal(
            translate("Core", "The file %1 cannot be written: the folder %2 does not exist."),
            target, folder.string());
    }

    removeLeftOverTemporaries(folder, base);
    const fs::path temporary = createTemporary(target, folder, base, permissions);
    try {
        write(temporary);
        flushToDisk(temporary, O_RDONLY);
        fs::rename(temporary, real, ec);
        if (ec) {
            throw refusal(translate("Core", "The file %1 cannot be written: %2."), target,
                          ec.message());
        }
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
    flushToDisk(folder, O_RDONLY | O_DIRECTORY);
}

void writeOutputFile(const fs::path& target, const fs::path& database,
                     const std::function<void(std::ostream&)>& write) {
    writeOutputFileAt(target, database, [&](const fs::path& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw refusal(
                translate("Core",
                          "The file %1 cannot be written: the folder cannot be written to."),
                target);
        }
        write(out);
        out.flush();
        out.close();
        if (!out) {
            throw refusal(
                translate("Core", "The file %1 cannot be written: the disk refused the data."),
                target);
        }
    });
}

bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without that kind of rename: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

std::string temporaryName(std::string_view prefix, std::string_view suffix) {
    std::random_device random;
    return fmt::format("{}{}-{:08x}{}", prefix, ::getpid(), random(), suffix);
}

ProcessTemporary::ProcessTemporary(const fs::path& folder, std::string_view prefix,
                                   std::string_view suffix)
    : path_(folder / temporaryName(prefix, suffix)) {}

ProcessTemporary::~ProcessTemporary() {
    if (!kept_) {
        remove();
    }
}

void ProcessTemporary::remove() {
    std::error_code ec;
    fs::remove(path_, ec);
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        fs::remove(path_.string() + companion, ec);
    }
}

std::optional<std::int64_t> temporaryOwner(std::string_view afterPrefix,
                                           std::initializer_list<std::string_view> suffixes) {
    const auto dash = afterPrefix.find('-');
    // A process id of at most nine digits: every one the system hands out.
    if (dash == std::string_view::npos || dash == 0 || dash > 9) {
        return std::nullopt;
    }
    const auto digits = afterPrefix.substr(0, dash);
    const auto token = afterPrefix.substr(dash + 1, 8);
    const auto suffix = afterPrefix.substr(std::min(afterPrefix.size(), dash + 1 + 8));
    const auto hex = [](int c) -> int { return std::isdigit(c) || (c >= 'a' && c <= 'f'); };
    if (!allOf(digits, [](int c) { return std::isdigit(c); }) || token.size() != 8 ||
        !allOf(token, hex) ||
        std::find(suffixes.begin(), suffixes.end(), suffix) == suffixes.end()) {
        return std::nullopt;
    }
    return std::stoll(std::string(digits));
}

void removeOrphanedTemporaries(
    const fs::path& folder,
    const std::function<std::optional<std::int64_t>(std::string_view name)>& owner) {
    std::error_code ec;
    const auto where = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const auto pid = owner(it->path().filename().string());
        if (pid && !processAlive(*pid)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

} // namespace zephra
