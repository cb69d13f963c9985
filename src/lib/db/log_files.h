#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zephra {

// The engine's log beside a database file (zephra.mdb-wal) and the index it keeps of it
// for the programs that share the file (zephra.mdb-shm).
struct LogFiles {
    bool logExists = false;
    std::uintmax_t logBytes = 0;
    bool indexExists = false;

    // True when a program that writes has begun using the log since `before` was seen:
    // a file that was not there is, or an empty log has received changes.
    bool writerStartedSince(const LogFiles& before) const {
        return (logExists && !before.logExists) || (indexExists && !before.indexExists) ||
               (logBytes > 0 && before.logBytes == 0);
    }
};

LogFiles logFilesBeside(const std::filesystem::path& database);

// True when the file's header says it keeps its changes in the log beside it.
bool keepsWriteAheadLog(const std::filesystem::path& database);

// The file as the engine's URI names it, with `parameters` ("mode=ro&immutable=1").
std::string databaseUri(const std::filesystem::path& database, const std::string& parameters);

// A reader's hold on a database file, in the engine's own locking scheme: while it is
// held, the last program to close the file cannot fold the log back and remove it, so
// the log and its index stay as the reader found them until it lets go. Other readers
// and the writer go on as ever. Waits up to `waitMs` for a program that is folding the
// log back at that moment; throws DatabaseError when it cannot be had.
class ReaderHold {
public:
    ReaderHold(const std::filesystem::path& database, int waitMs);
    ~ReaderHold();
    ReaderHold(const ReaderHold&) = delete;
    ReaderHold& operator=(const ReaderHold&) = delete;

private:
    std::filesystem::path database_;
    int file_ = -1;
};

} // namespace zephra
