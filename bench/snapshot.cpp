// The snapshot taken before every destructive action and the restore from it, on a
// season's worth of data: 100,000 clockings, 100,000 loft distances and 200,000 results
// (target under 1 s), beside the floor of copying the same file once with cp in the
// same run, with and without flushing the copy to the disk as the snapshot does, and
// beside the uncompressed online backup alone. The counters give the database's and
// the snapshot's size and their ratio.
//
// ZEPHRA_BENCH_SEASON_SCALE=N multiplies the rows (5 makes a database of about 150 MB).
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/snapshots/snapshots.h"
#include "scratch_database.h"

#include <SQLiteCpp/Backup.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

using namespace zephra;
namespace fs = std::filesystem;

namespace {

int scale() {
    const char* text = std::getenv("ZEPHRA_BENCH_SEASON_SCALE");
    const int n = text ? std::atoi(text) : 1;
    return n >= 1 ? n : 1;
}

const int clockings = 100000 * scale();
const int distances = 100000 * scale();
const int results = 200000 * scale();

// One database filled once for every benchmark of the run.
class SeasonFile {
public:
    SeasonFile() : scratch_("snapshot") {
        masterdata::saveSettings(db(), {"Bench", "Season", "25", "0123", "0456", "1"});
        // Only the newest snapshot stays, so the folder does not grow with the iterations.
        saveSnapshotLimits(db(), {1, 0, mostSnapshotBudgetMegabytes});
        fill();
    }
    Database& db() { return scratch_.db(); }
    const fs::path& folder() const { return scratch_.folder(); }

private:
    void fill() {
        auto& db = this->db();
        std::mt19937 random(5);
        std::uniform_int_distribution<int> velocity(1000000, 1600000);
        Transaction tx(db.sql());
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
        auto race = db.prepare("INSERT INTO Races (Racepoint, flight, racedate, Sort, old) "
                               "VALUES (1, 'Orleans', ?, ?, 1000)");
        for (int r = 1; r <= 20 * scale(); ++r) {
            bindAll(race, fmt::format("{:02}0624", 1 + (r - 1) % 28),
                    fmt::format("2406{:02}", 1 + (r - 1) % 28));
            race.exec();
            race.reset();
        }
        auto clocking = db.prepare(
            "INSERT INTO Clocks (vlucht, Liefhebber, ring, el_code, club, province, kategorie, "
            "afstand, ldatum, Lossing, rdatum, regeling, adatum, aftrek, klok, cdatum, const, "
            "neutral, neutre, snelheid, wuur, points, coef, plaats) VALUES (?, ?, ?, ?, '0123', "
            "'0456', '1', ?, '010624', '0800', '310524', '180000', '010624', '200000', ?, "
            "'010624', '0', '000000', '000000', ?, '061234', 12.5, 33.3, ?)");
        for (int i = 0; i < clockings; ++i) {
            bindAll(clocking, 1 + i % (20 * scale()), 1 + i % 5000,
                    "BE-" + std::to_string(1000000 + i), "E" + std::to_string(i),
                    400000 + i % 90000, "K" + std::to_string(i % 5000),
                    static_cast<double>(velocity(random)), 1 + i % 5000);
            clocking.exec();
            clocking.reset();
        }
        // Loft distances of 5,000 fanciers to 20 racepoints.
        auto distance =
            db.prepare("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)");
        for (int i = 0; i < distances; ++i) {
            bindAll(distance, 1 + i / 5000, 1 + i % 5000, 300000 + i % 1000000);
            distance.exec();
            distance.reset();
        }
        auto result = db.prepare("INSERT INTO Results (Race, pigeon, kat, competitors, place, "
                                 "points, pointsduivin, coef) VALUES (?, ?, ?, 1000, ?, ?, 0, ?)");
        const char* lists[] = {"1", "5"};
        for (int i = 0; i < results; ++i) {
            bindAll(result, 1 + i % (20 * scale()), 1 + i / 2, lists[i % 2], 1 + i % 1000,
                    100.0 - (i % 1000) / 10.0, (i % 1000) / 10.0);
            result.exec();
            result.reset();
        }
        tx.commit();
    }

