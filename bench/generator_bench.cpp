// Scenarios generated per second by the core generator, on the theatre data
// the program ships with (every redraw of a date or nationality that the
// data refuse counts).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/scenario.h"
#include "files/theatre_file.h"

namespace {

void BM_GenerateScenario(benchmark::State& state) {
    const std::string path = std::string(ZEB_PLAY_DIR) + "/theatre.dat";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(("no " + path).c_str());
        return;
    }
    const core::Configuration config;
    const core::TheatreTables theatres = files::load_theatre_data(path.c_str());
    core::Lcg15 rng(17);
    core::Dice dice(rng);
    core::ScenarioRecord r;
    for (auto _ : state) {
        core::reset_for_generation(r);
        core::generate_scenario(r, core::Edition::classic(), config, theatres, dice);
        benchmark::DoNotOptimize(r.points);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("bundled theatre.dat");
}
BENCHMARK(BM_GenerateScenario);

}  // namespace
