#pragma once

#include "lib/db/database_fwd.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra {

// Automatic snapshots: before an action that removes or moves data for good, a
// consistent copy of the whole database is taken with SQLite's online backup and kept
// compressed (zstd) in blocks that snapshots share where the database did not change
// (see snapshot_file.h), in a folder of the database's own,
// "snapshots/<file name without extension>" beside it: one file per action, named
// "2026-06-15T21-04-33 delete-race 12.mdb.zst" (local time, action, subject). A second
// snapshot in the same second gets ".2", ".3" after the time. Each snapshot records the
// file name of its database; only that database lists, restores or prunes it. Only the
// newest are kept, within a size budget (see SnapshotLimits); the way back is
// restoreSnapshot.
//
// Older releases wrote uncompressed ".mdb" copies into "snapshots" itself, shared by
// every database of the folder. Such a copy is listed for the one database of the
// folder whose settings row (club, province and title lines) it shares; when none, or
// several, share it, it is listed for none.

// How many snapshots stay: the newest `kept`, and besides those the newest of each
// of the last `days` days on which any were made. Stored in the settings row.
// Besides, the snapshots together stay within a size budget: the oldest beyond it are
// dropped, the newest never.
struct SnapshotLimits {
    int kept = 20;
    int days = 7;
    // The budget in megabytes (MiB); 0 for twice the database's size.
    int64_t budgetMegabytes = 0;
};

// Bounds of the limits as they can be set.
inline constexpr int mostSnapshotsKept = 10000;
inline constexpr int mostSnapshotDays = 3650;
inline constexpr int64_t mostSnapshotBudgetMegabytes = 100'000'000;

// The size budget in bytes for a database file of `databaseBytes`.
std::uintmax_t snapshotBudget(const SnapshotLimits& limits, std::uintmax_t databaseBytes);

// Reads a size budget as the operator types it: a whole number of megabytes, 1 to
// mostSnapshotBudgetMegabytes, or "auto" or nothing for twice the database's size (0).
// Throws UserError saying what is allowed otherwise.
int64_t parseSnapshotBudget(std::string_view text);

// The limits of the settings row; the defaults where the row or a field is empty.
SnapshotLimits loadSnapshotLimits(Database& db);
// Writes the limits into the settings row (creating the row when there is none).
// Throws UserError when kept is not 1 to mostSnapshotsKept, days not 0 to
// mostSnapshotDays or the budget not 0 to mostSnapshotBudgetMegabytes.
void saveSnapshotLimits(Database& db, const SnapshotLimits& limits);

// The folder of the snapshots of a database file: "snapshots/club" for "club.mdb".
std::filesystem::path snapshotFolder(const std::filesystem::path& database);

// One snapshot file as listed.
struct SnapshotInfo {
    std::string name;    // the file name, "2026-06-15T21-04-33 delete-race 12.mdb.zst"
    std::string stamp;   // "2026-06-15T21-04-33"
    int sequence = 1;    // 2, 3, ... for further snapshots in the same second
    std::string action;  // "delete-race"
    std::string subject; // "12"; empty for actions on the whole database
    // What it takes on the disk beyond the newer snapshots: its file, and the blocks no
    // newer one lists. The sizes of all add up to what the snapshots take together.
    std::uintmax_t size = 0;
    bool compressed = false;    // false for the copies older releases wrote
    std::filesystem::path file; // where it lies

    // "2026-06-15 21:04:33", as shown to the operator.
    std::string shownTime() const;
    // "delete-race 12": the action with the race it was taken for.
    std::string shownAction() const;
    // The day of the snapshot, "2026-06-15".
    std::string day() const { return stamp.substr(0, 10); }
};

// Reads a snapshot's file name, ".mdb.zst" or the older ".mdb"; nothing when it is not
// one (other files, unfinished snapshots).
std::optional<SnapshotInfo> parseSnapshotName(std::string_view name);

// The snapshots of a database, oldest first: those of its own folder (but for any that
// record another database) and the older ones of the shared folder that match it. Files
// of other names are left out. What snapshots and restores of processes that are gone
// left in the folder (temporaries) is removed first; that of a running one stays.
std::vector<SnapshotInfo> listSnapshots(const std::filesystem::path& database);

// "12 KB", "3.4 MB": a size as shown to the operator.
std::string sizeText(std::uintmax_t bytes);

// "3 snapshots, 2.1 MB of the 40.0 MB budget (twice the database's size)".
std::string snapshotTotalText(const std::vector<SnapshotInfo>& snapshots,
                              const SnapshotLimits& limits, std::uintmax_t databaseBytes);

// Which of the snapshots (oldest first, as listSnapshots gives them) the limits let go:
// their positions, ascending.
std::vector<std::size_t> snapshotsBeyondLimits(const std::vector<SnapshotInfo>& snapshots,
                                               const SnapshotLimits& limits);

// Of the snapshots (oldest first) that remain once those at the positions `beyondLimits`
// are gone, those the size budget lets go: walking back from the newest, the first whose
// size brings the total above `budget` bytes, and every older one. The newest always
// stays. Their positions, ascending.
std::vector<std::size_t> snapshotsBeyondBudget(const std::vector<SnapshotInfo>& snapshots,
                                               const std::vector<std::size_t>& beyondLimits,
                                               std::uintmax_t budget);

