// Scenarios generated per second by the core generator, with a small
// in-memory theatre table so no data file is needed.
#include <benchmark/benchmark.h>

#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/scenario.h"
#include "core/theatre_data.h"

namespace {

void fill_theatres() {
    // Every month: Germans, Italians and Rumanians against Russians,
    // Americans and British in every theatre, with a few gaps.
    for (int t = 0; t < 6; ++t) {
        auto& table = core::theatre_table(t);
        for (int y = 0; y < 6; ++y)
            for (int m = 1; m <= 12; ++m) {
                auto& v = table[y][m];
                v.fill(9);
                v[0] = 1;
                v[2] = (y + m) % 3 == 0 ? 9 : 3;
                v[3] = 2;
                v[7] = t == 0 ? 0 : 9;
                v[8] = y >= 2 && t != 0 ? 2 : 9;
                v[10] = t != 0 ? 3 : 9;
            }
    }
}

void BM_GenerateScenario(benchmark::State& state) {
    core::reset_config_defaults();
    fill_theatres();
    core::srand(17);
    core::ScenarioRecord r;
    for (auto _ : state) {
        core::reset_for_generation(r);
        core::generate_scenario(r);
        benchmark::DoNotOptimize(r.points);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateScenario);

}  // namespace
