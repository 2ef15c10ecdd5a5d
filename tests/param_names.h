// Names of parameterised cases, read in ctest's list: words of a text joined
// by '_' (a test name may hold only letters, digits and '_').
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "core/names.h"

namespace test_names {

inline std::string words(std::string_view text) {
    std::string out;
    bool gap = false;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !out.empty()) out += '_';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "unnamed" : out;
}

// "German", theatre 0, June 1941 -> German_Eastern_Front_1941_06
inline std::string dated(const char* nationality, int theatre, int month, int year) {
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    return words(std::string(nationality) + " " + core::theatre[static_cast<std::size_t>(theatre)]) + "_19" +
           std::to_string(year) + "_" + mm;
}

}  // namespace test_names
