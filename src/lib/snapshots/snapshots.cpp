#include "lib/snapshots/snapshots.h"

#include "lib/core/errors.h"
#include "lib/core/format.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/schema.h"
#include "lib/db/upgrade.h"
#include "lib/snapshots/snapshot_file.h"

#include <SQLiteCpp/Backup.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <thread>

namespace zephra {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view compressedExtension = ".mdb.zst";
// The uncompressed copies of older releases.
constexpr std::string_view plainExtension = ".mdb";
// Files being written carry this prefix and the writer's process id until they are
// complete; the leading dot keeps them out of ordinary file lists.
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

// A word of a file name: letters (accented ones and those of other scripts too),
// digits, '-', '_' and '.' as they are, anything else (a path separator, a space) as '_'.
std::string fileWord(std::string_view text) {
    std::string word;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                           static_cast<unsigned char>(c) >= 0x80;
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
    return name + std::string(compressedExtension);
}

// The folder where older releases kept the snapshots of every database beside it.
fs::path sharedSnapshotFolder(const fs::path& database) {
    return database.parent_path() / "snapshots";
}

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw UserError(translate("Snapshots",
                              "Nothing was changed: the snapshot that keeps a way back "
                              "could not be written to %1, and without it the action "
                              "does not run.\n%2")
                        .arg(folder.string(), reason));
}

// Copies every page of `source` into `target` in one step of the online backup.
void copyPages(SQLite::Database& target, SQLite::Database& source) {
    SQLite::Backup backup(target, source);
    const int result = backup.executeStep(-1);
    if (result != SQLITE_DONE) {
        throw SQLite::Exception(
            translate("Snapshots", "the copy did not complete (%1)").arg(sqlite3_errstr(result)),
            result);
    }
}

// The order of the snapshots as taken: by time, then by sequence within the second.
bool takenBefore(const SnapshotInfo& a, const SnapshotInfo& b) {
    return std::tie(a.stamp, a.sequence, a.name) < std::tie(b.stamp, b.sequence, b.name);
}

// The snapshot files of one folder, by their names alone.
std::vector<SnapshotInfo> snapshotFiles(const fs::path& folder) {
    std::vector<SnapshotInfo> snapshots;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        auto info = parseSnapshotName(it->path().filename().string());
        if (!info) {
            continue;
        }
        info->size = it->file_size(ec);
        info->file = it->path();
        snapshots.push_back(std::move(*info));
    }
    return snapshots;
}

// The title lines, club and province of a database's settings row, which tell one
// club's database from another's; nothing when the file cannot be read or the row is
// blank.
std::optional<std::string> clubOf(const fs::path& file) {
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "SELECT line1, line2, club, province FROM Settings "
                                 "ORDER BY rowid LIMIT 1");
        if (!st.executeStep()) {
            return std::nullopt;
        }
        std::string club;
        for (int i = 0; i < 4; ++i) {
            club += trim(st.getColumn(i).isNull() ? "" : st.getColumn(i).getString());
            club += '\n';
        }
        if (trim(club).empty()) {
            return std::nullopt;
        }
        return club;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool isSqliteFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    return in && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// Whether another database in the folder of `database` has the settings `club`.
bool anotherDatabaseOfClub(const fs::path& database, const std::string& club) {
    const fs::path parent = database.parent_path().empty() ? "." : database.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || fs::equivalent(it->path(), database, ignored)) {
            continue;
        }
        if (isSqliteFile(it->path()) && clubOf(it->path()) == club) {
            return true;
        }
    }
    return false;
}

// The snapshots of the shared folder of older releases that belong to the database.
std::vector<SnapshotInfo> sharedSnapshots(const fs::path& database) {
    auto snapshots = snapshotFiles(sharedSnapshotFolder(database));
    if (snapshots.empty()) {
        return {};
    }
    const auto club = clubOf(database);
    if (!club || anotherDatabaseOfClub(database, *club)) {
        return {};
    }
    const auto databaseName = database.filename().string();
    std::erase_if(snapshots, [&](const SnapshotInfo& s) {
        if (s.compressed) {
            const auto record = readSnapshotRecord(s.file);
            return !record || record->database != databaseName;
        }
        return clubOf(s.file) != club;
    });
    return snapshots;
}

std::mutex lockWaitGuard;
std::chrono::milliseconds lockWait = defaultSnapshotLockWait;

std::chrono::milliseconds currentLockWait() {
    std::lock_guard guard(lockWaitGuard);
    return lockWait;
}

// "30", "0.2": a wait in seconds as the operator reads it.
std::string secondsText(std::chrono::milliseconds wait) {
    return withDecimalMark(fmt::format("{:g}", static_cast<double>(wait.count()) / 1000.0),
                           displayNumberStyle());
}

// "process 1234 (zephra-cli)": the process that holds a lock on the open file `fd`, as
// the kernel's list of locks (/proc/locks) names it; nothing when it cannot be told.
std::optional<std::string> lockHolder(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return std::nullopt;
    }
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10955354 0 EOF"; a waiter has "->" after the
    // number.
    std::ifstream locks("/proc/locks");
    const auto device =
        fmt::format("{:02x}:{:02x}:{}", major(status.st_dev), minor(status.st_dev), status.st_ino);
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, place;
        std::int64_t pid = 0;
        if (!(fields >> number >> kind) || kind != "FLOCK" ||
            !(fields >> advisory >> mode >> pid >> place) || place != device || pid <= 0) {
            continue;
        }
        std::ifstream comm(fmt::format("/proc/{}/comm", pid));
        std::string name;
        std::getline(comm, name);
        if (name.empty()) {
            return translate("Snapshots", "process %1").arg(pid).str();
        }
        return translate("Snapshots", "process %1 (%2)").arg(pid, name).str();
    }
    return std::nullopt;
}

