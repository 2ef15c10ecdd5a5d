// Price rules of the purchase screens: infantry capability classes, the
// OBA module count and ammunition prices. Plain functions, no screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/units.h"

namespace core {

// Capability class index 0..7: bit 0 assault engineer, bit 1 sapper, bit 2
// commando.
inline constexpr std::array<const char*, 8> inf_class = {
    "Normal",   "Assault Engineer",          "Sapper",          "Assault Engineer/Sapper",
    "Commando", "Assault Engineer/Commando", "Sapper/Commando", "All"};
inline constexpr std::array<const char*, 8> short_class = {"Normal", "A", "S", "AS", "C", "AC", "SC", "ASC"};
inline constexpr std::array<float, 8> mult_table = {1.0f, 2.0f, 1.5f, 3.0f, 1.5f, 3.0f, 2.25f, 4.5f};

// Fills the class flags of an infantry type; flags the rules do not touch
// keep what the caller put there (callers clear all and set flag 0).
void check_allowed(std::array<std::int16_t, 8>& flags, const InfRecord& record, const char* nationality);

// One squad of class c: ceil(mpv x multiplier) plus the surcharge, which is
// not multiplied.
std::int32_t inf_price(std::int16_t mpv, int c, std::int16_t surcharge);

// Ammunition levels of an OBA module.
inline constexpr int kScarce = 0, kNormal = 1, kPlentiful = 2;
inline constexpr std::array<const char*, 3> oba_ammo = {"Scarce", "Normal", "Plentiful"};

// Scarce, normal and plentiful price of a battery of base cost B (whole
// points, fractions dropped); the American scale is lower.
std::array<std::int32_t, 3> oba_prices(std::int16_t base, const char* nationality);
// The level the menu bar starts on.
int oba_default_level(const char* nationality);

// Modules the OBA record can hold (one ammunition entry per module).
inline constexpr int kMaxObaModules = static_cast<int>(std::tuple_size_v<decltype(ObaRecord::module_ammo)>);

// One module per started 600 points of the total (its low 16 bits as a
// signed number), none for a total of 0 or below, and never more than the
// record holds.
int oba_module_count(std::int32_t total_points);

// Index of the first table whose span contains the date (two-digit year),
// -1 if none does.
int find_oba_table(std::span<const ObaRecord> entries, int year, int month);

}  // namespace core
