#include "lib/snapshots/snapshots.h"

#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/db/schema.h"

#include <SQLiteCpp/Backup.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <memory>
#include <random>
#include <set>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace zephra {

namespace {

constexpr std::string_view extension = ".mdb";
// Snapshots being written carry this prefix and the writer's process id until they
// are complete; the leading dot keeps them out of ordinary file lists.
constexpr std::string_view partialPrefix = ".partial-";

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2026-06-15T21-04-33": the pattern of the time in a snapshot's name.
bool isStamp(std::string_view text) {
    if (text.size() != 19) {
        return false;
    }
    constexpr std::string_view pattern = "dddd-dd-ddTdd-dd-dd";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

std::string localStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:%Y-%m-%dT%H-%M-%S}", local);
}

// A word of a file name: letters, digits, '-', '_' and '.' as they are, anything else
// (a path separator, a space) as '_'.
std::string fileWord(std::string_view text) {
    std::string word;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        word += plain ? c : '_';
    }
    return word;
}

std::string snapshotName(const std::string& stamp, int sequence, std::string_view action,
                         std::string_view subject) {
    std::string name = stamp;
    if (sequence > 1) {
        name += fmt::format(".{}", sequence);
    }
    name += " " + fileWord(action);
    if (!subject.empty()) {
        name += " " + fileWord(subject);
    }
    return name + std::string(extension);
}

[[noreturn]] void refuse(const std::filesystem::path& folder, const std::string& reason) {
    throw UserError(fmt::format("Nothing was changed: the snapshot that keeps a way back could not "
                                "be written to {}, and without it the action does not run.\n{}",
                                folder.string(), reason));
}

// Copies every page of `source` into `target` in one step of the online backup.
void copyPages(SQLite::Database& target, SQLite::Database& source) {
    SQLite::Backup backup(target, source);
    const int result = backup.executeStep(-1);
    if (result != SQLITE_DONE) {
        throw SQLite::Exception(
            fmt::format("the copy did not complete ({})", sqlite3_errstr(result)), result);
    }
}

// Writes the snapshot file without pruning; see takeSnapshot.
std::filesystem::path writeSnapshot(Database& db, std::string_view action, std::string_view subject,
                                    std::chrono::system_clock::time_point now) {
    namespace fs = std::filesystem;
    const fs::path folder = snapshotFolder(db.path());
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        refuse(folder, fs::exists(folder)
                           ? fmt::format("{} is a file, not a folder.", folder.string())
                           : ec.message());
    }
    std::random_device random;
    const fs::path partial =
        folder / fmt::format("{}{}-{:08x}", partialPrefix, ::getpid(), random());
    try {
        SQLite::Database copy(partial.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        copyPages(copy, db.sql());
    } catch (const std::exception& e) {
        fs::remove(partial, ec);
        refuse(folder, e.what());
    }

    // Further snapshots in the same second follow the ones there already.
    const std::string stamp = localStamp(now);
    int sequence = 1;
    for (const auto& existing : listSnapshots(db.path())) {
        if (existing.stamp == stamp) {
            sequence = std::max(sequence, existing.sequence + 1);
        }
    }
    for (;; ++sequence) {
        const fs::path target = folder / snapshotName(stamp, sequence, action, subject);
        // A hard link never replaces a file that another writer put there meanwhile.
        if (::link(partial.c_str(), target.c_str()) == 0) {
            fs::remove(partial, ec);
            return target;
        }
        const int error = errno;
        if (error == EEXIST) {
            continue;
        }
        // A file system without hard links: rename, having looked first.
        if (!fs::exists(target, ec)) {
            fs::rename(partial, target, ec);
            if (!ec) {
                return target;
            }
            fs::remove(partial, ec);
            refuse(folder, ec.message());
        }
    }
}

bool processRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

