#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../files/nat_fixture.h"
#include "core/dice.h"
#include "core/rarity.h"
#include "core/units.h"

using fixture::side;
using fixture::unit;

TEST(Rarity, RolledFactorFollowsTheTwoDiceTable) {
    const struct {
        int a, b;
        float rf;
    } cases[] = {{1, 1, 1.6f}, {1, 2, 1.5f}, {2, 2, 1.4f}, {2, 3, 1.3f}, {3, 3, 1.2f}, {3, 4, 1.1f},
                 {4, 4, 1.0f}, {4, 5, 0.9f}, {5, 5, 0.9f}, {5, 6, 1.0f}, {6, 6, 0.9f}};
    for (const auto& c : cases) {
        core::ScriptedRandom s(core::faces({c.a, c.b}));
        core::Dice dice(s);
        EXPECT_FLOAT_EQ(core::det_rf(dice), c.rf) << c.a << "+" << c.b;
        EXPECT_EQ(s.left(), 0u);  // exactly one two-dice roll
    }
}

TEST(Rarity, CheckRfDatesAndFactors) {
    const auto single = unit("U", "MT", 1, {{0, 6, 41, 12, 42, 1.2f}});
    const auto two = unit("U", "MT", 1, {{0, 9, 39, 12, 41, 1.5f}, {0, 1, 42, 5, 45, 1.0f}});
    const auto overlap = unit("U", "MT", 1, {{0, 9, 39, 5, 45, 1.6f}, {0, 1, 43, 12, 43, 0.9f}});
    const struct {
        const char* what;
        const core::UnitRecord* u;
        int theatre, year, month;
        float rf;
        int expect;
    } cases[] = {
        {"first month inside", &single, 0, 41, 6, 1.2f, 1},
        {"month before", &single, 0, 41, 5, 1.2f, 0},
        {"last month inside", &single, 0, 42, 12, 1.2f, 1},
        {"month after", &single, 0, 43, 1, 1.2f, 0},
        {"side RF lower than the unit's", &single, 0, 42, 12, 1.1f, 0},
        {"side RF higher", &single, 0, 42, 6, 1.6f, 1},
        {"other theatre has no periods", &single, 1, 42, 6, 1.6f, 0},
        {"rare first period refused", &two, 0, 41, 6, 1.0f, 0},
        {"common second period", &two, 0, 42, 6, 1.0f, 1},
        {"rare first period at a high RF", &two, 0, 41, 6, 1.5f, 1},
        {"lower overlapping period keeps it", &overlap, 0, 43, 6, 0.9f, 1},
        {"outside the lower period", &overlap, 0, 44, 6, 0.9f, 0},
        {"theatre not chosen", &single, -1, 42, 6, 1.6f, 0},
    };
    for (const auto& c : cases) {
        auto f = side("German", c.theatre, c.year, c.month);
        EXPECT_EQ(core::CheckRF(f, *c.u, c.rf), c.expect) << c.what;
    }
}

TEST(Rarity, IncompleteGroupsAndMissingFactorsNeverMakeAPeriod) {
    // Six values before the -1: one period, the two left over are ignored.
    core::UnitRecord u;
    const std::int16_t vals[] = {6, 41, 12, 41, 1, 43, -1};
    for (int i = 0; i < 7; ++i) u.dates[0][i] = vals[i];
    u.rf[0][0] = 1.0f;
    u.rf[0][1] = 1.0f;
    EXPECT_EQ(core::period_count(u.dates[0]), 1);
    EXPECT_EQ(core::CheckRF(side("German", 0, 41, 8), u, 1.6f), 1);
    EXPECT_EQ(core::CheckRF(side("German", 0, 43, 1), u, 1.6f), 0);

    // A period whose RF list ended before it is not available at any RF.
    auto two = unit("U", "MT", 1, {{0, 1, 40, 12, 40, 1.0f}, {0, 1, 42, 12, 42, 1.0f}});
    two.rf[0][1] = 0.0f;
    EXPECT_EQ(core::CheckRF(side("German", 0, 40, 6), two, 1.6f), 1);
    EXPECT_EQ(core::CheckRF(side("German", 0, 42, 6), two, 1.6f), 0);

    auto nan = unit("U", "MT", 1, {{0, 1, 40, 12, 45, 1.0f}});
    nan.rf[0][0] = std::nanf("");
    EXPECT_EQ(core::CheckRF(side("German", 0, 42, 6), nan, 1.6f), 0);

    // A list that fills all 40 values without its -1 still counts safely.
    core::UnitRecord full;
    for (int k = 0; k < 10; ++k) {
        const std::int16_t g[] = {1, 40, 12, 40};
        for (int j = 0; j < 4; ++j) full.dates[0][4 * k + j] = g[j];
        full.rf[0][k] = 1.0f;
    }
    EXPECT_EQ(core::period_count(full.dates[0]), 10);
    EXPECT_EQ(core::CheckRF(side("German", 0, 40, 3), full, 1.0f), 1);
}

TEST(Rarity, GermanAntiTankSurchargeByDate) {
    const struct {
        const char* nat;
        int year, month, expect;
    } cases[] = {{"German", 43, 8, 0},  {"German", 43, 9, 1}, {"German", 44, 5, 1},  {"German", 44, 6, 2},
                 {"German", 44, 12, 2}, {"German", 45, 1, 3}, {"German", 45, 5, 3},  {"German", 45, 6, 0},
                 {"German", 39, 9, 0},  {"german", 44, 6, 0}, {"Russian", 44, 6, 0}, {"German ", 44, 6, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(core::pf_range_for(c.nat, c.year, c.month), c.expect)
            << c.nat << " " << c.year << "/" << c.month;
}

TEST(Rarity, StripUnderTurnsUnderscoresIntoBlanksWithinEightyCharacters) {
    char a[] = "Trench_Hex";
    core::strip_under(a);
    EXPECT_STREQ(a, "Trench Hex");
    char b[] = "Roadblock";
    core::strip_under(b);
    EXPECT_STREQ(b, "Roadblock");
    std::string longer(79, 'x');
    longer += "_y_z";  // underscores at index 79 (the 80th character), 81
    core::strip_under(longer.data());
    EXPECT_EQ(longer.substr(79), " y_z");
}
