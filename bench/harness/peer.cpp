// The plain ncurses peer the terminal figures are compared with: what a
// straightforward ncurses program of the same shape writes. The same shaded
// background; a menu of four entries in a box; Enter on the first opens a
// boxed list of 40 entries, twelve rows a page, with a bar (Up, Down, PgUp,
// PgDn); Esc goes back, Esc on the menu ends. No shadows, no cell buffer of
// its own: ncurses decides what to send.
#define _XOPEN_SOURCE_EXTENDED 1
#include <ncursesw/curses.h>

#include <clocale>
#include <cstdio>

namespace {

constexpr int kEntries = 40;
constexpr int kRows = 12;
const char* const kMenu[4] = {"Generate a Random Scenario", "Purchase Forces", "Change Configuration",
                              "<ESC> Exit Zebmuster"};

void menu_line(WINDOW* w, int i, bool on) {
    wattrset(w, on ? COLOR_PAIR(2) : COLOR_PAIR(1));
    mvwprintw(w, 2 * i + 3, 2, "%-26s", kMenu[i]);
}

// A row as wide as a vehicle row of the purchase list.
void list_line(WINDOW* w, int entry, int row, bool on) {
    wattrset(w, on ? COLOR_PAIR(2) : COLOR_PAIR(1));
    mvwprintw(w, row + 3, 1, " %2d  PzKpfw Type %-2d   MT   %3d  %2d  %4.1f  %-12s  %3d ", entry + 1,
              entry % 7 + 1, 20 + entry, entry % 5 + 1, 1.0 + entry % 4 * 0.2,
              entry % 2 ? "sD7 sM8" : "s5 sD6", 40 + entry);
}

void draw_list(WINDOW* w, int top, int bar) {
    for (int r = 0; r < kRows; ++r) list_line(w, top + r, r, r == bar);
    wnoutrefresh(w);
    doupdate();
}

void run_list() {
    WINDOW* w = newwin(19, 76, 5, 2);
    keypad(w, TRUE);
    wbkgd(w, COLOR_PAIR(1));
    box(w, 0, 0);
    mvwprintw(w, 0, 30, " Vehicle Purchase ");
    mvwprintw(w, 1, 2, "Name                  Type BPV  RF   Special        Cost");
    int top = 0, bar = 0;
    draw_list(w, top, bar);
    for (;;) {
        const int k = wgetch(w);
        const int cur = top + bar;
        if (k == 27) break;
        if (k == KEY_DOWN && cur + 1 < kEntries) {
            if (bar < kRows - 1) {
                list_line(w, cur, bar, false);
                list_line(w, cur + 1, ++bar, true);
                wrefresh(w);
            } else {
                draw_list(w, ++top, bar);
            }
        } else if (k == KEY_UP && cur > 0) {
            if (bar > 0) {
                list_line(w, cur, bar, false);
                list_line(w, cur - 1, --bar, true);
                wrefresh(w);
            } else {
                draw_list(w, --top, bar);
            }
        } else if (k == KEY_NPAGE) {
            top = top + kRows <= kEntries - kRows ? top + kRows : kEntries - kRows;
            draw_list(w, top, bar);
        } else if (k == KEY_PPAGE) {
            top = top >= kRows ? top - kRows : 0;
            draw_list(w, top, bar);
        }
    }
    delwin(w);
    touchwin(stdscr);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    curs_set(0);
    set_escdelay(25);
    start_color();
    init_pair(1, COLOR_YELLOW, COLOR_BLUE);
    init_pair(2, COLOR_BLUE, COLOR_WHITE);
    init_pair(3, COLOR_WHITE, COLOR_BLACK);
    cchar_t shade;
    setcchar(&shade, L"\u2593", A_NORMAL, 3, nullptr);
    wbkgrnd(stdscr, &shade);
    refresh();

    WINDOW* menu = newwin(15, 32, 8, 24);
    keypad(menu, TRUE);
    wbkgd(menu, COLOR_PAIR(1));
    box(menu, 0, 0);
    mvwprintw(menu, 0, 11, " Main Menu ");
    int item = 0;
    for (int i = 0; i < 4; ++i) menu_line(menu, i, i == item);
    wrefresh(menu);
    for (;;) {
        const int k = wgetch(menu);
        if (k == 27) break;
        if (k == KEY_DOWN || k == KEY_UP) {
            menu_line(menu, item, false);
            item = (item + (k == KEY_DOWN ? 1 : 3)) % 4;
            menu_line(menu, item, true);
            wrefresh(menu);
        } else if (k == '\r' || k == '\n') {
            if (item == 0) run_list();
            touchwin(menu);
            wrefresh(menu);
        }
    }
    endwin();
    return 0;
}