// Writes a snapshot of the database before `action` (a word such as "delete-race")
// on `subject` (a race id, or empty), then removes the snapshots beyond the limits of
// the settings row. The pages are backed up into a temporary file of the folder, whose
// blocks the store does not hold whole are compressed into it (a block already there is
// read back and compared first, so that a damaged one is written again, never shared);
// its list, which records the database, the time, the action and the subject, is written
// under a second temporary name, renamed when complete, and the copy removed: an
// interrupted snapshot leaves no half file among the others, and no uncompressed copy
// stays. The folder is held alone meanwhile (see setSnapshotLockWait). Where the
// database's file holds all of its pages (its log is folded into it first, when no
// reader keeps it), the pages are read from the file where it lies instead of a copy,
// and the blocks that the store's record of verified blocks shows unchanged since an
// earlier snapshot found them whole are shared without being read again. The database
// is quick-checked in the same read: a small one before this returns, a large one beside
// the action that follows (waitForSnapshotChecks); the snapshot records that it passed.
// Throws UserError saying why when the snapshot cannot be written; the caller's action
// must then not run. Returns the snapshot's path.
std::filesystem::path takeSnapshot(Database& db, std::string_view action,
                                   std::string_view subject = {});
std::filesystem::path takeSnapshot(Database& db, std::string_view action, std::string_view subject,
                                   std::chrono::system_clock::time_point now);

// Waits for the quick checks of large databases' snapshots that run beside the actions
// they were taken for (see takeSnapshot). A snapshot whose database passed is marked
// checked, and restores without being checked page by page again. A restore waits for
// them itself; the next snapshot gives up a check still running.
void waitForSnapshotChecks();

// The snapshots a pruning removed.
struct PrunedSnapshots {
    std::vector<SnapshotInfo> beyondLimits; // beyond the counts
    std::vector<SnapshotInfo> beyondBudget; // dropped for size
    std::uintmax_t budget = 0;              // the budget in bytes
};

// Removes the snapshots beyond the limits, the blocks no remaining snapshot lists, and
// the temporary files that interrupted snapshots left behind.
PrunedSnapshots pruneSnapshots(const std::filesystem::path& database, const SnapshotLimits& limits);

// Told a line for the operator while a snapshot is taken or restored: once for each
// snapshot dropped for size, and when the snapshots' folder is in use by another process
// and the action waits for it (naming that process where it can be told). The command
// line prints it, the window shows it; without a listener nothing is said. Returns the
// listener it replaces.
using SnapshotNotice = std::function<void(const std::string& note)>;
SnapshotNotice setSnapshotNotice(SnapshotNotice notice);

// How long taking, restoring or pruning snapshots waits for the snapshots' folder while
// another process uses it, before it gives up with UserError (and the action it guards
// does not run). Returns the wait it replaces.
inline constexpr std::chrono::milliseconds defaultSnapshotLockWait{30'000};
std::chrono::milliseconds setSnapshotLockWait(std::chrono::milliseconds wait);

// A snapshot unpacked into a temporary file of the snapshot folder and checked
// (PRAGMA integrity_check, and the tables of this program), removed with the object. An
// uncompressed one is checked where it lies. The integrity check is left out for a
// snapshot that records that its database passed the quick check when it was taken: its
// blocks were each hashed as they were unpacked.
class UnpackedSnapshot {
public:
    UnpackedSnapshot(SnapshotInfo info, std::filesystem::path file, bool temporary)
        : info_(std::move(info)), file_(std::move(file)), temporary_(temporary) {}
    ~UnpackedSnapshot();
    UnpackedSnapshot(UnpackedSnapshot&& other) noexcept;
    UnpackedSnapshot& operator=(UnpackedSnapshot&&) = delete;

    // The snapshot as listed.
    const SnapshotInfo& info() const { return info_; }
    // The SQLite file.
    const std::filesystem::path& file() const { return file_; }

private:
    SnapshotInfo info_;
    std::filesystem::path file_;
    bool temporary_;
};

// How far a long snapshot task has come, 0 to 100, told only when it rises.
using SnapshotProgress = std::function<void(int percent)>;

// Unpacks and checks the snapshot `name` of the database (a name as listed; ".mdb.zst"
// or ".mdb" may be left out). Throws UserError when there is no such snapshot, it was
// taken of another database, it records another time or action than its name says (the
// list of another snapshot), it is damaged or cut short, it is not a database of this
// program, or the folder stays in use by another process (see setSnapshotLockWait). `progress`,
// when given, follows the unpacked bytes and reaches 100 once the check has passed.
UnpackedSnapshot unpackSnapshot(const std::filesystem::path& database, std::string_view name,
                                const SnapshotProgress& progress = {});

// Puts the database back to the snapshot `name` (as unpackSnapshot takes it). The
// snapshot is unpacked and checked first, and refused as unpackSnapshot says, the
// database untouched. Then the current state is kept as a snapshot of its own
// ("before-restore"), so the restore itself can be undone, and the snapshot's pages are
// copied into the open database with the online backup, in one transaction. Throws
// UserError as well when the current state cannot be kept. Returns the path of the
// "before-restore" snapshot. `progress`, when given, follows the unpacking, the check,
// the keeping of the current state and the copy, reaching 100 when the restore is done.
std::filesystem::path restoreSnapshot(Database& db, std::string_view name,
                                      const SnapshotProgress& progress = {});

} // namespace zephra
