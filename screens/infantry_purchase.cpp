#include "screens/infantry_purchase.h"

#include <array>
#include <cstdio>

#include "console/console.h"
#include "core/purchase_prices.h"
#include "screens/purchase_header.h"
#include "screens/purchase_session.h"
#include "screens/toolkit/keys.h"

namespace scr {

namespace {

constexpr WindowSpec kInfWindow{pal::kBox, 3, 6, 77, 24, "Infantry Purchase"};

// The column headings over a rule, then the list from kFirstRow.
struct Heading {
    int x;
    const char* text;
};
constexpr int kHeadingRow = 2;
constexpr std::array<Heading, 12> kHeadings = {{{7, "TYPE"},
                                                {13, "CLASS"},
                                                {19, "MPV"},
                                                {26, "NORMAL"},
                                                {36, "A"},
                                                {40, "S"},
                                                {43, "AS"},
                                                {48, "C"},
                                                {51, "AC"},
                                                {55, "SC"},
                                                {59, "ASC"},
                                                {67, "TOTAL"}}};
constexpr int kRuleX = 4, kRuleY = 3, kRuleCols = 68;
constexpr int kFirstRow = 4;

// An entry's row: its fields, the counts of the classes after the normal
// one, the total, and the column from which the window's colours return.
constexpr int kLineStart = 1;  // a row is cleared from here
constexpr int kTypeCol = 6, kUnitClassCol = 14, kMpvCol = 19, kNormalCol = 28;
constexpr std::array<int, 7> kClassCol = {35, 39, 43, 47, 51, 55, 59};
constexpr int kTotalCol = 67, kRowEndCol = 73;

// The arrows beside the list for entries hidden above or below.
constexpr int kMarkCol = 72, kMarkAboveRow = 3, kMarkBelowRow = 15;

// Questions below the list; the class choice stands on the same row after
// its question. The help hint and the refusals are two rows lower.
constexpr int kPromptX = 2, kPromptRow = 15;
constexpr int kClassChoiceX = 48;
constexpr int kHelpRow = 17;
constexpr int kNoScenarioX = 20;  // the 'V' key's message without a scenario

std::int32_t shown_mpv(const core::InfRecord& r, std::int16_t surcharge) {
    return std::int32_t{r.mpv} + surcharge;
}

// A value in the MPV column of a highlighted row. A three-digit price shown
// while choosing must not leave its last digit behind a shorter one.
void show_mpv_column(std::int32_t value, int row) {
    con::gotoxy(kMpvCol, row);
    set(pal::kHighlight);
    // Blanks to the width of the widest price, so that a shorter one
    // shown after it leaves no digits behind.
    char text[16];
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(value));
    con::cprintf("%-6s", text);
    set(pal::kBox);
}

void restore_mpv(const core::InfRecord& r, std::int16_t surcharge, int row) {
    show_mpv_column(shown_mpv(r, surcharge), row);
}

// The class choice among the classes whose flag is set, from class `start`
// (whose flag must be set); returns the class, or -1 on Esc.
std::int16_t choose_class(const core::InfRecord& record, std::int16_t surcharge, int row,
                          const std::array<std::int16_t, 8>& flags, int start) {
    con::gotoxy(kPromptX, kPromptRow);
    con::clreol();
    con::cprintf("Select the type of the %s's using %c and %c.   ", record.type, 24, 25);
    int c = start;
    // The price column shows class 0 already.
    if (c != 0) show_mpv_column(core::inf_price(record.mpv, c, surcharge), row);
    Question menu(Question::Kind::Menu);
    for (;;) {
        set_class_line();
        con::cputs(core::inf_class[static_cast<std::size_t>(c)]);
        unset_class_line();
        con::clreol();
        const std::int16_t k = menu.control();
        if (k == code::Up || k == code::Down) {
            do {
                c = k == code::Up ? (c + 7) % 8 : (c + 1) % 8;
            } while (!flags[static_cast<std::size_t>(c)]);
            show_mpv_column(core::inf_price(record.mpv, c, surcharge), row);
        } else if (k == code::Enter) {
            return static_cast<std::int16_t>(c);
        } else if (k == code::Esc) {
            con::gotoxy(kLineStart, kPromptRow);
            con::clreol();
            restore_mpv(record, surcharge, row);
            return -1;
        }
    }
}

int squads_of(const core::InfRecord& r) {
    int n = 0;
    for (std::int16_t b : r.bought) n += b;
    return n;
}

class InfScreen {
public:
    InfScreen(const ScreenBuffer& picture, const WindowSpec& window, core::ForceInfo& force,
              core::InfRecord* inf, int count, std::int16_t surcharge, core::ScenarioRecord* current,
              PurchaseSession* session)
        : picture_(picture),
          window_(window),
          force_(force),
          inf_(inf),
          count_(count),
          surcharge_(surcharge),
          current_(current),
          session_(session) {}

