#include "core/purchase_prices.h"

#include <cstring>

namespace core {

void check_allowed(std::array<std::int16_t, 8>& flags, const InfRecord& record, const char* nationality) {
    const bool elite = std::strcmp(record.unit_class, "E") == 0 || std::strcmp(record.unit_class, "SS") == 0;
    flags[0] = 1;
    const std::int16_t ae = elite ? 1 : 0;
    flags[1] = flags[3] = flags[5] = flags[6] = flags[7] = ae;
    flags[2] = std::strcmp(nationality, "Partisan") != 0 ? 1 : 0;
    if (elite || std::strcmp(record.unit_class, "P") == 0) flags[4] = 1;
}

std::int32_t inf_price(std::int16_t mpv, int c, std::int16_t surcharge) {
    // Every multiplier is a sum of powers of two, so the product is exact.
    const float product = static_cast<float>(mpv) * mult_table[static_cast<std::size_t>(c)];
    auto whole = static_cast<std::int32_t>(product);
    if (product - static_cast<float>(whole) > 0.0f) ++whole;
    return whole + surcharge;
}

std::array<std::int32_t, 3> oba_prices(std::int16_t base, const char* nationality) {
    const std::int32_t b = base;
    if (std::strcmp(nationality, "American") == 0) return {3 * b / 4, 9 * b / 10, b};
    return {4 * b / 5, b, 6 * b / 5};
}

int oba_default_level(const char* nationality) {
    return std::strcmp(nationality, "American") == 0 ? kPlentiful : kNormal;
}

int oba_module_count(std::int32_t total_points) {
    const auto total = static_cast<std::int16_t>(total_points);
    if (total <= 0) return 0;
    int n = total / 600 + (total % 600 != 0 ? 1 : 0);
    return n > kMaxObaModules ? kMaxObaModules : n;
}

int find_oba_table(std::span<const ObaRecord> entries, int year, int month) {
    const int date = year * 100 + month;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ObaRecord& e = entries[i];
        if (e.from_year * 100 + e.from_month <= date && date <= e.to_year * 100 + e.to_month)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace core
