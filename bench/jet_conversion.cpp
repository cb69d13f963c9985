// Converting a large club's Jet file (2,000 fanciers, 50 racepoints, 100,000 distances,
// 100,000 clockings) beside mdb-export of the same tables to CSV, measured in the same
// run as the floor. Its clockings lie on more pages than the map kept in a table's
// definition reaches, so they are listed in map pages of their own, as Jet lists a large
// table's pages. Targets: the conversion under 10 s, within 3x the mdb-export floor,
// and at most 500 MB of peak memory (measured in a process of its own that does
// nothing but convert). Run with scripts/bench jet_conversion.
#include "lib/jet/jet_conversion.h"

#include "support/jet_writer.h"
#include "support/run_program.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zephra;

constexpr int fanciers = 2000;
constexpr int racepoints = 50;
constexpr int distances = 100000;
constexpr int clockings = 100000;

std::filesystem::path scratchFolder() {
    static const auto folder = [] {
        auto f =
            std::filesystem::temp_directory_path() / fmt::format("zephra-bench-jet-{}", ::getpid());
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

const std::filesystem::path& jetFile() {
    static const auto file = [] {
        auto path = scratchFolder() / "club.mdb";
        const auto layout =
            test::writeJet(path, test::largeClubDatabase(test::JetVersion::Jet4, fanciers,
                                                         racepoints, distances, clockings));
        for (const auto& table : layout.tables) {
            if (table.name == "Clocks" && table.usageMapKind != 1) {
                std::fprintf(stderr,
                             "The table %s is listed in its definition's own map; the "
                             "benchmark needs it listed in map pages.\n",
                             table.name.c_str());
                std::exit(1);
            }
        }
        return path;
    }();
    return file;
}

// This program, run again to measure a conversion's peak memory on its own.
const char* thisProgram = nullptr;

double childCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

std::vector<std::string> jetTables() {
    const auto list = scratchFolder() / "tables.txt";
    test::runProgram({"mdb-tables", "-1", jetFile().string()}, list);
    std::vector<std::string> names;
    std::FILE* f = std::fopen(list.c_str(), "r");
    char line[1024];
    while (f != nullptr && std::fgets(line, sizeof line, f) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
            name.pop_back();
        }
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    if (f != nullptr) {
        std::fclose(f);
    }
    return names;
}

void convertJetFile(benchmark::State& state) {
    const auto& jet = jetFile();
    const auto target = scratchFolder() / "club.sqlite";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(target);
        state.ResumeTiming();
        const auto summary = convertJetDatabase(jet, target);
        benchmark::DoNotOptimize(summary.tables.size());
    }
    state.counters["jet_MB"] = static_cast<double>(std::filesystem::file_size(jet)) / 1e6;
}
BENCHMARK(convertJetFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floor: mdb-export of every table to CSV. Its processor time is the children's, so
// it stands in the counter child_cpu_ms.
void mdbExportToCsv(benchmark::State& state) {
    const auto& jet = jetFile();
    const auto tables = jetTables();
    const double cpuBefore = childCpuMs();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            test::runProgram({"mdb-export", jet.string(), tables[i]},
                             scratchFolder() / fmt::format("table{}.csv", i));
        }
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
    state.counters["tables"] = static_cast<double>(tables.size());
}
BENCHMARK(mdbExportToCsv)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Peak memory of a conversion alone: this program run again to convert and nothing else,
// reporting the high-water mark of its own memory (a fork's rusage would count the
// parent's pages it started with).
double conversionPeakMb() {
    const auto target = scratchFolder() / "peak.sqlite";
    const auto report = scratchFolder() / "peak.txt";
    std::filesystem::remove(target);
    test::runProgram({thisProgram, "--convert-only", jetFile().string(), target.string()}, report);
    double kb = 0;
    std::FILE* f = std::fopen(report.c_str(), "r");
    if (f != nullptr) {
        if (std::fscanf(f, "%lf", &kb) != 1) {
            kb = 0;
        }
        std::fclose(f);
    }
    return kb / 1024.0;
}

// The high-water mark of this process's resident memory, in kB.
long highWaterKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = 0;
    while (f != nullptr && std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
        }
    }
    if (f != nullptr) {
        std::fclose(f);
    }
    return kb;
}

// The high-water mark of a conversion's memory (target under 500 MB).
void conversionPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        peak = conversionPeakMb();
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(conversionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--convert-only") == 0) {
        // In this process: convertJetDatabase reads the file in a child of its own, whose
        // memory this process's high-water mark would not show.
        convertJetDatabaseInProcess(argv[2], argv[3]);
        std::printf("%ld\n", highWaterKb());
        return 0;
    }
    thisProgram = argv[0];
    benchmark::Initialize(&argc, argv);
    jetFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder(), ec);
    return 0;
}
