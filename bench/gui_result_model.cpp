// Filling the clocking screen's result list with the 20,000 clockings of a race: the
// list read from the database, handed to the model and shown in the grid.
// Target: under 0.3 s. Run with scripts/bench gui_result_model.

#include "gui/clocking/result_list_model.h"
#include "lib/clocking/result_list.h"
#include "race_fixture.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

using namespace zephra;

namespace {

constexpr int clockings = 20000;

std::vector<clocking::ResultListRow> readWholeRace() {
    clocking::ResultListQuery query;
    query.raceId = 1;
    query.category = 5;
    query.wholeRace = true;
    return clocking::resultList(bench::filledRace("list", {1000, clockings, 0, 7}), query);
}

// The list read from the database.
void readResultList(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = readWholeRace();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(readResultList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The whole fill: read, handed to the model and painted in the grid (target under 0.3 s).
void showResultList(benchmark::State& state) {
    gui::ResultListModel model;
    QTableView grid;
    grid.resize(900, 500);
    gui::setupResultGrid(grid, model);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        model.setRows(readWholeRace());
        grid.repaint();
        QApplication::processEvents();
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(showResultList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication<QApplication>(argc, argv);
}
