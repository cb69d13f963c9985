// A federation's season on one desktop: recalculation, points and processing of every
// race, the standings of every category, a snapshot (the first, one after a small change
// and one sharing every block) and a restore, each beside its floor measured in the same
// run (one SQL statement doing the same writes or reads, `zstd -1` of the database file,
// or a plain copy of it). Prints a table at the end.
//
// The season is races x clockings x fanciers, by default 40 x 50000 x 2000; set
// ZEPHRA_SEASON=4x5000x200 (for instance) for a quick run. Run with scripts/bench season.

#include "lib/calc/race_calc.h"
#include "lib/db/database.h"
#include "lib/masterdata/settings_row.h"
#include "lib/processing/maintenance.h"
#include "lib/processing/race_processing.h"
#include "lib/processing/standings.h"
#include "lib/snapshots/snapshots.h"
#include "scratch_database.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace zephra;

namespace {

struct SeasonSize {
    int races = 40;
    int clockings = 50000;
    int fanciers = 2000;
};

// "RACESxCLOCKINGSxFANCIERS" from ZEPHRA_SEASON; the default season otherwise.
SeasonSize seasonSize() {
    SeasonSize size;
    if (const char* text = std::getenv("ZEPHRA_SEASON")) {
        SeasonSize read;
        if (std::sscanf(text, "%dx%dx%d", &read.races, &read.clockings, &read.fanciers) == 3 &&
            read.races > 0 && read.clockings > 0 && read.fanciers > 0) {
            size = read;
        } else {
            fmt::print(stderr,
                       "ZEPHRA_SEASON=\"{}\" is not RACESxCLOCKINGSxFANCIERS; the default "
                       "season is used.\n",
                       text);
        }
    }
    return size;
}

std::string two(int v) {
    return fmt::format("{:02}", v);
}

// The season: every fancier has clockings / fanciers birds, the same rings in every
// race, so the standings gather each bird's results over the season. A bird's age
// category is fixed, half of the birds are females. Each race has a racepoint of its
// own, a neutralisation 21:00-05:00 and clock data as a read-out leaves it: most birds
// home on the release day, some neutralised in the evening or the morning, some on
// the second or third day. The entries and the prize percentage let every clocking
// score, as in a federation that counts every bird: a race gives 2.5 result rows per
// clocking.
class Season {
public:
    explicit Season(const SeasonSize& size) : size_(size), scratch_("season") {
        auto& db = scratch_.db();
        masterdata::saveSettings(db, {"FEDERATION", "SEASON", "50", "1234", "ANT1", "1"});
        std::mt19937 random(2026);
        Transaction tx(db.sql());
        auto fancier = db.prepare("INSERT INTO Fancier (ID, Licence, name) VALUES (?, ?, ?)");
        for (int f = 1; f <= size.fanciers; ++f) {
            bindAll(fancier, f, fmt::format("{:07}", 1000000 + f), fmt::format("FANCIER {}", f));
            fancier.exec();
            fancier.reset();
        }
        auto racepoint = db.prepare("INSERT INTO Racepoints (ID, Racepoint) VALUES (?, ?)");
        auto distance =
            db.prepare("INSERT INTO Distance (Racepoint, Fancier, Distance) VALUES (?, ?, ?)");
        auto race = db.prepare(
            "INSERT INTO Races (ID, Racepoint, flight, racedate, racetime, neutral, neutre, Sort, "
            "old, yearling, young, females) VALUES (?, ?, ?, ?, '0800', '210000', '050000', ?, "
            "?, ?, ?, ?)");
        auto clocking = db.prepare(
            "INSERT INTO Clocks (vlucht, Liefhebber, ring, el_code, kategorie, duivin, rdatum, "
            "regeling, adatum, aftrek, klok, cdatum, \"const\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, '200000', ?, ?, ?)");
        const long long entries = 2LL * size.clockings;
        for (int r = 1; r <= size.races; ++r) {
            bindAll(racepoint, r, fmt::format("RACEPOINT {}", r));
            racepoint.exec();
            racepoint.reset();
            for (int f = 1; f <= size.fanciers; ++f) {
                bindAll(distance, r, f, static_cast<long long>(250000 + random() % 500000));
                distance.exec();
                distance.reset();
            }
            // One race a week from April on: day 1 + 7 r of the year 2026.
            const auto day = std::chrono::sys_days{std::chrono::year{2026} / 4 / 1} +
                             std::chrono::days{7 * (r - 1)};
            const std::chrono::year_month_day date{day};
            const auto ddmmyy = [](const std::chrono::year_month_day& d) {
                return fmt::format("{:02}{:02}{:02}", static_cast<unsigned>(d.day()),
                                   static_cast<unsigned>(d.month()),
                                   static_cast<int>(d.year()) % 100);
            };
            const std::string releaseDate = ddmmyy(date);
            const std::string nextDay =
                ddmmyy(std::chrono::year_month_day{day + std::chrono::days{1}});
            const std::string thirdDay =
                ddmmyy(std::chrono::year_month_day{day + std::chrono::days{2}});
            const std::string setDate =
                ddmmyy(std::chrono::year_month_day{day - std::chrono::days{2}});
            bindAll(race, r, r, fmt::format("RACE {}", r), releaseDate,
                    fmt::format("{:02}{:02}{:02}", static_cast<int>(date.year()) % 100,
                                static_cast<unsigned>(date.month()),
                                static_cast<unsigned>(date.day())),
                    entries, entries, entries, entries);
            race.exec();
            race.reset();
            for (int i = 0; i < size.clockings; ++i) {
                const int owner = 1 + i % size.fanciers;
                const int bird = i / size.fanciers;
                const int kind = static_cast<int>(random() % 100);
                std::string arrivalDate = releaseDate;
                int hour = 11 + static_cast<int>(random() % 9); // 11..19
                if (kind < 5) {
                    hour = 21 + static_cast<int>(random() % 3); // evening: neutralised
                } else if (kind < 10) {
                    arrivalDate = nextDay;
                    hour = static_cast<int>(random() % 5); // morning before 05:00
                } else if (kind < 20) {
                    arrivalDate = random() % 2 ? nextDay : thirdDay;
                    hour = 5 + static_cast<int>(random() % 15);
                }
                const int clockSeconds = 20 * 3600 + static_cast<int>(random() % 121) - 60;
                bindAll(clocking, r, owner, fmt::format("B-{:05}-{:04}-26", owner, bird),
                        fmt::format("E{:05}{:04}", owner, bird), std::to_string(1 + bird % 3),
                        bird % 2 == 0 ? "4" : " ", setDate,
                        fmt::format("{}{}00", two(18 + static_cast<int>(random() % 4)),
                                    two(static_cast<int>(random() % 60))),
                        thirdDay,
                        fmt::format("{}{}{}", two(clockSeconds / 3600),
                                    two(clockSeconds % 3600 / 60), two(clockSeconds % 60)),
                        arrivalDate,
                        fmt::format("{}{}{}", two(hour), two(static_cast<int>(random() % 60)),
                                    two(static_cast<int>(random() % 60))));
                clocking.exec();
                clocking.reset();
            }
        }
        tx.commit();
        // The clockings arrive computed and with their points, as after the read-outs.
        for (int r = 1; r <= size.races; ++r) {
            calc::recalculateRace(db, r);
            processing::calculatePoints(db, r);
        }
    }