std::mutex noticeLock;
SnapshotNotice noticeListener;

// Tells the listener, when there is one, a line for the operator.
void tellNote(const std::string& note) {
    std::lock_guard lock(noticeLock);
    if (noticeListener) {
        noticeListener(note);
    }
}

// Holds the snapshots of a folder still while it lives: shared for reading one, alone
// for writing and removing them, so that no block goes while a snapshot being written
// or read needs it. When another process holds the lock, the wait is told (through the
// snapshot notice) naming that process where it can be told, and given up after the
// wait setSnapshotLockWait set, with UserError. A lock file that is not a regular file
// (a folder, a symbolic link, a device) is refused with UserError. Where a folder that
// is only read cannot hold the lock file (a read-only disk), nothing is held. A lock taken
// `quietly` tells nobody of its wait (work in the background that nobody waits for).
class FolderLock {
public:
    enum Kind { Reading, Writing };
    FolderLock(const fs::path& folder, Kind kind, bool quietly = false) : quietly_(quietly) {
        const auto file = folder / ".lock";
        // Never through a link: the lock is the folder's own file.
        constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
        if (fd_ < 0 && kind == Reading && (errno == EACCES || errno == EROFS)) {
            fd_ = ::open(file.c_str(), O_RDONLY | flags);
        }
        const int error = errno;
        struct stat status {};
        if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
            lock(folder, kind);
            return;
        }
        std::error_code ec;
        const auto type = fs::symlink_status(file, ec).type();
        if (fd_ >= 0 || error == ELOOP || error == EISDIR ||
            (type != fs::file_type::regular && type != fs::file_type::not_found)) {
            close();
            throw UserError(translate("Snapshots",
                                      "The lock file %1 of the snapshots is not a regular file "
                                      "(it is a folder, a link or a device): the snapshots "
                                      "cannot be kept from other runs of the program. Remove "
                                      "it, and it is made anew.")
                                .arg(file.string()));
        }
        // No folder yet, so nothing to keep; or a folder only read, on a read-only disk or
        // another's, that nobody can write to either.
        if (error == ENOENT || (kind == Reading && (error == EACCES || error == EROFS))) {
            return;
        }
        throw UserError(
            translate("Snapshots", "The lock file %1 of the snapshots cannot be opened: %2")
                .arg(file.string(), std::strerror(error)));
    }
    ~FolderLock() { close(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // Takes the lock on the open file, waiting as long as the wait allows.
    void lock(const fs::path& folder, Kind kind) {
        const int operation = (kind == Writing ? LOCK_EX : LOCK_SH) | LOCK_NB;
        const auto wait = currentLockWait();
        const auto deadline = std::chrono::steady_clock::now() + wait;
        bool told = false;
        while (::flock(fd_, operation) != 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                // A file system without locks: nothing is held, as before there were any.
                return;
            }
            const bool late = std::chrono::steady_clock::now() >= deadline;
            const auto holder =
                told && !late ? std::string()
                              : lockHolder(fd_).value_or(translate("Snapshots", "another process"));
            if (late) {
                close();
                throw UserError(translate("Snapshots",
                                          "The snapshots' folder %1 was still in use by %2 after "
                                          "%3 s of waiting, and the waiting was given up.")
                                    .arg(folder.string(), holder, secondsText(wait)));
            }
            if (!told && !quietly_) {
                tellNote(translate("Snapshots", "Waiting for the snapshots' folder %1, which %2 "
                                                "is using; giving up after %3 s.")
                             .arg(folder.string(), holder, secondsText(wait)));
            }
            told = true;
            // Looks again soon: a short wait ends with the holder.
            std::this_thread::sleep_for(
                std::clamp(wait / 20, std::chrono::milliseconds(1), std::chrono::milliseconds(50)));
        }
    }

    int fd_ = -1;
    bool quietly_ = false;
};

// The blocks that the snapshots of a folder list. Not complete when a snapshot's list
// cannot be read: its blocks are then unknown.
struct ListedBlocks {
    BlockIds blocks;
    bool complete = true;
};

ListedBlocks listedBlocks(const fs::path& folder) {
    ListedBlocks listed;
    for (const auto& s : snapshotFiles(folder)) {
        if (!s.compressed) {
            continue;
        }
        try {
            for (const auto& id : readSnapshotBlocks(s.file)) {
                listed.blocks.insert(id);
            }
        } catch (const std::exception&) {
            listed.complete = false;
        }
    }
    return listed;
}

// The blocks the newest snapshot of the folder lists; none when it has none or its list
// cannot be read.
std::vector<BlockId> newestListedBlocks(const fs::path& folder) {
    auto snapshots = snapshotFiles(folder);
    std::erase_if(snapshots, [](const SnapshotInfo& s) { return !s.compressed; });
    const auto newest = std::max_element(snapshots.begin(), snapshots.end(), takenBefore);
    try {
        return newest == snapshots.end() ? std::vector<BlockId>{}
                                         : readSnapshotBlocks(newest->file);
    } catch (const std::exception&) {
        return {};
    }
}

