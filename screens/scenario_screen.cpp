#include "screens/scenario_screen.h"

#include <string>

#include "console/console.h"
#include "core/generator_tables.h"
#include "core/names.h"
#include "screens/toolkit/input.h"

namespace scr {


const WindowSpec scenario_screen{pal::kBox, 2, 2, 78, 24, "Current Scenario Information"};

namespace {

const char* text(const char* s) { return s ? s : ""; }

template <class Table>
const char* name(const Table& t, int i) {
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : "";
}

int slots(const core::ScenarioRecord& r) {
    return r.board_count < 0 ? 0 : r.board_count > 6 ? 6 : r.board_count;
}

void at(int x, int y, const char* s) {
    con::gotoxy(x, y);
    con::cputs(s);
}

// CP437 box pieces of the diagram.
constexpr int kTopLeft = 218, kBottomLeft = 192, kHoriz = 196, kTeeDown = 194, kTopRight = 191,
              kTeeUp = 193, kBottomRight = 217, kVert = 179, kArrowUp = 24;

void edge(int x, int y, int n, int tee, int corner) {
    con::gotoxy(x, y);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) con::putch(kHoriz);
        con::putch(i == n - 1 ? corner : tee);
    }
}

}  // namespace

void PrintScreen(const core::ScenarioRecord& r, Paint paint) {
    if (paint == Paint::Fresh) {
        PopScreenBuffer();
        MakeShadowWindow(scenario_screen);
    } else {
        NewWindow(scenario_screen);
    }
    set(pal::kMenuBox);
    DrawMainPrintScreen(r);

    set(pal::kDimBox);
    con::gotoxy(11, 1);
    con::cprintf("%s", name(core::theatre, r.theatre_no));
    con::gotoxy(35, 1);
    con::cprintf("%s 194%d", name(core::month, r.month_no), r.year);
    con::gotoxy(66, 1);
    // Cut at the box's edge: a hand-edited game length can make it longer.
    con::cprintf("%.10s", (std::to_string(r.turns) + " Turns").c_str());
    for (int side = 0; side < 2; ++side) {
        con::gotoxy(12, 2 + side);
        con::cprintf("%s, %s Initiative, %d Points, ELR of %d", text(r.nat_name[side]),
                     text(r.initiative[side]), r.points[side], r.elr[side]);
    }
    con::gotoxy(1, 6);
    con::cprintf("%s", text(r.victory_text));
    con::gotoxy(50, 12);
    con::cprintf("%s", text(r.scen_type));
    con::gotoxy(42, 13);
    if (r.weather_no == 7)
        con::cprintf("Level %d fog at +%d density", r.fog_level, r.fog_density);
    else
        con::cprintf("%s", name(core::weather, r.weather_no));
    con::gotoxy(38, 14);
    con::cprintf("%s", r.ec_text);
    con::gotoxy(45, 15);
    con::cprintf("%s", r.special_ec);
    con::gotoxy(39, 16);
    con::cprintf("%s", r.wind_text);
    con::gotoxy(42, 17);
    con::cprintf("%s", text(r.terrain_name));

    con::gotoxy(1, 19);
    if (r.obj_flag != -1) PrintScreenObj(r);
}

void DrawMainPrintScreen(const core::ScenarioRecord& r) {
    at(1, 1, "Theatre:");
    at(29, 1, "Date:");
    at(58, 1, "Length:");
    at(1, 2, "Player 1:");
    at(1, 3, "Player 2:");
    at(1, 5, "Victory Conditions:");
    at(1, 11, "Board Configuration:");
    con::gotoxy(1, 12);
    PrintBoardScr(r);
    at(33, 12, "Scenario Type:");
    at(33, 13, "Weather:");
    at(33, 14, "EC:");
    at(33, 15, "Special EC:");
    at(33, 16, "Wind:");
    at(33, 17, "Terrain:");
}

void PrintBoardScr(const core::ScenarioRecord& r) {
    const int x = con::wherex(), y = con::wherey();
    const int n = slots(r);
    con::gotoxy(x, y);
    con::putch(kTopLeft);
    con::gotoxy(x, y + 5);
    con::putch(kBottomLeft);
    edge(x + 1, y, n, kTeeDown, kTopRight);
    edge(x + 1, y + 5, n, kTeeUp, kBottomRight);
    for (int i = 0; i <= n; ++i) {
        con::gotoxy(x + 4 * i, y + 1);
        DownBar();
    }
    con::gotoxy(x + 4 * n + 2, y + 1);
    con::putch('N');
    con::gotoxy(x + 4 * n + 2, y + 2);
    con::putch(kArrowUp);
    for (int i = 0; i < n; ++i) {
        con::gotoxy(x + 4 * i + 1, r.board_turned[i] == 1 ? y + 1 : y + 4);
        // A hand-edited board number must not run over the diagram's bars.
        con::cprintf("%s", clipped_number(r.board[i], 3).c_str());
    }
}

void DownBar() {
    const int x = con::wherex();
    for (int k = 0; k < 4; ++k) {
        const int y = con::wherey();
        con::putch(kVert);
        con::gotoxy(x, y + 1);
    }
}

void PrintScreenObj(const core::ScenarioRecord& r) {
    const int n = slots(r);
    if (n == 0) return;
    const int w = r.board[0], e = r.board[n - 1];
    auto prim = [](int b) { return core::obj_of(b).prim; };
    auto sec = [](int b) { return core::obj_of(b).sec; };
    con::gotoxy(1, 20);
    switch (r.obj_flag) {
    case 0: con::cprintf("Objective: Building %d%s", w, prim(w)); break;
    case 1: con::cprintf("Objectives: Buildings %d%s and %d%s", w, prim(w), e, prim(e)); break;
    case 2:
        con::cprintf("Objectives: Buildings ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], prim(r.board[s]));
        break;
    case 3: con::cprintf("Objective:  Building %d%s", w, sec(w)); break;
    case 5:
        con::cprintf("Objectives: Buildings  ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], sec(r.board[s]));
        break;
    case 6:
        con::cprintf("Primary Objective: Building %d%s\n\r", w, prim(w));
        con::cprintf("Secondary Objective: Building %d%s", w, sec(w));
        break;
    case 8:
        con::gotoxy(1, 19);
        con::cprintf("Primary Objectives: Buildings ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], prim(r.board[s]));
        con::cprintf("\n\rSecondary Objectives: Buildings ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], sec(r.board[s]));
        break;
    default: break;
    }
}

}  // namespace scr