    Database& db() { return scratch_.db(); }
    const SeasonSize& size() const { return size_; }
    const std::filesystem::path& folder() const { return scratch_.folder(); }

private:
    SeasonSize size_;
    bench::ScratchDatabase scratch_;
};

std::unique_ptr<Season> theSeason;

// The seconds of every run of a step, by step: wall-clock time, and the processor time
// of this thread, which other work on a busy machine disturbs less.
struct StepTimes {
    std::vector<double> wall;
    std::vector<double> processor;
};
std::map<std::string, StepTimes> stepTimes;

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs one measured piece of a benchmark: the time is the iteration's time and is kept
// for the table under `step`.
void measure(benchmark::State& state, const std::string& step, const std::function<void()>& work) {
    const double processorStart = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    stepTimes[step].wall.push_back(took.count());
    stepTimes[step].processor.push_back(processorSeconds() - processorStart);
}

// The races of the season in turn, 1, 2, ... wrapping round; each step keeps its own
// turn.
int64_t nextRace(int64_t& turn) {
    return turn++ % theSeason->size().races + 1;
}

// Recalculation after the release time was corrected: every clocking changes.
void recalculation(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        db.execute("UPDATE Races SET racetime = CASE racetime WHEN '0800' THEN '0801' ELSE '0800' "
                   "END WHERE ID = ?",
                   race);
        measure(state, "recalculation", [&] { calc::recalculateRace(db, race); });
    }
}

// Its floor: one UPDATE writing the same ten fields of the same rows, committed.
void recalculationFloor(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "recalculation floor", [&] {
            Transaction tx(db.sql());
            db.execute("UPDATE Clocks SET ldatum = ldatum || '', Lossing = Lossing || '', "
                       "neutral = neutral || '', neutre = neutre || '', cdatum = cdatum || '', "
                       "\"const\" = \"const\" || '', klok = klok || '', afstand = afstand + 0, "
                       "snelheid = snelheid + 0, wuur = wuur || '' WHERE vlucht = ?",
                       race);
            tx.commit();
        });
    }
}

