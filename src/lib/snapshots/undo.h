#pragma once

#include "lib/db/database_fwd.h"
#include "lib/snapshots/snapshots.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zephra {

// Undo and redo of the last destructive action of a database.
//
// Every destructive action takes a snapshot first (takeSnapshot). UndoableAction does that
// and, once the action is committed, records it as the database's last action: what it
// was, the snapshot taken before it, and how the database stood as the action left it.
// The record lies in the database's snapshots' folder ("undo"), so that the window and
// every run of zephra-cli read the same one. Undo restores the snapshot, which keeps the
// state it replaces as a snapshot of its own ("before-restore"): that one is what Redo
// restores. A new action replaces the record, and with it the Redo.
//
// Undo (and Redo) is allowed only while nothing changed in the database since the record
// was written, by any process. How the database stood is told by two things, both cheap
// to read and neither touched by a mere checkpoint:
//
// - the commit count (CommitCounter): every commit of the program's writing connections,
//   in any process, raises it under the engine's write lock, while the record exists.
//   The engine's own change counter in the file's header is no help here: in
//   write-ahead-log mode it is not raised on every commit. A checkpoint, which the window
//   makes every second and every command as it ends, commits nothing and leaves the
//   count alone.
// - the size and modification time of the file and of its log (-wal), taken once the log
//   is folded into the file: these catch a write by another program (the sqlite3 shell),
//   which no count sees. The file changes only when a checkpoint folds new commits into
//   it; a log that holds commits grows or is written again; a log that was emptied since
//   (folded and cut back to nothing, or removed as the last connection closed) held
//   nothing new, or the file would show it.
//
// An action whose changes cannot be told apart from another process's (another commit
// came between its snapshot and its end) is not recorded: its snapshot stays the way back.

// How the database stood when the record was written.
struct DatabaseStamp {
    std::uint64_t commits = 0;
    std::uintmax_t fileSize = 0;
    std::int64_t fileModified = 0; // nanoseconds since the epoch
    std::uintmax_t logSize = 0;    // 0 as well when there is no log
    std::int64_t logModified = 0;
};

// The record of the last destructive action.
struct UndoRecord {
    std::string action;   // as the snapshot names it: "delete-race"
    std::string subject;  // as the operator knows it: "Noyon (13/06/26)"; may be empty
    std::string snapshot; // the snapshot Undo (or Redo) restores, by its name
    bool undone = false;  // true once undone: the snapshot then is Redo's
    DatabaseStamp stamp;
};

// Takes the snapshot of a destructive action; done() records the action once it is
// committed. An action that throws before done() is not recorded (its snapshot stays).
class UndoableAction {
public:
    // Takes the snapshot as takeSnapshot(db, action, subject) does, and throws as it does;
    // `shownSubject` is the subject as the operator reads it (the snapshot's subject is a
    // word of a file name), the snapshot's subject when empty.
    UndoableAction(Database& db, std::string_view action, std::string_view subject = {},
                   std::string_view shownSubject = {});
    UndoableAction(const UndoableAction&) = delete;
    UndoableAction& operator=(const UndoableAction&) = delete;

    // Records the action as the one Edit → Undo undoes. Where another process committed
    // meanwhile, the record is removed instead (the older one no longer holds either).
    // Never throws: the action is done whatever becomes of its record.
    void done();

    const std::filesystem::path& snapshot() const { return snapshot_; }

private:
    Database& db_;
    std::string action_;
    std::string subject_;
    std::optional<std::uint64_t> startCount_;
    std::uint64_t countedBefore_ = 0;
    std::filesystem::path snapshot_;
};

// The record of the database; nothing when there is none or it cannot be read.
std::optional<UndoRecord> readUndoRecord(const std::filesystem::path& database);

// "Delete race Noyon (13/06/26)": the action as the operator knows it, translated.
std::string undoCaption(const UndoRecord& record);

// What Undo or Redo would do now: possible, with the action's caption, or not, with why.
struct UndoChoice {
    bool possible = false;
    std::string caption; // the action, as undoCaption gives it; empty when there is none
    std::string reason;  // why it is not possible, one sentence
};
enum class UndoStep { Undo, Redo };
UndoChoice undoChoice(const std::filesystem::path& database, UndoStep step);

// Undoes (or redoes) the last action: restores its snapshot (restoreSnapshot) after the
// checks of undoChoice, and records the step the other way. Throws UserError with the
// reason when it is not possible, or as restoreSnapshot does (the database then as it
// was). Returns the action's caption.
std::string undoLastAction(Database& db, UndoStep step, const SnapshotProgress& progress = {});

// A restore chosen by the operator (the Snapshots dialog, restore-snapshot) as
// restoreSnapshot does it, recorded as the last action so that it can be undone.
std::filesystem::path restoreSnapshotUndoably(Database& db, std::string_view name,
                                              const SnapshotProgress& progress = {});

} // namespace zephra
