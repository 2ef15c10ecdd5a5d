/*
 * Checks how the screen toolkit draws, shadows, restores and re-enters text windows by reading
 * single cells back from a headless console. The fixture first paints a known pattern, then a test
 * draws a box or message over it and compares characters, attributes, window bounds and cursor
 * with worked-out values. Screen coordinates count from 1, and an attribute byte holds the
 * background in its high digit and the foreground in its low one, so 0x1E is 14 on 1. The last
 * tests cover messages held on the console's virtual clock, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/windows.h"

using con::Headless;

namespace {

// Takes an unsigned char so that codes such as 0xCD can be written plainly, and narrows them to
// char only here.
std::string repeat(unsigned char c, int n) {
    return std::string(static_cast<size_t>(n), static_cast<char>(c));
}

// A screen filled with a known pattern, so dimmed and untouched cells can be told apart.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The buffer must be filled before it is popped, since the pop copies it to the screen.
        // Attribute 7 differs from the 8 of a shadow, which keeps the character beneath.
        scr::InitScreenBuffer(picture, 0xB2, 7);
        scr::PopScreenBuffer(picture);
    }
    Headless h;
    scr::ScreenBuffer picture;
};

}  // namespace

TEST_F(WindowsTest, HeaderScreenFrameAndCentredTitle) {
    // The interior is 74 columns wide and the title with its two blanks takes 11, leaving 63 for
    // the line: 32 on the left and 31 on the right, the odd one going left.
    scr::MakeShadowWindow(scr::header_screen);
    // Title centred: blank at column 35, title from 36, blank after it.
    EXPECT_EQ(Headless::text(35, 1, 11), " Zebmuster ");
    EXPECT_EQ(Headless::text(2, 1, 1), std::string(1, '\xD5'));
    EXPECT_EQ(Headless::text(3, 1, 32), repeat(0xCD, 32));
    EXPECT_EQ(Headless::text(46, 1, 31), repeat(0xCD, 31));
    EXPECT_EQ(Headless::text(77, 1, 1), std::string(1, '\xB8'));
    for (int y = 2; y <= 3; ++y) {
        EXPECT_EQ(Headless::text(2, y, 1), std::string(1, '\xB3'));
        EXPECT_EQ(Headless::text(77, y, 1), std::string(1, '\xB3'));
        EXPECT_EQ(Headless::text(3, y, 74), std::string(74, ' '));
    }
    EXPECT_EQ(Headless::text(2, 4, 76), "\xD4" + repeat(0xCD, 74) + "\xBE");
    EXPECT_EQ(Headless::attr(36, 1), 0x1E);
    EXPECT_EQ(Headless::attr(77, 4), 0x1E);
    // Interior active in the box's colours, cursor at its top-left.
    auto w = con::current_window();
    // The window is the box 2,1 to 77,4 drawn in by one cell on each side, and the cursor position
    // is relative to it.
    EXPECT_EQ(w.x1, 3);
    EXPECT_EQ(w.y1, 2);
    EXPECT_EQ(w.x2, 76);
    EXPECT_EQ(w.y2, 3);
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 1);
    EXPECT_EQ(con::gettextattr(), 0x1E);
}

TEST_F(WindowsTest, EmptyTitleLeavesTopLineUnbroken) {
    const scr::WindowSpec w{scr::pal::kBox, 10, 5, 30, 9, ""};
    scr::MakeShadowWindow(w);
    EXPECT_EQ(Headless::text(10, 5, 21), "\xD5" + repeat(0xCD, 19) + "\xB8");
}

TEST_F(WindowsTest, ShadowDimsTwoColumnsRightAndOneRowBelow) {
    const scr::WindowSpec w{scr::pal::kBox, 5, 5, 75, 20, "T"};
    scr::MakeShadowWindow(w);
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 80; ++x) {
            const bool box = x >= 5 && x <= 75 && y >= 5 && y <= 20;
            if (box) continue;
            // For this box the right strip is columns 76 and 77 from row 6, and the bottom strip
            // is row 21 from column 7. They overlap at 76,21, and the corner 77,21 comes from the
            // right strip.
            const bool shadow = ((x == 76 || x == 77) && y >= 6 && y <= 21) || (y == 21 && x >= 7 && x <= 76);
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            EXPECT_EQ(Headless::text(x, y, 1), "\xB2");
            EXPECT_EQ(Headless::attr(x, y), shadow ? 8 : 7);
        }
    }
}

TEST_F(WindowsTest, BoxAtTheBottomRightLimitNeverScrolls) {
    const scr::WindowSpec w{scr::pal::kBox, 40, 20, 78, 24, "Edge"};
    scr::MakeShadowWindow(w);
    // The shadow of this box reaches 80,25, the last cell of the screen, where ordinary console
    // output would scroll. A scroll would bring the box's top line up into row 19.
    EXPECT_EQ(Headless::text(40, 20, 1), "\xD5");
    EXPECT_EQ(Headless::text(78, 24, 1), "\xBE");
    EXPECT_EQ(Headless::text(40, 24, 1), "\xD4");
    EXPECT_EQ(Headless::attr(80, 25), 8);
    EXPECT_EQ(Headless::attr(79, 21), 8);
    EXPECT_EQ(Headless::attr(80, 20), 7);            // shadow starts one row down
    EXPECT_EQ(Headless::attr(41, 25), 7);            // and two columns right
    EXPECT_EQ(Headless::row(19), repeat(0xB2, 80));  // nothing scrolled up
}

TEST_F(WindowsTest, PopScreenBufferRestoresEveryCellWhateverWindowIsActive) {
    const auto before = con::save_screen();
    scr::MakeShadowWindow(scr::data_screen);
    con::cprintf("some text");
    scr::PopScreenBuffer(picture);
    // Only the cells are compared, because the active window and colours are meant to differ from
    // those saved.
    EXPECT_EQ(con::save_screen().cells, before.cells);
    // Window and colours stay those of the box.
    EXPECT_EQ(con::current_window().x1, 4);
    EXPECT_EQ(con::gettextattr(), 0x1F);
}

TEST_F(WindowsTest, PopDataScreenBufferKeepsTheHeaderRows) {
    scr::MakeShadowWindow(scr::header_screen);
    scr::MakeShadowWindow(scr::data_screen);
    const std::string header_row = Headless::row(5);
    scr::PopDataScreenBuffer(picture);
    // substr counts from 0, so 34 is screen column 35, where the title's leading blank stands.
    EXPECT_EQ(Headless::row(1).substr(34, 11), " Zebmuster ");
    EXPECT_EQ(Headless::row(5), header_row);
    for (int y = 6; y <= 25; ++y) {
        EXPECT_EQ(Headless::row(y), repeat(0xB2, 80));
        // Column 77 held the right border of the data box, so its attribute shows that colours
        // come back along with characters.
        EXPECT_EQ(Headless::attr(77, y), 7);
    }
}

TEST_F(WindowsTest, NewWindowReentersWithoutDrawing) {
    scr::MakeShadowWindow(scr::data_screen);
    // Clear leaves 15 on 0 active, so the 0x1F expected at the end can only come from NewWindow.
    scr::Clear();
    EXPECT_EQ(con::gettextattr(), 0x0F);
    const auto before = con::save_screen();
    scr::NewWindow(scr::data_screen);
    EXPECT_EQ(con::save_screen().cells, before.cells);
    EXPECT_EQ(con::current_window().x1, 4);
    EXPECT_EQ(con::current_window().y2, 21);
    EXPECT_EQ(con::gettextattr(), 0x1F);
}

TEST_F(WindowsTest, BackgroundTakesOnlyItsLowBits) {
    // The foreground comes first. Background 15 keeps its low three bits, 7, which gives 0x74 and
    // leaves the blink bit clear.
    scr::set(4, 15);
    EXPECT_EQ(con::gettextattr(), 0x74);
}

TEST_F(WindowsTest, CursorShapes) {
    scr::CursorOff();
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Hidden);
    scr::CursorOn();
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Underline);
    scr::BlockCursor();
    EXPECT_EQ(con::cursor_shape(), con::CursorShape::Block);
}

TEST(StandardWindows, InitialValues) {
    // The title is compared as a std::string, by its text and not by a pointer.
    auto same = [](const scr::WindowSpec& w, int fg, int bg, int x1, int y1, int x2, int y2,
                   const std::string& title) {
        return w.fg == fg && w.bg == bg && w.x1 == x1 && w.y1 == y1 && w.x2 == x2 && w.y2 == y2 &&
               title == w.title;
    };
    EXPECT_TRUE(same(scr::header_screen, 14, 1, 2, 1, 77, 4, "Zebmuster"));
    EXPECT_TRUE(same(scr::data_screen, 15, 1, 3, 7, 77, 22, ""));
}

// A held message is written, held on the clock with its bell, and then gone
// from its clearing column on, in the colours given for afterwards.
TEST_F(WindowsTest, HeldMessageIsHeldThenCleared) {
    scr::Clear();
    con::gotoxy(1, 5);
    con::cputs(std::string(60, '#').c_str());
    // The message starts at column 24 but clearing starts at 22, so of the 60 marks columns 1 to
    // 21 survive and 22 to 80, 59 cells, turn blank in the colours 14 on 1.
    scr::show_held({.x = 24,
                    .y = 5,
                    .hold_ms = 1500,
                    .clear_x = 22,
                    .colours = scr::Colours{4, 7},
                    .after = scr::Colours{14, 1}},
                   "Refused\a");
    EXPECT_EQ(h.elapsed_ms(), 1500);
    EXPECT_EQ(h.bells(), 1);
    EXPECT_EQ(Headless::text(1, 5, 21), std::string(21, '#'));
    EXPECT_EQ(Headless::text(22, 5, 59), std::string(59, ' '));
    EXPECT_EQ(Headless::attr(22, 5), 0x1E);
    EXPECT_EQ(Headless::attr(80, 5), 0x1E);
    EXPECT_EQ(con::gettextattr(), 0x1E);
    EXPECT_EQ(con::wherex(), 22);
    EXPECT_EQ(con::wherey(), 5);
}

TEST_F(WindowsTest, HeldMessageCanClearFirstAndStay) {
    scr::Clear();
    con::gotoxy(1, 7);
    con::cputs(std::string(60, '#').c_str());
    // Without a clear_x the row is cleared from column 1, not from the message's column 16, hence
    // the 15 blanks before the text. The hold time falls back to 1000 ms.
    scr::show_held({.x = 16, .y = 7, .clear_first = true, .clear_after = false}, "Kept");
    EXPECT_EQ(h.elapsed_ms(), 1000);
    EXPECT_EQ(Headless::text(1, 7, 20), std::string(15, ' ') + "Kept ");
    EXPECT_EQ(Headless::attr(16, 7), 0x0F);  // written in the colours already active
}