    bench::ScratchDatabase scratch_;
};

SeasonFile& season() {
    static SeasonFile file;
    return file;
}

double megabytes(std::uintmax_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void counters(benchmark::State& state) {
    state.counters["MB"] = megabytes(fs::file_size(season().db().path()));
}

// The newest snapshot's size beside the database's.
void snapshotCounters(benchmark::State& state) {
    counters(state);
    const auto snapshots = listSnapshots(season().db().path());
    if (snapshots.empty()) {
        return;
    }
    const auto size = snapshots.back().size;
    state.counters["snapshotMB"] = megabytes(size);
    state.counters["ratio%"] = 100.0 * static_cast<double>(size) /
                               static_cast<double>(fs::file_size(season().db().path()));
}

// The snapshot as a destructive action takes it: the online backup of every page in
// one step into a scratch file, compressed into the snapshot, flushed, renamed, the
// scratch file and the older snapshot removed.
void snapshotOfSeason(benchmark::State& state) {
    auto& db = season().db();
    for (auto _ : state) {
        auto file = takeSnapshot(db, "bench");
        benchmark::DoNotOptimize(file);
    }
    snapshotCounters(state);
    state.counters["clockings"] = clockings;
    state.counters["distances"] = distances;
    state.counters["results"] = results;
}
BENCHMARK(snapshotOfSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Six destructive actions in a row under the default limits: the snapshots folder
// against the database's size.
void sixSnapshotsInARow(benchmark::State& state) {
    auto& db = season().db();
    const auto folder = snapshotFolder(db.path());
    std::uintmax_t total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        saveSnapshotLimits(db, {});
        state.ResumeTiming();
        for (int i = 0; i < 6; ++i) {
            takeSnapshot(db, "bench");
        }
        state.PauseTiming();
        total = 0;
        for (const auto& s : listSnapshots(db.path())) {
            total += s.size;
        }
        saveSnapshotLimits(db, {1, 0, mostSnapshotBudgetMegabytes});
        state.ResumeTiming();
    }
    counters(state);
    state.counters["folderMB"] = megabytes(total);
    state.counters["folder/database"] =
        static_cast<double>(total) / static_cast<double>(fs::file_size(db.path()));
}
BENCHMARK(sixSnapshotsInARow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The way back: the newest snapshot unpacked and checked, the present state kept as a
// snapshot of its own, the pages copied into the open database.
void restoreOfSeason(benchmark::State& state) {
    auto& db = season().db();
    if (listSnapshots(db.path()).empty()) {
        takeSnapshot(db, "bench");
    }
    for (auto _ : state) {
        auto before = restoreSnapshot(db, listSnapshots(db.path()).back().name);
        benchmark::DoNotOptimize(before);
    }
    snapshotCounters(state);
}
BENCHMARK(restoreOfSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Of the restore, the unpacking and the check alone (integrity check and tables).
void unpackAndCheck(benchmark::State& state) {
    auto& db = season().db();
    if (listSnapshots(db.path()).empty()) {
        takeSnapshot(db, "bench");
    }
    const auto name = listSnapshots(db.path()).back().name;
    for (auto _ : state) {
        auto unpacked = unpackSnapshot(db.path(), name);
        benchmark::DoNotOptimize(unpacked.file());
    }
    snapshotCounters(state);
}
BENCHMARK(unpackAndCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What a snapshot cost when it was an uncompressed copy: the online backup alone into a
// file flushed to the disk.
void uncompressedBackup(benchmark::State& state) {
    auto& db = season().db();
    const auto target = season().folder() / "backup.mdb";
    for (auto _ : state) {
        fs::remove(target);
        SQLite::Database copy(target.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup(copy, db.sql()).executeStep(-1);
    }
    counters(state);
}
BENCHMARK(uncompressedBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The floor: the same file copied once by cp; with `flush`, the copy is then flushed to
// the disk as the snapshot's is.
void copyFile(benchmark::State& state, bool flush) {
    const auto source = season().db().path();
    const auto target = season().folder() / "copy.mdb";
    const auto command = fmt::format("cp '{}' '{}'", source.string(), target.string());
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cp failed");
            break;
        }
        if (flush) {
            const int fd = ::open(target.c_str(), O_RDONLY);
            ::fsync(fd);
            ::close(fd);
        }
    }
    counters(state);
}

void copyWithCp(benchmark::State& state) {
    copyFile(state, false);
}
BENCHMARK(copyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void copyWithCpAndFlush(benchmark::State& state) {
    copyFile(state, true);
}
BENCHMARK(copyWithCpAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
