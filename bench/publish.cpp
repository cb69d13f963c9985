// Publishing the live site of a national race over SFTP on loopback: what one change costs
// (a corrected clocking that moves in the list, a new clocking), from reading the database
// to the last file renamed into place on the host, and how much of the site it sends.
// Target: under 2 s and under 10% of the site.

#include "lib/publish/site_publisher.h"
#include "lib/publish/static_site.h"
#include "race_fixture.h"
#include "support/file_servers.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>

using namespace zephra;

namespace {

constexpr int raceClockings = 30000;

Database& nationalRace() {
    return bench::filledRace("publish", {3000, raceClockings, 0, 7});
}

// One clocking's velocity changed, as a corrected clocking changes it: its place moves.
void correctOneClocking(Database& db, int step) {
    db.execute("UPDATE Clocks SET snelheid = ? WHERE ID = ?", 900000.0 + (step * 7919) % 700000,
               1 + (step * 7919) % raceClockings);
}

// A clocking more, somewhere in the list, as the clocks come in.
void addOneClocking(Database& db, int step) {
    db.execute("INSERT INTO Clocks (vlucht, Liefhebber, ring, club, province, kategorie, afstand, "
               "snelheid, cdatum, wuur) VALUES (1, ?, ?, '1201', 'ANT1', '5', 400037, ?, '120625', "
               "'051203')",
               1 + step % 3000, fmt::format("N-{:07}-25", step), 900000.0 + (step * 7919) % 700000);
}

struct SftpHost {
    SftpHost() : server(test::FileServerKind::Sftp, folder / "server") { server.start(); }
    ~SftpHost() {
        server.stop();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zephra-bench-publish-host-" + std::to_string(::getpid()));
    test::FileServer server;
};

void BM_SiteFilesOfANationalRace(benchmark::State& state) {
    auto& db = nationalRace();
    uint64_t bytes = 0;
    for (auto _ : state) {
        const auto files = publish::liveSiteFiles(db);
        bytes = 0;
        for (const auto& file : files) {
            bytes += file.content.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["site_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SiteFilesOfANationalRace)->Unit(benchmark::kMillisecond)->Iterations(3);

void publishChanges(benchmark::State& state, void (*change)(Database&, int)) {
    if (const auto missing = test::FileServer::missingProgram(test::FileServerKind::Sftp)) {
        state.SkipWithError((*missing + " is not installed").c_str());
        return;
    }
    auto& db = nationalRace();
    SftpHost host;
    publish::UploadOptions options;
    options.user = test::FileServer::user;
    options.password = test::FileServer::password;
    options.knownHosts = host.server.knownHosts();
    publish::SitePublisher publisher(publish::parsePublishTarget(host.server.url("live"), false),
                                     options, host.folder / "state");
    publisher.publish(publish::liveSiteFiles(db)); // the whole site, once

    publish::PublishReport report;
    uint64_t sent = 0;
    uint64_t files = 0;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        change(db, ++step);
        state.ResumeTiming();
        report = publisher.publish(publish::liveSiteFiles(db));
        sent += report.bytesSent;
        files += report.filesSent;
    }
    const double changes = static_cast<double>(state.iterations());
    state.counters["bytes_sent_per_change"] = static_cast<double>(sent) / changes;
    state.counters["files_sent_per_change"] = static_cast<double>(files) / changes;
    state.counters["site_bytes"] = static_cast<double>(report.siteBytes);
    state.counters["sent_share_%"] =
        100.0 * static_cast<double>(sent) / changes / static_cast<double>(report.siteBytes);
}
void BM_PublishACorrectedClockingOverSftp(benchmark::State& state) {
    publishChanges(state, correctOneClocking);
}
BENCHMARK(BM_PublishACorrectedClockingOverSftp)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PublishANewClockingOverSftp(benchmark::State& state) {
    publishChanges(state, addOneClocking);
}
BENCHMARK(BM_PublishANewClockingOverSftp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