// Removes the blocks of the store that no snapshot of the folder lists any more.
void removeUnlistedBlocks(const fs::path& folder) {
    const auto listed = listedBlocks(folder);
    if (!listed.complete) {
        return;
    }
    std::error_code ec;
    for (fs::recursive_directory_iterator it(blockStore(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) {
            continue;
        }
        if (const auto id = blockOfFile(it->path()); id && !listed.blocks.contains(*id)) {
            fs::remove(it->path(), ignored);
        }
    }
}

// What each snapshot of the list (oldest first) takes on the disk beyond the newer ones:
// its own file, and the blocks of the store that no newer one lists. Together they are
// what the snapshots take; the oldest ones going first give that back. The size of a
// block the store's record vouches for is the one it records, without asking the disk
// (a file spoilt or removed since is written again by the next snapshot).
void sizeSharedBlocks(std::vector<SnapshotInfo>& snapshots) {
    BlockIds newer;
    std::map<fs::path, VerifiedBlocks> verifiedOfStore;
    for (auto it = snapshots.rbegin(); it != snapshots.rend(); ++it) {
        if (!it->compressed) {
            continue;
        }
        std::vector<BlockId> blocks;
        try {
            blocks = readSnapshotBlocks(it->file);
        } catch (const std::exception&) {
            continue;
        }
        const auto store = blockStore(it->file.parent_path());
        auto verified = verifiedOfStore.find(store);
        if (verified == verifiedOfStore.end()) {
            verified = verifiedOfStore.emplace(store, readVerifiedBlocks(store)).first;
        }
        for (const auto& id : blocks) {
            if (newer.insert(id).second) {
                if (const auto known = verified->second.find(id); known != verified->second.end()) {
                    it->size += known->second.bytes;
                    continue;
                }
                std::error_code ec;
                const auto size = fs::file_size(blockFile(store, id), ec);
                it->size += ec ? 0 : size;
            }
        }
    }
}

// The process that wrote a snapshot's partial file, read from its name.
std::optional<std::int64_t> partialOwner(std::string_view name) {
    if (!name.starts_with(partialPrefix)) {
        return std::nullopt;
    }
    // The scratch copy turns to the rollback journal through the engine's log for a
    // moment: a writer killed then leaves that log and its index too.
    return temporaryOwner(name.substr(partialPrefix.size()),
                          {"", ".pages", ".pages-wal", ".pages-shm", ".pages-journal", ".restore",
                           ".restore-journal", ".block", ".verified"});
}

// Removes what writers and restores killed half way left in the folder: the process
// named in each file's name is gone. Those of a process still running stay.
void clearPartials(const fs::path& folder) {
    removeOrphanedTemporaries(folder, partialOwner);
}

// Removes the snapshots beyond the limits, with the folder's lock held; see
// pruneSnapshots.
PrunedSnapshots pruneHeld(const fs::path& database, const SnapshotLimits& limits);

// Tells the listener of the snapshots that a pruning dropped for size.
void tell(const PrunedSnapshots& pruned);

// Databases up to this size are quick-checked while their snapshot is taken (a club's
// database in a tenth of a second); larger ones beside the action that follows.
constexpr std::uintmax_t checkedWhileTaken = 64 * 1024 * 1024;

// A read of the open database that its file holds whole: the log holds no page the file
// lacks, and the file stays as it is while the read lasts (the engine folds no page of
// the log into it while a reader reads the file alone; in a rollback journal no writer
// writes while a reader holds the file). The snapshot reads the pages from the file
// where it lies, without a copy, through the engine's own handle of it (a second handle
// of this process, closed, would drop the engine's locks on the file).
class ReadInPlace {
public:
    // Starts the read; nothing when the file does not hold it whole (the connection is in
    // a transaction, a reader elsewhere keeps pages in the log, a writer came first).
    static std::unique_ptr<ReadInPlace> start(Database& db) {
        auto& sql = db.sql();
        if (sqlite3_get_autocommit(sql.getHandle()) == 0) {
            return nullptr;
        }
        const auto mode = sql.execAndGet("PRAGMA journal_mode").getString();
        const bool log = mode == "wal";
        if (!log && mode != "delete" && mode != "truncate" && mode != "persist") {
            return nullptr;
        }
        // Folds the log into the file and empties it, where no reader is in it.
        if (log && !db.checkpoint()) {
            return nullptr;
        }
        std::unique_ptr<ReadInPlace> read(new ReadInPlace(db.path(), sql, log));
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(sql.getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
                SQLITE_OK ||
            file == nullptr || file->pMethods == nullptr || !read->fileHoldsIt()) {
            return nullptr;
        }
        read->file_ = file;
        const auto pages = sql.execAndGet("PRAGMA page_count").getInt64();
        const auto pageBytes = sql.execAndGet("PRAGMA page_size").getInt64();
        read->bytes_ = static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageBytes);
        // A file shorter than its pages (which a complete fold of the log does not leave)
        // is copied instead.
        sqlite3_int64 fileBytes = 0;
        if (file->pMethods->xFileSize(file, &fileBytes) != SQLITE_OK ||
            static_cast<std::uintmax_t>(fileBytes) < read->bytes_) {
            return nullptr;
        }
        return read;
    }
    ~ReadInPlace() {
        try {
            sql_.exec("COMMIT");
        } catch (const std::exception&) {
        }
    }
    ReadInPlace(const ReadInPlace&) = delete;
    ReadInPlace& operator=(const ReadInPlace&) = delete;

    // The database's pages, as a snapshot holds them: with the rollback journal, so that
    // the snapshot is one file that opens anywhere, as the online backup's copy is.
    BlockSource source() const {
        return {bytes_, [this](char* buffer, std::size_t size, std::uintmax_t offset) {
                    const int result = file_->pMethods->xRead(file_, buffer, static_cast<int>(size),
                                                              static_cast<sqlite3_int64>(offset));
                    if (result != SQLITE_OK) {
                        // Short (the file is shorter than the engine says) or failed.
                        return std::size_t{0};
                    }
                    // The file format's write and read versions: 1, the rollback journal.
                    constexpr std::uintmax_t versions = 18;
                    if (offset <= versions && offset + size > versions + 1) {
                        buffer[versions - offset] = 1;
                        buffer[versions + 1 - offset] = 1;
                    }
                    return size;
                }};
    }

    // A second connection reading what this read reads, for a check that outlasts it;
    // nothing when that cannot be told (a writer came between).
    std::unique_ptr<SQLite::Database> sameReadElsewhere() const {
        try {
            auto other = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READONLY);
            other->exec("BEGIN");
            other->execAndGet("SELECT count(*) FROM sqlite_master");
            if (fileHoldsIt()) {
                return other;
            }
        } catch (const std::exception&) {
        }
        return nullptr;
    }

