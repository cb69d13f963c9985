// Printing a race result of 20,000 clockings from 1,000 fanciers (with 60,000 entered
// pigeons to count): the pages built from the database, then painted into a PDF.
// Target: under 3 s for the whole print. Run with scripts/bench gui_clocking_print.

#include "gui/report/page_painter.h"
#include "lib/report/race_result.h"
#include "race_fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zephra;

namespace {

constexpr int clockings = 20000;

Database& printedRace() {
    return bench::filledRace("print", {1000, clockings, 3, 42});
}

std::optional<report::Report> buildPages() {
    report::RaceResultRequest request;
    request.raceId = 1;
    request.categoryCode = 5;
    const auto area = gui::pdfPrintableArea();
    return report::printRaceResult(printedRace(), request, area.width, area.height);
}

// The result's pages built from the database.
void buildResultPages(benchmark::State& state) {
    std::size_t pages = 0;
    for (auto _ : state) {
        const auto report = buildPages();
        pages = report ? report->pages.size() : 0;
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(buildResultPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The whole print: the pages built and painted into a PDF file (target under 3 s).
void printResultToPdf(benchmark::State& state) {
    // Beside the database, in the scratch folder that goes at the end of the run.
    const auto path = printedRace().path().parent_path() / "result.pdf";
    const auto pdf = QString::fromStdString(path.string());
    for (auto _ : state) {
        const auto report = buildPages();
        QFile file(pdf);
        if (!report || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !gui::writePdf(*report, file)) {
            state.SkipWithError("printing failed");
            break;
        }
    }
    state.counters["clockings"] = clockings;
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(printResultToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication<QGuiApplication>(argc, argv);
}
