// Loft distances from coordinates on a federation's scale: 5,000 lofts and 100
// racepoints, 500,000 geodesics computed and stored (target under 3 s), beside the
// floor of one INSERT ... SELECT writing as many rows, the geodesics alone, and a
// second run that finds every distance in place. Run with scripts/bench
// distance_compute.
#include "lib/db/database.h"
#include "lib/masterdata/computed_distances.h"
#include "lib/masterdata/coordinates.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zephra;
using namespace zephra::masterdata;

namespace {

constexpr int loftCount = 5000;
constexpr int racepointCount = 100;
constexpr int pairs = loftCount * racepointCount;

// A database of lofts spread over the Low Countries and release sites over France
// and Spain, all with coordinates and no distances yet.
class Federation {
public:
    Federation() : scratch_("distances") {
        auto& db = scratch_.db();
        std::mt19937 random(14);
        std::uniform_real_distribution<double> loftLatitude(50.5, 53.0);
        std::uniform_real_distribution<double> loftLongitude(2.6, 7.0);
        std::uniform_real_distribution<double> siteLatitude(42.0, 49.5);
        std::uniform_real_distribution<double> siteLongitude(-2.0, 6.0);
        Transaction tx(db.sql());
        auto fancier = db.prepare(
            "INSERT INTO Fancier (Licence, name, Latitude, Longitude) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < loftCount; ++i) {
            Location at{loftLatitude(random), loftLongitude(random)};
            lofts_.push_back(at);
            bindAll(fancier, "L-" + std::to_string(i), "Fancier " + std::to_string(i), at.latitude,
                    at.longitude);
            fancier.exec();
            fancier.reset();
        }
        auto site =
            db.prepare("INSERT INTO Racepoints (Racepoint, Latitude, Longitude) VALUES (?, ?, ?)");
        for (int i = 0; i < racepointCount; ++i) {
            Location at{siteLatitude(random), siteLongitude(random)};
            sites_.push_back(at);
            bindAll(site, "Site " + std::to_string(i), at.latitude, at.longitude);
            site.exec();
            site.reset();
        }
        tx.commit();
    }
    Database& db() { return scratch_.db(); }
    const std::vector<Location>& lofts() const { return lofts_; }
    const std::vector<Location>& sites() const { return sites_; }
    void clearDistances() { db().execute("DELETE FROM Distance"); }

private:
    bench::ScratchDatabase scratch_;
    std::vector<Location> lofts_;
    std::vector<Location> sites_;
};

Federation& federation() {
    static Federation f;
    return f;
}

// Every distance computed and stored in an empty Distance table.
void computeAndStoreAll(benchmark::State& state) {
    auto& f = federation();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.clearDistances();
        state.ResumeTiming();
        added = computeDistances(f.db(), {}, DistanceWrite::KeepDiffering).added;
    }
    state.counters["distances"] = added;
}
BENCHMARK(computeAndStoreAll)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: one statement writing as many rows, with no geodesic at all.
void floorInsertSelect(benchmark::State& state) {
    auto& f = federation();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.clearDistances();
        state.ResumeTiming();
        Transaction tx(f.db().sql());
        written = f.db().execute(
            "INSERT INTO Distance (Racepoint, Fancier, Distance) SELECT r.ID, f.ID, "
            "100000 + (r.ID * 7919 + f.ID) % 500000 FROM Racepoints r CROSS JOIN Fancier f "
            "ORDER BY r.ID, f.ID");
        tx.commit();
    }
    state.counters["distances"] = written;
}
BENCHMARK(floorInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

// The geodesics alone, without the database.
void geodesicsOnly(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& site : f.sites()) {
            for (const auto& loft : f.lofts()) {
                sum += geodesicDistance(site, loft);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["distances"] = pairs;
}
BENCHMARK(geodesicsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// A second run over a full table: every distance read and compared, none written.
void recomputeUnchanged(benchmark::State& state) {
    auto& f = federation();
    f.clearDistances();
    computeDistances(f.db(), {}, DistanceWrite::KeepDiffering);
    int unchanged = 0;
    for (auto _ : state) {
        unchanged = computeDistances(f.db(), {}, DistanceWrite::KeepDiffering).unchanged;
    }
    state.counters["distances"] = unchanged;
}
BENCHMARK(recomputeUnchanged)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
