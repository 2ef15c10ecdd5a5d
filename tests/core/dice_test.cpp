#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "core/dice.h"
#include "core/errors.h"
#include "core/rarity.h"

TEST(Dice, FacesStayInRangeAndAreFair) {
    core::Lcg15 rng(7);
    core::Dice dice(rng);
    std::array<int, 13> two{};
    std::array<int, 7> one{};
    for (int i = 0; i < 36000; ++i) {
        int d = dice.die_roll();
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        ++one[d];
        ++two[dice.dice_roll()];
    }
    for (int f = 1; f <= 6; ++f) EXPECT_NEAR(one[f], 6000, 400);
    EXPECT_NEAR(two[2], 1000, 200);
    EXPECT_NEAR(two[12], 1000, 200);
    EXPECT_NEAR(two[7], 6000, 400);
}

TEST(Dice, SameSeedSameSequence) {
    core::Lcg15 rng(static_cast<std::uint32_t>(-12));
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(rng.next());
    rng.seed(static_cast<std::uint32_t>(-12));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(rng.next(), a[i]);
    for (int v : a) EXPECT_LE(v, 32767);
}

TEST(Dice, ScriptedFacesAndTwoDiceOrder) {
    core::ScriptedRandom s(core::faces({2, 5, 6}));
    core::Dice dice(s);
    EXPECT_EQ(dice.dice_roll(), 7);
    EXPECT_EQ(dice.die_roll(), 6);
}

TEST(Dice, TimeSeedKeepsSignOfLow16Bits) {
    EXPECT_EQ(core::time_seed(37 * 5), 0);
    EXPECT_EQ(core::time_seed(0xFFFF), -1);  // -1 as a signed 16-bit number
    EXPECT_EQ(core::time_seed(0x18000), -32768 % 37);
}

// Seeds of generation runs and purchases: the given source when there is
// one (once per run), else the time seed; the draws after seeding depend on
// the seed alone.
TEST(SeedForRun, TakesTheSourceOncePerRun) {
    int calls = 0;
    const core::SeedSource source = [&calls] { return static_cast<std::uint32_t>(1000 + calls++); };
    core::Lcg15 rng;
    std::vector<int> with_source;
    for (int run = 0; run < 2; ++run) {
        core::seed_for_run(rng, source, 37 * 5);  // the time seed would be 0 both times
        with_source.push_back(rng.next());
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(with_source[0], core::Lcg15(1000).next());
    EXPECT_EQ(with_source[1], core::Lcg15(1001).next());

    core::seed_for_run(rng, {}, 37 * 5 + 3);
    EXPECT_EQ(rng.next(), core::Lcg15(3).next());
    core::seed_for_run(rng, {}, 0xFFFF);  // a time seed of -1
    EXPECT_EQ(rng.next(), core::Lcg15(0xFFFFFFFFu).next());
}

// The purchase rolls the vehicle RF, then the ordnance RF. Over the 73 time
// seeds only some of the 64 pairs can come up; over real seeds all do.
TEST(SeedForRun, EveryPairOfRarityFactorsIsReachable) {
    auto pairs_over = [](auto seeds) {
        std::set<std::pair<float, float>> seen;
        core::Lcg15 rng;
        core::Dice dice(rng);
        for (auto s : seeds) {
            core::seed_for_run(
                rng, [s] { return static_cast<std::uint32_t>(s); }, 0);
            const float vehicle = core::det_rf(dice);
            seen.insert({vehicle, core::det_rf(dice)});
        }
        return seen.size();
    };
    std::vector<std::uint32_t> real;
    std::uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) real.push_back(x = x * 2654435761u + 1);
    EXPECT_EQ(pairs_over(real), 64u);
    std::vector<std::uint32_t> timed;
    for (int t = -36; t <= 36; ++t) timed.push_back(static_cast<std::uint32_t>(t));
    EXPECT_LT(pairs_over(timed), 64u);
}

TEST(Errors, FatalTextAndThrowWithoutHandler) {
    EXPECT_EQ(core::fatal_text(8), "\n\nCould not find a Theatre data file!\n");
    try {
        core::error_fun(5);
        FAIL();
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 5);
    }
}