private:
    ReadInPlace(fs::path path, SQLite::Database& sql, bool log)
        : path_(std::move(path)), sql_(sql), log_(log) {
        sql_.exec("BEGIN");
        sql_.execAndGet("SELECT count(*) FROM sqlite_master");
    }

    // Whether the file holds the read whole: with the log, the log was empty when the
    // read began and no writer has written since (it grows with every commit, and is
    // emptied again only where no reader reads from it).
    bool fileHoldsIt() const {
        if (!log_) {
            return true;
        }
        std::error_code ec;
        const auto logBytes = fs::file_size(path_.string() + "-wal", ec);
        return ec ? !fs::exists(path_.string() + "-wal", ec) && !ec : logBytes == 0;
    }

    fs::path path_;
    SQLite::Database& sql_;
    bool log_;
    sqlite3_file* file_ = nullptr;
    std::uintmax_t bytes_ = 0;
};

// Whether SQLite's quick check finds the database of `sql` whole, in its open read.
// A database the engine finds malformed does not pass; the snapshot is taken all the
// same, as the pages are, and is checked page by page when restored.
bool passesQuickCheck(SQLite::Database& sql) {
    try {
        SQLite::Statement check(sql, "PRAGMA quick_check(1)");
        return check.executeStep() && check.getColumn(0).getString() == "ok";
    } catch (const SQLite::Exception&) {
        return false;
    }
}

// The quick checks of large snapshots, running beside the actions they were taken for.
// Each marks its snapshot checked when the database passed. A restore waits for them;
// the next snapshot, and the end of the program, give up those still running (their
// snapshots stay unchecked, and are checked page by page when restored).
class BackgroundChecks {
public:
    ~BackgroundChecks() { stop(); }
    // Gives up every check started so far.
    void stop() {
        std::vector<std::jthread> running;
        {
            std::lock_guard guard(lock_);
            std::swap(running, running_);
        }
        // Each thread is stopped and joined as it goes.
        running.clear();
    }
    void start(std::function<void(std::stop_token)> check) {
        std::lock_guard guard(lock_);
        running_.emplace_back(std::move(check));
    }
    // Waits for every check started so far.
    void finish() {
        std::vector<std::jthread> running;
        {
            std::lock_guard guard(lock_);
            std::swap(running, running_);
        }
        for (auto& check : running) {
            check.join();
        }
    }

private:
    std::mutex lock_;
    std::vector<std::jthread> running_;
};

BackgroundChecks backgroundChecks;

// Checks the database of `checker` (in a read of the state the snapshot `file` holds)
// beside the action, and rewrites the snapshot's list as checked when it passes, unless
// the snapshot went or changed meanwhile.
void checkInBackground(std::unique_ptr<SQLite::Database> checker, fs::path file,
                       std::string database, SnapshotIdentity identity, StoredBlocks stored) {
    auto* taken = checker.release();
    backgroundChecks.start([taken, file = std::move(file), database = std::move(database),
                            identity = std::move(identity),
                            stored = std::move(stored)](std::stop_token stop) {
        std::unique_ptr<SQLite::Database> connection(taken);
        std::stop_callback interrupt(stop, [&] { sqlite3_interrupt(connection->getHandle()); });
        try {
            const bool passed = passesQuickCheck(*connection);
            // The read ends; the connection stays while a stop may still interrupt it.
            connection->exec("COMMIT");
            if (!passed || stop.stop_requested()) {
                return;
            }
            const auto folder = file.parent_path();
            const FolderLock lock(folder, FolderLock::Writing, true);
            std::error_code ec;
            if (!fs::is_regular_file(file, ec) || readSnapshotBlocks(file) != stored.blocks) {
                return;
            }
            ProcessTemporary partial(folder, partialPrefix);
            writeBlockList(partial.path(), database, identity, stored, true);
            fs::rename(partial.path(), file);
            partial.keep();
        } catch (const std::exception&) {
            // The snapshot stays unchecked.
        }
    });
}

