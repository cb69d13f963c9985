// Clock read-out speed: a clock of 32,767 pigeons (the most a clock file can hold), all
// clocked in one clock race, read and added in Clocking mode to a race that already
// holds 50,000 clockings; the same clock added a second time (nothing to add); and the
// clock added in Basketting mode. Run with scripts/bench readout.

#include "lib/db/database.h"
#include "lib/readout/add_pigeons.h"
#include "lib/readout/clock_file.h"
#include "lib/readout/clock_read.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zephra;

namespace {

void put(std::string& record, std::size_t offset, const std::string& text) {
    record.replace(offset, text.size(), text);
}

// A clock file: one clock race set at 06:00, read out at 20:00 with the clock 12 s
// slow; every pigeon clocked between 11:00 and 16:27 on the release day.
std::string clockFile(int pigeons) {
    std::string out;
    std::string identity(readout::clockRecordSize, '\0');
    put(identity, 0, "BENCH-CLOCK");
    out += identity;
    std::string owner(readout::clockRecordSize, '\0');
    put(owner, 0, "BENCH01");
    put(owner, 8, "Bench Owner");
    out += owner;
    out += '\x01';
    std::string race(readout::clockRecordSize, '\0');
    put(race, 0, "0001000101062406000000");
    put(race, 30, "010624200000195948");
    out += race;
    out += static_cast<char>(pigeons >> 8);
    out += static_cast<char>(pigeons & 0xFF);
    for (int i = 0; i < pigeons; ++i) {
        std::string p(readout::clockRecordSize, '\0');
        put(p, 0, fmt::format("E{:07}", i));
        put(p, 8, fmt::format("BE24-{:07}", i));
        put(p, 22, "00010001");
        p[30 + 2 * (i % 3)] = '1';
        p[36] = i % 2 == 0 ? '1' : '\0';
        const int seconds = 11 * 3600 + i;
        put(p, 38,
            fmt::format("010624{:02}{:02}{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        p[50] = '1';
        out += p;
    }
    return out;
}

constexpr int existingClockings = 50000;
constexpr int clockPigeons = readout::maxPigeonRecords;

// A race of 50,000 clockings from 1,000 fanciers and the clock file, made once for every
// benchmark of the run.
class ClubRace {
public:
    ClubRace() : scratch_("readout"), bytes_(clockFile(clockPigeons)) { fill(); }

    // Reads the clock and adds its pigeons to the race.
    readout::AddPigeonsResult readAndAdd(readout::ReadoutMode mode) {
        auto& db = scratch_.db();
        const auto read = readout::readClock(db, race_, bytes_, mode);
        return readout::addPigeons(db, *read.clock, race_, 1, mode, "1234", "0500");
    }
    // Takes the clock's pigeons out of the race again.
    void removeAdded() {
        scratch_.db().execute("DELETE FROM Clocks WHERE KlokID = 'BENCH-CLOCK'");
        scratch_.db().execute("DELETE FROM Pigeons WHERE KlokID = 'BENCH-CLOCK'");
    }
    std::size_t fileSize() const { return bytes_.size(); }

private:
    void fill() {
        auto& db = scratch_.db();
        Transaction tx(db.sql());
        db.execute("INSERT INTO Racepoints (Racepoint) VALUES ('Bench')");
        const int64_t racepoint = db.lastInsertId();
        db.execute("INSERT INTO Races (Racepoint, flight, racedate, racetime, neutral, neutre) "
                   "VALUES (?, 'Bench', '010624', '0700', '000000', '000000')",
                   racepoint);
        race_ = db.lastInsertId();
        auto fancier = db.prepare("INSERT INTO Fancier (Licence, name) VALUES (?, ?)");
        auto distance =
            db.prepare("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)");
        auto clocking = db.prepare(
            "INSERT INTO Clocks (KlokID, vlucht, Liefhebber, ring, kategorie, afstand, "
            "ldatum, Lossing, cdatum, \"const\", snelheid, wuur) "
            "VALUES ('OTHER', ?, ?, ?, '5', 250000, '010624', '0700', '010624', '120000', "
            "833333.3, '050000')");
        std::vector<int64_t> fanciers;
        for (int i = 0; i < 1000; ++i) {
            bindAll(fancier, fmt::format("F{:05}", i), fmt::format("Fancier {}", i));
            fancier.exec();
            fancier.reset();
            fanciers.push_back(db.lastInsertId());
            bindAll(distance, racepoint, fanciers.back(), 250000 + i);
            distance.exec();
            distance.reset();
        }
        for (int i = 0; i < existingClockings; ++i) {
            bindAll(clocking, race_, fanciers[static_cast<std::size_t>(i % 1000)],
                    fmt::format("NL24-{:07}", i));
            clocking.exec();
            clocking.reset();
        }
        // The clock owner, with a distance, so nothing is asked.
        db.execute("INSERT INTO Fancier (Licence, name) VALUES ('BENCH01', 'Bench Owner')");
        db.execute("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, 321000)",
                   racepoint, db.lastInsertId());
        tx.commit();
    }

    bench::ScratchDatabase scratch_;
    std::string bytes_;
    int64_t race_ = 0;
};

ClubRace& clubRace() {
    static ClubRace race;
    return race;
}

void counters(benchmark::State& state) {
    state.counters["existing"] = existingClockings;
    state.counters["pigeons"] = clockPigeons;
    state.counters["bytes"] = static_cast<double>(clubRace().fileSize());
}

// Read + Add Pigeons in Clocking mode (target under 1 s).
void readAndAddClockingMode(benchmark::State& state) {
    auto& race = clubRace();
    for (auto _ : state) {
        state.PauseTiming();
        race.removeAdded();
        state.ResumeTiming();
        const auto result = race.readAndAdd(readout::ReadoutMode::Clocking);
        if (result.clockingsAdded != clockPigeons || result.enteredAdded != clockPigeons) {
            state.SkipWithError("not every pigeon was added");
            break;
        }
    }
    counters(state);
}
BENCHMARK(readAndAddClockingMode)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same clock read again: nothing to add.
void sameClockAgain(benchmark::State& state) {
    auto& race = clubRace();
    race.removeAdded();
    race.readAndAdd(readout::ReadoutMode::Clocking);
    for (auto _ : state) {
        const auto result = race.readAndAdd(readout::ReadoutMode::Clocking);
        if (result.clockingsAdded != 0 || result.enteredAdded != 0) {
            state.SkipWithError("the second read added rows");
            break;
        }
    }
    counters(state);
}
BENCHMARK(sameClockAgain)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Read + Add Pigeons in Basketting mode, with the bird counts.
void readAndAddBaskettingMode(benchmark::State& state) {
    auto& race = clubRace();
    for (auto _ : state) {
        state.PauseTiming();
        race.removeAdded();
        state.ResumeTiming();
        race.readAndAdd(readout::ReadoutMode::Basketting);
    }
    counters(state);
}
BENCHMARK(readAndAddBaskettingMode)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
