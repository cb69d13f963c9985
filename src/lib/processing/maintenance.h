#pragma once

#include "lib/db/database_fwd.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zephra::processing {

// The maintenance actions of the Tools screen. Each runs in one transaction: when any
// statement fails, the action is rolled back and a UserError says so. Those that remove
// data first take a snapshot of the database (core/snapshots.h) and do not run when it
// cannot be written.

// Deletes the race with its clockings, archived clockings, results and entered pigeons.
void deleteRace(Database& db, int64_t raceId);
// Deletes the race's results and marks it unprocessed again.
void undoProcessing(Database& db, int64_t raceId);
// Moves the race's archived clockings back, after a snapshot; returns how many.
int restoreRace(Database& db, int64_t raceId);
// Empties the results and the season's pigeon register.
void deletePigeonTable(Database& db);
// Empties the results; the races stay marked processed.
void undoAllProcessing(Database& db);
// Deletes every race with all its rows, the results and the pigeon register.
void removeAllRaces(Database& db);

// The name offered for a backup: the database's own name with the date and time,
// for example "zephra-2024-05-18-143005.mdb", in the database's folder.
std::filesystem::path defaultBackupPath(const std::filesystem::path& database,
                                        std::chrono::system_clock::time_point now);

// Writes a consistent copy of the whole database to a file with SQLite's online
// backup, saved as every output file is (writeOutputFile): through a link, never over
// the database itself or what is not a regular file, whole or not at all. Throws
// UserError when the target is refused or cannot be written.
void makeBackup(Database& db, const std::filesystem::path& target);

// The clock driver to start: the program "RS485.EXE" in the program's folder and the
// serial port of the settings as its one argument.
struct DriverCommand {
    std::filesystem::path program;
    std::string port;
};

// Throws UserError titled "RS 485": "No Settings available !" without a settings row;
// a message naming the port when `com` is not "1" to "4"; "No Driver Found !" when the
// program is not in the folder.
DriverCommand clockDriverCommand(Database& db, const std::filesystem::path& programFolder);

} // namespace zephra::processing
