// Race calculation speed: a federation race of 100,000 clockings from 2,000 fanciers,
// recalculated, against the floor of one UPDATE writing the same three fields on the
// same rows; and "Add Pigeon" on a race of 5,000: one clocking stored, the race
// recomputed. Run with scripts/bench calc.

#include "lib/calc/race_calc.h"
#include "lib/db/database.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zephra;

namespace {

std::string two(int v) {
    return fmt::format("{:02}", v);
}

struct Setup {
    int64_t racepoint = 0;
    std::vector<int64_t> fanciers;
};

Setup makeFanciers(Database& db, int count, std::mt19937& random) {
    Setup s;
    Transaction tx(db.sql());
    db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Bench')");
    s.racepoint = db.lastInsertId();
    auto fancier = db.prepare("INSERT INTO Fancier (Licence, name) VALUES (?, ?)");
    auto distance =
        db.prepare("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        bindAll(fancier, fmt::format("L{:05}", i), fmt::format("Fancier {}", i));
        fancier.exec();
        fancier.reset();
        s.fanciers.push_back(db.lastInsertId());
        // About one loft in forty has no distance from this racepoint.
        if (random() % 40 != 0) {
            bindAll(distance, s.racepoint, s.fanciers.back(),
                    static_cast<long long>(250000 + random() % 500000));
            distance.exec();
            distance.reset();
        }
    }
    tx.commit();
    return s;
}

// A race released 01/06/26 08:00 with a neutralisation 21:00-05:00 and `count`
// clockings: clocks set before basketing and controlled a few seconds off; most birds
// home the same day, some after 21:00 or before 05:00 (neutralised), some on the
// second or third day.
int64_t makeRace(Database& db, const Setup& s, int count, std::mt19937& random) {
    Transaction tx(db.sql());
    db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre, old, "
               "yearling, young, females) VALUES (?, 'Bench', '010626', '0800', '210000', "
               "'050000', 0, 0, 0, 0)",
               s.racepoint);
    const int64_t race = db.lastInsertId();
    auto clocking = db.prepare(
        "INSERT INTO Clocks (vlucht, Liefhebber, ring, kategorie, rdatum, regeling, adatum, "
        "aftrek, klok, cdatum, \"const\") VALUES (?, ?, ?, '5', '300526', ?, '030626', '200000', "
        "?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        const auto fancier = s.fanciers[static_cast<size_t>(i) % s.fanciers.size()];
        const int kind = static_cast<int>(random() % 100);
        std::string cdatum = "010626";
        int hour = 11 + static_cast<int>(random() % 9); // 11..19
        if (kind < 5) {
            hour = 21 + static_cast<int>(random() % 3); // evening: neutralised
        } else if (kind < 10) {
            cdatum = "020626";
            hour = static_cast<int>(random() % 5); // morning before 05:00
        } else if (kind < 20) {
            cdatum = random() % 2 ? "020626" : "030626";
            hour = 5 + static_cast<int>(random() % 15);
        }
        const int offset = static_cast<int>(random() % 121) - 60; // clock off by -60..60 s
        const int klokSeconds = 20 * 3600 + offset;
        bindAll(clocking, race, fancier, fmt::format("B-26-{:06}", i),
                fmt::format("{}{}{}", two(18 + static_cast<int>(random() % 4)),
                            two(static_cast<int>(random() % 60)), two(0)),
                fmt::format("{}{}{}", two(klokSeconds / 3600), two(klokSeconds % 3600 / 60),
                            two(klokSeconds % 60)),
                cdatum,
                fmt::format("{}{}{}", two(hour), two(static_cast<int>(random() % 60)),
                            two(static_cast<int>(random() % 60))));
        clocking.exec();
        clocking.reset();
    }
    tx.commit();
    return race;
}