// Writes the snapshot file, and prunes after it with the folder's lock still held when
// `limits` are given; see takeSnapshot.
fs::path writeSnapshot(Database& db, std::string_view action, std::string_view subject,
                       std::chrono::system_clock::time_point now,
                       const SnapshotLimits* limits = nullptr) {
    // A check still reading the database would keep its pages in the log; the snapshot
    // it checks is no longer the newest, and is checked page by page if ever restored.
    backgroundChecks.stop();
    const fs::path folder = snapshotFolder(db.path());
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
        for (const auto& place : {folder, folder.parent_path()}) {
            if (fs::exists(place, ignored) && !fs::is_directory(place, ignored)) {
                refuse(folder,
                       translate("Snapshots", "%1 is a file, not a folder.").arg(place.string()));
            }
        }
        refuse(folder, ec.message());
    }
    std::optional<FolderLock> lock;
    try {
        lock.emplace(folder, FolderLock::Writing);
    } catch (const UserError& e) {
        refuse(folder, e.what());
    }
    clearPartials(folder);
    ProcessTemporary pages(folder, partialPrefix, ".pages");
    ProcessTemporary partial(folder, partialPrefix);
    const std::string database = db.path().filename().string();
    // Further snapshots in the same second follow the ones there already.
    const std::string stamp = localStamp(now);
    int sequence = 1;
    for (const auto& existing : snapshotFiles(folder)) {
        if (existing.stamp == stamp) {
            sequence = std::max(sequence, existing.sequence + 1);
        }
    }
    const auto identity = [&] {
        return SnapshotIdentity{stamp, sequence, fileWord(action), fileWord(subject)};
    };
    StoredBlocks stored;
    bool checked = false;
    std::unique_ptr<SQLite::Database> checker;
    const auto store = blockStore(folder);
    try {
        auto verified = readVerifiedBlocks(store);
        const auto storeBlock = [&] { return folder / temporaryName(partialPrefix, ".block"); };
        if (const auto read = ReadInPlace::start(db)) {
            // The pages straight from the database's file: the blocks whose files are as
            // an earlier snapshot found them are shared without being read again.
            if (read->source().bytes <= checkedWhileTaken) {
                checked = passesQuickCheck(db.sql());
            } else {
                checker = read->sameReadElsewhere();
            }
            stored = storeBlocks(read->source(), store, storeBlock, verified);
        } else {
            // While the database is copied, the blocks its newest snapshot lists (most of
            // which the new one shares) are read back and checked beside it; the check
            // stops once the copy is done, and the blocks it did not reach are checked as
            // they are stored.
            VerifiedBlocks sound;
            std::jthread checking([&](std::stop_token copied) {
                sound = soundBlocks(store, newestListedBlocks(folder), copied);
            });
            {
                SQLite::Database copy(pages.path().string(),
                                      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                // A scratch copy: neither journal nor flushing, it is compressed and gone.
                copy.exec("PRAGMA journal_mode = OFF");
                copy.exec("PRAGMA synchronous = OFF");
                copyPages(copy, db.sql());
                // The copy carries the database's journal mode; a snapshot is one file
                // that opens anywhere, so it keeps the rollback journal.
                copy.execAndGet("PRAGMA journal_mode = DELETE");
            }
            checking.request_stop();
            checking.join();
            for (auto& [id, stamp] : sound) {
                verified.insert_or_assign(id, stamp);
            }
            stored = storeBlocks(pages.path(), store, storeBlock, verified);
            // Those read back beside the copy may be what an interrupted snapshot left.
            for (const auto& [id, stamp] : sound) {
                stored.unflushed.push_back(id);
            }
        }
        writeBlockList(partial.path(), database, identity(), stored, checked);
    } catch (const std::exception& e) {
        // The blocks written so far would only hold the room a full disk lacks.
        removeUnlistedBlocks(folder);
        refuse(folder, e.what());
    }
    // What this snapshot found whole, for the next one to share unread.
    try {
        writeVerifiedBlocks(store, stored.verified,
                            folder / temporaryName(partialPrefix, ".verified"));
    } catch (const std::exception&) {
        // The next snapshot reads the blocks back instead.
    }
    pages.remove();

    for (;;) {
        const fs::path target = folder / snapshotName(stamp, sequence, action, subject);
        // Never replaces a file that another writer put there meanwhile.
        if (renameWithoutReplacing(partial.path(), target)) {
            partial.keep();
            if (checker) {
                checkInBackground(std::move(checker), target, database, identity(), stored);
            }
            if (limits) {
                try {
                    tell(pruneHeld(db.path(), *limits));
                } catch (const std::exception&) {
                    // Failing to clear old snapshots must not stop the action.
                }
            }
            return target;
        }
        if (errno != EEXIST) {
            refuse(folder, std::strerror(errno));
        }
        // The list names its snapshot: under the next name it is written anew.
        ++sequence;
        try {
            writeBlockList(partial.path(), database, identity(), stored, checked);
        } catch (const std::exception& e) {
            refuse(folder, e.what());
        }
    }
}

void tell(const PrunedSnapshots& pruned) {
    for (const auto& s : pruned.beyondBudget) {
        tellNote(
            translate("Snapshots", "The snapshot of %1 (%2, %3) was dropped to keep the "
                                   "snapshots within their budget of %4.")
                .arg(s.shownTime(), s.shownAction(), sizeText(s.size), sizeText(pruned.budget)));
    }
}

// Prunes after a snapshot was written; failing to clear old ones must not stop the
// action.
void pruneQuietly(const fs::path& database, const SnapshotLimits& limits) {
    try {
        tell(pruneSnapshots(database, limits));
    } catch (const std::exception&) {
    }
}

// Tells a task's progress once per percent and only as it rises; nothing without a
// listener.
class RisingProgress {
public:
    explicit RisingProgress(const SnapshotProgress& tell) : tell_(tell) {}

    void operator()(int percent) {
        percent = std::clamp(percent, 0, 100);
        if (tell_ && percent > last_) {
            last_ = percent;
            tell_(percent);
        }
    }
    // A part of the task, 0 to 100 of its own, as `from` to `to` of the whole.
    SnapshotProgress part(int from, int to) {
        if (!tell_) {
            return {};
        }
        return [this, from, to](int percent) { (*this)(from + (to - from) * percent / 100); };
    }

private:
    const SnapshotProgress& tell_;
    int last_ = -1;
};

