#include "screens/force_summary.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/leaders.h"
#include "core/unit_layout.h"
#include "screens/oba_purchase.h"  // print_notes
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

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
const WindowSpec kUnitsWin{pal::kMenuBox, 3, 3, 77, 23};  // titled "Vehicles" or "Ordnance"
const WindowSpec kObaWin{pal::kBox, 3, 3, 77, 23, "OBA Purchased"};
const WindowSpec kFortsWin{pal::kBox, 3, 3, 77, 23, "Purchased Fortifications"};
constexpr int kSanX = 1, kSanY = 1;  // on the whole screen, above the infantry box

// A summary list in its box: the heading, the rule under it, and the area
// its lines are paged in (see show_paged).
struct ListLayout {
    int heading_x, heading_y;
    int rule_x, rule_y, rule_len;
    int col, top, rows, width;
};
constexpr ListLayout kLeadersList{8, 1, 7, 2, 21, 6, 3, 7, 26};
constexpr ListLayout kVehicleList{18, 3, 16, 4, 46, 18, 5, 13, 55};  // stops above the armor leaders
constexpr ListLayout kOrdnanceList{18, 3, 16, 4, 46, 18, 5, 15, 55};
constexpr ListLayout kObaList{16, 4, 14, 5, 37, 18, 6, 14, 32};
constexpr ListLayout kFortList{18, 4, 16, 5, 37, 18, 6, 14, 55};
constexpr int kSwCol = 1, kSwTop = 1, kSwRows = 8, kSwWidth = 33;  // no heading

// The infantry box: two heading lines and a rule, then at most kInfLines
// lines; the notice of more takes the interior's last two rows.
constexpr int kInfHeadingRow = 1, kInfFirstRow = 4, kInfLines = 14, kInfRule = 39, kInfNoticeRow = 18;
constexpr int kArmorLabelRow = 18, kArmorRow = 19, kArmorX = 4;  // in the vehicle box
constexpr int kObaNoteX = 3, kPreregRow = 1, kBombardRow = 2;    // in the OBA box

void heading(const ListLayout& l, const char* text) {
    con::gotoxy(l.heading_x, l.heading_y);
    con::cputs(text);
    con::gotoxy(l.rule_x, l.rule_y);
    rule(l.rule_len);
}

void show_list(const WindowSpec& w, const ListLayout& l, int n, const std::function<void(int)>& write_line) {
    show_paged(w, l.col, l.top, l.rows, l.width, n, write_line);
}

}  // namespace

void new_print_inf(const ScreenBuffer& picture, const core::ForceInfo& force,
                   std::span<const core::InfRecord> inf, std::span<const core::SwRecord> sw) {
    const int count = static_cast<int>(inf.size());
    const int sw_count = static_cast<int>(sw.size());
    PopScreenBuffer(picture);
    con::window(1, 1, con::kCols, con::kRows);
    set(pal::kDarkBox);
    con::gotoxy(kSanX, kSanY);
    con::cprintf("Your SAN is:    %d", force.san);

    MakeShadowWindow(kInfantryWin);
    con::gotoxy(1, kInfHeadingRow);
    con::cprintf("        %d  Equivalent Squads", force.equiv_squads);
    con::gotoxy(1, kInfHeadingRow + 1);
    con::cputs(" Value      Class    Number     Special");
    con::gotoxy(1, kInfFirstRow - 1);
    rule(kInfRule);
    // The box holds fourteen lines; the report file has them all.
    int lines = 0;
    for (int i = 0; i < count && lines < kInfLines; ++i)
        for (int c = 0; c < 8 && lines < kInfLines; ++c) {
            if (inf[i].bought[c] == 0) continue;
            con::gotoxy(1, kInfFirstRow + lines);
            con::cprintf("%8s      %2s     %4d       %s", inf[i].type, inf[i].unit_class, inf[i].bought[c],
                         core::short_class[c]);
            if (++lines == kInfLines) {
                // The box's interior has 19 rows: the notice takes its last two.
                set(pal::kAlert);
                con::gotoxy(1, kInfNoticeRow);
                con::cputs("     MORE INFANTRY! Print to File for  ");
                con::gotoxy(1, kInfNoticeRow + 1);
                con::cputs("               Complete List!          \a");
                NewWindow(kInfantryWin);
                wait_key();
            }
        }

    MakeShadowWindow(kLeadersWin);
    heading(kLeadersList, "Class       Number");
    const auto& names = core::is_finnish(force) ? core::finnish_leader_str : core::leader_str;
    int rated[8];
    int n_rated = 0;
    for (int i = 0; i < 8; ++i)
        if (force.leaders[i] != 0) rated[n_rated++] = i;
    show_list(kLeadersWin, kLeadersList, n_rated,
              [&](int k) { con::cprintf("%6s           %d", names[rated[k]], force.leaders[rated[k]]); });

    MakeShadowWindow(kSwWin);
    std::vector<int> allowed;
    for (int i = 0; i < sw_count; ++i)
        if (sw[i].allowed != 0) allowed.push_back(i);
    show_paged(kSwWin, kSwCol, kSwTop, kSwRows, kSwWidth, static_cast<int>(allowed.size()),
               [&](int k) { con::cprintf("      %-20s X %d", sw[allowed[k]].name, sw[allowed[k]].allowed); });
    wait_key();
}

