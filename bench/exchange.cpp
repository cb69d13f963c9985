// Race data files of a large race: 60,000 entered pigeons and 50,000 clockings of 2,000
// fanciers. Export targets under 1 s, import (into a database without the race's rows)
// under 2 s.
#include "lib/db/database.h"
#include "lib/exchange/race_export.h"
#include "lib/exchange/race_import.h"
#include "lib/masterdata/settings_row.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

using namespace zephra;

// Builds one club database holding a race with 2,000 fanciers, 60,000 entered pigeons and 50,000
// clockings, then times exporting that race to a password-protected data file and importing the
// file into a second database that has only the race row. Both databases and the exported files
// live in one scratch folder, made on first use and removed by main after the benchmarks.
constexpr int fancierCount = 2000;
constexpr int pigeonCount = 60000;
constexpr int clockingCount = 50000;
constexpr const char* password = "bench-pw";

// The folder name carries the process id, so two runs at once do not share files; the static
// lambda creates it only once.
std::filesystem::path scratchFolder() {
    static const auto folder = [] {
        auto f = std::filesystem::temp_directory_path() /
                 fmt::format("zephra-bench-exchange-{}", ::getpid());
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Gives both databases the same settings, racepoint and race row, so the import target has a race
// to receive the rows. Returns the new race's id.
int64_t addRace(Database& db) {
    masterdata::saveSettings(db, {"Federation", "Season", "25", "1234", "0101", "1"});
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Orleans')");
    // lastInsertId is read as an argument, before this INSERT runs, so it is the racepoint just
    // added.
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, Sort, "
               "females) VALUES (?, 'Orleans', '150624', '0830', '000000', '000000', '240615', ?)",
               db.lastInsertId(), pigeonCount);
    return db.lastInsertId();
}

// The club's database with the whole race, built once.
struct ClubRace {
    std::unique_ptr<Database> db;
    int64_t race = 0;
};

ClubRace& clubRace() {
    static ClubRace club = [] {
        ClubRace c;
        const auto path = scratchFolder() / "club.mdb";
        // A leftover file from an earlier run is removed, so the club database starts empty.
        std::filesystem::remove(path);
        c.db = std::make_unique<Database>(path);
        Database& db = *c.db;
        c.race = addRace(db);
        Transaction tx(db.sql());
        auto fancier = db.prepare("INSERT INTO Fancier (name, Licence) VALUES (?, ?)");
        for (int i = 0; i < fancierCount; ++i) {
            fancier.reset();
            bindAll(fancier, fmt::format("Fancier number {}", i), fmt::format("L{:06}", i));
            fancier.exec();
        }
        auto pigeon =
            db.prepare("INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie, "
                       "duivin, club, Province) VALUES (?, ?, ?, '3', ?, '1234', '0101')");
        // Fancier ids are 1 + i % 2000, which assumes a fresh table numbers its 2,000 fanciers
        // from 1. Every even pigeon gets "4" in duivin and every odd one NULL.
        for (int i = 0; i < pigeonCount; ++i) {
            pigeon.reset();
            bindAll(pigeon, c.race, int64_t{1 + i % fancierCount}, fmt::format("BE-{:07}-24", i),
                    i % 2 == 0 ? std::optional<std::string>("4") : std::nullopt);
            pigeon.exec();
        }
        std::mt19937 random(7);
        auto clock = db.prepare(
            "INSERT INTO Clocks (vlucht, Liefhebber, ring, afstand, snelheid, wuur, cdatum, "
            "\"const\", kategorie, Lossing, ldatum, neutral, neutre, regeling, rdatum, aftrek, "
            "adatum, klok, club, province) VALUES (?, ?, ?, ?, ?, '065432', '150624', '152432', "
            "'3', '0830', '150624', '000000', '000000', '200000', '140624', '180000', '150624', "
            "'180004', '1234', '0101')");
        // Clocking i reuses pigeon i's ring, so the 50,000 clockings match the first 50,000
        // pigeons. The fixed seed gives the same afstand (400,000 to 599,999) and snelheid values
        // on every run.
        for (int i = 0; i < clockingCount; ++i) {
            clock.reset();
            bindAll(clock, c.race, int64_t{1 + i % fancierCount}, fmt::format("BE-{:07}-24", i),
                    int64_t{400000 + static_cast<int>(random() % 200000)},
                    1000000.0 + static_cast<double>(random() % 500000));
            clock.exec();
        }
        tx.commit();
        return c;
    }();
    return club;
}

void exportClubRace(benchmark::State& state) {
    auto& club = clubRace();
    for (auto _ : state) {
        const auto result = exchange::exportRace(*club.db, club.race, scratchFolder(), password);
        benchmark::DoNotOptimize(result.file);
    }
    state.counters["clockings"] = clockingCount;
    state.counters["pigeons"] = pigeonCount;
}
BENCHMARK(exportClubRace)->Unit(benchmark::kMillisecond)->Iterations(5);

void importClubRace(benchmark::State& state) {
    auto& club = clubRace();
    // The file is exported once, outside the loop, so only the import is timed.
    const auto file = exchange::exportRace(*club.db, club.race, scratchFolder(), password).file;
    const auto path = scratchFolder() / "federation.mdb";
    std::filesystem::remove(path);
    Database db(path);
    const int64_t race = addRace(db);
    for (auto _ : state) {
        // The race row is kept while its rows are deleted, so each import starts from the same
        // state.
        state.PauseTiming();
        db.execute("DELETE FROM Fancier");
        db.execute("DELETE FROM Pigeons");
        db.execute("DELETE FROM Clocks");
        db.execute("DELETE FROM Distance");
        state.ResumeTiming();
        const auto result = exchange::importRace(db, file, race, password);
        // A partial import is reported as an error rather than as a fast time.
        if (result.clockings != clockingCount || result.pigeons != pigeonCount) {
            state.SkipWithError("the import did not add the whole race");
        }
    }
}
BENCHMARK(importClubRace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The error_code overload keeps a failed removal from throwing at exit.
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder(), ec);
    return 0;
}
