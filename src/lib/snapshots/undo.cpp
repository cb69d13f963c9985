/*
 * Keeps one text record of the database's last destructive action in its snapshots' folder, and
 * decides from it whether Undo or Redo may run. UndoableAction starts the commit count, reads this
 * connection's own count and takes a snapshot when constructed. Its done() folds the log, stamps
 * the database and writes the record only when every commit since then was this connection's.
 * undoChoice reads the record back, compares its stamp with the current one and checks that the
 * snapshot file exists. undoLastAction then restores that snapshot and records the step the other
 * way. Any failure while recording removes the record rather than leave an old one.
 */
#include "lib/snapshots/undo.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/translation.h"
#include "lib/db/commit_count.h"
#include "lib/db/database.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace zephra {

namespace {

namespace fs = std::filesystem;

// One record per database, in its snapshots' folder; writing a new one replaces the old one, and
// with it any Redo.
fs::path recordFile(const fs::path& database) {
    return snapshotFolder(database) / "undo";
}

// The size and modification time of a file; zeros when there is none.
std::pair<std::uintmax_t, std::int64_t> fileStamp(const fs::path& file) {
    // A failed stat, as for a log that does not exist, gives {0, 0}, the same stamp as an empty
    // log. The time is in nanoseconds: 1 s and 5 ns give 1000000005.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return {0, 0};
    }
    return {static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                status.st_mtim.tv_nsec};
}

// How the database stands now; nothing while its commits are not counted.
std::optional<DatabaseStamp> currentStamp(const fs::path& database) {
    // Without a count there is no stamp, and both record() and undoChoice() then treat the
    // database as changed.
    const auto commits = readCommitCount(database);
    if (!commits) {
        return std::nullopt;
    }
    DatabaseStamp stamp;
    stamp.commits = *commits;
    std::tie(stamp.fileSize, stamp.fileModified) = fileStamp(database);
    std::tie(stamp.logSize, stamp.logModified) = fileStamp(fs::path(database.string() + "-wal"));
    // An empty log's time says nothing, so it is stored as 0: an emptied log and a missing one
    // then both stamp as "0 0".
    if (stamp.logSize == 0) {
        stamp.logModified = 0;
    }
    return stamp;
}

// Whether the database stands as it stood: the same count and file, and a log that is
// the same or has been emptied since (see undo.h).
bool unchanged(const DatabaseStamp& then, const DatabaseStamp& now) {
    // Count, file size and file time must match exactly; the log may differ only by being empty
    // now. Example: a log of 4096 bytes then and 0 now passes, while 8192 now fails.
    return now.commits == then.commits && now.fileSize == then.fileSize &&
           now.fileModified == then.fileModified &&
           (now.logSize == 0 ||
            (now.logSize == then.logSize && now.logModified == then.logModified));
}