// Refuses a snapshot whose record says it was taken at another time or for another
// action than its name: a list put in place of another's. The snapshots of earlier
// releases record neither, and pass.
void refuseAnotherIdentity(const SnapshotInfo& snapshot, const SnapshotRecord& record) {
    if (!record.identity) {
        return;
    }
    const SnapshotIdentity named{snapshot.stamp, snapshot.sequence, snapshot.action,
                                 snapshot.subject};
    if (*record.identity == named) {
        return;
    }
    SnapshotInfo recorded;
    recorded.stamp = record.identity->stamp;
    recorded.action = record.identity->action;
    recorded.subject = record.identity->subject;
    const bool readable = isStamp(recorded.stamp);
    throw UserError(translate("Snapshots",
                              "The snapshot \"%1\" records that it was taken at %2 before %3, "
                              "not as its name says: it belongs to another snapshot and is not "
                              "restored. The database was left as it is.")
                        .arg(snapshot.name, readable ? recorded.shownTime() : recorded.stamp,
                             recorded.shownAction()));
}

// Refuses a file that is damaged or not a database of this program. The page by page
// check is left out for one whose database passed the quick check as the snapshot was
// taken (`checkedWhenTaken`), and whose blocks were each found to hold what it lists.
void checkSnapshot(const fs::path& file, std::string_view name, bool checkedWhenTaken = false) {
    const auto damaged = [&](const std::string& why) {
        return UserError(translate("Snapshots", "The snapshot \"%1\" is damaged and cannot be "
                                                "restored; the database was left as it is.\n%2")
                             .arg(name, why));
    };
    try {
        SQLite::Database source(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement integrity(source,
                                    checkedWhenTaken ? "SELECT 'ok'" : "PRAGMA integrity_check(3)");
        std::string problems;
        while (integrity.executeStep()) {
            const auto line = integrity.getColumn(0).getString();
            if (line != "ok") {
                problems += line + "\n";
            }
        }
        if (!problems.empty()) {
            throw damaged(std::string(trim(problems)));
        }
        for (const auto& table : schemaTables()) {
            SQLite::Statement st(source, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                         "name = ? COLLATE NOCASE");
            st.bind(1, table);
            if (!st.executeStep()) {
                throw UserError(
                    translate("Snapshots",
                              "The snapshot \"%1\" cannot be restored: it has no table '%2'.")
                        .arg(name, table));
            }
        }
    } catch (const SQLite::Exception& e) {
        throw damaged(e.what());
    }
}

} // namespace

std::uintmax_t snapshotBudget(const SnapshotLimits& limits, std::uintmax_t databaseBytes) {
    if (limits.budgetMegabytes > 0) {
        return static_cast<std::uintmax_t>(limits.budgetMegabytes) * 1024 * 1024;
    }
    return 2 * databaseBytes;
}

int64_t parseSnapshotBudget(std::string_view text) {
    const auto given = trim(text);
    if (given.empty() || given == "auto") {
        return 0;
    }
    int64_t megabytes = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), megabytes);
    if (error != std::errc() || end != given.data() + given.size() || given.front() == '-' ||
        megabytes < 1 || megabytes > mostSnapshotBudgetMegabytes) {
        throw UserError(translate("Snapshots", "The size budget of the snapshots must be 1 to %1 "
                                               "MB, or automatic !")
                            .arg(mostSnapshotBudgetMegabytes));
    }
    return megabytes;
}

SnapshotLimits loadSnapshotLimits(Database& db) {
    SnapshotLimits limits;
    auto st = db.prepare("SELECT snapshots_kept, snapshot_days, snapshot_budget FROM Settings "
                         "ORDER BY rowid LIMIT 1");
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
    if (!st.getColumn(2).isNull()) {
        const auto budget = st.getColumn(2).getInt64();
        if (budget >= 1) {
            limits.budgetMegabytes = std::min<int64_t>(budget, mostSnapshotBudgetMegabytes);
        }
    }
    return limits;
}

void saveSnapshotLimits(Database& db, const SnapshotLimits& limits) {
    if (limits.kept < 1 || limits.kept > mostSnapshotsKept) {
        throw UserError(translate("Snapshots", "The number of snapshots kept must be 1 to %1 !")
                            .arg(mostSnapshotsKept));
    }
    if (limits.days < 0 || limits.days > mostSnapshotDays) {
        throw UserError(
            translate("Snapshots", "The number of days with snapshots kept must be 0 to %1 !")
                .arg(mostSnapshotDays));
    }
    if (limits.budgetMegabytes < 0 || limits.budgetMegabytes > mostSnapshotBudgetMegabytes) {
        throw UserError(translate("Snapshots", "The size budget of the snapshots must be 1 to %1 "
                                               "MB, or automatic !")
                            .arg(mostSnapshotBudgetMegabytes));
    }
    Transaction tx(db.sql());
    if (db.execute("UPDATE Settings SET snapshots_kept = ?, snapshot_days = ?, snapshot_budget = "
                   "NULLIF(?, 0) "
                   "WHERE rowid = (SELECT min(rowid) FROM Settings)",
                   limits.kept, limits.days, limits.budgetMegabytes) == 0) {
        db.execute("INSERT INTO Settings (snapshots_kept, snapshot_days, snapshot_budget) VALUES "
                   "(?, ?, NULLIF(?, 0))",
                   limits.kept, limits.days, limits.budgetMegabytes);
    }
    tx.commit();
}

std::filesystem::path snapshotFolder(const std::filesystem::path& database) {
    return sharedSnapshotFolder(database) / database.stem();
}

std::string SnapshotInfo::shownTime() const {
    // "2026-06-15T21-04-33" -> "2026-06-15 21:04:33"
    return fmt::format("{} {}:{}:{}", stamp.substr(0, 10), stamp.substr(11, 2), stamp.substr(14, 2),
                       stamp.substr(17, 2));
}

