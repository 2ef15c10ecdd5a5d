#include "screens/unit_purchase.h"

#include <cstring>

#include "console/console.h"
#include "screens/purchase_header.h"

namespace scr {

bool more_shown = false;

namespace {

void draw_highlighted(const core::UnitRecord& r, int index, const WindowSpec& w) {
    con::gotoxy(1, index + 3);
    set_line();
    PrintRecord(r, index + 3);
    unset(w);
}

// A value that may carry a mark: "R" anywhere shows it in red without its
// last character; with also_c, a "C" (and no "R") shows it in blue the same way.
void marked(int x, int y, const char* text, bool also_c = false) {
    con::gotoxy(x, y);
    const std::size_t n = std::strlen(text);
    int colour = -1;
    if (std::strchr(text, 'R')) colour = 4;
    else if (also_c && std::strchr(text, 'C')) colour = 1;
    if (colour < 0) {
        set(15, 3);
        con::cputs(text);
        return;
    }
    set(static_cast<std::int16_t>(colour), 3);
    con::cprintf("%.*s", static_cast<int>(n - 1), text);
    set(15, 3);
}

void value(int x, int y, const char* text) {
    con::gotoxy(x, y);
    set(15, 3);
    con::cputs(text);
}

void label(int x, int y, const char* text) {
    con::gotoxy(x, y);
    con::cputs(text);
}

// Saves the screen and the cursor, draws the window, waits for a key and
// puts everything back.
template <class Body>
void detail_window(const WindowSpec& box, const WindowSpec& back, Body body) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(box);
    body();
    mygetchar();
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
}

}  // namespace

void PrintRecord(const core::UnitRecord& record, int row) {
    char note[8];
    if (record.note_no == 0) std::strcpy(note, "--");
    else std::snprintf(note, sizeof note, "%d", record.note_no);
    con::gotoxy(1, row);
    con::clreol();
    con::gotoxy(3, row);
    // Names are cut at the column width so that a long one cannot wrap into
    // the next row.
    con::cprintf("%-5s  %-25.25s    %-6s       %-3d            ", note, record.name, record.type, record.bpv);
    if (record.purchased != 0) con::cprintf("%-8d", record.purchased);
    else con::cputs("        ");
}

void UpdateRecordDisplay(const core::UnitRecord* top, int bar, const WindowSpec& window) {
    int row = 0;
    const core::UnitRecord* e = top;
    const core::UnitRecord* last_drawn = nullptr;
    for (; row < kPageRows && e != nullptr; ++row, e = e->next) {
        if (row == bar) {
            con::gotoxy(1, row + 3);
            set_line();
        }
        PrintRecord(*e, row + 3);
        if (row == bar) unset(window);
        last_drawn = e;
    }
    for (int r = row; r < kPageRows; ++r) {
        con::gotoxy(1, r + 3);
        con::clreol();
    }
    const bool more = row == kPageRows && last_drawn != nullptr && last_drawn->next != nullptr;
    if (more && !more_shown) {
        PrintMore();
        more_shown = true;
    } else if (!more && more_shown) {
        con::gotoxy(1, 15);
        con::clreol();
        more_shown = false;
    }
}

void DrawDetailVehWind() {
    set(0, 3);
    label(25, 1, "Name:");
    label(3, 1, "Type: ");
    label(3, 2, "BPV: ");
    label(3, 3, "Note#: ");
    label(3, 4, "MA: ");
    label(30, 4, "SA: ");
    label(3, 5, "MP: ");
    label(3, 6, "ROF(IFE): ");
    label(3, 7, "B#: ");
    label(3, 8, "PP/T#: ");
    label(3, 9, "Size: ");
    label(3, 10, "Special: ");
    label(3, 11, "AF: ");
    label(3, 12, "OT: ");
    label(3, 13, "CS: ");
    label(3, 14, "GP: ");
    label(3, 15, "GT: ");
    label(3, 16, "IF: ");
    label(3, 17, "WGT: ");
    label(30, 8, "BMG: ");
    label(30, 9, "CMG: ");
    label(30, 10, "AAMG: ");
    label(30, 11, "s#: ");
    label(30, 12, "sD: ");
    label(30, 13, "sM#: ");
}

void DrawOrdDetWindow() {
    set(0, 3);
    label(30, 5, "Name:");
    label(3, 1, "Type: ");
    label(3, 2, "BPV: ");
    label(3, 3, "Note#: ");
    label(3, 4, "CSize: ");
    label(3, 5, "Range: ");
    label(3, 6, "ROF(IFE): ");
    label(3, 7, "B#: ");
    label(3, 8, "M#: ");
    label(3, 9, "Size: ");
    label(3, 10, "Special: ");
}

void DisplayVehInfo(const core::UnitRecord& r, const WindowSpec& window) {
    const WindowSpec box{0, 3, 10, 2, 70, 22, "Detailed Vehicle Info"};
    detail_window(box, window, [&] {
        DrawDetailVehWind();
        con::gotoxy(25, 2);
        set(0, 7);
        con::cputs(r.name);
        value(9, 1, r.type);
        con::gotoxy(8, 2);
        con::cprintf("%d", r.bpv);
        con::gotoxy(10, 3);
        con::cprintf("%d", r.note_no);
        marked(7, 4, r.ma);
        marked(35, 4, r.sa);
        marked(7, 5, r.mp);
        value(13, 6, r.rof);
        marked(7, 7, r.bd, true);
        value(10, 8, r.ppt);
        value(9, 9, r.size);
        value(13, 10, r.special);
        value(7, 11, r.af);
        value(7, 12, r.ot);
        marked(7, 13, r.cs);
        value(7, 14, r.gp);
        value(7, 15, r.gt);
        value(7, 16, r.ifp);
        value(8, 17, r.wgt);
        value(36, 8, r.bmg);
        value(36, 9, r.cmg);
        value(37, 10, r.aamg);
        value(35, 11, r.sn);
        value(35, 12, r.sd);
        value(36, 13, r.smn);
        con::gotoxy(24, 19);
        set(0, 7);
        con::cputs("Hit Any Key");
    });
}