// The floors above write back the values a row holds, and the engine leaves a row whose
// bytes do not change as it is: they dirty no page, journal nothing and write nothing at
// the commit. These floors change what a recalculation or the points change, so every
// page of the race is written as the real step writes it: the release time of each
// clocking (which changes each one's flying time and velocity) and the coefficient of
// each. Each change is undone afterwards, untimed.
void recalculationFloorWritten(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    const auto toggle = [&db](int64_t race) {
        Transaction tx(db.sql());
        db.execute("UPDATE Clocks SET ldatum = ldatum || '', Lossing = CASE Lossing WHEN '0800' "
                   "THEN '0801' ELSE '0800' END, neutral = neutral || '', neutre = neutre || '', "
                   "cdatum = cdatum || '', \"const\" = \"const\" || '', klok = klok || '', "
                   "afstand = afstand + 0, snelheid = snelheid + 0, wuur = wuur || '' WHERE "
                   "vlucht = ?",
                   race);
        tx.commit();
    };
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "recalculation floor, rows changed", [&] { toggle(race); });
        state.PauseTiming();
        toggle(race);
        state.ResumeTiming();
    }
}

void pointsFloorWritten(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    const auto negate = [&db](int64_t race) {
        Transaction tx(db.sql());
        db.execute("UPDATE Clocks SET points = points + 0, pointsduivin = pointsduivin + 0, "
                   "coef = -coef, plaats = plaats + 0 WHERE vlucht = ?",
                   race);
        tx.commit();
    };
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "points floor, rows changed", [&] { negate(race); });
        state.PauseTiming();
        negate(race);
        state.ResumeTiming();
    }
}

void points(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "points", [&] { processing::calculatePoints(db, race); });
    }
}

// Its floor: one UPDATE writing points, female points, coefficient and position.
void pointsFloor(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "points floor", [&] {
            Transaction tx(db.sql());
            db.execute("UPDATE Clocks SET points = points + 0, pointsduivin = pointsduivin + 0, "
                       "coef = coef + 0, plaats = plaats + 0 WHERE vlucht = ?",
                       race);
            tx.commit();
        });
    }
}

void processingOfRace(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        measure(state, "processing", [&] { processing::processResult(db, race); });
    }
}

// Its floor: one INSERT of as many result rows from the race's clockings, taken away
// again afterwards.
void processingFloor(benchmark::State& state) {
    auto& db = theSeason->db();
    int64_t turn = 0;
    for (auto _ : state) {
        const int64_t race = nextRace(turn);
        const int64_t marker = -race;
        measure(state, "processing floor", [&] {
            Transaction tx(db.sql());
            db.execute("INSERT INTO Results (pigeon, Race, competitors, kat, place, points, "
                       "pointsduivin, coef) SELECT Liefhebber, ?, 1, kategorie, plaats, points, "
                       "pointsduivin, coef FROM Clocks, (SELECT 1 AS list UNION ALL SELECT 2 UNION "
                       "ALL SELECT 3) WHERE vlucht = ? AND (list < 3 OR duivin = '4')",
                       marker, race);
            tx.commit();
        });
        state.PauseTiming();
        db.execute("DELETE FROM Results WHERE Race = ?", marker);
        state.ResumeTiming();
    }
}

const processing::Category categories[] = {
    processing::Category::Old, processing::Category::Yearling, processing::Category::Young,
    processing::Category::Female};

std::string categoryName(processing::Category category) {
    return processing::categoryTitle(category);
}

void aceStanding(benchmark::State& state, processing::Category category) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        measure(state, "ace pigeon, " + categoryName(category), [&] {
            benchmark::DoNotOptimize(processing::calculateAcePigeons(db, category, 999999));
        });
    }
}

void championship(benchmark::State& state, processing::Category category) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        measure(state, "championship, " + categoryName(category), [&] {
            benchmark::DoNotOptimize(processing::calculateChampionship(db, category, 999999));
        });
    }
}

// The floor of a standing: one statement reading the category's results, summed per
// pigeon.
void standingFloor(benchmark::State& state, processing::Category category) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        measure(state, "standing floor, " + categoryName(category), [&] {
            auto st = db.prepare("SELECT pigeon, count(*), sum(coef) FROM Results WHERE kat = ? "
                                 "GROUP BY pigeon");
            bindAll(st, processing::categoryCode(category));
            double sum = 0;
            while (st.executeStep()) {
                sum += st.getColumn(2).getDouble();
            }
            benchmark::DoNotOptimize(sum);
        });
    }
}

