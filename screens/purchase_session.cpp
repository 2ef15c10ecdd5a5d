#include "screens/purchase_session.h"

#include <cstdio>

#include "console/console.h"
#include "core/dice.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"

namespace scr {

namespace {

// Below the header, whose points stay in view.
const WindowSpec kBoughtWindow{pal::kQueryBox, 3, 6, 77, 24, "Bought So Far"};
const WindowSpec kRestartWindow{pal::kAlert, 12, 10, 68, 15, "Start Again"};
constexpr int kLinesPerPage = 12;

void bought_line(int row, const char* kind, const char* what, const char* number, const char* points) {
    con::gotoxy(1, row);
    con::cprintf(" %-13.13s %-36.36s %6s %7s", kind, what, number, points);
}

void draw_page(const std::vector<core::HoldingLine>& lines, int page, int pages) {
    for (int r = 3; r <= 15; ++r) {
        con::gotoxy(1, r);
        con::clreol();
    }
    if (lines.empty()) {
        con::gotoxy(2, 3);
        con::cputs("Nothing bought yet.");
    }
    const std::size_t from = static_cast<std::size_t>(page) * kLinesPerPage;
    for (std::size_t i = from; i < lines.size() && i < from + kLinesPerPage; ++i) {
        const core::HoldingLine& l = lines[i];
        char number[12] = "";
        char points[12];
        if (l.number >= 0) std::snprintf(number, sizeof number, "%d", l.number);
        std::snprintf(points, sizeof points, "%d", static_cast<int>(l.points));
        bought_line(3 + static_cast<int>(i - from), l.kind.c_str(), l.what.c_str(), number, points);
    }
    if (pages > 1) {
        con::gotoxy(28, 15);
        con::cprintf("-page %d of %d-", page + 1, pages);
    }
}

}  // namespace

void PurchaseSession::add_spending(const char* kind, const std::string& what, std::int32_t points) {
    spending_.push_back({kind, what, -1, points});
}

int PurchaseSession::oba_battery(int m, core::Dice& dice) {
    while (static_cast<int>(oba_rolls_.size()) < m) oba_rolls_.push_back(dice.dice_roll() - 2);
    return oba_rolls_[static_cast<std::size_t>(m - 1)];
}

std::vector<core::HoldingLine> PurchaseSession::lines() const {
    std::vector<core::HoldingLine> out = spending_;
    std::vector<core::HoldingLine> listed = core::holdings(force_, sources);
    out.insert(out.end(), listed.begin(), listed.end());
    return out;
}

void PurchaseSession::started_again() {
    spending_.resize(kept_);
    restart_ = false;
}

void PurchaseSession::show_bought(const WindowSpec& back) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(kBoughtWindow);
    const std::vector<core::HoldingLine> all = lines();
    bought_line(1, "Kind", "Item", "Number", "Points");
    con::gotoxy(2, 2);
    for (int i = 0; i < 65; ++i) con::putch(196);
    con::gotoxy(2, 16);
    con::cprintf("Points spent: %d    Points left: %d    Total points: %d",
                 static_cast<int>(force_.total_points - force_.points_left), static_cast<int>(force_.points_left),
                 static_cast<int>(force_.total_points));
    const int pages = all.empty() ? 1 : static_cast<int>((all.size() + kLinesPerPage - 1) / kLinesPerPage);
    set(pal::kDimDark);
    con::gotoxy(2, 17);
    con::cputs(pages > 1 ? "PgUp/PgDn: other page    any other key: back" : "Hit Any Key to Continue");
    set(kBoughtWindow.fg, kBoughtWindow.bg);
    int page = 0;
    for (;;) {
        draw_page(all, page, pages);
        if (mygetchar() != 0) break;
        const int s = con::getch();
        if ((s == scan::PgDn || s == scan::Down) && page + 1 < pages) ++page;
        else if ((s == scan::PgUp || s == scan::Up) && page > 0) --page;
        else if (s != scan::PgDn && s != scan::Down && s != scan::PgUp && s != scan::Up) break;
    }
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
}

bool PurchaseSession::ask_restart(const WindowSpec& back) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(kRestartWindow);
    con::gotoxy(3, 2);
    con::cputs("Return everything bought and start this side's");
    con::gotoxy(3, 3);
    con::cputs("purchase again from the infantry? (y/n) ");
    const int x = con::wherex(), y = con::wherey();
    std::int16_t r;
    do {
        con::gotoxy(x, y);
        r = yes_no(1);
    } while (r != code::Yes && r != code::No && r != code::Esc);
    CursorOff();
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
    restart_ = r == code::Yes;
    return restart_;
}

bool session_key(PurchaseSession* session, std::int16_t key, const WindowSpec& back) {
    if (session == nullptr) return false;
    if (key == code::B) session->show_bought(back);
    else if (key == code::R) return session->ask_restart(back);
    return false;
}

}  // namespace scr