    std::int16_t run();

private:
    int row() const { return kFirstRow + cur_ - top_; }
    void draw(int i, bool highlighted) {
        const int r = kFirstRow + i - top_;
        if (highlighted) {
            con::gotoxy(kLineStart, r);
            set_inf_line();
        }
        PrintInfRecord(inf_[i], surcharge_, r, force_, window_);
        if (highlighted) unset(window_);
    }
    void draw_page() {
        const int end = top_ + kInfRows < count_ ? top_ + kInfRows : count_;
        for (int i = top_; i < end; ++i) draw(i, i == cur_);
    }
    // Arrows beside the list tell that entries are hidden above or below.
    void draw_marks() {
        if (count_ <= kInfRows) return;
        con::textcolor(pal::kHotLetter);
        con::gotoxy(kMarkCol, kMarkAboveRow);
        con::putch(top_ > 0 ? 24 : ' ');
        con::gotoxy(kMarkCol, kMarkBelowRow);
        con::putch(top_ + kInfRows < count_ ? 25 : ' ');
        con::textcolor(pal::kText);
    }
    void move_to(int i) {
        if (i >= top_ && i < top_ + kInfRows) {
            draw(cur_, false);
            cur_ = i;
            draw(cur_, true);
            return;
        }
        top_ = i < top_ ? i : i - kInfRows + 1;
        cur_ = i;
        draw_page();
    }
    void purchase();
    void give_back();
    // "How many TYPE's would you like to VERB?" and the count typed: the
    // field's result, with `qty` 0 unless a number was entered.
    std::int16_t ask_count(const core::InfRecord& e, const char* verb, std::int16_t& qty);
    void clear_prompt();

    const ScreenBuffer& picture_;
    WindowSpec window_;
    core::ForceInfo& force_;
    core::InfRecord* inf_;
    int count_;
    std::int16_t surcharge_;
    core::ScenarioRecord* current_;
    PurchaseSession* session_;
    int top_ = 0;
    int cur_ = 0;
    std::int16_t bought_ = 0;
};

std::int16_t InfScreen::ask_count(const core::InfRecord& e, const char* verb, std::int16_t& qty) {
    con::gotoxy(kLineStart, kHelpRow);
    con::clreol();
    con::gotoxy(kPromptX, kPromptRow);
    con::cprintf("How many %s's would you like to %s?   ", e.type, verb);
    con::clreol();
    set(pal::kHighlight);
    const std::int16_t rc = GetInt(&qty, 3);
    set(pal::kBox);
    return rc;
}

void InfScreen::clear_prompt() {
    con::gotoxy(kLineStart, kPromptRow);
    con::clreol();
}

void InfScreen::purchase() {
    core::InfRecord& e = inf_[cur_];
    for (;;) {
        std::int16_t qty = 0;
        const std::int16_t rc = ask_count(e, "purchase", qty);
        if (rc == -1 || (rc == 0 && qty == 0)) {
            clear_prompt();
            return;
        }
        if (rc != 0) continue;
        if (force_.points_left - std::int32_t{qty} * e.mpv < 0) {
            PointError();
            continue;
        }
        const std::int16_t cls = GetClass(force_, e, surcharge_, row());
        if (cls == -1) continue;
        con::gotoxy(kLineStart, kHelpRow);
        con::clreol();
        const std::int32_t total = std::int32_t{qty} * core::inf_price(e.mpv, cls, surcharge_);
        if (force_.points_left - total < 0) {
            PointError();
            restore_mpv(e, surcharge_, row());
            continue;
        }
        force_.points_left -= total;
        e.bought[static_cast<std::size_t>(cls)] =
            static_cast<std::int16_t>(e.bought[static_cast<std::size_t>(cls)] + qty);
        bought_ = static_cast<std::int16_t>(bought_ + qty);
        draw(cur_, true);
        print_header(force_, HeaderRf::None);
        NewWindow(window_);
        return;
    }
}

// The purchase dialogue the other way round: squads of the entry go back in
// a class they were bought in, at the price they cost. The count of this
// call falls with them, below 0 when squads of an earlier call go back.
void InfScreen::give_back() {
    core::InfRecord& e = inf_[cur_];
    if (squads_of(e) == 0) {
        return_error();
        return;
    }
    std::array<std::int16_t, 8> held{};
    for (std::size_t c = 0; c < 8; ++c) held[c] = e.bought[c] > 0 ? 1 : 0;
    int first_held = 0;
    while (!held[static_cast<std::size_t>(first_held)]) ++first_held;
    for (;;) {
        std::int16_t qty = 0;
        const std::int16_t rc = ask_count(e, "return", qty);
        if (rc == -1 || (rc == 0 && qty == 0)) {
            clear_prompt();
            return;
        }
        if (rc != 0) continue;
        if (qty < 0 || qty > squads_of(e)) {
            return_error();
            continue;
        }
        const std::int16_t cls = choose_class(e, surcharge_, row(), held, first_held);
        if (cls == -1) continue;
        con::gotoxy(kLineStart, kHelpRow);
        con::clreol();
        std::int16_t& in_class = e.bought[static_cast<std::size_t>(cls)];
        if (qty > in_class) {
            return_error();
            restore_mpv(e, surcharge_, row());
            continue;
        }
        force_.points_left += std::int32_t{qty} * core::inf_price(e.mpv, cls, surcharge_);
        in_class = static_cast<std::int16_t>(in_class - qty);
        bought_ = static_cast<std::int16_t>(bought_ - qty);
        draw(cur_, true);
        print_header(force_, HeaderRf::None);
        NewWindow(window_);
        return;
    }
}

std::int16_t InfScreen::run() {
    const WindowSpec& w = window_;
    for (const Heading& h : kHeadings) {
        con::gotoxy(h.x, kHeadingRow);
        con::cputs(h.text);
    }
    con::gotoxy(kRuleX, kRuleY);
    for (int i = 0; i < kRuleCols; ++i) con::putch(196);
    draw_page();

    Question menu(Question::Kind::Menu);
    for (;;) {
        con::gotoxy(kLineStart, kPromptRow);
        con::clreol();
        PrintHelp(w);
        draw_marks();
        const std::int16_t key = menu.control();
        if (session_key(session_, key, w)) return bought_;
        switch (key) {
        case code::Enter: purchase(); break;
        case code::Minus: give_back(); break;
        case code::Esc: return bought_;
        case code::Down:
            if (cur_ < count_ - 1) move_to(cur_ + 1);
            break;
        case code::Up:
            if (cur_ > 0) move_to(cur_ - 1);
            break;
        case code::Home:
        case code::PgUp: move_to(0); break;
        case code::End:
        case code::PgDn:
            if (cur_ < count_ - 1) move_to(count_ - 1);
            break;
        case code::Help: DisplayHelp(w, 0, session_ != nullptr); break;
        case code::V: view_scenario(picture_, current_, kNoScenarioX, w); break;
        default: break;
        }
    }
}

}  // namespace

