#include "screens/force_summary.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/leaders.h"
#include "core/unit_layout.h"
#include "screens/keys.h"
#include "screens/oba_purchase.h"  // print_notes
#include "screens/windows.h"

namespace scr {
namespace {

constexpr unsigned char kRule = 196;

void rule(int n) { con::cputs(std::string(static_cast<std::size_t>(n), static_cast<char>(kRule)).c_str()); }

void wait_key() { mygetchar(); }

// Writes n lines with write_line(i) at column col of rows top .. top+rows-1
// of the active window. When they do not fit, each page holds rows - 1
// lines and "-more-" in yellow on its last row; a key brings the next page,
// which first blanks width columns of every row (never the window's last
// cell, which would scroll it). The colours are the window's.
void show_paged(const WindowSpec& w, int col, int top, int rows, int width, int n,
                const std::function<void(int)>& write_line) {
    if (n <= 0 || rows <= 0) return;
    const bool paged = n > rows && rows > 1;
    const int per_page = paged ? rows - 1 : rows;
    for (int first = 0; first < n; first += per_page) {
        if (first > 0) {
            wait_key();
            NewWindow(w);
            for (int r = 0; r < rows; ++r) {
                con::gotoxy(col, top + r);
                con::cputs(std::string(static_cast<std::size_t>(width), ' ').c_str());
            }
        }
        const int last = paged ? (first + per_page < n ? first + per_page : n) : (n < rows ? n : rows);
        for (int i = first; i < last; ++i) {
            con::gotoxy(col, top + (i - first));
            write_line(i);
        }
        if (paged && last < n) {
            con::gotoxy(col, top + rows - 1);
            set(pal::kHotLetter, w.bg);
            con::cputs("-more-");
            set(w.fg, w.bg);
        }
        if (!paged) break;
    }
}

// Fortification lines keep to 55 columns from column 18, short of the box's
// last cell (writing that one would scroll the box): their names are cut to
// what the rest of the line leaves.
constexpr int kFortName = 55 - 19;

// Writes a line at the cursor, cut where it would leave the window: at its
// right edge, and on its last row short of the last cell, so that it never
// wraps into the next row nor scrolls the box. A unit name longer than its
// column pushes the rest of its line to the right.
void put_in_window(const char* text) {
    const con::WindowRect r = con::current_window();
    int room = r.x2 - r.x1 + 1 - con::wherex() + 1;
    if (con::wherey() == r.y2 - r.y1 + 1) --room;
    if (room <= 0) return;
    con::cputs(std::string(text).substr(0, static_cast<std::size_t>(room)).c_str());
}

const WindowSpec kInfantryWin{pal::kMenuBox, 2, 3, 47, 23, "Infantry"};
const WindowSpec kLeadersWin{pal::kAlert, 44, 2, 77, 12, "Leaders"};
const WindowSpec kSwWin{pal::kSupportBox, 41, 12, 76, 21, "Support Weapons"};

}  // namespace

void new_print_inf(const core::ForceInfo& force, const core::InfRecord* inf, std::int16_t count,
                   const core::SwRecord* sw, std::int16_t sw_count) {
    PopScreenBuffer();
    con::window(1, 1, con::kCols, con::kRows);
    set(pal::kDarkBox);
    con::gotoxy(1, 1);
    con::cprintf("Your SAN is:    %d", force.san);

    MakeShadowWindow(kInfantryWin);
    con::gotoxy(1, 1);
    con::cprintf("        %d  Equivalent Squads", force.equiv_squads);
    con::gotoxy(1, 2);
    con::cputs(" Value      Class    Number     Special");
    con::gotoxy(1, 3);
    rule(39);
    // The box holds fourteen lines; the report file has them all.
    int lines = 0;
    for (int i = 0; i < count && lines < 14; ++i)
        for (int c = 0; c < 8 && lines < 14; ++c) {
            if (inf[i].bought[c] == 0) continue;
            con::gotoxy(1, 4 + lines);
            con::cprintf("%8s      %2s     %4d       %s", inf[i].type, inf[i].unit_class,
                         inf[i].bought[c], core::short_class[c]);
            if (++lines == 14) {
                // The box's interior has 19 rows: the notice takes its last two.
                set(pal::kAlert);
                con::gotoxy(1, 18);
                con::cputs("     MORE INFANTRY! Print to File for  ");
                con::gotoxy(1, 19);
                con::cputs("               Complete List!          \a");
                NewWindow(kInfantryWin);
                wait_key();
            }
        }

    MakeShadowWindow(kLeadersWin);
    con::gotoxy(8, 1);
    con::cputs("Class       Number");
    con::gotoxy(7, 2);
    rule(21);
    const auto& names = core::is_finnish(force) ? core::finnish_leader_str : core::leader_str;
    int rated[8];
    int n_rated = 0;
    for (int i = 0; i < 8; ++i)
        if (force.leaders[i] != 0) rated[n_rated++] = i;
    show_paged(kLeadersWin, 6, 3, 7, 26, n_rated, [&](int k) {
        con::cprintf("%6s           %d", names[rated[k]], force.leaders[rated[k]]);
    });

    MakeShadowWindow(kSwWin);
    std::vector<int> allowed;
    for (int i = 0; i < sw_count; ++i)
        if (sw[i].allowed != 0) allowed.push_back(i);
    show_paged(kSwWin, 1, 1, 8, 33, static_cast<int>(allowed.size()), [&](int k) {
        con::cprintf("      %-20s X %d", sw[allowed[k]].name, sw[allowed[k]].allowed);
    });
    wait_key();
}

void PrintFinalRecords(const core::ForceInfo& force, const core::UnitRecord* first,
                       std::int16_t count, const char* title) {
    PopScreenBuffer();
    const WindowSpec w{pal::kMenuBox, 3, 3, 77, 23, title};
    MakeShadowWindow(w);
    con::gotoxy(18, 3);
    con::cputs(" Name               Type       BPV   Purch");
    con::gotoxy(16, 4);
    rule(46);

    const bool vehicles = std::strcmp(title, "Vehicles") == 0;
    if (vehicles) {
        // Drawn first so that every page of a long list shows them.
        con::gotoxy(1, 18);
        con::cputs("Armor Leaders:");
        con::gotoxy(4, 19);
        con::cputs("-none-");
        con::gotoxy(4, 19);
        for (int i = 0; i < 4; ++i)
            if (force.armor_leaders[i] != 0)
                con::cprintf("%s X %d;  ", core::armor[i], force.armor_leaders[i]);
    }
    std::vector<const core::UnitRecord*> bought;
    const core::UnitRecord* r = first;
    for (int i = 0; i < count && r != nullptr; ++i, r = r->next)
        if (r->purchased != 0) bought.push_back(r);
    // Vehicle lines stop above the armor leaders; ordnance may use the box.
    show_paged(w, 18, 5, vehicles ? 13 : 15, 55, static_cast<int>(bought.size()), [&](int k) {
        const core::UnitRecord& u = *bought[static_cast<std::size_t>(k)];
        char text[128];
        std::snprintf(text, sizeof text, "%-20s  %-8s  %-6d  %-8d", u.name, u.type, u.bpv, u.purchased);
        put_in_window(text);
    });
    con::gotoxy(1, 1);
    wait_key();
}

void new_print_oba(const core::ForceInfo& force, const core::ObaRecord* oba) {
    PopScreenBuffer();
    if (oba == nullptr || (oba->bombard_boards == 0 && force.oba_modules == 0)) return;
    const WindowSpec w{pal::kBox, 3, 3, 77, 23, "OBA Purchased"};
    MakeShadowWindow(w);
    if (force.oba_modules != 0) {
        print_notes();
        set(w.fg, w.bg);
        con::gotoxy(16, 4);
        con::cputs("Battery   Type             Ammo");
        con::gotoxy(14, 5);
        rule(37);
    }
    // The red notes come first so that every page of the modules shows them.
    if (force.oba_modules != 0 && oba->prereg_hexes != 0) {
        set(pal::kAlert);
        con::gotoxy(3, 1);
        con::cprintf("You may Pre-register %d hex(es).", oba->prereg_hexes);
    }
    if (oba->bombard_boards != 0) {
        set(pal::kAlert);
        con::gotoxy(3, 2);
        con::cprintf("You may Bombard %d board(s).", oba->bombard_boards);
    }
    set(w.fg, w.bg);
    if (force.oba_modules != 0) {
        const auto lines = core::oba_lines(*oba);
        // The notes legend stands from column 53 on: clear no further.
        show_paged(w, 18, 6, 14, 32, static_cast<int>(lines.size()), [&](int k) {
            const core::ObaLine& l = lines[static_cast<std::size_t>(k)];
            con::cprintf("%c      %-15s %-9s", l.letter, oba->battery[l.battery].name,
                         core::oba_ammo_name(l.ammo));
        });
    }
    wait_key();
}

void new_print_forts(const core::FortRecord* first, std::int16_t count) {
    PopScreenBuffer();
    const WindowSpec w{pal::kBox, 3, 3, 77, 23, "Purchased Fortifications"};
    MakeShadowWindow(w);
    con::gotoxy(18, 4);
    con::cputs("Type                BPV      Purch");
    con::gotoxy(16, 5);
    rule(37);
    std::vector<const core::FortRecord*> bought;
    const core::FortRecord* r = first;
    for (int i = 0; i < count && r != nullptr; ++i, r = r->next)
        if (r->purchased != 0) bought.push_back(r);
    show_paged(w, 18, 6, 14, 55, static_cast<int>(bought.size()), [&](int k) {
        const core::FortRecord& f = *bought[static_cast<std::size_t>(k)];
        con::cprintf("%-20.*s  %-6d   %-8d", kFortName, f.name, f.bpv, f.purchased);
    });
    wait_key();
}

}  // namespace scr