std::string SnapshotInfo::shownAction() const {
    return subject.empty() ? action : action + " " + subject;
}

std::optional<SnapshotInfo> parseSnapshotName(std::string_view name) {
    SnapshotInfo info;
    info.name = std::string(name);
    std::string_view rest = name;
    if (rest.ends_with(compressedExtension)) {
        info.compressed = true;
        rest.remove_suffix(compressedExtension.size());
    } else if (rest.ends_with(plainExtension)) {
        rest.remove_suffix(plainExtension.size());
    } else {
        return std::nullopt;
    }
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view time = rest.substr(0, space);
    rest.remove_prefix(space + 1);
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
    clearPartials(snapshotFolder(database));
    auto snapshots = snapshotFiles(snapshotFolder(database));
    // A snapshot of another database put into this one's folder is not this one's.
    const auto databaseName = database.filename().string();
    std::erase_if(snapshots, [&](const SnapshotInfo& s) {
        if (!s.compressed) {
            return false;
        }
        const auto record = readSnapshotRecord(s.file);
        return record && record->database != databaseName;
    });
    for (auto& s : sharedSnapshots(database)) {
        snapshots.push_back(std::move(s));
    }
    std::sort(snapshots.begin(), snapshots.end(), takenBefore);
    sizeSharedBlocks(snapshots);
    return snapshots;
}

std::string sizeText(std::uintmax_t bytes) {
    // The unit follows the language: French writes Ko and Mo.
    if (bytes < 1024 * 1024) {
        return translate("Snapshots", "%1 KB").arg(std::to_string((bytes + 1023) / 1024)).str();
    }
    const auto megabytes =
        withDecimalMark(fmt::format("{:.1f}", static_cast<double>(bytes) / (1024.0 * 1024.0)),
                        displayNumberStyle());
    return translate("Snapshots", "%1 MB").arg(megabytes).str();
}