void PrintFinalRecords(const ScreenBuffer& picture, const core::ForceInfo& force, const core::UnitList& units,
                       const char* title) {
    PopScreenBuffer(picture);
    WindowSpec w = kUnitsWin;
    w.title = title;
    MakeShadowWindow(w);
    const bool vehicles = std::strcmp(title, "Vehicles") == 0;
    const ListLayout& list = vehicles ? kVehicleList : kOrdnanceList;
    heading(list, " Name               Type       BPV   Purch");

    if (vehicles) {
        // Drawn first so that every page of a long list shows them.
        con::gotoxy(1, kArmorLabelRow);
        con::cputs("Armor Leaders:");
        con::gotoxy(kArmorX, kArmorRow);
        con::cputs("-none-");
        con::gotoxy(kArmorX, kArmorRow);
        for (int i = 0; i < 4; ++i)
            if (force.armor_leaders[i] != 0)
                con::cprintf("%s X %d;  ", core::armor[i], force.armor_leaders[i]);
    }
    std::vector<const core::UnitRecord*> bought;
    for (const core::UnitRecord* r = units.first(); r != nullptr; r = r->next)
        if (r->purchased != 0) bought.push_back(r);
    // Vehicle lines stop above the armor leaders; ordnance may use the box.
    show_list(w, list, static_cast<int>(bought.size()), [&](int k) {
        const core::UnitRecord& u = *bought[static_cast<std::size_t>(k)];
        char text[128];
        std::snprintf(text, sizeof text, "%-20s  %-8s  %-6d  %-8d", u.name, u.type, u.bpv, u.purchased);
        put_in_window(text);
    });
    con::gotoxy(1, 1);
    wait_key();
}

void new_print_oba(const ScreenBuffer& picture, const core::ForceInfo& force, const core::ObaRecord* oba) {
    PopScreenBuffer(picture);
    if (oba == nullptr || (oba->bombard_boards == 0 && force.oba_modules == 0)) return;
    const WindowSpec& w = kObaWin;
    MakeShadowWindow(w);
    if (force.oba_modules != 0) {
        print_notes();
        set(w.fg, w.bg);
        heading(kObaList, "Battery   Type             Ammo");
    }
    // The red notes come first so that every page of the modules shows them.
    if (force.oba_modules != 0 && oba->prereg_hexes != 0) {
        set(pal::kAlert);
        con::gotoxy(kObaNoteX, kPreregRow);
        con::cprintf("You may Pre-register %d hex(es).", oba->prereg_hexes);
    }
    if (oba->bombard_boards != 0) {
        set(pal::kAlert);
        con::gotoxy(kObaNoteX, kBombardRow);
        con::cprintf("You may Bombard %d board(s).", oba->bombard_boards);
    }
    set(w.fg, w.bg);
    if (force.oba_modules != 0) {
        const auto lines = core::oba_lines(*oba);
        // The notes legend stands from column 53 on: clear no further.
        show_list(w, kObaList, static_cast<int>(lines.size()), [&](int k) {
            const core::ObaLine& l = lines[static_cast<std::size_t>(k)];
            con::cprintf("%c      %-15s %-9s", l.letter, oba->battery[l.battery].name,
                         core::oba_ammo_name(l.ammo));
        });
    }
    wait_key();
}

void new_print_forts(const ScreenBuffer& picture, const core::FortList& forts) {
    PopScreenBuffer(picture);
    const WindowSpec& w = kFortsWin;
    MakeShadowWindow(w);
    heading(kFortList, "Type                BPV      Purch");
    std::vector<const core::FortRecord*> bought;
    for (const core::FortRecord* r = forts.first(); r != nullptr; r = r->next)
        if (r->purchased != 0) bought.push_back(r);
    show_list(w, kFortList, static_cast<int>(bought.size()), [&](int k) {
        const core::FortRecord& f = *bought[static_cast<std::size_t>(k)];
        con::cprintf("%-20.*s  %-6d   %-8d", kFortName, f.name, f.bpv, f.purchased);
    });
    wait_key();
}

}  // namespace scr
