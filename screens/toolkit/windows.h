// Framed, shadowed text boxes, the colour setter, the cursor shapes and the
// background picture every screen is painted over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "screens/toolkit/palette.h"

namespace scr {

// A box on screen: frame from (x1,y1) to (x2,y2) inclusive, screen
// coordinates; the interior is one cell smaller on every side. Boxes are
// always drawn with their shadow, so x2 <= 78 and y2 <= 24.
struct WindowSpec {
    constexpr WindowSpec() = default;
    constexpr WindowSpec(Colours colours, std::int16_t left, std::int16_t top, std::int16_t right,
                         std::int16_t bottom, const char* text = "")
        : fg(colours.fg), bg(colours.bg), x1(left), y1(top), x2(right), y2(bottom), title(text) {}

    std::int16_t fg = pal::kBox.fg;
    std::int16_t bg = pal::kBox.bg;
    std::int16_t x1 = 1;
    std::int16_t y1 = 1;
    std::int16_t x2 = 80;
    std::int16_t y2 = 25;
    const char* title = "";  // "" for none; at most x2 - x1 - 3 characters
};

inline constexpr WindowSpec header_screen{pal::kMenuBox, 2, 1, 77, 4,
                                          "Zebmuster"};                // top box of the purchase screens
inline constexpr WindowSpec data_screen{pal::kBox, 3, 7, 77, 22, ""};  // main box of the purchase screens

// Frame characters, code page 437.
constexpr unsigned char kFrameTopLeft = 0xD5, kFrameHoriz = 0xCD, kFrameTopRight = 0xB8, kFrameVert = 0xB3,
                        kFrameBottomLeft = 0xD4, kFrameBottomRight = 0xBE;

// Draws the box without shadow; leaves its interior active in fg on bg.
void MakeWindow(const WindowSpec& w);
// Dims what lies two columns right and one row below, then draws the box.
void MakeShadowWindow(const WindowSpec& w);
// Back into an already drawn box: interior active, its colours set.
void NewWindow(const WindowSpec& w);

// Whole screen active, white on black, cleared.
void Clear();
void set(std::int16_t fg, std::int16_t bg);
inline void set(Colours c) { set(c.fg, c.bg); }

void setcursor(std::int16_t start, std::int16_t end);
void CursorOff();    // hidden
void CursorOn();     // underline: overwrite mode, yes/no answers
void BlockCursor();  // block: insert mode

// The background picture: 80 x 25 cells row by row. The shell owns one for
// the whole run and hands it to every screen that paints it; it holds no
// picture until InitScreenBuffer fills it, and painting it then draws nothing.
using ScreenPicture = std::array<con::Cell, con::kCols * con::kRows>;
using ScreenBuffer = std::optional<ScreenPicture>;

// Creates the picture on the first call and fills every cell with ch in attr.
void InitScreenBuffer(ScreenBuffer& buffer, std::int16_t ch, std::int16_t attr);
// Paints the whole picture; window, colours and cursor stay as they are.
void PopScreenBuffer(const ScreenBuffer& buffer);
// Paints rows 6..25 from the start of the picture, keeping the header rows.
void PopDataScreenBuffer(const ScreenBuffer& buffer);

}  // namespace scr