std::string snapshotTotalText(const std::vector<SnapshotInfo>& snapshots,
                              const SnapshotLimits& limits, std::uintmax_t databaseBytes) {
    std::uintmax_t total = 0;
    for (const auto& s : snapshots) {
        total += s.size;
    }
    const std::string used = sizeText(total);
    const std::string budget = sizeText(snapshotBudget(limits, databaseBytes));
    const bool one = snapshots.size() == 1;
    if (limits.budgetMegabytes > 0) {
        return (one ? translate("Snapshots", "%1 snapshot, %2 of the %3 budget")
                    : translate("Snapshots", "%1 snapshots, %2 of the %3 budget"))
            .arg(snapshots.size(), used, budget);
    }
    return (one ? translate("Snapshots",
                            "%1 snapshot, %2 of the %3 budget (twice the database's size)")
                : translate("Snapshots",
                            "%1 snapshots, %2 of the %3 budget (twice the database's size)"))
        .arg(snapshots.size(), used, budget);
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

std::vector<std::size_t> snapshotsBeyondBudget(const std::vector<SnapshotInfo>& snapshots,
                                               const std::vector<std::size_t>& beyondLimits,
                                               std::uintmax_t budget) {
    const std::set<std::size_t> gone(beyondLimits.begin(), beyondLimits.end());
    std::vector<std::size_t> beyond;
    std::uintmax_t total = 0;
    bool newest = true;
    bool over = false;
    for (std::size_t i = snapshots.size(); i-- > 0;) {
        if (gone.contains(i)) {
            continue;
        }
        total += snapshots[i].size;
        over = over || (!newest && total > budget);
        newest = false;
        if (over) {
            beyond.push_back(i);
        }
    }
    std::reverse(beyond.begin(), beyond.end());
    return beyond;
}

PrunedSnapshots pruneSnapshots(const std::filesystem::path& database,
                               const SnapshotLimits& limits) {
    const FolderLock lock(snapshotFolder(database), FolderLock::Writing);
    return pruneHeld(database, limits);
}

namespace {

PrunedSnapshots pruneHeld(const fs::path& database, const SnapshotLimits& limits) {
    const auto folder = snapshotFolder(database);
    std::error_code ec;
    auto snapshots = listSnapshots(database);
    PrunedSnapshots pruned;
    for (const auto index : snapshotsBeyondLimits(snapshots, limits)) {
        if (fs::remove(snapshots[index].file, ec)) {
            pruned.beyondLimits.push_back(snapshots[index]);
        }
    }
    // Without the database's size there is no budget to hold to.
    if (const auto size = databaseBytes(database); size > 0 || limits.budgetMegabytes > 0) {
        pruned.budget = snapshotBudget(limits, size);
        // What the remaining ones take, with the blocks they shared with those gone.
        if (!pruned.beyondLimits.empty()) {
            snapshots = listSnapshots(database);
        }
        for (const auto index : snapshotsBeyondBudget(snapshots, {}, pruned.budget)) {
            if (fs::remove(snapshots[index].file, ec)) {
                pruned.beyondBudget.push_back(snapshots[index]);
            }
        }
    }
    removeUnlistedBlocks(folder);
    return pruned;
}

} // namespace

SnapshotNotice setSnapshotNotice(SnapshotNotice notice) {
    std::lock_guard lock(noticeLock);
    std::swap(noticeListener, notice);
    return notice;
}

std::filesystem::path takeSnapshot(Database& db, std::string_view action,
                                   std::string_view subject) {
    return takeSnapshot(db, action, subject, std::chrono::system_clock::now());
}

std::filesystem::path takeSnapshot(Database& db, std::string_view action, std::string_view subject,
                                   std::chrono::system_clock::time_point now) {
    const auto limits = loadSnapshotLimits(db);
    return writeSnapshot(db, action, subject, now, &limits);
}

void waitForSnapshotChecks() {
    backgroundChecks.finish();
}

std::chrono::milliseconds setSnapshotLockWait(std::chrono::milliseconds wait) {
    std::lock_guard guard(lockWaitGuard);
    std::swap(lockWait, wait);
    return wait;
}

UnpackedSnapshot::~UnpackedSnapshot() {
    if (temporary_) {
        std::error_code ec;
        fs::remove(file_, ec);
    }
}

UnpackedSnapshot::UnpackedSnapshot(UnpackedSnapshot&& other) noexcept
    : info_(std::move(other.info_)), file_(std::move(other.file_)), temporary_(other.temporary_) {
    other.temporary_ = false;
}

UnpackedSnapshot unpackSnapshot(const std::filesystem::path& database, std::string_view name,
                                const SnapshotProgress& progress) {
    // A snapshot being checked beside its action may yet be marked as checked.
    backgroundChecks.finish();
    RisingProgress told(progress);
    const std::string given(name);
    // The name as listed, or without its extension; ".mdb" as older releases listed it.
    const std::string candidates[] = {given, given + std::string(compressedExtension),
                                      given + std::string(plainExtension), given + ".zst"};
    const auto snapshots = listSnapshots(database);
    const SnapshotInfo* found = nullptr;
    for (const auto& candidate : candidates) {
        for (const auto& s : snapshots) {
            if (!found && s.name == candidate) {
                found = &s;
            }
        }
    }
    if (!found) {
        // A file of that name that is not this database's: say why it is not restored.
        for (const auto& candidate : candidates) {
            if (given.find_first_of("/\\") != std::string::npos || !parseSnapshotName(candidate)) {
                continue;
            }
            for (const auto& folder : {snapshotFolder(database), sharedSnapshotFolder(database)}) {
                std::error_code ec;
                if (!fs::is_regular_file(folder / candidate, ec)) {
                    continue;
                }
                if (const auto record = readSnapshotRecord(folder / candidate)) {
                    throw UserError(translate("Snapshots",
                                              "The snapshot \"%1\" was taken of the database %2, "
                                              "not of %3: it is not restored.")
                                        .arg(name, record->database, database.filename().string()));
                }
                throw UserError(translate("Snapshots",
                                          "The snapshot \"%1\" cannot be told to be of "
                                          "this database (%2): it is not restored.")
                                    .arg(name, database.filename().string()));
            }
        }
        throw UserError(translate("Snapshots", "There is no snapshot named \"%1\".").arg(name));
    }
    told(0);
    if (!found->compressed) {
        checkSnapshot(found->file, name);
        told(100);
        return UnpackedSnapshot(*found, found->file, false);
    }
    const auto folder = snapshotFolder(database);
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::optional<FolderLock> lock;
    try {
        lock.emplace(folder, FolderLock::Reading);
    } catch (const UserError& e) {
        throw UserError(translate("Snapshots", "The snapshot \"%1\" cannot be restored now; the "
                                               "database was left as it is.\n%2")
                            .arg(name, e.what()));
    }
    UnpackedSnapshot unpacked(*found, folder / temporaryName(partialPrefix, ".restore"), true);
    bool checkedWhenTaken = false;
    try {
        const auto space = fs::space(folder, ec);
        // The unpacking takes most of the time; the check the rest.
        UnpackedBytes bytes;
        if (progress) {
            bytes = [&told](std::uintmax_t written, std::uintmax_t total) {
                told(total == 0 ? 90 : static_cast<int>(written * 90 / total));
            };
        }
        unpackCompressedSnapshot(found->file, unpacked.file(), ec ? UINTMAX_MAX : space.available,
                                 bytes, [&](const SnapshotRecord& record) {
                                     refuseAnotherIdentity(*found, record);
                                     checkedWhenTaken = record.checked;
                                 });
    } catch (const UserError&) {
        throw;
    } catch (const DamagedSnapshot& e) {
        throw UserError(translate("Snapshots", "The snapshot \"%1\" is damaged and cannot be "
                                               "restored: %2 The database was left as it is.")
                            .arg(name, e.what()));
    } catch (const std::exception& e) {
        throw UserError(translate("Snapshots", "The snapshot \"%1\" cannot be restored: it could "
                                               "not be unpacked to be checked. The database was "
                                               "left as it is.\n%2")
                            .arg(name, e.what()));
    }
    checkSnapshot(unpacked.file(), name, checkedWhenTaken);
    told(100);
    return unpacked;
}

std::filesystem::path restoreSnapshot(Database& db, std::string_view name,
                                      const SnapshotProgress& progress) {
    RisingProgress told(progress);
    const SnapshotLimits limits = loadSnapshotLimits(db);
    const auto unpacked = unpackSnapshot(db.path(), name, told.part(0, 60));
    const auto& info = unpacked.info();
    const std::string restored =
        info.sequence > 1 ? fmt::format("{}.{}", info.stamp, info.sequence) : info.stamp;
    auto before = writeSnapshot(db, "before-restore", restored, std::chrono::system_clock::now());
    told(80);
    try {
        SQLite::Database source(unpacked.file().string(), SQLite::OPEN_READONLY);
        copyPages(db.sql(), source);
        told(95);
    } catch (const SQLite::Exception& e) {
        throw UserError(translate("Snapshots", "The snapshot \"%1\" could not be restored; the "
                                               "database was kept as it was.\n%2")
                            .arg(name, e.what()));
    }
    // A snapshot of an older release gains the fields of this one.
    upgradeSchema(db.sql());
    pruneQuietly(db.path(), limits);
    told(100);
    return before;
}

} // namespace zephra
