#pragma once

#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fmt/format.h>
#include <random>
#include <string_view>

// A computed race for the benchmarks of the screens and printed pages.
namespace zephra::bench {

struct RaceFill {
    int fanciers = 1000;
    int clockings = 20000;
    int enteredPerClocking = 0; // entered pigeons (rows of Pigeons) per clocking
    unsigned seed = 1;
};

// Race 1 with `clockings` clockings spread over `fanciers` fanciers, velocities rounded
// to tens so that ties occur now and then, and the settings row of a federation.
inline void fillRace(Database& db, const RaceFill& fill) {
    std::mt19937 random(fill.seed);
    masterdata::saveSettings(db, {"ZEPHRA FEDERATION", "SEASON 2025", "25", "1234", "ANT1", "1"});
    Transaction tx(db.sql());
    db.execute("INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, females) VALUES "
               "(1, 1, 'ORLEANS', '120625', '0700', ?)",
               fill.clockings * fill.enteredPerClocking);
    auto fancier = db.prepare("INSERT INTO Fancier (ID, Licence, name) VALUES (?, ?, ?)");
    for (int i = 1; i <= fill.fanciers; ++i) {
        bindAll(fancier, i, fmt::format("{:07}", 1000000 + i), fmt::format("FANCIER {:04}", i));
        fancier.exec();
        fancier.reset();
    }
    auto clocking = db.prepare(
        "INSERT INTO Clocks (vlucht, Liefhebber, ring, club, province, kategorie, afstand, "
        "snelheid, cdatum, wuur) VALUES (1, ?, ?, ?, 'ANT1', '5', ?, ?, '120625', '051203')");
    auto pigeon = db.prepare(
        "INSERT INTO Pigeons (vlucht, Liefhebber, ring, kategorie) VALUES (1, ?, ?, '5')");
    std::uniform_int_distribution<int> speed(900000, 1600000);
    for (int i = 0; i < fill.clockings; ++i) {
        const int owner = 1 + i % fill.fanciers;
        const int velocity = speed(random) / 10 * 10;
        bindAll(clocking, owner, fmt::format("B-{:07}-25", i), fmt::format("{}", 1200 + owner % 40),
                400000 + owner * 37, static_cast<double>(velocity));
        clocking.exec();
        clocking.reset();
        for (int p = 0; p < fill.enteredPerClocking; ++p) {
            bindAll(pigeon, owner, fmt::format("B-{:07}-{}", i, p));
            pigeon.exec();
            pigeon.reset();
        }
    }
    tx.commit();
}

// The race of this benchmark program in a scratch database of its own, filled at the
// first call and kept for every benchmark of the run.
inline Database& filledRace(std::string_view name, const RaceFill& fill) {
    static ScratchDatabase scratch(name);
    static const bool filled = (fillRace(scratch.db(), fill), true);
    (void)filled;
    return scratch.db();
}

// Runs the benchmarks of a program that paints: under the offscreen platform unless
// another is asked for, with the application object that painting needs.
template <class Application> int runWithApplication(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zephra::bench