SnapshotLimits loadSnapshotLimits(Database& db) {
    SnapshotLimits limits;
    auto st =
        db.prepare("SELECT snapshots_kept, snapshot_days FROM Settings ORDER BY rowid LIMIT 1");
    if (!st.executeStep()) {
        return limits;
    }
    if (!st.getColumn(0).isNull()) {
        const auto kept = st.getColumn(0).getInt64();
        if (kept >= 1) {
            limits.kept = static_cast<int>(std::min<int64_t>(kept, mostSnapshotsKept));
        }
    }
    if (!st.getColumn(1).isNull()) {
        const auto days = st.getColumn(1).getInt64();
        if (days >= 0) {
            limits.days = static_cast<int>(std::min<int64_t>(days, mostSnapshotDays));
        }
    }
    return limits;
}

void saveSnapshotLimits(Database& db, const SnapshotLimits& limits) {
    if (limits.kept < 1 || limits.kept > mostSnapshotsKept) {
        throw UserError(
            fmt::format("The number of snapshots kept must be 1 to {} !", mostSnapshotsKept));
    }
    if (limits.days < 0 || limits.days > mostSnapshotDays) {
        throw UserError(fmt::format("The number of days with snapshots kept must be 0 to {} !",
                                    mostSnapshotDays));
    }
    Transaction tx(db.sql());
    if (db.execute("UPDATE Settings SET snapshots_kept = ?, snapshot_days = ? "
                   "WHERE rowid = (SELECT min(rowid) FROM Settings)",
                   limits.kept, limits.days) == 0) {
        db.execute("INSERT INTO Settings (snapshots_kept, snapshot_days) VALUES (?, ?)",
                   limits.kept, limits.days);
    }
    tx.commit();
}

std::filesystem::path snapshotFolder(const std::filesystem::path& database) {
    return database.parent_path() / "snapshots";
}

std::string SnapshotInfo::shownTime() const {
    // "2026-06-15T21-04-33" -> "2026-06-15 21:04:33"
    return fmt::format("{} {}:{}:{}", stamp.substr(0, 10), stamp.substr(11, 2), stamp.substr(14, 2),
                       stamp.substr(17, 2));
}

std::optional<SnapshotInfo> parseSnapshotName(std::string_view name) {
    if (name.size() <= extension.size() || !name.ends_with(extension)) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(0, name.size() - extension.size());
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view time = rest.substr(0, space);
    rest.remove_prefix(space + 1);
    SnapshotInfo info;
    info.name = std::string(name);
    if (time.size() > 19) {
        if (time[19] != '.' || !isDigits(time.substr(20)) || time.size() > 26) {
            return std::nullopt;
        }
        info.sequence = std::stoi(std::string(time.substr(20)));
        if (info.sequence < 2) {
            return std::nullopt;
        }
        time = time.substr(0, 19);
    }
    if (!isStamp(time)) {
        return std::nullopt;
    }
    info.stamp = std::string(time);
    const auto next = rest.find(' ');
    info.action = std::string(rest.substr(0, next));
    if (next != std::string_view::npos) {
        info.subject = std::string(rest.substr(next + 1));
    }
    if (info.action.empty()) {
        return std::nullopt;
    }
    return info;
}

