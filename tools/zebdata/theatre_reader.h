// Just enough of theatre.dat for the coverage report: which nationality
// fought where and when (value below 5).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zebdata {

// [theatre code][year 0..5 = 1940..1945][month 1..12][nationality column 0..16]
using Theatres = std::array<std::array<std::array<std::array<std::int16_t, 17>, 13>, 6>, 6>;

bool read_theatres(const std::string& path, Theatres& out, std::string& error);

}  // namespace zebdata