// The fanciers and both races, made once for every benchmark of the run.
class Federation {
public:
    Federation() : scratch_("calc") {
        auto& db = scratch_.db();
        std::mt19937 random(2026);
        setup_ = makeFanciers(db, 2000, random);
        bigRace_ = makeRace(db, setup_, 100000, random);
        smallRace_ = makeRace(db, setup_, 5000, random);
        calc::calculateRaceClockings(db, smallRace_, "010626", "0800", 5000, 5);
    }
    Database& db() { return scratch_.db(); }
    int64_t bigRace() const { return bigRace_; }
    // The big race with every clocking computed once.
    int64_t computedBigRace() {
        if (!bigRaceComputed_) {
            calc::recalculateRace(db(), bigRace_);
            bigRaceComputed_ = true;
        }
        return bigRace_;
    }
    int64_t smallRace() const { return smallRace_; }
    // A fancier of the club, for a clocking added to the small race.
    int64_t fancier(int64_t n) const {
        return setup_.fanciers[static_cast<size_t>(n) % setup_.fanciers.size()];
    }
    // The clockings of the small race so far, as the caller counts them.
    int64_t smallRaceClockings = 5000;
    int64_t added = 0;

private:
    bench::ScratchDatabase scratch_;
    Setup setup_;
    int64_t bigRace_ = 0;
    bool bigRaceComputed_ = false;
    int64_t smallRace_ = 0;
};

Federation& federation() {
    static Federation f;
    return f;
}

void addClocking(Federation& f) {
    const int64_t n = f.added++;
    f.db().execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, kategorie, rdatum, regeling, "
                   "adatum, aftrek, klok, cdatum, \"const\") VALUES (?, ?, ?, '5', '300526', "
                   "'190000', '030626', '200000', '200012', '010626', '153012')",
                   f.smallRace(), f.fancier(n), fmt::format("ADD-{}", n));
    ++f.smallRaceClockings;
}

void computeSmallRace(Federation& f) {
    calc::calculateRaceClockings(f.db(), f.smallRace(), "010626", "0800", f.smallRaceClockings, 5);
}

// The first computation of the race: every clocking gains its results.
void firstComputation(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        f.computedBigRace();
    }
}
BENCHMARK(firstComputation)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// (a) The recalculation after the release time was corrected: every clocking changes.
void recalculateChangedRace(benchmark::State& state) {
    auto& f = federation();
    f.computedBigRace();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.db().execute("UPDATE Races SET racetime = ? WHERE ID = ?", run++ % 2 ? "0800" : "0801",
                       f.bigRace());
        state.ResumeTiming();
        calc::recalculateRace(f.db(), f.bigRace());
    }
    state.counters["clockings"] = 100000;
}
BENCHMARK(recalculateChangedRace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// (b) The floor: one UPDATE writing the same three fields on the same rows.
void floorUpdateOfThreeFields(benchmark::State& state) {
    auto& f = federation();
    f.computedBigRace();
    for (auto _ : state) {
        Transaction tx(f.db().sql());
        f.db().execute("UPDATE Clocks SET afstand = afstand + 1, snelheid = -snelheid, wuur = "
                       "upper(wuur) WHERE vlucht = ?",
                       f.bigRace());
        tx.commit();
        state.PauseTiming();
        f.db().execute("UPDATE Clocks SET afstand = afstand - 1, snelheid = -snelheid WHERE "
                       "vlucht = ?",
                       f.bigRace());
        state.ResumeTiming();
    }
}
BENCHMARK(floorUpdateOfThreeFields)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A recalculation of an unchanged race writes nothing. With a longer
// --benchmark_min_time it is the loop to run under a profiler.
void recalculateUnchangedRace(benchmark::State& state) {
    auto& f = federation();
    f.computedBigRace();
    calc::recalculateRace(f.db(), f.bigRace());
    for (auto _ : state) {
        calc::recalculateRace(f.db(), f.bigRace());
    }
}
BENCHMARK(recalculateUnchangedRace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// "Add Pigeon": one clocking stored (its own commit), then the race of 5,000 computed
// with its release data.
void addPigeonAndCompute(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        addClocking(f);
        computeSmallRace(f);
    }
}
BENCHMARK(addPigeonAndCompute)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Of which storing the clocking: one commit.
void storeOneClocking(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        addClocking(f);
    }
    computeSmallRace(f);
}
BENCHMARK(storeOneClocking)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The computation alone, inside the caller's transaction: no commit of its own.
void computeRaceWithoutCommit(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        state.PauseTiming();
        Transaction tx(f.db().sql());
        state.ResumeTiming();
        computeSmallRace(f);
        state.PauseTiming();
        tx.commit();
        state.ResumeTiming();
    }
}
BENCHMARK(computeRaceWithoutCommit)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// Storing and computing in one transaction: one commit.
void addPigeonInOneTransaction(benchmark::State& state) {
    auto& f = federation();
    for (auto _ : state) {
        Transaction tx(f.db().sql());
        addClocking(f);
        computeSmallRace(f);
        tx.commit();
    }
}
BENCHMARK(addPigeonInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
