#include <gtest/gtest.h>

#include <cstring>

#include "core/purchase_prices.h"

namespace {

core::InfRecord inf(const char* cls, std::int16_t mpv = 10) {
    core::InfRecord r;
    std::strcpy(r.type, "4-6-7");
    std::strcpy(r.unit_class, cls);
    r.mpv = mpv;
    return r;
}

std::array<std::int16_t, 8> allowed(const char* cls, const char* nat) {
    std::array<std::int16_t, 8> f{};
    f[0] = 1;
    core::check_allowed(f, inf(cls), nat);
    return f;
}

}  // namespace

TEST(InfPrice, CeilOfMultiplierThenSurcharge) {
    struct Case {
        std::int16_t mpv;
        int cls;
        std::int16_t pf;
        std::int32_t price;
    };
    const Case cases[] = {
        {7, 0, 0, 7},  {7, 1, 0, 14}, {7, 2, 0, 11},  {7, 3, 0, 21},  {7, 4, 0, 11},  {7, 5, 0, 21},
        {7, 6, 0, 16}, {7, 7, 0, 32}, {10, 2, 0, 15}, {10, 6, 0, 23}, {10, 3, 2, 32}, {10, 0, 2, 12},
        {9, 7, 2, 43}, {9, 6, 2, 23}, {1, 6, 0, 3},   {8, 6, 0, 18},  {11, 7, 3, 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::inf_price(c.mpv, c.cls, c.pf), c.price)
            << "mpv " << c.mpv << " class " << c.cls << " pf " << c.pf;
}

TEST(InfClasses, AllowedByUnitClassAndNationality) {
    using F = std::array<std::int16_t, 8>;
    EXPECT_EQ(allowed("E", "German"), (F{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(allowed("SS", "German"), (F{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(allowed("P", "German"), (F{1, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(allowed("1", "German"), (F{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(allowed("C", "Russian"), (F{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(allowed("1", "Partisan"), (F{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(allowed("E", "Partisan"), (F{1, 1, 0, 1, 1, 1, 1, 1}));
    // An exact comparison: "e" is not elite, "partisan" is not Partisan.
    EXPECT_EQ(allowed("e", "partisan"), (F{1, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(ObaRules, PricesByNationality) {
    using P = std::array<std::int32_t, 3>;
    EXPECT_EQ(core::oba_prices(100, "American"), (P{75, 90, 100}));
    EXPECT_EQ(core::oba_prices(100, "German"), (P{80, 100, 120}));
    EXPECT_EQ(core::oba_prices(85, "British"), (P{68, 85, 102}));
    EXPECT_EQ(core::oba_prices(87, "American"), (P{65, 78, 87}));
    EXPECT_EQ(core::oba_default_level("American"), core::kPlentiful);
    EXPECT_EQ(core::oba_default_level("Russian"), core::kNormal);
}

TEST(ObaRules, OneModulePerStarted600PointsCappedByTheRecord) {
    struct Case {
        std::int32_t total;
        int modules;
    };
    const Case cases[] = {{0, 0},      {1, 1},      {600, 1},    {601, 2},    {1200, 2},
                          {11999, 20}, {12000, 20}, {12001, 20}, {30000, 20}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(core::oba_module_count(c.total), c.modules) << c.total;
}

TEST(ObaRules, FirstTableWhoseSpanHoldsTheDate) {
    core::ObaRecord t[3];
    t[0].from_month = 1, t[0].from_year = 39, t[0].to_month = 12, t[0].to_year = 41;
    t[1].from_month = 1, t[1].from_year = 42, t[1].to_month = 6, t[1].to_year = 44;
    t[2].from_month = 6, t[2].from_year = 44, t[2].to_month = 12, t[2].to_year = 45;
    EXPECT_EQ(core::find_oba_table(t, 41, 12), 0);
    EXPECT_EQ(core::find_oba_table(t, 42, 1), 1);
    EXPECT_EQ(core::find_oba_table(t, 44, 6), 1);
    EXPECT_EQ(core::find_oba_table(t, 44, 7), 2);
    EXPECT_EQ(core::find_oba_table(std::span(t).first(2), 45, 1), -1);
}