std::filesystem::path lastSnapshot;
std::uintmax_t lastSnapshotBytes = 0;

// The first snapshot of the database, into an empty folder.
void snapshot(benchmark::State& state) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        std::filesystem::remove_all(snapshotFolder(db.path()));
        measure(state, "first snapshot", [&] { lastSnapshot = takeSnapshot(db, "bench"); });
        // The newest snapshot counts every block it lists.
        lastSnapshotBytes = listSnapshots(db.path()).back().size;
        // The quick check of a large database runs beside the action that follows.
        waitForSnapshotChecks();
    }
}

// The floor of the first snapshot: the zstd tool at its fastest level on the database
// file, as it is once the snapshot folded the log into it.
void zstdOfFile(benchmark::State& state) {
    auto& db = theSeason->db();
    db.checkpoint();
    const auto packed = theSeason->folder() / "copy.mdb.zst";
    const auto command =
        fmt::format("zstd -1 -q -f '{}' -o '{}'", db.path().string(), packed.string());
    // Its processor time is the tool's, a child process of this one.
    const auto childSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    for (auto _ : state) {
        const double before = childSeconds();
        measure(state, "zstd -1", [&] {
            if (std::system(command.c_str()) != 0) {
                state.SkipWithError("zstd -1 failed");
            }
        });
        stepTimes["zstd -1"].processor.back() = childSeconds() - before;
    }
    std::filesystem::remove(packed);
}

// A snapshot after a small change: one clocking deleted since the last one, as the
// snapshot of the next destructive action finds the database.
void snapshotAfterSmallChange(benchmark::State& state) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        db.execute("DELETE FROM Clocks WHERE rowid = (SELECT max(rowid) FROM Clocks)");
        measure(state, "snapshot after a small change", [&] { takeSnapshot(db, "bench"); });
        waitForSnapshotChecks();
    }
}

// A snapshot of an unchanged database: every block is in the store already.
void snapshotAgain(benchmark::State& state) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        measure(state, "snapshot, blocks shared", [&] { takeSnapshot(db, "bench"); });
        waitForSnapshotChecks();
    }
}

// The floor of a snapshot or a restore: a plain copy of the database file.
void fileCopy(benchmark::State& state) {
    auto& db = theSeason->db();
    const auto copy = theSeason->folder() / "copy.mdb";
    for (auto _ : state) {
        measure(state, "file copy", [&] {
            std::filesystem::copy_file(db.path(), copy,
                                       std::filesystem::copy_options::overwrite_existing);
        });
    }
    std::filesystem::remove(copy);
}

void restore(benchmark::State& state) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        measure(state, "restore", [&] { restoreSnapshot(db, lastSnapshot.filename().string()); });
        waitForSnapshotChecks();
    }
}

// Six destructive actions in a row under the default limits (newest 20, one a day for
// 7 days, a budget of twice the database), each undoing the processing of a race: what
// the snapshots folder then holds.
std::uintmax_t snapshotFolderBytes = 0;

void sixDestructiveActions(benchmark::State& state) {
    auto& db = theSeason->db();
    for (auto _ : state) {
        const auto folder = snapshotFolder(db.path());
        std::filesystem::remove_all(folder);
        saveSnapshotLimits(db, {});
        measure(state, "six destructive actions", [&] {
            for (int race = 1; race <= 6; ++race) {
                processing::undoProcessing(db, race);
            }
        });
        snapshotFolderBytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            snapshotFolderBytes += file.is_regular_file() ? file.file_size() : 0;
        }
    }
}

struct Row {
    std::string step;
    std::string floor;
    std::string label; // the step's name when empty
};

