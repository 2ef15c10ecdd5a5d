// Which nationalities fought where and when: per theatre an int16 for each
// year 1940..1945 (index 0..5), month 1..12 (index 0 unused) and
// nationality (0..6 Axis in axis_nat order, 7..16 Allied in allied_nat
// order). A value below 5 means present; it is also the side's initiative
// modifier.
#pragma once

#include <array>
#include <cstdint>

namespace core {

using TheatreData = std::array<std::array<std::array<std::int16_t, 17>, 13>, 6>;

extern TheatreData ef, wf, ib, china, na, pac;

// The table of a theatre code 0..5 (Eastern Front .. Pacific).
TheatreData& theatre_table(int code);

}  // namespace core
