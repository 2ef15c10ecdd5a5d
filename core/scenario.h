// The one current scenario of a run, filled by the generator and read by
// the screens, the reports and the force purchase. Side index 0 is the Axis
// ("Player 1"), 1 the Allied side ("Player 2").
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace core {

struct NightInfo {
    std::int16_t cloud_no = 0;  // index into cloud
    std::int16_t moon_no = 0;   // index into phase
    std::int16_t base_nvr = 0;
};

struct RiverInfo {
    std::int16_t depth_no = 0;             // index into depth
    std::int16_t flow_no = 0;              // index into current
    std::int16_t force_no = 0;             // index into force
    std::array<std::int16_t, 3> bridge{};  // northernmost, middle, southernmost; index into bridges
};

struct ScenarioRecord {
    std::int16_t theatre_no = 0;
    std::int16_t year = 4;  // 0..5 for 1940..1945
    std::int16_t month_no = 12;
    std::int16_t turns = 6;
    std::int16_t bpv = 500;
    std::array<std::int16_t, 2> init_drm{1, 1};
    // These text references point into constant tables and are never freed.
    std::array<const char*, 2> nat_name{nullptr, nullptr};
    std::array<const char*, 2> initiative{nullptr, nullptr};
    std::array<std::int16_t, 2> points{500, 500};
    std::array<std::int16_t, 6> board{0, 1, 2, 3, 4, 5};
    std::array<std::int16_t, 6> board_turned{};
    std::int16_t board_count = 4;
    std::array<std::int16_t, 6> stream{};  // index into streams; boards 13, 22, 32 only
    std::string terrain_name;  // a copy: terrain lists change with the theatre and the configuration
    const char* victory_text = nullptr;  // an entry of cond
    std::int16_t obj_flag = 0;           // -1..8, -1: no objective line
    const char* scen_type = nullptr;     // an entry of scen
    std::int16_t weather_no = 0;
    char ec_text[80] = "";
    std::int16_t fog_level = 0;
    std::int16_t fog_density = 0;
    std::array<std::int16_t, 2> elr{4, 4};
    char wind_text[80] = "";
    char special_ec[80] = "";
    std::int16_t ec_mod = 0;
    char file_name[81] = "scen.txt";        // the prompt accepts at most 38 characters
    std::unique_ptr<NightInfo> night_info;  // only for a "Night Assault"
    std::unique_ptr<RiverInfo> river_info;  // only for a "River Assault"
};

// Back to the defaults; frees the extras; leaves stream alone.
void Init(ScenarioRecord& r);

}  // namespace core
