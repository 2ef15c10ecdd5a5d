#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace con {
namespace {

class NullBackend final : public Backend {
public:
    void present(const Screen&) override {}
    int read_key() override { return key::Esc; }
    bool key_waiting() override { return false; }
    void discard_typeahead() override {}
    void tone(int) override {}
    void silence() override {}
    void bell() override {}
    void sleep_ms(int) override {}
    std::time_t now() override { return 0; }
};

NullBackend null_backend;
Backend* current = &null_backend;

struct State {
    Screen scr;
    WindowRect win{1, 1, kCols, kRows};
    int cx = 1, cy = 1;  // window-relative cursor
    std::uint8_t attr = 7;
    int pending_scan = -1;     // second byte of an extended key
    QuestionId questions = 0;  // ids handed out
    QuestionId asked = 0;      // the question the last key went to; 0 none
    bool paused = false;       // a pause since that key
};
State st;

int win_w() { return st.win.x2 - st.win.x1 + 1; }
int win_h() { return st.win.y2 - st.win.y1 + 1; }

void sync_cursor() {
    st.scr.cursor_x = st.win.x1 + st.cx - 1;
    st.scr.cursor_y = st.win.y1 + st.cy - 1;
}

void scroll_up() {
    for (int y = st.win.y1; y < st.win.y2; ++y)
        for (int x = st.win.x1; x <= st.win.x2; ++x) st.scr.at(x, y) = st.scr.at(x, y + 1);
    for (int x = st.win.x1; x <= st.win.x2; ++x) st.scr.at(x, st.win.y2) = Cell{' ', st.attr};
}

void line_feed() {
    if (++st.cy > win_h()) {
        scroll_up();
        st.cy = win_h();
    }
}

void out_char(unsigned char c) {
    switch (c) {
    case '\n': line_feed(); break;
    case '\r': st.cx = 1; break;
    case '\a': current->bell(); break;
    case '\b':
        if (st.cx > 1) --st.cx;
        break;
    default:
        st.scr.at(st.win.x1 + st.cx - 1, st.win.y1 + st.cy - 1) = Cell{c, st.attr};
        if (++st.cx > win_w()) {
            st.cx = 1;
            line_feed();
        }
    }
}

}  // namespace

void set_backend(Backend* b) { current = b ? b : &null_backend; }
Backend& backend() { return *current; }

void reset() { st = State{}; }

void window(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > kCols || y2 > kRows || x1 > x2 || y1 > y2) return;
    st.win = {x1, y1, x2, y2};
    st.cx = st.cy = 1;
    sync_cursor();
}

WindowRect current_window() { return st.win; }

void clrscr() {
    for (int y = st.win.y1; y <= st.win.y2; ++y)
        for (int x = st.win.x1; x <= st.win.x2; ++x) st.scr.at(x, y) = Cell{' ', st.attr};
    st.cx = st.cy = 1;
    sync_cursor();
}

void clreol() {
    int y = st.win.y1 + st.cy - 1;
    for (int x = st.win.x1 + st.cx - 1; x <= st.win.x2; ++x) st.scr.at(x, y) = Cell{' ', st.attr};
}

void gotoxy(int x, int y) {
    if (x < 1 || y < 1 || x > win_w() || y > win_h()) return;
    st.cx = x;
    st.cy = y;
    sync_cursor();
}

int wherex() { return st.cx; }
int wherey() { return st.cy; }

int cputs(const char* s) {
    int n = 0;
    for (; *s; ++s, ++n) out_char(static_cast<unsigned char>(*s));
    sync_cursor();
    return n;
}

void putch(int c) {
    out_char(static_cast<unsigned char>(c));
    sync_cursor();
}

int cprintf(const char* fmt, ...) {
    char small[512];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0) return n;
    if (static_cast<size_t>(n) < sizeof small) return cputs(small);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(ap, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    va_end(ap);
    return cputs(big.c_str());
}

void textcolor(int c) { st.attr = static_cast<std::uint8_t>((st.attr & 0xF0) | (c & 0x0F)); }
void textbackground(int c) { st.attr = static_cast<std::uint8_t>((st.attr & 0x0F) | ((c & 7) << 4)); }
void textattr(int a) { st.attr = static_cast<std::uint8_t>(a); }
int gettextattr() { return st.attr; }

void gettext(int x1, int y1, int x2, int y2, Cell* dst) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) *dst++ = st.scr.at(x, y);
}

void puttext(int x1, int y1, int x2, int y2, const Cell* src) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) st.scr.at(x, y) = *src++;
}

void setcursor(int start, int end) {
    if (start > 15)
        st.scr.cursor = CursorShape::Hidden;
    else if (start <= 1 && end >= 7)
        st.scr.cursor = CursorShape::Block;
    else
        st.scr.cursor = CursorShape::Underline;
}

CursorShape cursor_shape() { return st.scr.cursor; }

int getch() {
    if (st.pending_scan >= 0) {
        int s = st.pending_scan;
        st.pending_scan = -1;
        return s;
    }
    flush();
    int k = current->read_key();
    if (k & kExt) {
        st.pending_scan = k & 0xFF;
        return 0;
    }
    return k & 0xFF;
}

bool kbhit() { return st.pending_scan >= 0 || current->key_waiting(); }

void discard_typeahead() {
    st.pending_scan = -1;
    current->discard_typeahead();
}

QuestionId new_question() {
    // Wrapping after four billion questions could only keep a stale key.
    if (++st.questions == 0) ++st.questions;
    return st.questions;
}

void ask(QuestionId question, bool through_pauses) {
    const bool fresh = question != st.asked || (st.paused && !through_pauses);
    st.asked = question;
    st.paused = false;
    if (fresh) discard_typeahead();
}

void sound(int hz) { current->tone(hz); }
void nosound() { current->silence(); }

void delay(int ms) {
    flush();
    current->sleep_ms(ms);
    st.paused = true;
}

std::time_t now() { return current->now(); }

void flush() {
    sync_cursor();
    current->present(st.scr);
}

const Screen& screen() { return st.scr; }

SavedScreen save_screen() { return SavedScreen{st.scr.cells}; }
void restore_screen(const SavedScreen& s) { st.scr.cells = s.cells; }

}  // namespace con
