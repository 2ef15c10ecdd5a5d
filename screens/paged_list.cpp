#include "screens/paged_list.h"

#include "console/console.h"
#include "core/units.h"
#include "screens/list_common.h"
#include "screens/purchase_header.h"
#include "screens/purchase_session.h"
#include "screens/toolkit/keys.h"

namespace scr {

namespace {

// The quantity prompt and its three-digit field share row 16 from column 3:
// 72 cells, 42 of them the prompt's own text and 3 the field. A longer name
// would wrap the field onto the help row, where its digits stayed behind.
constexpr int kPromptName = 72 - 42 - 3;
constexpr int kReturnPromptName = 72 - 40 - 3;

// Where the list draws in its window.
constexpr WindowSpec kListBox{pal::kBox, 3, 6, 78, 24};  // titled with the list's name
constexpr int kHeadingRow = 1, kRuleRow = 2;
constexpr int kFirstEntryRow = 3;
constexpr int kPromptX = 3;       // on the question row
constexpr int kNoScenarioX = 22;  // 'V' without a scenario says so there

template <class Rec>
void draw_highlighted(const PagedLook<Rec>& look, const Rec& r, int index, const WindowSpec& w) {
    con::gotoxy(look.bar_column, kFirstEntryRow + index);
    look.bar();
    look.entry(r, kFirstEntryRow + index);
    unset(w);
}

// Position in the list: the entry under the bar lies `index` entries after
// the top of the page.
template <class Rec>
struct Place {
    Rec* cur;
    Rec* top;
    int index;
    PageMarks marks;
};

// Up, Down, PgUp, PgDn, Home and End. False for any other key.
template <class Rec>
bool move(int key, Place<Rec>& p, Rec* first, Rec* last, const PagedLook<Rec>& look, const WindowSpec& w) {
    switch (key) {
    case code::Down:
        if (p.cur->next == nullptr) break;
        if (p.index < kPageRows - 1) {
            look.entry(*p.cur, kFirstEntryRow + p.index);
            p.cur = p.cur->next;
            ++p.index;
            draw_highlighted(look, *p.cur, p.index, w);
        } else {
            p.top = p.top->next;
            look.page(p.top, p.index, w, p.marks);
            p.cur = p.cur->next;
        }
        break;
    case code::Up:
        if (p.cur->prev == nullptr) break;
        if (p.index > 0) {
            look.entry(*p.cur, kFirstEntryRow + p.index);
            p.cur = p.cur->prev;
            --p.index;
            draw_highlighted(look, *p.cur, p.index, w);
        } else {
            p.top = p.top->prev;
            look.page(p.top, 0, w, p.marks);
            p.cur = p.cur->prev;
        }
        break;
    case code::PgDn:
        if (p.cur->next == nullptr) break;
        for (int i = 0; i < kPageRows && p.cur->next != nullptr; ++i) {
            p.cur = p.cur->next;
            p.top = p.top->next;
        }
        look.page(p.top, p.index, w, p.marks);
        break;
    case code::PgUp:
        if (p.top->prev == nullptr) {
            p.cur = p.top;
            p.index = 0;
        } else {
            for (int i = 0; i < kPageRows && p.top->prev != nullptr; ++i) {
                p.cur = p.cur->prev;
                p.top = p.top->prev;
            }
        }
        look.page(p.top, p.index, w, p.marks);
        break;
    case code::Home:
        p.cur = p.top = first;
        p.index = 0;
        look.page(first, 0, w, p.marks);
        break;
    case code::End:
        if (p.cur->next == nullptr) break;
        p.cur = p.top = last;
        p.index = 0;
        look.page(last, 0, w, p.marks);
        break;
    default: return false;
    }
    return true;
}

enum class Way { Buy, GiveBack };

// The quantity dialogue for the entry under the bar: units bought at their
// BPV, or given back at it. Returns how many (0 also after Esc).
template <class Rec>
std::int16_t quantity(core::ForceInfo& force, Place<Rec>& p, const PagedLook<Rec>& look, const WindowSpec& w,
                      Way way) {
    const bool buying = way == Way::Buy;
    if (!buying && p.cur->purchased <= 0) {
        return_error();
        PrintHelp(w);
        return 0;
    }
    for (;;) {
        con::gotoxy(1, kListHelpRow);
        con::clreol();
        con::gotoxy(kPromptX, kListQuestionRow);
        if (buying)
            con::cprintf("How many %.*s's would you like to purchase?   ", kPromptName, p.cur->name);
        else
            con::cprintf("How many %.*s's would you like to return?   ", kReturnPromptName, p.cur->name);
        std::int16_t qty = 0;
        set(pal::kHighlight);
        const std::int16_t rc = GetInt(&qty, 3);
        set(pal::kBox);
        if (rc == -1) {
            con::gotoxy(kPromptX, kListQuestionRow);
            con::clreol();
            PrintHelp(w);
            return 0;
        }
        if (rc < 0) {
            PrintHelp(w);
            continue;
        }
        const std::int32_t cost = std::int32_t{qty} * p.cur->bpv;
        if (buying ? force.points_left - cost < 0 : qty < 0 || qty > p.cur->purchased) {
            if (buying)
                PointError();
            else
                return_error();
            PrintHelp(w);
            continue;
        }
        con::gotoxy(kPromptX, kListQuestionRow);
        con::clreol();
        force.points_left += buying ? -cost : cost;
        p.cur->purchased = static_cast<std::int16_t>(p.cur->purchased + (buying ? qty : -qty));
        print_header(force, HeaderRf::Ordnance);
        NewWindow(w);
        look.page(p.top, p.index, w, p.marks);
        PrintHelp(w);
        return qty;
    }
}

}  // namespace

WindowSpec open_list_window(const ScreenBuffer& picture, core::ForceInfo& force, const char* title,
                            HeaderRf header_rf) {
    WindowSpec w = kListBox;
    w.title = title;
    PopDataScreenBuffer(picture);
    print_header(force, header_rf);
    MakeShadowWindow(w);
    con::clrscr();
    PrintHelp(w);
    return w;
}

void list_heading(int x, const char* heading, int rule_x, int rule_len) {
    con::gotoxy(x, kHeadingRow);
    con::textcolor(pal::kHotLetter);
    con::cputs(heading);
    con::gotoxy(rule_x, kRuleRow);
    for (int i = 0; i < rule_len; ++i) con::putch(196);
    con::textcolor(pal::kText);
}

template <class Rec>
const Rec* draw_page_rows(const PagedLook<Rec>& look, const Rec* top, int bar, const WindowSpec& window) {
    int row = 0;
    const Rec* last_drawn = nullptr;
    for (const Rec* e = top; row < kPageRows && e != nullptr; ++row, e = e->next) {
        if (row == bar) {
            con::gotoxy(look.bar_column, kFirstEntryRow + row);
            look.bar();
        }
        look.entry(*e, kFirstEntryRow + row);
        if (row == bar) unset(window);
        last_drawn = e;
    }
    for (int r = row; r < kPageRows; ++r) {
        con::gotoxy(look.clear_column, kFirstEntryRow + r);
        con::clreol();
    }
    return last_drawn;
}

template <class Rec>
std::int16_t run_paged_list(const ScreenBuffer& picture, core::ForceInfo& force, Rec* first, Rec* last,
                            core::ScenarioRecord* current, const WindowSpec& window,
                            const PagedLook<Rec>& look, PageMarks marks, PurchaseSession* session) {
    Place<Rec> p{first, first, 0, marks};
    std::int16_t bought = 0;
    Question menu(Question::Kind::Menu);
    for (;;) {
        const std::int16_t key = menu.control();
        if (move(key, p, first, last, look, window)) continue;
        if (session_key(session, key, window)) return bought;
        switch (key) {
        case code::Minus:
            bought = static_cast<std::int16_t>(bought - quantity(force, p, look, window, Way::GiveBack));
            break;
        case code::I:
            if (look.info != nullptr) look.info(*p.cur, window);
            break;
        case code::Help: DisplayHelp(window, look.help_info, session != nullptr); break;
        case code::V: view_scenario(picture, current, kNoScenarioX, window); break;
        case code::Enter:
            bought = static_cast<std::int16_t>(bought + quantity(force, p, look, window, Way::Buy));
            break;
        case code::Esc: return bought;
        default: break;
        }
    }
}

template const core::UnitRecord* draw_page_rows(const PagedLook<core::UnitRecord>&, const core::UnitRecord*,
                                                int, const WindowSpec&);
template const core::FortRecord* draw_page_rows(const PagedLook<core::FortRecord>&, const core::FortRecord*,
                                                int, const WindowSpec&);
template std::int16_t run_paged_list(const ScreenBuffer&, core::ForceInfo&, core::UnitRecord*,
                                     core::UnitRecord*, core::ScenarioRecord*, const WindowSpec&,
                                     const PagedLook<core::UnitRecord>&, PageMarks, PurchaseSession*);
template std::int16_t run_paged_list(const ScreenBuffer&, core::ForceInfo&, core::FortRecord*,
                                     core::FortRecord*, core::ScenarioRecord*, const WindowSpec&,
                                     const PagedLook<core::FortRecord>&, PageMarks, PurchaseSession*);

}  // namespace scr
