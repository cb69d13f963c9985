/*
 * Carries out the Tools screen's maintenance actions. The actions that remove or move data go
 * through undoably, which constructs an UndoableAction (the snapshot) first and runs every
 * statement in one transaction through allOrNothing. It calls done() only after the commit, so a
 * rolled-back action is never recorded for Edit → Undo. makeBackup fills a temporary file from
 * writeOutputFileAt with SQLite's online backup, and clockDriverCommand checks the settings' port
 * and the driver program before returning the command.
 */
#include "lib/processing/maintenance.h"

#include "lib/core/errors.h"
#include "lib/core/output_file.h"
#include "lib/core/text.h"
#include "lib/core/translation.h"
#include "lib/db/database.h"
#include "lib/db/schema.h"
#include "lib/masterdata/race_row.h"
#include "lib/masterdata/races.h"
#include "lib/masterdata/settings_row.h"
#include "lib/processing/all_or_nothing.h"
#include "lib/processing/race_rows.h"
#include "lib/snapshots/undo.h"

#include <SQLiteCpp/Backup.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>
#include <type_traits>

namespace zephra::processing {

namespace {

// Runs a Tools action after its snapshot, and records it for Edit → Undo once it is done.
template <class Run>
auto undoably(Database& db, std::string_view action, const char* title, const Run& run,
              std::optional<int64_t> raceId = std::nullopt) {
    // Both subjects are read before the action runs, while the race still exists; once it is
    // deleted they would fall back to "race <id>".
    UndoableAction undoable(db, action,
                            raceId ? masterdata::raceSnapshotSubject(db, *raceId) : std::string(),
                            raceId ? masterdata::raceShownSubject(db, *raceId) : std::string());
    // The branch lets the helper pass the action's result on when it has one, as restoreRace does
    // with its count.
    if constexpr (std::is_void_v<decltype(run())>) {
        allOrNothing(db, title, run);
        undoable.done();
    } else {
        auto outcome = allOrNothing(db, title, run);
        undoable.done();
        return outcome;
    }
}

} // namespace

void deleteRace(Database& db, int64_t raceId) {
    undoably(
        db, "delete-race", ZEPHRA_TRANSLATE_NOOP("Processing", "Delete Race"),
        [&] { masterdata::removeRaceAndItsRows(db, raceId); }, raceId);
}

void undoProcessing(Database& db, int64_t raceId) {
    undoably(
        db, "unprocess", ZEPHRA_TRANSLATE_NOOP("Processing", "Undo Result Processing"),
        [&] {
            // Removing the results and resetting proces together matters because processResult
            // refuses a race whose proces is not 0, so this lets the race be processed again.
            db.execute("DELETE FROM Results WHERE Race = ?", raceId);
            db.execute("UPDATE Races SET proces = 0 WHERE ID = ?", raceId);
        },
        raceId);
}

int restoreRace(Database& db, int64_t raceId) {
    return undoably(
        db, "restore-race", ZEPHRA_TRANSLATE_NOOP("Processing", "Restore Race"),
        [&] {
            // The number of rows copied back is the action's result; the archived rows are deleted
            // only after the copy, in the same transaction.
            const int copied = copyRaceRows(db.sql(), "Archive", "Clocks", raceId);
            db.execute("DELETE FROM Archive WHERE vlucht = ?", raceId);
            return copied;
        },
        raceId);
}

void deletePigeonTable(Database& db) {
    undoably(db, "delete-register", ZEPHRA_TRANSLATE_NOOP("Processing", "Delete Pigeon Table"),
             [&] {
                 db.execute("DELETE FROM Results");
                 db.execute("DELETE FROM PigeonTable");
             });
}

void undoAllProcessing(Database& db) {
    undoably(db, "unprocess-all", ZEPHRA_TRANSLATE_NOOP("Processing", "Undo all Result Processing"),
             [&] { db.execute("DELETE FROM Results"); });
}

void removeAllRaces(Database& db) {
    undoably(db, "remove-all", ZEPHRA_TRANSLATE_NOOP("Processing", "Remove all race files"), [&] {
        db.execute("DELETE FROM Results");
        db.execute("DELETE FROM Archive");
        db.execute("DELETE FROM Clocks");
        db.execute("DELETE FROM Pigeons");
        db.execute("DELETE FROM PigeonTable");
        db.execute("DELETE FROM Races");
    });
}

std::filesystem::path defaultBackupPath(const std::filesystem::path& database,
                                        std::chrono::system_clock::time_point now) {
    // Flooring to whole seconds keeps any fraction out of the stamp: a time of 14:30:05.72 ends
    // the name in 143005.
    const auto stamp =
        fmt::format("{:%Y-%m-%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(now));
    const auto stem = database.stem().string();
    // A path without an extension still gets .mdb, and an empty stem becomes "zephra": a database
    // at /data/club is offered /data/club-<stamp>.mdb.
    const auto extension = database.has_extension() ? database.extension().string() : ".mdb";
    return database.parent_path() /
           fmt::format("{}-{}{}", stem.empty() ? "zephra" : stem, stamp, extension);
}

void makeBackup(Database& db, const std::filesystem::path& target) {
    try {
        writeOutputFileAt(target, db.path(), [&](const std::filesystem::path& temporary) {
            SQLite::Database copy(temporary.string(), SQLite::OPEN_READWRITE);
            SQLite::Backup backup(copy, db.sql());
            // The engine answers a busy or locked source with a code, not an exception;
            // a copy that did not reach its end must not be kept as a backup.
            const int result = backup.executeStep(-1);
            if (result != SQLITE_DONE) {
                throw SQLite::Exception(translate("Processing", "the copy did not complete (%1)")
                                            .arg(sqlite3_errstr(result)),
                                        result);
            }
            // The copy carries the database's journal mode; a backup is one file that
            // opens anywhere, even from a read-only disk, so it keeps the rollback journal.
            copy.execAndGet("PRAGMA journal_mode = DELETE");
        });
    } catch (const SQLite::Exception& e) {
        throw UserError(translate("Processing", "The backup could not be written to %1.\n%2")
                            .arg(target.string(), e.what()));
    }
}

DriverCommand clockDriverCommand(Database& db, const std::filesystem::path& programFolder) {
    const auto settings = masterdata::loadSettings(db);
    if (!settings) {
        throw UserError(translate("Processing", "No Settings available !"),
                        translate("Processing", "RS 485"));
    }
    // The port is trimmed first, so " 2 " is accepted as "2"; anything else, including "" or "5",
    // is refused.
    const std::string port(trim(settings->com));
    if (port != "1" && port != "2" && port != "3" && port != "4") {
        throw UserError(
            translate("Processing",
                      "No communication port chosen in the settings (COM 1 to COM 4) !"),
            translate("Processing", "RS 485"));
    }
    DriverCommand command{programFolder / "RS485.EXE", port};
    // With the error_code overload a missing or unreadable folder does not throw filesystem_error;
    // any failure makes is_regular_file false and counts as no driver.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(command.program, ec)) {
        throw UserError(translate("Processing", "No Driver Found !"),
                        translate("Processing", "RS 485"));
    }
    return command;
}

} // namespace zephra::processing
