/*
 * Answers two extra keys of the purchase screens: B lists everything bought so far with its
 * points, R asks whether to start over. PurchaseSession joins the spending recorded by
 * add_spending with the lines core::holdings derives from the force and its sources, so the list
 * is built anew at each showing. A confirmed R only sets a flag; session_key passes the answer on
 * so that the calling screen can end, and started_again later drops the recorded spending beyond
 * the kept mark and clears the flag.
 */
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

// In the window of what was bought: the headings over a rule, a page of
// lines with its page mark under them, the totals and the keys below.
constexpr int kLineStart = 1;  // a line is written and cleared from here
constexpr int kTextX = 2;      // the rule, the texts and the lines below the page
constexpr int kHeadingRow = 1, kRuleRow = 2, kRuleCols = 65;
constexpr int kFirstLineRow = 3, kPageMarkRow = 15, kPageMarkX = 28;
constexpr int kTotalsRow = 16, kKeysRow = 17;

// The question of a new start, on two lines.
constexpr int kRestartX = 3, kRestartY = 2;

// After the leading blank the fields fill 65 columns, the width of the rule: 13 + 36 + 6 + 7 and
// three blanks between them. The precisions cut long texts, so a long item name cannot push the
// number and the points out of line.
void bought_line(int row, const char* kind, const char* what, const char* number, const char* points) {
    con::gotoxy(kLineStart, row);
    con::cprintf(" %-13.13s %-36.36s %6s %7s", kind, what, number, points);
}

// Clears rows 3 to 15 first, the page mark's row included, so a short last page keeps nothing of
// the page before it. page counts from 0 and is shown from 1.
void draw_page(const std::vector<core::HoldingLine>& lines, int page, int pages) {
    for (int r = kFirstLineRow; r <= kPageMarkRow; ++r) {
        con::gotoxy(kLineStart, r);
        con::clreol();
    }
    if (lines.empty()) {
        con::gotoxy(kTextX, kFirstLineRow);
        con::cputs("Nothing bought yet.");
    }
    const std::size_t from = static_cast<std::size_t>(page) * kLinesPerPage;
    for (std::size_t i = from; i < lines.size() && i < from + kLinesPerPage; ++i) {
        const core::HoldingLine& l = lines[i];
        char number[12] = "";
        char points[12];
        // A negative number, which add_spending stores, leaves the column blank.
        if (l.number >= 0) std::snprintf(number, sizeof number, "%d", l.number);
        std::snprintf(points, sizeof points, "%d", static_cast<int>(l.points));
        bought_line(kFirstLineRow + static_cast<int>(i - from), l.kind.c_str(), l.what.c_str(), number,
                    points);
    }
    if (pages > 1) {
        con::gotoxy(kPageMarkX, kPageMarkRow);
        con::cprintf("-page %d of %d-", page + 1, pages);
    }
}

}  // namespace

void PurchaseSession::add_spending(const char* kind, const std::string& what, std::int32_t points) {
    spending_.push_back({kind, what, -1, points});
}

// Fills the list up to m: asking first for module 3 also rolls 1 and 2, in that order, and later
// calls find those values. m must be at least 1, since m - 1 is the index.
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

// The OBA rolls are left alone, so they survive the new start. If no mark was set, kept_ is 0 and
// all recorded spending goes.
void PurchaseSession::started_again() {
    spending_.resize(kept_);
    restart_ = false;
}

void PurchaseSession::show_bought(const WindowSpec& back) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(kBoughtWindow);
    const std::vector<core::HoldingLine> all = lines();
    bought_line(kHeadingRow, "Kind", "Item", "Number", "Points");
    con::gotoxy(kTextX, kRuleRow);
    for (int i = 0; i < kRuleCols; ++i) con::putch(196);
    con::gotoxy(kTextX, kTotalsRow);
    con::cprintf("Points spent: %d    Points left: %d    Total points: %d",
                 static_cast<int>(force_.total_points - force_.points_left),
                 static_cast<int>(force_.points_left), static_cast<int>(force_.total_points));
    // Rounds up: 25 lines give (25 + 11) / 12 = 3 pages. An empty list still has one page, for its
    // notice.
    const int pages = all.empty() ? 1 : static_cast<int>((all.size() + kLinesPerPage - 1) / kLinesPerPage);
    set(pal::kDimDark);
    con::gotoxy(kTextX, kKeysRow);
    con::cputs(pages > 1 ? "PgUp/PgDn: other page    any other key: back" : "Hit Any Key to Continue");
    set(kBoughtWindow.fg, kBoughtWindow.bg);
    int page = 0;
    for (;;) {
        draw_page(all, page, pages);
        // An extended key arrives as 0 followed by its scan code, which the second read takes.
        if (mygetchar() != 0) break;
        const int s = con::getch();
        if ((s == scan::PgDn || s == scan::Down) && page + 1 < pages)
            ++page;
        else if ((s == scan::PgUp || s == scan::Up) && page > 0)
            --page;
        else if (s != scan::PgDn && s != scan::Down && s != scan::PgUp && s != scan::Up)
            break;
    }
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
}

bool PurchaseSession::ask_restart(const WindowSpec& back) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(kRestartWindow);
    con::gotoxy(kRestartX, kRestartY);
    con::cputs("Return everything bought and start this side's");
    con::gotoxy(kRestartX, kRestartY + 1);
    con::cputs("purchase again from the infantry? (y/n) ");
    const std::int16_t r = firm_yes_no(code::No);
    CursorOff();
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
    // Any answer but yes also withdraws an earlier request.
    restart_ = r == code::Yes;
    return restart_;
}

bool session_key(PurchaseSession* session, std::int16_t key, const WindowSpec& back) {
    if (session == nullptr) return false;
    if (key == code::B)
        session->show_bought(back);
    else if (key == code::R)
        return session->ask_restart(back);
    // Reached after B as well as after a key not handled here, so the calling screen carries on.
    return false;
}

}  // namespace scr