// Folds the log into the file, waiting a moment for a reader that still needs it, so
// that a later checkpoint has nothing of the action's left to write into the file.
void foldLog(Database& db) {
    // Retries every 10 ms while checkpoint() returns false, for about 500 ms at most. Past that it
    // gives up without an error, and the stamp taken next includes the unfolded log.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!db.checkpoint() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The commits this connection counted so far (none for a connection that counts none).
std::uint64_t countedBy(const Database& db) {
    // With no counter this is 0 both before and after, so record() then expects the count not to
    // have moved at all.
    return db.commits() != nullptr ? db.commits()->counted() : 0;
}

// The commit count of a database from a point on: what it was then, and what this
// connection had counted by then.
struct CountSince {
    // Empty when the count could not be started; record() then removes the record instead of
    // writing one.
    std::optional<std::uint64_t> start;
    std::uint64_t countedBefore = 0;
};

// One line of the record: what stands after "key=".
std::string oneLine(std::string_view text) {
    // Line breaks become spaces, so a value cannot start a line that readUndoRecord would read as
    // another key: "a\nb=c" is written as "a b=c".
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

void writeRecord(Database& db, const UndoRecord& record) {
    // Writes seven lines, one for each key readUndoRecord requires; step is "redo" once the action
    // was undone, since Redo is then the next step.
    writeOutputFile(recordFile(db.path()), db.path(), [&](std::ostream& out) {
        const auto& s = record.stamp;
        out << "action=" << oneLine(record.action) << '\n'
            << "subject=" << oneLine(record.subject) << '\n'
            << "snapshot=" << oneLine(record.snapshot) << '\n'
            << "step=" << (record.undone ? "redo" : "undo") << '\n'
            << fmt::format("commits={}\nfile={} {}\nlog={} {}\n", s.commits, s.fileSize,
                           s.fileModified, s.logSize, s.logModified);
    });
}

void removeRecord(const fs::path& database) {
    // Failure, a missing record included, is ignored: removal is already the fallback whenever
    // nothing can be recorded.
    std::error_code ignored;
    fs::remove(recordFile(database), ignored);
}

// Records the action as the database now stands, when every commit since `since` was
// this connection's; removes the record otherwise.
void record(Database& db, UndoRecord record, const CountSince& since) {
    try {
        // The log is folded before the stamp is taken, so the stamp shows the file with the action
        // in it. The count must equal its start plus this connection's own commits since then:
        // start 10, counted 3 then and 5 now expects 12; 13 means another commit came between, and
        // the record is removed.
        foldLog(db);
        const auto stamp = currentStamp(db.path());
        if (!stamp || !since.start ||
            stamp->commits != *since.start + (countedBy(db) - since.countedBefore)) {
            removeRecord(db.path());
            return;
        }
        record.stamp = *stamp;
        writeRecord(db, record);
    } catch (const std::exception&) {
        removeRecord(db.path());
    }
}

// Counting from now on.
CountSince countFromNow(Database& db) {
    // Starts the count and reads this connection's own count: the pair record() later compares
    // against.
    return {startCommitCount(db.path()), countedBy(db)};
}

template <class Number> bool readNumber(std::string_view text, Number& value) {
    // Succeeds only when the whole text is one number: "12x", an empty text or a value past the
    // type's range fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "123 456": two numbers of a record's line.
template <class First, class Second>
bool readPair(std::string_view text, First& first, Second& second) {
    // Splits at the first space: "123 456" gives 123 and 456, but "123  456" fails because
    // from_chars does not skip the second space.
    const auto space = text.find(' ');
    return space != std::string_view::npos && readNumber(text.substr(0, space), first) &&
           readNumber(text.substr(space + 1), second);
}

} // namespace

// Members initialise in declaration order, so the count is started and this connection's count
// read before takeSnapshot runs; subject_ is shownSubject unless that is empty.
UndoableAction::UndoableAction(Database& db, std::string_view action, std::string_view subject,
                               std::string_view shownSubject)
    : db_(db), action_(action), subject_(shownSubject.empty() ? subject : shownSubject),
      startCount_(startCommitCount(db.path())), countedBefore_(countedBy(db)),
      snapshot_(takeSnapshot(db, action, subject)) {}

void UndoableAction::done() {
    UndoRecord entry;
    entry.action = action_;
    entry.subject = subject_;
    // Only the snapshot's file name is stored; undoChoice looks it up in the snapshots' folder.
    entry.snapshot = snapshot_.filename().string();
    // record() catches what it throws, so done() completes however the record fares.
    record(db_, entry, {startCount_, countedBefore_});
}

std::optional<UndoRecord> readUndoRecord(const fs::path& database) {
    std::ifstream in(recordFile(database));
    if (!in) {
        return std::nullopt;
    }
    UndoRecord record;
    std::string line;
    // Counts the lines of the seven known keys; unknown keys are skipped and not counted.
    int found = 0;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            // A line without '=' rejects the whole record rather than being skipped.
            return std::nullopt;
        }
        const std::string_view key = std::string_view(line).substr(0, equals);
        const std::string_view value = std::string_view(line).substr(equals + 1);
        auto& s = record.stamp;
        bool read = true;
        if (key == "action") {
            record.action = value;
        } else if (key == "subject") {
            record.subject = value;
        } else if (key == "snapshot") {
            record.snapshot = value;
        } else if (key == "step") {
            // Only "undo" or "redo" is accepted; "redo" marks the action as undone.
            read = value == "undo" || value == "redo";
            record.undone = value == "redo";
        } else if (key == "commits") {
            read = readNumber(value, s.commits);
        } else if (key == "file") {
            read = readPair(value, s.fileSize, s.fileModified);
        } else if (key == "log") {
            read = readPair(value, s.logSize, s.logModified);
        } else {
            continue; // a line of a later release
        }
        if (!read) {
            return std::nullopt;
        }
        ++found;
    }
    // Seven is the number of keys writeRecord writes. A record without an action or a snapshot
    // name is refused.
    if (found != 7 || record.action.empty() || record.snapshot.empty()) {
        return std::nullopt;
    }
    return record;
}

