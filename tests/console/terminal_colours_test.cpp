#include <gtest/gtest.h>

#include <set>

#include "console/terminal/colours.h"

using namespace con::term;

TEST(TerminalColours, PcOrderSwapsRedAndBlue) {
    // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey, +8 bright.
    // ANSI: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
    const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(bios_to_ansi(c), ansi[c]) << "PC colour " << c;
}

TEST(TerminalColours, PaletteFromWhatTheTerminalOffers) {
    EXPECT_EQ(palette_for(true, 256, 65536), Palette::Sixteen);
    EXPECT_EQ(palette_for(true, 16, 256), Palette::Sixteen);
    EXPECT_EQ(palette_for(true, 8, 64), Palette::Eight);
    EXPECT_EQ(palette_for(true, 16, 64), Palette::Eight);  // too few pairs for 16 x 8
    EXPECT_EQ(palette_for(false, 8, 64), Palette::Mono);
    EXPECT_EQ(palette_for(true, 8, 16), Palette::Mono);
}

TEST(TerminalColours, SixteenColoursUseBrightColoursDirectly) {
    const Style s = style_for(0x1E, Palette::Sixteen);  // yellow on blue
    EXPECT_EQ(s.fg, 11);                                // ANSI bright yellow
    EXPECT_EQ(s.bg, 4);                                 // ANSI blue
    EXPECT_FALSE(s.bold);
    const Style e = style_for(0x74, Palette::Sixteen);  // red on light grey
    EXPECT_EQ(e.fg, 1);
    EXPECT_EQ(e.bg, 7);
}

TEST(TerminalColours, EightColoursShowBrightForegroundAsBold) {
    const Style s = style_for(0x1F, Palette::Eight);  // white on blue
    EXPECT_EQ(s.fg, 7);
    EXPECT_EQ(s.bg, 4);
    EXPECT_TRUE(s.bold);
    const Style shadow = style_for(0x08, Palette::Eight);  // dark grey on black
    EXPECT_EQ(shadow.fg, 0);
    EXPECT_TRUE(shadow.bold);
    EXPECT_FALSE(style_for(0x17, Palette::Eight).bold);
}

TEST(TerminalColours, BlinkBitIsNotABackgroundColour) {
    for (Palette p : {Palette::Sixteen, Palette::Eight, Palette::Mono})
        EXPECT_EQ(style_for(0x9E, p), style_for(0x1E, p));
}

// Each distinct (fg, bg, bold) needs its own pair, inside the pair count,
// and pair 0 may only stand for what it is: the terminal default (Sixteen)
// or light grey on black (Eight).
TEST(TerminalColours, PairsAreDistinctAndInRange) {
    for (Palette p : {Palette::Sixteen, Palette::Eight}) {
        std::set<std::pair<int, int>> colours_of_pair[256];
        for (int a = 0; a < 128; ++a) {
            const Style s = style_for(static_cast<std::uint8_t>(a), p);
            ASSERT_GE(s.pair, 0);
            ASSERT_LT(s.pair, pair_count(p));
            colours_of_pair[s.pair].insert({s.fg, s.bg});
        }
        for (int i = 0; i < pair_count(p); ++i)
            EXPECT_LE(colours_of_pair[i].size(), 1u) << "pair " << i << " shared";
        if (p == Palette::Sixteen) {
            EXPECT_TRUE(colours_of_pair[0].empty());
        }
        if (p == Palette::Eight) {
            ASSERT_EQ(colours_of_pair[0].size(), 1u);
            EXPECT_EQ(*colours_of_pair[0].begin(), std::make_pair(7, 0));
        }
    }
}

TEST(TerminalColours, MonochromeReversesTheLightBars) {
    EXPECT_TRUE(style_for(0x71, Palette::Mono).reverse);   // blue on light grey
    EXPECT_FALSE(style_for(0x1F, Palette::Mono).reverse);  // white on blue
    EXPECT_TRUE(style_for(0x1F, Palette::Mono).bold);
}
