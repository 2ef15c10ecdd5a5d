// TEMPORARY: minimal stand-ins for the toolkit, header and scenario screen.
#include "screens/zz_stubs_purchscreens.h"

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "screens/purchase_header.h"

namespace scr {

WindowSpec header_screen{14, 1, 2, 1, 77, 4, "Zebmuster"};
WindowSpec data_screen{15, 1, 3, 7, 77, 22, ""};
WindowSpec tmp_data_screen{15, 0, 1, 5, 80, 25, ""};

void set(std::int16_t fg, std::int16_t bg) {
    con::textcolor(fg);
    con::textbackground(bg);
}

void MakeShadowWindow(const WindowSpec& w) {
    con::window(w.x1, w.y1, w.x2, w.y2);
    set(w.fg, w.bg);
    con::clrscr();
    NewWindow(w);
}

void NewWindow(const WindowSpec& w) {
    con::window(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1);
    set(w.fg, w.bg);
}

void PopScreenBuffer() {
    con::Cell c{0xB2, 7};
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) con::puttext(x, y, x, y, &c);
}
void PopDataScreenBuffer() {
    con::Cell c{0xB2, 7};
    for (int y = 6; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) con::puttext(x, y, x, y, &c);
}

std::int16_t mygetchar() {
    con::discard_typeahead();
    return static_cast<std::int16_t>(con::getch());
}

std::int16_t control() {
    for (;;) {
        int c = mygetchar();
        if (c == 0) {
            switch (con::getch()) {
                case 71: return -7;
                case 72: return -5;
                case 73: return -3;
                case 75: return -11;
                case 77: return -9;
                case 79: return -8;
                case 80: return -4;
                case 81: return -2;
                default: continue;
            }
        }
        switch (c) {
            case 13: return 0;
            case 27: return -1;
            case ' ': return -6;
            case 'i': case 'I': return -100;
            case 'h': case 'H': case '?': return -101;
            case 'v': case 'V': return -102;
            case 'p': case 'P': return -104;
            case 'n': case 'N': return -109;
            case 's': case 'S': return -120;
            default: continue;
        }
    }
}

void MenuPrint(const char* text, std::int16_t pos, std::int16_t colour) {
    int old = con::gettextattr();
    for (int i = 0; text[i]; ++i) {
        if (i == pos) con::textcolor(colour);
        con::putch(text[i]);
        if (i == pos) con::textattr(old);
    }
}

std::int16_t yes_no(std::int16_t mode) {
    con::putch(mode == 0 ? 'y' : 'n');
    con::gotoxy(con::wherex() - 1, con::wherey());
    for (;;) {
        int c = mygetchar();
        if (c == 'y' || c == 'Y') { con::putch('y'); return 0; }
        if (c == 'n' || c == 'N') { con::putch('n'); return 1; }
        if (c == 13) return mode;
        if (c == 27) return -1;
        if (c == 0) {
            int s = con::getch();
            if (s == 80) return mode;
            if (s == 72) return -5;
        }
    }
}

std::int16_t GetInt(std::int16_t* value, std::int16_t n) {
    int x = con::wherex(), y = con::wherey();
    char buf[8] = "";
    int len = 0;
    for (int i = 0; i < n; ++i) con::putch(' ');
    if (*value) len = std::snprintf(buf, sizeof buf, "%d", *value);
    con::gotoxy(x, y);
    con::cputs(buf);
    for (;;) {
        int c = mygetchar();
        if (c >= '0' && c <= '9' && len < n) { buf[len++] = static_cast<char>(c); buf[len] = 0; con::putch(c); }
        else if (c == 8 && len > 0) { buf[--len] = 0; }
        else if (c == 13) { *value = static_cast<std::int16_t>(std::atoi(buf)); return 0; }
        else if (c == 27) { return -1; }
        else if (c == 9) { return -10; }
        else if (c == 0) {
            int s = con::getch();
            if (s == 72) { *value = static_cast<std::int16_t>(std::atoi(buf)); return -5; }
            if (s == 80) { *value = static_cast<std::int16_t>(std::atoi(buf)); return -4; }
        }
    }
}

void PrintScreen(core::ScenarioRecord&) {
    PopScreenBuffer();
    WindowSpec w{15, 1, 2, 2, 78, 24, "Current Scenario Information"};
    MakeShadowWindow(w);
    con::cputs("Theatre:");
}

void print_header(core::ForceInfo& force, int mode) {
    NewWindow(header_screen);
    con::gotoxy(15, 1);
    con::cprintf("%-15s", force.nationality);
    con::gotoxy(48, 2);
    if (force.points_left == -1) con::cprintf("%-5s", "");
    else con::cprintf("%-5d", force.points_left);
    if (mode & 1) { con::gotoxy(57, 2); con::cprintf("Vehicle RF: %1.1f", force.vehicle_rf); }
    if (mode & 2) { con::gotoxy(57, 1); con::cprintf("Ordnance RF: %1.1f", force.ordnance_rf); }
    set(15, 0);
}

void PostNoneWindow(const char* nationality, const char* what) {
    PopDataScreenBuffer();
    WindowSpec w{15, 4, 5, 10, 75, 15, "None Available"};
    MakeShadowWindow(w);
    con::gotoxy(15, 3);
    con::cprintf("No %s %s available for this date.", nationality, what);
    con::delay(2500);
}

}  // namespace scr
