/*
 * Draws boxes, shadows and the background picture by moving the console's one active window and
 * writing through it. MakeWindow ends with the box's interior active, so later text uses
 * coordinates relative to the interior; NewWindow returns to that state without redrawing.
 * MakeShadowWindow wraps MakeWindow: it reads the cells beside and below the box first and puts
 * them back dimmed afterwards. The picture is copied as whole cells, which leaves the active
 * window and colours alone.
 */
#include "screens/toolkit/windows.h"

#include <cstring>
#include <vector>

namespace scr {

void set(std::int16_t fg, std::int16_t bg) {
    con::textcolor(fg);
    con::textbackground(bg);
}

void MakeWindow(const WindowSpec& w) {
    // Distances between the edges, one less than the box's size: columns 3 to 77 give wd 74, so a
    // row is two corners and wd - 1 = 73 bars.
    const int wd = w.x2 - w.x1;
    const int h = w.y2 - w.y1;

    con::window(w.x1, w.y1, w.x2, w.y2);
    set(w.fg, w.bg);
    con::clrscr();

    // The last cell of the frame is written from the whole-screen window:
    // writing it inside the box would push the cursor past the box's last
    // cell and scroll the box.
    con::window(1, 1, con::kCols, con::kRows);
    con::gotoxy(w.x2, w.y2);
    con::putch(kFrameBottomRight);

    con::window(w.x1, w.y1, w.x2, w.y2);
    con::gotoxy(1, 1);
    con::putch(kFrameTopLeft);
    for (int i = 0; i < wd - 1; ++i) con::putch(kFrameHoriz);
    con::putch(kFrameTopRight);

    con::gotoxy(1, h + 1);
    con::putch(kFrameBottomLeft);
    // Stops one cell short of the right corner, which is already drawn.
    for (int i = 0; i < wd - 1; ++i) con::putch(kFrameHoriz);

    for (int r = 2; r <= h; ++r) {
        con::gotoxy(1, r);
        con::putch(kFrameVert);
        con::gotoxy(wd + 1, r);
        con::putch(kFrameVert);
    }

    if (w.title && *w.title) {
        const int len = static_cast<int>(std::strlen(w.title));
        // Centres the title with its two blanks: wd 75 and nine letters give c = 33, so it fills
        // columns 34 to 44 of 76.
        const int c = (wd - len) / 2;
        con::gotoxy(c + 1, 1);
        con::cprintf(" %s ", w.title);
    }

    con::window(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1);
}

void MakeShadowWindow(const WindowSpec& w) {
    const int right_x1 = w.x2 + 1, right_x2 = w.x2 + 2;
    const int right_y1 = w.y1 + 1, right_y2 = w.y2 + 1;
    const int bottom_x1 = w.x1 + 2, bottom_x2 = w.x2 + 1, bottom_y = w.y2 + 1;

    // Two cells for each row. Both strips hold the corner cell at (x2 + 1, y2 + 1), so both are
    // read before either is written.
    std::vector<con::Cell> right(static_cast<size_t>(2 * (right_y2 - right_y1 + 1)));
    std::vector<con::Cell> bottom(static_cast<size_t>(bottom_x2 - bottom_x1 + 1));
    con::gettext(right_x1, right_y1, right_x2, right_y2, right.data());
    con::gettext(bottom_x1, bottom_y, bottom_x2, bottom_y, bottom.data());
    for (auto& c : right) c.attr = pal::kShadowAttr;
    for (auto& c : bottom) c.attr = pal::kShadowAttr;

    MakeWindow(w);

    con::puttext(bottom_x1, bottom_y, bottom_x2, bottom_y, bottom.data());
    con::puttext(right_x1, right_y1, right_x2, right_y2, right.data());
}

void NewWindow(const WindowSpec& w) {
    con::window(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1);
    set(w.fg, w.bg);
}

void Clear() {
    con::window(1, 1, con::kCols, con::kRows);
    set(pal::kDarkBox);
    con::clrscr();
}

void setcursor(std::int16_t start, std::int16_t end) { con::setcursor(start, end); }
void CursorOff() { setcursor(20, 0); }
void CursorOn() { setcursor(7, 8); }
void BlockCursor() { setcursor(0, 10); }

void InitScreenBuffer(ScreenBuffer& buffer, std::int16_t ch, std::int16_t attr) {
    const con::Cell cell{static_cast<std::uint8_t>(ch & 0xFF), static_cast<std::uint8_t>(attr & 0xFF)};
    buffer.emplace().fill(cell);
}

void PopScreenBuffer(const ScreenBuffer& buffer) {
    if (!buffer) return;
    con::puttext(1, 1, con::kCols, con::kRows, buffer->data());
}

void PopDataScreenBuffer(const ScreenBuffer& buffer) {
    if (!buffer) return;
    con::puttext(1, 6, con::kCols, con::kRows, buffer->data());
}

}  // namespace scr
