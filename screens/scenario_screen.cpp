#include "screens/scenario_screen.h"

#include <array>
#include <string>

#include "console/console.h"
#include "core/generator_tables.h"
#include "core/names.h"
#include "screens/toolkit/input.h"

namespace scr {

const WindowSpec scenario_screen{pal::kBox, 2, 2, 78, 24, "Current Scenario Information"};

namespace {

// Where everything stands, in the box.
struct Place {
    int x, y;
};
struct Label {
    Place at;
    const char* text;
};
// The labels left of and above the board diagram, then those beside it.
constexpr std::array<Label, 7> kUpperLabels = {{{{1, 1}, "Theatre:"},
                                                {{29, 1}, "Date:"},
                                                {{58, 1}, "Length:"},
                                                {{1, 2}, "Player 1:"},
                                                {{1, 3}, "Player 2:"},
                                                {{1, 5}, "Victory Conditions:"},
                                                {{1, 11}, "Board Configuration:"}}};
constexpr Place kBoardAt{1, 12};
constexpr std::array<Label, 6> kSideLabels = {{{{33, 12}, "Scenario Type:"},
                                               {{33, 13}, "Weather:"},
                                               {{33, 14}, "EC:"},
                                               {{33, 15}, "Special EC:"},
                                               {{33, 16}, "Wind:"},
                                               {{33, 17}, "Terrain:"}}};
struct ValuePlaces {
    Place theatre, date, length;
    Place player;  // the first side; the second one row lower
    Place victory, scen_type, weather, ec, special_ec, wind, terrain;
    Place objectives;           // where the objective lines' area starts
    Place objective;            // one-line objectives
    Place two_line_objectives;  // primary and secondary lists
};
constexpr ValuePlaces kValue{{11, 1},  {35, 1},  {66, 1},  {12, 2},  {1, 6},  {50, 12}, {42, 13},
                             {38, 14}, {45, 15}, {39, 16}, {42, 17}, {1, 19}, {1, 20},  {1, 19}};

void go(Place p) { con::gotoxy(p.x, p.y); }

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
constexpr int kTopLeft = 218, kBottomLeft = 192, kHoriz = 196, kTeeDown = 194, kTopRight = 191, kTeeUp = 193,
              kBottomRight = 217, kVert = 179, kArrowUp = 24;

void edge(int x, int y, int n, int tee, int corner) {
    con::gotoxy(x, y);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) con::putch(kHoriz);
        con::putch(i == n - 1 ? corner : tee);
    }
}

}  // namespace

void PrintScreen(const ScreenBuffer& picture, const core::ScenarioRecord& r, Paint paint) {
    if (paint == Paint::Fresh) {
        PopScreenBuffer(picture);
        MakeShadowWindow(scenario_screen);
    } else {
        NewWindow(scenario_screen);
    }
    set(pal::kMenuBox);
    DrawMainPrintScreen(r);

    set(pal::kDimBox);
    go(kValue.theatre);
    con::cprintf("%s", name(core::theatre, r.theatre_no));
    go(kValue.date);
    con::cprintf("%s 194%d", name(core::month, r.month_no), r.year);
    go(kValue.length);
    // Cut at the box's edge: a hand-edited game length can make it longer.
    con::cprintf("%.10s", (std::to_string(r.turns) + " Turns").c_str());
    for (int side = 0; side < 2; ++side) {
        con::gotoxy(kValue.player.x, kValue.player.y + side);
        con::cprintf("%s, %s Initiative, %d Points, ELR of %d", text(r.nat_name[side]),
                     text(r.initiative[side]), r.points[side], r.elr[side]);
    }
    go(kValue.victory);
    con::cprintf("%s", text(r.victory_text));
    go(kValue.scen_type);
    con::cprintf("%s", text(r.scen_type));
    go(kValue.weather);
    if (r.weather_no == 7)
        con::cprintf("Level %d fog at +%d density", r.fog_level, r.fog_density);
    else
        con::cprintf("%s", name(core::weather, r.weather_no));
    go(kValue.ec);
    con::cprintf("%s", r.ec_text);
    go(kValue.special_ec);
    con::cprintf("%s", r.special_ec);
    go(kValue.wind);
    con::cprintf("%s", r.wind_text);
    go(kValue.terrain);
    con::cprintf("%s", r.terrain_name.c_str());

    go(kValue.objectives);
    if (r.obj_flag != -1) PrintScreenObj(r);
}

void DrawMainPrintScreen(const core::ScenarioRecord& r) {
    for (const Label& l : kUpperLabels) at(l.at.x, l.at.y, l.text);
    go(kBoardAt);
    PrintBoardScr(r);
    for (const Label& l : kSideLabels) at(l.at.x, l.at.y, l.text);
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
    go(kValue.objective);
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
        go(kValue.two_line_objectives);
        con::cprintf("Primary Objectives: Buildings ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], prim(r.board[s]));
        con::cprintf("\n\rSecondary Objectives: Buildings ");
        for (int s = 0; s < n; ++s) con::cprintf("%d%s  ", r.board[s], sec(r.board[s]));
        break;
    default: break;
    }
}

}  // namespace scr
