#include <gtest/gtest.h>

#include <set>

#include "console/terminal/cp437.h"

using namespace con;
using namespace con::term;

TEST(TerminalGlyphs, KeyScreenCharacters) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
    };
    const Case cases[] = {
        {0xB0, U'░'}, {0xB1, U'▒'}, {0xB2, U'▓'}, {0xDB, U'█'}, {0xC4, U'─'}, {0xB3, U'│'},
        {0xCD, U'═'}, {0xBA, U'║'}, {0xD5, U'╒'}, {0xB8, U'╕'}, {0xD4, U'╘'}, {0xBE, U'╛'},
        {0xC9, U'╔'}, {0xBC, U'╝'}, {0xDA, U'┌'}, {0xD9, U'┘'}, {0x18, U'↑'}, {0x19, U'↓'},
        {0x1A, U'→'}, {0x1B, U'←'}, {0x10, U'►'}, {0x11, U'◄'}, {0x81, U'ü'}, {0x94, U'ö'},
        {0xE1, U'ß'}, {0xF8, U'°'}, {0x7F, U'⌂'}, {'A', U'A'},  {'~', U'~'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp437_to_unicode(c.byte), c.glyph) << "byte 0x" << std::hex << int(c.byte);
}

TEST(TerminalGlyphs, NulIsBlankAndEveryOtherByteHasItsOwnGlyph) {
    EXPECT_EQ(cp437_to_unicode(0), U' ');
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        if (b == ' ') continue;
        const char32_t g = cp437_to_unicode(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(g > U' ') << "byte " << b << " shows as a control or blank";
        EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " repeats a glyph";
    }
    for (int b = 0x20; b < 0x7F; ++b) EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(b)), char32_t(b));
}

TEST(TerminalGlyphs, TypedCharactersMapBackToTheirByte) {
    for (int b = 0x80; b < 256; ++b)
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(b))), b);
    EXPECT_EQ(unicode_to_cp437(U'x'), 'x');
    EXPECT_EQ(unicode_to_cp437(U'€'), -1);  // not in the code page
}

TEST(TerminalGlyphs, LineDrawingFallbackWithoutUtf8) {
    struct Case {
        std::uint8_t byte;
        char ch;
        bool acs;
    };
    const Case cases[] = {
        {0xC4, 'q', true}, {0xCD, 'q', true},  {0xB3, 'x', true}, {0xBA, 'x', true},  {0xD5, 'l', true},
        {0xB8, 'k', true}, {0xD4, 'm', true},  {0xBE, 'j', true}, {0xB2, 'a', true},  {0x18, '-', true},
        {0x19, '.', true}, {0x00, ' ', false}, {'Z', 'Z', false}, {0x82, '?', false},
    };
    for (const auto& c : cases) {
        const Fallback f = cp437_fallback(c.byte);
        EXPECT_EQ(f.ch, c.ch) << "byte 0x" << std::hex << int(c.byte);
        EXPECT_EQ(f.acs, c.acs) << "byte 0x" << std::hex << int(c.byte);
    }
}