void set_class_line() {
    con::gotoxy(kClassChoiceX, kPromptRow);
    con::textbackground(pal::kBarBack);
    con::textcolor(pal::kBarText);
}

void unset_class_line() {
    con::textcolor(pal::kText);
    con::textbackground(pal::kBoxBack);
}

void PrintInfRecord(const core::InfRecord& record, std::int16_t surcharge, int row,
                    const core::ForceInfo& force, const WindowSpec& window) {
    std::array<std::int16_t, 8> allowed{};
    allowed[0] = 1;
    core::check_allowed(allowed, record, force.nationality);
    char num[8];
    con::gotoxy(kLineStart, row);
    con::clreol();
    con::gotoxy(kTypeCol, row);
    con::cprintf("%5s", record.type);
    con::gotoxy(kUnitClassCol, row);
    con::cprintf("%2s", record.unit_class);
    con::gotoxy(kMpvCol, row);
    con::cprintf("%2d", static_cast<int>(shown_mpv(record, surcharge)));
    con::gotoxy(kNormalCol, row);
    if (record.bought[0] != 0) std::snprintf(num, sizeof num, "%d", record.bought[0]);
    con::cprintf("%2s", record.bought[0] != 0 ? num : "--");
    int total = record.bought[0];
    for (std::size_t c = 1; c < 8; ++c) {
        total += record.bought[c];
        con::gotoxy(kClassCol[c - 1], row);
        if (record.bought[c] != 0) {
            std::snprintf(num, sizeof num, "%d", record.bought[c]);
            con::cprintf("%2s", num);
        } else if (allowed[c]) {
            con::cputs("--");
        } else {
            con::textcolor(pal::kMarked);
            con::cputs("NA");
            con::textcolor(window.fg);
        }
    }
    con::gotoxy(kTotalCol, row);
    if (total > 0)
        con::cprintf("%3d", total);
    else
        con::cputs("   ");
    con::gotoxy(kRowEndCol, row);
    con::textbackground(pal::kBoxBack);
    con::clreol();
}

std::int16_t GetClass(core::ForceInfo& force, const core::InfRecord& record, std::int16_t surcharge,
                      int row) {
    std::array<std::int16_t, 8> allowed{};
    allowed[0] = 1;
    core::check_allowed(allowed, record, force.nationality);
    return choose_class(record, surcharge, row, allowed, 0);
}

std::int16_t PurchInf(const ScreenBuffer& picture, core::ForceInfo& force, std::span<core::InfRecord> inf,
                      std::int16_t surcharge, core::ScenarioRecord* current, PurchaseSession* session) {
    const WindowSpec& w = kInfWindow;
    print_header(force, HeaderRf::None);
    PopDataScreenBuffer(picture);
    MakeShadowWindow(w);
    if (inf.empty()) return 0;
    InfScreen screen(picture, w, force, inf.data(), static_cast<int>(inf.size()), surcharge, current,
                     session);
    return screen.run();
}

}  // namespace scr
