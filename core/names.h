// Name tables shared by the generator, the screens, the reports and the
// purchase. Other code compares against these exact texts.
#pragma once

#include <array>

namespace core {

inline constexpr std::array<const char*, 6> theatre = {"Eastern Front", "Western Front", "Italy/Balkans",
                                                       "China/Burma",   "North Africa",  "Pacific"};

inline constexpr std::array<const char*, 13> month = {"",     "Jan", "Feb",  "Mar", "Apr", "May", "June",
                                                      "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

inline constexpr std::array<const char*, 7> axis_nat = {"German",    "Finnish",   "Italian", "Rumanian",
                                                        "Hungarian", "Bulgarian", "Japanese"};

inline constexpr std::array<const char*, 10> allied_nat = {"Russian", "American", "French",    "British",
                                                           "Belgian", "Dutch",    "Norwegian", "Greek",
                                                           "Chinese", "Partisan"};

// The purchase's one nationality that is no side of the theatre data.
inline constexpr const char* polish_nat = "Polish";

}  // namespace core
