// Feeds arbitrary bytes to the clock file reader and, when a file reads in full, runs
// the read-out on it in both modes against a scratch database.
#include "lib/readout/clock_file.h"

#include "lib/core/errors.h"
#include "lib/db/database.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_read.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The scratch database's file, removed when the run ends.
struct ScratchFile {
    // The process ID in the name gives each concurrently running fuzz process a file of its own.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("zephra-fuzz-clock-" + std::to_string(::getpid()) + ".mdb");
    // The error_code overload of remove does not throw, so a failed removal cannot escape the
    // destructor.
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// Built once per process and seeded with one racepoint and the race with ID 1, which every readout
// call below names. The file object is constructed before the database, so at exit the database is
// destroyed first and the file is removed after it.
zephra::Database& scratchDatabase() {
    static const ScratchFile file;
    static const auto& path = file.path;
    static std::unique_ptr<zephra::Database> db = [] {
        // Clears a leftover file of the same name, so the schema and seed rows start from an empty
        // database.
        std::filesystem::remove(path);
        auto d = std::make_unique<zephra::Database>(path);
        d->execute("PRAGMA synchronous = OFF");
        d->execute("INSERT INTO Racepoints (Racepoint) VALUES ('R')");
        d->execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, neutre) "
                   "VALUES (1, 1, 'F', '010624', '0700', '210000', '050000')");
        return d;
    }();
    return *db;
}

// Summing into a volatile keeps the compiler from dropping the formatting calls whose results
// would otherwise be unused. It also makes every character be read.
void touch(const std::string& text) {
    volatile std::size_t sum = 0;
    for (char c : text) {
        sum = sum + static_cast<unsigned char>(c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zephra::readout;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ClockFile file = parseClockFile(bytes);
    // These parts are formatted even when the file is incomplete, so partial reads reach the
    // formatting code as well.
    if (file.identity) {
        touch(clockIdentifier(*file.identity));
    }
    if (file.owner) {
        touch(storedText(file.owner->licence) + shownText(file.owner->name));
    }
    for (const auto& race : file.races) {
        touch(clockRaceLine(race, "owner"));
    }
    for (const auto& pigeon : file.pigeons) {
        touch(pigeonCategory(pigeon) + storedText(pigeon.ring) + shownText(pigeon.elCode));
    }
    // Only a fully read file reaches the database.
    if (!file.complete()) {
        return 0;
    }

    auto& db = scratchDatabase();
    for (auto mode : {ReadoutMode::Basketting, ReadoutMode::Clocking}) {
        ReadHooks hooks;
        // Answers every distance question at once with a fixed value and stores the same value, so
        // the readout never waits on an operator and later steps find the row.
        hooks.askDistance = [&db](int64_t fancier, int64_t racepoint) -> std::optional<long long> {
            db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 123456)",
                       racepoint, fancier);
            return 123456;
        };
        const auto read = readClock(db, 1, bytes, mode, hooks);
        if (!read.clock) {
            continue;
        }
        const int races = static_cast<int>(read.clock->races.size());
        // Tries each position from 0 to the race count, but no further than 3, to bound the work
        // per input; two races give positions 0, 1 and 2.
        for (int position = 0; position <= races && position <= 3; ++position) {
            try {
                checkClockRace(db, 1, *read.clock, position, mode);
                addPigeons(db, *read.clock, 1, position, mode, "123456", "");
            } catch (const zephra::UserError&) {
                // A refusal of the read-out: an expected answer to a strange clock.
            }
        }
    }
    // Empties the tables the readout fills so the next input starts without this one's rows; the
    // seeded Racepoints and Races rows stay.
    db.execute("DELETE FROM Pigeons");
    db.execute("DELETE FROM Clocks");
    db.execute("DELETE FROM Fancier");
    db.execute("DELETE FROM Distance");
    return 0;
}