std::vector<SnapshotInfo> listSnapshots(const std::filesystem::path& database) {
    namespace fs = std::filesystem;
    std::vector<SnapshotInfo> snapshots;
    std::error_code ec;
    for (fs::directory_iterator it(snapshotFolder(database), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        auto info = parseSnapshotName(it->path().filename().string());
        if (!info) {
            continue;
        }
        info->size = it->file_size(ec);
        snapshots.push_back(std::move(*info));
    }
    std::sort(snapshots.begin(), snapshots.end(), [](const auto& a, const auto& b) {
        return std::tie(a.stamp, a.sequence, a.name) < std::tie(b.stamp, b.sequence, b.name);
    });
    return snapshots;
}

std::vector<std::size_t> snapshotsBeyondLimits(const std::vector<SnapshotInfo>& snapshots,
                                               const SnapshotLimits& limits) {
    const std::size_t count = snapshots.size();
    std::vector<bool> keep(count, false);
    const std::size_t kept = static_cast<std::size_t>(std::max(limits.kept, 1));
    for (std::size_t i = count > kept ? count - kept : 0; i < count; ++i) {
        keep[i] = true;
    }
    // The newest of each of the last days with snapshots.
    std::set<std::string> days;
    for (std::size_t i = count; i-- > 0;) {
        const auto day = snapshots[i].day();
        if (days.contains(day)) {
            continue;
        }
        if (days.size() >= static_cast<std::size_t>(std::max(limits.days, 0))) {
            break;
        }
        days.insert(day);
        keep[i] = true;
    }
    std::vector<std::size_t> beyond;
    for (std::size_t i = 0; i < count; ++i) {
        if (!keep[i]) {
            beyond.push_back(i);
        }
    }
    return beyond;
}

int pruneSnapshots(const std::filesystem::path& database, const SnapshotLimits& limits) {
    namespace fs = std::filesystem;
    const fs::path folder = snapshotFolder(database);
    std::error_code ec;
    // What a writer killed half way left behind: its process is gone.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (!name.starts_with(partialPrefix)) {
            continue;
        }
        const auto digits = name.substr(partialPrefix.size(), name.find('-', partialPrefix.size()) -
                                                                  partialPrefix.size());
        if (isDigits(digits) && digits.size() < 10 && !processRuns(std::stol(digits))) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    const auto snapshots = listSnapshots(database);
    int removed = 0;
    for (const auto index : snapshotsBeyondLimits(snapshots, limits)) {
        if (fs::remove(folder / snapshots[index].name, ec)) {
            ++removed;
        }
    }
    return removed;
}

std::filesystem::path takeSnapshot(Database& db, std::string_view action,
                                   std::string_view subject) {
    return takeSnapshot(db, action, subject, std::chrono::system_clock::now());
}

std::filesystem::path takeSnapshot(Database& db, std::string_view action, std::string_view subject,
                                   std::chrono::system_clock::time_point now) {
    auto path = writeSnapshot(db, action, subject, now);
    // The snapshot is written; failing to clear old ones must not stop the action.
    try {
        pruneSnapshots(db.path(), loadSnapshotLimits(db));
    } catch (const std::exception&) {
    }
    return path;
}

std::filesystem::path restoreSnapshot(Database& db, std::string_view name) {
    namespace fs = std::filesystem;
    std::string fileName(name);
    if (!fileName.ends_with(extension)) {
        fileName += extension;
    }
    const auto info = parseSnapshotName(fileName);
    const fs::path file = snapshotFolder(db.path()) / fileName;
    std::error_code ec;
    if (!info || fileName.find_first_of("/\\") != std::string::npos ||
        !fs::is_regular_file(file, ec)) {
        throw UserError(fmt::format("There is no snapshot named \"{}\".", name));
    }
    std::unique_ptr<SQLite::Database> source;
    try {
        source = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY);
        for (const auto& table : schemaTables()) {
            SQLite::Statement st(*source, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                          "name = ? COLLATE NOCASE");
            st.bind(1, table);
            if (!st.executeStep()) {
                throw UserError(fmt::format(
                    "The snapshot \"{}\" cannot be restored: it has no table '{}'.", name, table));
            }
        }
    } catch (const SQLite::Exception& e) {
        throw UserError(fmt::format("The snapshot \"{}\" cannot be restored: {}", name, e.what()));
    }

    const SnapshotLimits limits = loadSnapshotLimits(db);
    // Kept without pruning, so the snapshot chosen cannot be cleared away before it is read.
    const std::string restored =
        info->sequence > 1 ? fmt::format("{}.{}", info->stamp, info->sequence) : info->stamp;
    auto before = writeSnapshot(db, "before-restore", restored, std::chrono::system_clock::now());
    try {
        copyPages(db.sql(), *source);
    } catch (const SQLite::Exception& e) {
        throw UserError(fmt::format("The snapshot \"{}\" could not be restored; the database was "
                                    "kept as it was.\n{}",
                                    name, e.what()));
    }
    source.reset();
    // A snapshot of an older release gains the fields of this one.
    upgradeSchema(db.sql());
    try {
        pruneSnapshots(db.path(), limits);
    } catch (const std::exception&) {
    }
    return before;
}

} // namespace zephra
