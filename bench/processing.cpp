// Race processing and season standings on large data: the points and processing of
// one race of 100,000 clockings (target under 2 s together) and the ace-pigeon
// standing of a season of 200,000 results (target under 1 s).
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

using namespace zephra;

namespace {

// Fills scratch databases with generated races and season results, then times the library's race
// processing and season standings with Google Benchmark. Each benchmark builds and fills its own
// database once, outside the timed loop. The full race benchmark undoes processing and drops the
// pigeon table between runs with timing paused, so each iteration starts from the same clockings.
// Fixed random seeds make the generated data the same on every run.
constexpr int raceClockings = 100000;
constexpr int seasonPigeons = 20000;
constexpr int resultsPerPigeon = 10;

// A scratch database with the settings row of a season.
class BenchDatabase : public bench::ScratchDatabase {
public:
    explicit BenchDatabase(std::string_view name) : ScratchDatabase(name) {
        // The settings row is saved in the constructor, so each benchmark database has season
        // settings before any data is filled in.
        masterdata::saveSettings(db(), {"Bench", "Season", "25", "0123", "0456", "1"});
    }
};

// One race with its clockings: four categories, a fifth of them females, a few ties.
int64_t fillRace(Database& db, int clockings) {
    // The three category counts are a quarter each and the females count is every clocking; with
    // 100,000 clockings that is 25,000, 25,000, 25,000 and 100,000.
    db.execute("INSERT INTO Races (flight, racedate, Sort, old, yearling, young, females) "
               "VALUES ('Orleans', '010624', '240601', ?, ?, ?, ?)",
               clockings / 4, clockings / 4, clockings / 4, clockings);
    const int64_t race = db.lastInsertId();
    std::mt19937 random(7);
    // Only 600,001 distinct velocities exist for 100,000 draws, so some clockings share a velocity
    // and produce the ties.
    std::uniform_int_distribution<int> velocity(1000000, 1600000);
    const char* categories[] = {"1", "2", "3", "5"};
    // One transaction wraps every insert until the commit below, rather than each insert
    // committing on its own.
    Transaction tx(db.sql());
    auto insert = db.prepare("INSERT INTO Clocks (vlucht, kategorie, duivin, ring, Liefhebber, "
                             "el_code, snelheid) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < clockings; ++i) {
        const std::string ring = "BE-" + std::to_string(1000000 + i);
        // The category cycles through the four codes, every fifth clocking (i = 0, 5, 10…) gets
        // "4" for the female field and the rest get null, and the fancier number cycles 1 to 2000.
        bindAll(insert, race, categories[i % 4],
                i % 5 == 0 ? std::optional<std::string>("4") : std::nullopt, ring, 1 + i % 2000,
                "E" + std::to_string(i), static_cast<double>(velocity(random)));
        insert.exec();
        // The reset lets the same prepared statement be bound again on the next pass.
        insert.reset();
    }
    tx.commit();
    return race;
}

void pointsAndProcessing(benchmark::State& state) {
    BenchDatabase bench("points");
    auto& db = bench.db();
    const int64_t race = fillRace(db, raceClockings);
    int64_t results = 0;
    for (auto _ : state) {
        processing::calculatePoints(db, race);
        results = processing::processResult(db, race);
        // Undoing the processing returns the database to its filled state, and pausing keeps that
        // cleanup out of the measured time.
        state.PauseTiming();
        processing::undoProcessing(db, race);
        processing::deletePigeonTable(db);
        state.ResumeTiming();
    }
    state.counters["clockings"] = raceClockings;
    // This holds the count from the last iteration only.
    state.counters["results"] = static_cast<double>(results);
}
// A fixed three iterations caps the run, since each iteration processes all 100,000 clockings.
BENCHMARK(pointsAndProcessing)->Unit(benchmark::kMillisecond)->Iterations(3);

void pointsOnly(benchmark::State& state) {
    BenchDatabase bench("points-only");
    auto& db = bench.db();
    const int64_t race = fillRace(db, raceClockings);
    for (auto _ : state) {
        processing::calculatePoints(db, race);
    }
}
BENCHMARK(pointsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// A season register of 20,000 pigeons with 10 old-bird results each.
void fillSeason(Database& db) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coef(0.1, 100);
    Transaction tx(db.sql());
    auto fancier = db.prepare("INSERT INTO Fancier (name, Licence) VALUES (?, ?)");
    // 2000 fanciers match the range of 1 + p % 2000 used for the pigeons below, which runs from 1
    // to 2000.
    for (int f = 1; f <= 2000; ++f) {
        bindAll(fancier, "Fancier " + std::to_string(f), "L-" + std::to_string(f));
        fancier.exec();
        fancier.reset();
    }
    auto pigeon = db.prepare("INSERT INTO PigeonTable (fed_band, fancier, sex) VALUES (?, ?, 'M')");
    auto result = db.prepare("INSERT INTO Results (Race, pigeon, kat, competitors, place, points, "
                             "pointsduivin, coef) VALUES (?, ?, '1', 1000, 1, ?, 0, ?)");
    for (int p = 1; p <= seasonPigeons; ++p) {
        bindAll(pigeon, "BE-" + std::to_string(p), 1 + p % 2000);
        pigeon.exec();
        pigeon.reset();
        // The id is read right after the pigeon insert, before the result inserts could change the
        // last insert id.
        const int64_t id = db.lastInsertId();
        for (int r = 1; r <= resultsPerPigeon; ++r) {
            const double c = coef(random);
            // Points are 100 minus the coefficient, so a coefficient of 30 gives 70 points; r
            // numbers the results 1 to 10.
            bindAll(result, r, id, 100 - c, c);
            result.exec();
            result.reset();
        }
    }
    tx.commit();
}

void aceStanding(benchmark::State& state) {
    BenchDatabase bench("ace");
    fillSeason(bench.db());
    for (auto _ : state) {
        auto table = processing::calculateAcePigeons(bench.db(), processing::Category::Old, 5);
        // DoNotOptimize keeps the computed table from being discarded as unused.
        benchmark::DoNotOptimize(table.data());
    }
    // 20,000 pigeons times 10 results gives 200,000.
    state.counters["results"] = seasonPigeons * resultsPerPigeon;
}
BENCHMARK(aceStanding)->Unit(benchmark::kMillisecond);

void aceStandingReport(benchmark::State& state) {
    BenchDatabase bench("ace-report");
    fillSeason(bench.db());
    for (auto _ : state) {
        const auto table =
            processing::calculateAcePigeons(bench.db(), processing::Category::Old, 5);
        auto report =
            processing::printAcePigeons(bench.db(), processing::Category::Old, table, 190, 277);
        benchmark::DoNotOptimize(report.pages.data());
    }
    state.counters["results"] = seasonPigeons * resultsPerPigeon;
}
BENCHMARK(aceStandingReport)->Unit(benchmark::kMillisecond);

void championshipStanding(benchmark::State& state) {
    BenchDatabase bench("championship");
    fillSeason(bench.db());
    for (auto _ : state) {
        auto table = processing::calculateChampionship(bench.db(), processing::Category::Old, 5);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(championshipStanding)->Unit(benchmark::kMillisecond);

} // namespace

// The macro supplies main, which runs each registered benchmark.
BENCHMARK_MAIN();
