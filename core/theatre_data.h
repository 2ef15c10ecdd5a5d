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

// The tables of the theatre codes 0..5: Eastern Front, Western Front,
// Italy/Balkans, China/Burma, North Africa, Pacific.
struct TheatreTables {
    std::array<TheatreData, 6> by_code{};
    // The table of a theatre code; any code past the end is the Pacific's.
    TheatreData& operator[](int code) { return by_code[index(code)]; }
    const TheatreData& operator[](int code) const { return by_code[index(code)]; }

private:
    static std::size_t index(int code) { return code >= 0 && code < 5 ? static_cast<std::size_t>(code) : 5; }
};

}  // namespace core
