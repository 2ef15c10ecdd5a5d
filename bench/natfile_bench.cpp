// Reading and filtering the largest nationality file of the play directory
// as a purchase does: open, every section, vehicles and ordnance through the
// rarity-factor filter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/force.h"
#include "core/leaders.h"
#include "core/rarity.h"
#include "files/natfile.h"

namespace {

namespace fs = std::filesystem;

// The largest "<Nationality>.dat" (fort.dat and theatre.dat are text).
fs::path largest_nation_file() {
    fs::path best;
    std::uintmax_t size = 0;
    for (const auto& e : fs::directory_iterator(ZEB_PLAY_DIR)) {
        const auto name = e.path().filename().string();
        if (e.path().extension() != ".dat" || name == "fort.dat" || name == "theatre.dat") continue;
        if (e.file_size() > size) {
            size = e.file_size();
            best = e.path();
        }
    }
    return best;
}

void BM_ReadLargestNationFile(benchmark::State& state) {
    const fs::path path = largest_nation_file();
    if (path.empty()) {
        state.SkipWithError("no nationality file in " ZEB_PLAY_DIR);
        return;
    }
    core::ForceInfo force;
    std::snprintf(force.nationality, sizeof force.nationality, "%s", path.stem().c_str());
    force.theatre_no = 0;
    force.year = 43;
    force.month = 6;
    force.vehicle_rf = 1.6f;  // the most records kept
    force.ordnance_rf = 1.6f;
    std::size_t kept = 0;
    for (auto _ : state) {
        files::NatFile nf = files::NatFile::open(path.string());
        auto inf = nf.read_infantry();
        auto veh = nf.read_units(core::UnitKind::Vehicle, core::offered(force, force.vehicle_rf));
        auto ord = nf.read_units(core::UnitKind::Ordnance, core::offered(force, force.ordnance_rf));
        benchmark::DoNotOptimize(core::armor_drm_for(nf.read_armor_drms(), force.year));
        auto oba = nf.read_oba_data();
        force.leader_ratio = nf.read_leader_ratio();
        auto sw = nf.read_sw_data();
        kept = static_cast<std::size_t>(veh.count() + ord.count());
        benchmark::DoNotOptimize(inf.data());
        benchmark::DoNotOptimize(sw.data());
    }
    state.SetLabel(path.filename().string() + " " + std::to_string(fs::file_size(path)) + " bytes; " +
                   std::to_string(kept) + " units kept");
}
BENCHMARK(BM_ReadLargestNationFile)->Unit(benchmark::kMicrosecond);

}  // namespace