// Looks the action up in the table below. The subject fills %1 only when the entry has such a text
// and the subject is not empty; otherwise the entry's whole caption is used. Example:
// "delete-race" with subject "X" gives the translated "Delete race %1" with X in its place.
std::string undoCaption(const UndoRecord& record) {
    struct Caption {
        std::string_view action;
        const char* text;  // with %1 for the subject
        const char* whole; // without a subject
    };
    static constexpr Caption captions[] = {
        {"delete-race", ZEPHRA_TRANSLATE_NOOP("Undo", "Delete race %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Delete race")},
        {"delete-racepoint", ZEPHRA_TRANSLATE_NOOP("Undo", "Delete racepoint %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Delete racepoint")},
        {"delete-result", ZEPHRA_TRANSLATE_NOOP("Undo", "Delete result %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Delete result")},
        {"unprocess", ZEPHRA_TRANSLATE_NOOP("Undo", "Undo result processing of %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Undo result processing")},
        {"restore-race", ZEPHRA_TRANSLATE_NOOP("Undo", "Restore race %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Restore race")},
        {"archive", ZEPHRA_TRANSLATE_NOOP("Undo", "Archive race %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Archive race")},
        {"import-rdt", ZEPHRA_TRANSLATE_NOOP("Undo", "Import race data of %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Import race data")},
        {"restore-snapshot", ZEPHRA_TRANSLATE_NOOP("Undo", "Restore the snapshot of %1"),
         ZEPHRA_TRANSLATE_NOOP("Undo", "Restore a snapshot")},
        {"delete-register", nullptr, ZEPHRA_TRANSLATE_NOOP("Undo", "Delete pigeon table")},
        {"unprocess-all", nullptr, ZEPHRA_TRANSLATE_NOOP("Undo", "Undo all result processing")},
        {"remove-all", nullptr, ZEPHRA_TRANSLATE_NOOP("Undo", "Remove all race files")},
        {"replace-distances", nullptr, ZEPHRA_TRANSLATE_NOOP("Undo", "Compute distances")},
        {"import-coordinates", nullptr, ZEPHRA_TRANSLATE_NOOP("Undo", "Import coordinates")},
    };
    for (const auto& caption : captions) {
        if (caption.action != record.action) {
            continue;
        }
        if (caption.text != nullptr && !record.subject.empty()) {
            return translate("Undo", caption.text).arg(record.subject);
        }
        return translate("Undo", caption.whole);
    }
    // An action of a later release: its word, as the snapshot's name gives it.
    return record.subject.empty() ? record.action : record.action + " " + record.subject;
}

// Undo needs a record not yet undone, and Redo one that was. The caption is filled before the
// further checks so that their reasons can name the action. The stamp is checked before the
// snapshot file, and an error while checking the file counts as the file being gone.
UndoChoice undoChoice(const fs::path& database, UndoStep step) {
    UndoChoice choice;
    const auto record = readUndoRecord(database);
    const bool redo = step == UndoStep::Redo;
    if (!record || record->undone != redo) {
        choice.reason = redo ? translate("Undo", "There is nothing to redo.")
                             : translate("Undo", "There is nothing to undo.");
        return choice;
    }
    choice.caption = undoCaption(*record);
    const auto now = currentStamp(database);
    std::error_code ec;
    if (!now || !unchanged(record->stamp, *now)) {
        choice.reason =
            redo ? translate("Undo", "Redo is not possible: the database changed since the undo "
                                     "of \"%1\".")
                       .arg(choice.caption)
                 : translate("Undo", "Undo is not possible: the database changed since \"%1\".")
                       .arg(choice.caption);
    } else if (!fs::is_regular_file(snapshotFolder(database) / record->snapshot, ec)) {
        choice.reason =
            redo ? translate("Undo", "Redo is not possible: the snapshot it restores is gone.")
                 : translate("Undo", "Undo is not possible: the snapshot taken before \"%1\" is "
                                     "gone.")
                       .arg(choice.caption);
    } else {
        choice.possible = true;
    }
    return choice;
}

std::string undoLastAction(Database& db, UndoStep step, const SnapshotProgress& progress) {
    // The checks come first, so no restore runs unless undoChoice allows one.
    const auto choice = undoChoice(db.path(), step);
    if (!choice.possible) {
        throw UserError(choice.reason);
    }
    auto entry = *readUndoRecord(db.path());
    // The stamp's count is the start, which holds because undoChoice just found the database
    // unchanged; only the restore's own commits may follow.
    const CountSince since{entry.stamp.commits, countedBy(db)};
    const auto before = restoreSnapshot(db, entry.snapshot, progress);
    // The snapshot the restore kept of the replaced state becomes the one the next step restores,
    // and undone flips: true after Undo, false after Redo.
    entry.snapshot = before.filename().string();
    entry.undone = step == UndoStep::Undo;
    record(db, entry, since);
    return choice.caption;
}

fs::path restoreSnapshotUndoably(Database& db, std::string_view name,
                                 const SnapshotProgress& progress) {
    // Counting starts before the restore, so that the restore's own commits are the ones record()
    // allows.
    const auto since = countFromNow(db);
    auto before = restoreSnapshot(db, name, progress);
    UndoRecord entry;
    entry.action = "restore-snapshot";
    // A name that does not parse leaves the subject empty, and the caption is then "Restore a
    // snapshot".
    if (const auto restored = parseSnapshotName(name)) {
        entry.subject = restored->shownTime();
    }
    entry.snapshot = before.filename().string();
    record(db, entry, since);
    return before;
}

} // namespace zephra
