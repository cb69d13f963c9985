#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephra {

class Database;

// Automatic snapshots: before an action that removes or moves data for good, a
// consistent copy of the whole database is written with SQLite's online backup into
// the folder "snapshots" beside the database, one file per action, named
// "2026-06-15T21-04-33 delete-race 12.mdb" (local time, action, subject). A second
// snapshot in the same second gets ".2", ".3" after the time. Only the newest are
// kept (see SnapshotLimits); the way back is restoreSnapshot.

// How many snapshots stay: the newest `kept`, and besides those the newest of each
// of the last `days` days on which any were made. Stored in the settings row.
struct SnapshotLimits {
    int kept = 20;
    int days = 7;
};

// Bounds of the limits as they can be set.
inline constexpr int mostSnapshotsKept = 10000;
inline constexpr int mostSnapshotDays = 3650;

// The limits of the settings row; the defaults where the row or a field is empty.
SnapshotLimits loadSnapshotLimits(Database& db);
// Writes the limits into the settings row (creating the row when there is none).
// Throws UserError when kept is not 1 to mostSnapshotsKept or days not 0 to
// mostSnapshotDays.
void saveSnapshotLimits(Database& db, const SnapshotLimits& limits);

// The folder of the snapshots of a database file.
std::filesystem::path snapshotFolder(const std::filesystem::path& database);

// One snapshot file as listed.
struct SnapshotInfo {
    std::string name;    // the file name, "2026-06-15T21-04-33 delete-race 12.mdb"
    std::string stamp;   // "2026-06-15T21-04-33"
    int sequence = 1;    // 2, 3, ... for further snapshots in the same second
    std::string action;  // "delete-race"
    std::string subject; // "12"; empty for actions on the whole database
    std::uintmax_t size = 0;

    // "2026-06-15 21:04:33", as shown to the operator.
    std::string shownTime() const;
    // The day of the snapshot, "2026-06-15".
    std::string day() const { return stamp.substr(0, 10); }
};

// Reads a snapshot's file name; nothing when it is not one (other files, unfinished
// snapshots).
std::optional<SnapshotInfo> parseSnapshotName(std::string_view name);

// The snapshots of a database, oldest first. Files of other names are left out.
std::vector<SnapshotInfo> listSnapshots(const std::filesystem::path& database);

// Which of the snapshots (oldest first, as listSnapshots gives them) the limits let go:
// their positions, ascending.
std::vector<std::size_t> snapshotsBeyondLimits(const std::vector<SnapshotInfo>& snapshots,
                                               const SnapshotLimits& limits);

// Writes a snapshot of the database before `action` (a word such as "delete-race")
// on `subject` (a race id, or empty), then removes the snapshots beyond the limits of
// the settings row. The copy is written under a temporary name and renamed when
// complete, so an interrupted snapshot leaves no half file among the others. Throws
// UserError saying why when the snapshot cannot be written; the caller's action must
// then not run. Returns the snapshot's path.
std::filesystem::path takeSnapshot(Database& db, std::string_view action,
                                   std::string_view subject = {});
std::filesystem::path takeSnapshot(Database& db, std::string_view action, std::string_view subject,
                                   std::chrono::system_clock::time_point now);

// Removes the snapshots beyond the limits and the temporary files that interrupted
// snapshots left behind. Returns how many snapshots were removed.
int pruneSnapshots(const std::filesystem::path& database, const SnapshotLimits& limits);

// Puts the database back to the snapshot `name` (a name as listed, ".mdb" optional).
// The current state is first kept as a snapshot of its own ("before-restore"), so the
// restore itself can be undone; then the snapshot's pages are copied into the open
// database with the online backup, in one transaction. Throws UserError when there is
// no such snapshot, it is not a database of this program, or the current state cannot
// be kept. Returns the path of the "before-restore" snapshot.
std::filesystem::path restoreSnapshot(Database& db, std::string_view name);

} // namespace zephra
