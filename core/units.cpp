#include "core/units.h"

#include <cstring>

namespace core {

std::int16_t pf_range_for(const char* nationality, int year, int month) {
    if (nationality == nullptr || std::strcmp(nationality, "German") != 0) return 0;
    const int d = year * 100 + month;
    if (d <= 4308) return 0;
    if (d <= 4405) return 1;
    if (d <= 4500) return 2;
    if (d <= 4505) return 3;
    return 0;
}

void strip_under(char* text) {
    for (int i = 0; i < 80 && text[i] != '\0'; ++i)
        if (text[i] == '_') text[i] = ' ';
}

}  // namespace core