void DisplayOrdInfo(const core::UnitRecord& r, const WindowSpec& window) {
    const WindowSpec box{0, 3, 10, 7, 70, 22, "Detailed Ordnance Info"};
    detail_window(box, window, [&] {
        DrawOrdDetWindow();
        con::gotoxy(30, 6);
        set(0, 7);
        con::cputs(r.name);
        value(9, 1, r.type);
        con::gotoxy(8, 2);
        con::cprintf("%d", r.bpv);
        con::gotoxy(10, 3);
        con::cprintf("%d", r.note_no);
        value(10, 4, r.ma);
        value(11, 5, r.af);
        value(12, 6, r.rof);
        marked(7, 7, r.bd);
        marked(7, 8, r.ppt);
        value(9, 9, r.size);
        value(13, 10, r.special);
        con::gotoxy(24, 14);
        set(0, 7);
        con::cputs("Hit Any Key");
    });
}

std::int16_t PurchRecord(core::ForceInfo& force, core::UnitRecord* first, core::UnitRecord* last,
                         std::int16_t kind, core::ScenarioRecord& scenario) {
    WindowSpec& w = tmp_data_screen;
    w.fg = 15;
    w.bg = 1;
    w.x1 = 3;
    w.y1 = 6;
    w.x2 = 78;
    w.y2 = 24;
    w.title = kind == 1 ? "Vehicle Purchase" : "Ordnance Purchase";
    PopDataScreenBuffer();
    print_header(force, kind);
    MakeShadowWindow(w);
    con::clrscr();
    PrintHelp(w);
    if (first == nullptr) return 0;
    con::gotoxy(3, 1);
    con::textcolor(14);
    con::cputs("Note        Name                    Type        BPV         Purchased");
    con::gotoxy(3, 2);
    for (int i = 0; i < 70; ++i) con::putch(196);
    con::textcolor(15);
    more_shown = false;
    UpdateRecordDisplay(first, 0, w);
    NewWindow(w);

    core::UnitRecord* cur = first;
    core::UnitRecord* top = first;
    int index = 0;
    std::int16_t bought = 0;
    for (;;) {
        switch (control()) {
            case -4:
                if (cur->next == nullptr) break;
                if (index < kPageRows - 1) {
                    PrintRecord(*cur, index + 3);
                    cur = cur->next;
                    ++index;
                    draw_highlighted(*cur, index, w);
                } else {
                    top = top->next;
                    UpdateRecordDisplay(top, index, w);
                    cur = cur->next;
                }
                break;
            case -5:
                if (cur->prev == nullptr) break;
                if (index > 0) {
                    PrintRecord(*cur, index + 3);
                    cur = cur->prev;
                    --index;
                    draw_highlighted(*cur, index, w);
                } else {
                    top = top->prev;
                    UpdateRecordDisplay(top, 0, w);
                    cur = cur->prev;
                }
                break;
            case -2:
                if (cur->next == nullptr) break;
                for (int i = 0; i < kPageRows && cur->next != nullptr; ++i) {
                    cur = cur->next;
                    top = top->next;
                }
                UpdateRecordDisplay(top, index, w);
                break;
            case -3:
                if (top->prev == nullptr) {
                    cur = top;
                    index = 0;
                } else {
                    for (int i = 0; i < kPageRows && top->prev != nullptr; ++i) {
                        cur = cur->prev;
                        top = top->prev;
                    }
                }
                UpdateRecordDisplay(top, index, w);
                break;
            case -7:
                cur = top = first;
                index = 0;
                UpdateRecordDisplay(first, 0, w);
                break;
            case -8:
                if (cur->next == nullptr) break;
                cur = top = last;
                index = 0;
                UpdateRecordDisplay(last, 0, w);
                break;
            case -100:
                if (kind == 2) DisplayOrdInfo(*cur, w);
                else DisplayVehInfo(*cur, w);
                break;
            case -101: DisplayHelp(w, 1); break;
            case -102: ViewScenario(scenario, 22, w); break;
            case 0:
                for (;;) {
                    con::gotoxy(1, 17);
                    con::clreol();
                    con::gotoxy(3, 16);
                    con::cprintf("How many %s's would you like to purchase?   ", cur->name);
                    std::int16_t qty = 0;
                    set(1, 7);
                    const std::int16_t rc = GetInt(&qty, 3);
                    set(15, 1);
                    if (rc == -1) {
                        con::gotoxy(3, 16);
                        con::clreol();
                        PrintHelp(w);
                        break;
                    }
                    if (rc < 0) {
                        PrintHelp(w);
                        continue;
                    }
                    const std::int32_t cost = std::int32_t{qty} * cur->bpv;
                    if (force.points_left - cost < 0) {
                        PointError();
                        PrintHelp(w);
                        continue;
                    }
                    con::gotoxy(3, 16);
                    con::clreol();
                    force.points_left -= cost;
                    cur->purchased = static_cast<std::int16_t>(cur->purchased + qty);
                    bought = static_cast<std::int16_t>(bought + qty);
                    print_header(force, 2);
                    NewWindow(w);
                    UpdateRecordDisplay(top, index, w);
                    PrintHelp(w);
                    break;
                }
                break;
            case -1: return bought;
            default: break;
        }
    }
}

}  // namespace scr
