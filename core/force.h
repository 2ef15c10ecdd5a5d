// The side being bought for, and which side of which scenario that is.
#pragma once

#include <array>
#include <cstdint>

namespace core {

struct ForceInfo {
    char nationality[80] = "";     // also the stem of the data file name
    std::int16_t theatre_no = -1;  // 0..5, -1 not chosen yet
    float vehicle_rf = 0.0f;
    float ordnance_rf = 0.0f;
    std::int32_t points_left = -1;   // -1 not set yet
    std::int32_t total_points = -1;  // -1 not set yet
    std::int16_t month = -1;         // 1..12, -1 not set yet
    std::int16_t year = -1;          // 39..45, -1 not set yet
    std::int16_t elr = 3;
    std::int16_t san = 2;
    std::int16_t equiv_squads = 0;
    std::int16_t ae_equiv = 0;
    float leader_ratio = 0.0f;
    std::array<std::int16_t, 8> leaders{};
    std::int16_t veh_purchased = 0;
    std::int16_t ord_purchased = 0;
    std::int16_t forts_purchased = 0;
    std::int16_t oba_modules = 0;
    std::int16_t inf_purchased = 0;
    std::int16_t mol = 0;
    std::int16_t ski = 0;
    std::int16_t winter_cam_inf = 0;
    std::int16_t winter_cam_veh = 0;
    std::array<std::int16_t, 4> armor_leaders{};
    std::int16_t reinforcements = 0;
    std::int16_t para = 0;
};

}  // namespace core
