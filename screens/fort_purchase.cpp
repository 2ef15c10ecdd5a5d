#include "screens/fort_purchase.h"

#include "console/console.h"
#include "screens/purchase_header.h"

namespace scr {

namespace {

constexpr int kRows = 12;

void draw_highlighted(const core::FortRecord& r, int index, const WindowSpec& w) {
    con::gotoxy(10, index + 3);
    set_fort_line();
    PrintFortRecord(r, index + 3);
    unset(w);
}

}  // namespace

void set_fort_line() {
    set(15, 15);
    for (int i = 0; i < 50; ++i) con::putch(' ');
    con::textcolor(1);
}

void PrintFortRecord(const core::FortRecord& record, int row) {
    con::gotoxy(10, row);
    // Cut at the column width: a longer name would push the columns apart
    // and wrap into the next row.
    con::cprintf("  %-25.25s         %-10d", record.name, record.bpv);
    if (record.purchased != 0) con::cprintf("%-5d", record.purchased);
    else con::cputs("     ");
}

void UpdateFortDisplay(const core::FortRecord* top, int bar, const WindowSpec& window) {
    PrintMore();
    int row = 0;
    bool last_on_page = false;
    for (const core::FortRecord* e = top; row < kRows && e != nullptr; ++row, e = e->next) {
        if (row == bar) {
            con::gotoxy(10, row + 3);
            set_fort_line();
        }
        PrintFortRecord(*e, row + 3);
        if (row == bar) unset(window);
        if (e->next == nullptr) last_on_page = true;
    }
    for (int r = row; r < kRows; ++r) {
        con::gotoxy(3, r + 3);
        con::clreol();
    }
    if (last_on_page) {
        con::gotoxy(1, 15);
        con::clreol();
    }
}

std::int16_t PurchaseFortRecord(core::ForceInfo& force, core::FortRecord* first, core::FortRecord* last,
                                std::int16_t header_mode, core::ScenarioRecord& scenario) {
    WindowSpec& w = tmp_data_screen;
    w.fg = 15;
    w.bg = 1;
    w.x1 = 3;
    w.y1 = 6;
    w.x2 = 78;
    w.y2 = 24;
    w.title = "Fortification Purchase";
    PopDataScreenBuffer();
    print_header(force, header_mode);
    MakeShadowWindow(w);
    PrintHelp(w);
    if (first == nullptr) return 0;
    con::gotoxy(12, 1);
    con::textcolor(14);
    con::cputs(" Name                            BPV   Purchased");
    con::gotoxy(10, 2);
    for (int i = 0; i < 52; ++i) con::putch(196);
    con::textcolor(15);
    UpdateFortDisplay(first, 0, w);
    NewWindow(w);

    core::FortRecord* cur = first;
    core::FortRecord* top = first;
    int index = 0;
    std::int16_t bought = 0;
    for (;;) {
        switch (control()) {
            case -4:
                if (cur->next == nullptr) break;
                if (index < kRows - 1) {
                    PrintFortRecord(*cur, index + 3);
                    cur = cur->next;
                    ++index;
                    draw_highlighted(*cur, index, w);
                } else {
                    top = top->next;
                    UpdateFortDisplay(top, index, w);
                    cur = cur->next;
                }
                break;
            case -5:
                if (cur->prev == nullptr) break;
                if (index > 0) {
                    PrintFortRecord(*cur, index + 3);
                    cur = cur->prev;
                    --index;
                    draw_highlighted(*cur, index, w);
                } else {
                    top = top->prev;
                    UpdateFortDisplay(top, 0, w);
                    cur = cur->prev;
                }
                break;
            case -2:
                if (cur->next == nullptr) break;
                for (int i = 0; i < kRows && cur->next != nullptr; ++i) {
                    cur = cur->next;
                    top = top->next;
                }
                UpdateFortDisplay(top, index, w);
                break;
            case -3:
                if (top->prev == nullptr) {
                    cur = top;
                    index = 0;
                } else {
                    for (int i = 0; i < kRows && top->prev != nullptr; ++i) {
                        cur = cur->prev;
                        top = top->prev;
                    }
                }
                UpdateFortDisplay(top, index, w);
                break;
            case -7:
                cur = top = first;
                index = 0;
                UpdateFortDisplay(first, 0, w);
                break;
            case -8:
                if (cur->next == nullptr) break;
                cur = top = last;
                index = 0;
                UpdateFortDisplay(last, 0, w);
                break;
            case -101: DisplayHelp(w, 0); break;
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
                    UpdateFortDisplay(top, index, w);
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
