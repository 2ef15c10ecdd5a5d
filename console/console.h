// Conio-style text console: an 80 x 25 screen of cells (code page 437
// character + PC attribute) with an active window, a cursor, colours and
// key input. Output goes to the in-memory screen; a backend shows it and
// supplies keys, tones, delays and the time.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>

namespace con {

constexpr int kCols = 80;
constexpr int kRows = 25;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct Screen {
    std::array<Cell, kCols * kRows> cells{};
    int cursor_x = 1;  // screen coordinates, 1-based
    int cursor_y = 1;
    CursorShape cursor = CursorShape::Underline;

    Cell& at(int x, int y) { return cells[(y - 1) * kCols + (x - 1)]; }
    const Cell& at(int x, int y) const { return cells[(y - 1) * kCols + (x - 1)]; }
};

// Key events from a backend: 1..255 an ordinary character, kExt | scan for
// an extended key. getch() hands the latter out as 0 followed by the scan.
constexpr int kExt = 0x100;
namespace key {
enum Key : int {
    Enter = 13,
    Esc = 27,
    Tab = 9,
    Backspace = 8,
    Home = kExt | 71,
    Up = kExt | 72,
    PgUp = kExt | 73,
    Left = kExt | 75,
    Right = kExt | 77,
    End = kExt | 79,
    Down = kExt | 80,
    PgDn = kExt | 81,
    Insert = kExt | 82,
    Delete = kExt | 83,
    F1 = kExt | 59,
};
}  // namespace key

class Backend {
public:
    virtual ~Backend() = default;
    // Show the screen as it is now (cells, cursor position and shape).
    virtual void present(const Screen& s) = 0;
    // Block until a key event arrives.
    virtual int read_key() = 0;
    virtual bool key_waiting() = 0;
    virtual void discard_typeahead() = 0;
    virtual void tone(int hz) = 0;
    virtual void silence() = 0;
    virtual void bell() = 0;
    virtual void sleep_ms(int ms) = 0;
    virtual std::time_t now() = 0;
};

// The backend in use; a do-nothing one until set_backend is called.
void set_backend(Backend* b);
Backend& backend();
// Resets screen, window, colours and cursor to power-on state.
void reset();

// Active text window in screen coordinates; cursor to its (1,1).
void window(int x1, int y1, int x2, int y2);
struct WindowRect {
    int x1, y1, x2, y2;
};
WindowRect current_window();
void clrscr();
void clreol();
void gotoxy(int x, int y);  // window-relative; ignored when outside
int wherex();
int wherey();
// Formatted write at the cursor: wraps at the window's right edge, scrolls
// the window past its last cell; '\n' moves down, '\r' to column 1, '\a'
// rings the bell.
int cprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int cputs(const char* s);
void putch(int c);
void textcolor(int c);
void textbackground(int c);
void textattr(int a);
int gettextattr();
// Rectangles of cells, screen coordinates, row by row.
void gettext(int x1, int y1, int x2, int y2, Cell* dst);
void puttext(int x1, int y1, int x2, int y2, const Cell* src);
// Cursor shape by scan lines, as the PC video service takes them.
void setcursor(int start, int end);
CursorShape cursor_shape();

// Keyboard: extended keys come as 0 then the scan code.
int getch();
bool kbhit();
void discard_typeahead();
// Keys typed before a question was shown must not answer it, and nothing
// typed into it may be lost. A question (a menu, field, prompt or key-wait)
// takes an id from new_question() and calls ask(id) before each key it
// reads: when the key before went to another question, or a pause (a held
// message) came between and the question does not keep keys through
// pauses, the keys waiting were typed before it was shown and are thrown
// away. The first question of all starts afresh too.
using QuestionId = std::uint32_t;
QuestionId new_question();
void ask(QuestionId question, bool through_pauses);

void sound(int hz);
void nosound();
void delay(int ms);  // a pause, as ask() sees it
std::time_t now();

// Hand the current screen to the backend.
void flush();
const Screen& screen();

// Whole-screen save area (the 4000-byte copy the screens keep).
struct SavedScreen {
    std::array<Cell, kCols * kRows> cells;
};
SavedScreen save_screen();
void restore_screen(const SavedScreen& s);

}  // namespace con
