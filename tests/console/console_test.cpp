#include <gtest/gtest.h>

#include "console/headless.h"

using con::Headless;

TEST(Console, WriteWrapsAtWindowEdgeAndScrollsPastLastCell) {
    Headless h;
    con::window(10, 5, 14, 6);  // 5 x 2
    con::textattr(0x1F);
    con::cputs("abcdefghij");  // fills both rows; the last cell scrolls
    EXPECT_EQ(Headless::text(10, 5, 5), "fghij");
    EXPECT_EQ(Headless::text(10, 6, 5), "     ");
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 2);
    EXPECT_EQ(Headless::text(9, 5, 1), " ");  // outside untouched
}

TEST(Console, NewlineMovesDownCarriageReturnToColumnOne) {
    Headless h;
    con::window(1, 1, 80, 25);
    con::gotoxy(5, 3);
    con::cputs("ab\ncd\n\ref");
    EXPECT_EQ(Headless::text(5, 3, 2), "ab");
    EXPECT_EQ(Headless::text(7, 4, 2), "cd");
    EXPECT_EQ(Headless::text(1, 5, 2), "ef");
}

TEST(Console, BackgroundTakesLowThreeBits) {
    Headless h;
    con::textcolor(4);
    con::textbackground(15);
    EXPECT_EQ(con::gettextattr(), 0x74);
}

TEST(Console, ExtendedKeysArriveAsZeroThenScanCode) {
    Headless h;
    h.keys({con::key::Up, 'x'});
    EXPECT_EQ(con::getch(), 0);
    EXPECT_EQ(con::getch(), 72);
    EXPECT_EQ(con::getch(), 'x');
    EXPECT_THROW(con::getch(), con::OutOfKeys);
}

TEST(Console, TypeAheadIsDiscardedAndDelaysUseVirtualClock) {
    Headless h;
    h.type_ahead("zz").type("a");
    con::discard_typeahead();
    EXPECT_EQ(con::getch(), 'a');
    con::delay(1500);
    EXPECT_EQ(h.elapsed_ms(), 1500);
}

TEST(Console, CursorShapesStayDistinct) {
    Headless h;
    con::setcursor(20, 0);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Hidden);
    con::setcursor(7, 8);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
    con::setcursor(0, 10);
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Block);
}
