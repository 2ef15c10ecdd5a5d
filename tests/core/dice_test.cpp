#include <gtest/gtest.h>

#include <array>

#include "core/dice.h"
#include "core/errors.h"

TEST(Dice, FacesStayInRangeAndAreFair) {
    core::srand(7);
    std::array<int, 13> two{};
    std::array<int, 7> one{};
    for (int i = 0; i < 36000; ++i) {
        int d = core::die_roll();
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        ++one[d];
        ++two[core::dice_roll()];
    }
    for (int f = 1; f <= 6; ++f) EXPECT_NEAR(one[f], 6000, 400);
    EXPECT_NEAR(two[2], 1000, 200);
    EXPECT_NEAR(two[12], 1000, 200);
    EXPECT_NEAR(two[7], 6000, 400);
}

TEST(Dice, SameSeedSameSequence) {
    core::srand(-12);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(core::rand());
    core::srand(-12);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(core::rand(), a[i]);
    for (int v : a) EXPECT_LE(v, 32767);
}

TEST(Dice, ScriptedFacesAndTwoDiceOrder) {
    core::ScriptedRandom s(core::faces({2, 5, 6}));
    core::RngScope scope(s);
    EXPECT_EQ(core::dice_roll(), 7);
    EXPECT_EQ(core::die_roll(), 6);
}

TEST(Dice, TimeSeedKeepsSignOfLow16Bits) {
    EXPECT_EQ(core::time_seed(37 * 5), 0);
    EXPECT_EQ(core::time_seed(0xFFFF), -1);  // -1 as a signed 16-bit number
    EXPECT_EQ(core::time_seed(0x18000), -32768 % 37);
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