void printTable() {
    const SeasonSize& size = theSeason->size();
    const auto results = theSeason->db().queryInt("SELECT count(*) FROM Results").value_or(0);
    fmt::print("\nSeason of {} races x {} clockings x {} fanciers: {} result rows, database "
               "{:.0f} MB\n",
               size.races, size.clockings, size.fanciers, results,
               static_cast<double>(std::filesystem::file_size(theSeason->db().path())) / 1e6);
    std::vector<Row> rows = {
        {"recalculation", "recalculation floor", ""},
        {"recalculation", "recalculation floor, rows changed", "recalculation, rows changed"},
        {"points", "points floor", ""},
        {"points", "points floor, rows changed", "points, rows changed"},
        {"processing", "processing floor", ""}};
    for (auto category : categories) {
        rows.push_back({"ace pigeon, " + categoryName(category),
                        "standing floor, " + categoryName(category), ""});
        rows.push_back({"championship, " + categoryName(category),
                        "standing floor, " + categoryName(category), ""});
    }
    rows.push_back({"first snapshot", "zstd -1", ""});
    rows.push_back({"first snapshot", "file copy", ""});
    rows.push_back({"snapshot after a small change", "file copy", ""});
    rows.push_back({"snapshot, blocks shared", "file copy", ""});
    rows.push_back({"restore", "file copy", ""});
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double s : v) {
            sum += s;
        }
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    };
    const auto worst = [](const std::vector<double>& v) {
        double most = 0;
        for (double s : v) {
            most = std::max(most, s);
        }
        return most;
    };
    const auto ratio = [](double time, double floor) {
        return floor > 0 ? fmt::format("{:.2f}x", time / floor) : std::string("-");
    };
    const auto databaseBytes = static_cast<double>(zephra::databaseBytes(theSeason->db().path()));
    if (lastSnapshotBytes > 0) {
        fmt::print("Snapshot: {:.0f} MB, {:.1f}% of the database\n",
                   static_cast<double>(lastSnapshotBytes) / 1e6,
                   100.0 * static_cast<double>(lastSnapshotBytes) / databaseBytes);
    }
    if (snapshotFolderBytes > 0) {
        fmt::print("Snapshots folder after six destructive actions in a row: {:.0f} MB, {:.2f}x "
                   "the database\n",
                   static_cast<double>(snapshotFolderBytes) / 1e6,
                   static_cast<double>(snapshotFolderBytes) / databaseBytes);
    }
    fmt::print("Wall-clock time (mean and worst run) and processor time of this thread, each "
               "beside its floor\n");
    fmt::print("{:<30} {:>5} {:>9} {:>9} {:>9} {:>7} {:>9} {:>9} {:>7}  {}\n", "step", "runs",
               "mean ms", "worst ms", "floor ms", "ratio", "cpu ms", "floor ms", "ratio", "floor");
    for (const auto& row : rows) {
        const auto& times = stepTimes[row.step];
        const auto& floor = stepTimes[row.floor];
        if (times.wall.empty()) {
            continue;
        }
        fmt::print("{:<30} {:>5} {:>9.1f} {:>9.1f} {:>9.1f} {:>7} {:>9.1f} {:>9.1f} {:>7}  {}\n",
                   row.label.empty() ? row.step : row.label, times.wall.size(),
                   mean(times.wall) * 1000, worst(times.wall) * 1000, mean(floor.wall) * 1000,
                   ratio(mean(times.wall), mean(floor.wall)), mean(times.processor) * 1000,
                   mean(floor.processor) * 1000,
                   ratio(mean(times.processor), mean(floor.processor)), row.floor);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const SeasonSize size = seasonSize();
    fmt::print("Filling a season of {} races x {} clockings x {} fanciers ...\n", size.races,
               size.clockings, size.fanciers);
    std::fflush(stdout);
    theSeason = std::make_unique<Season>(size);

    const auto each = [&](const char* name, void (*fn)(benchmark::State&), int64_t runs) {
        benchmark::RegisterBenchmark(name, fn)->Iterations(runs)->UseManualTime()->Unit(
            benchmark::kMillisecond);
    };
    // Recalculation and points first, each race beside its floor; then every race
    // processed, which fills the season's results for the standings.
    each("recalculation", recalculation, size.races);
    each("recalculationFloor", recalculationFloor, size.races);
    each("recalculationFloorWritten", recalculationFloorWritten, size.races);
    each("points", points, size.races);
    each("pointsFloor", pointsFloor, size.races);
    each("pointsFloorWritten", pointsFloorWritten, size.races);
    each("processing", processingOfRace, size.races);
    each("processingFloor", processingFloor, size.races);
    for (auto category : categories) {
        const std::string name = processing::categoryCode(category);
        benchmark::RegisterBenchmark(("aceStanding/" + name).c_str(), aceStanding, category)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("championship/" + name).c_str(), championship, category)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("standingFloor/" + name).c_str(), standingFloor, category)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    each("snapshot", snapshot, 1);
    each("zstdOfFile", zstdOfFile, 2);
    each("snapshotAfterSmallChange", snapshotAfterSmallChange, 3);
    each("snapshotAgain", snapshotAgain, 2);
    each("fileCopy", fileCopy, 2);
    each("restore", restore, 1);
    each("sixDestructiveActions", sixDestructiveActions, 1);
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    theSeason.reset();
    return 0;
}
