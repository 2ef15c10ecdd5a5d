#include "screens/rules_screens.h"

#include "console/console.h"
#include "core/leaders.h"
#include "screens/input.h"
#include "screens/windows.h"

namespace scr {
namespace {

void clear_row(int x, int y) {
    con::gotoxy(x, y);
    con::clreol();
}

// One digit in the input field's colours; false on Esc or another negative
// ending.
bool ask_digit(std::int16_t& value) {
    set(pal::kHighlight);
    const std::int16_t r = GetInt(&value, 1);
    set(pal::kDarkBox);
    return r >= 0;
}

void not_entitled(int col) {
    clear_row(col, 11);
    con::gotoxy(col, 11);
    con::cputs("You are not entitled to bonus infantry.");
    con::delay(1500);
}

}  // namespace

void det_bonus_inf(core::ForceInfo& force, core::InfRecord* inf, std::int16_t count,
                   core::ScenarioRecord& scenario) {
    const std::int32_t total = core::bonus_weighted_total(inf, count);
    const std::int16_t target = core::bonus_target(inf, count);
    if (total == 0 || target < 0) return;

    const WindowSpec w{pal::kDarkBox, 5, 7, 77, 22, "Bonus Infantry"};
    MakeShadowWindow(w);
    set(pal::kError);
    con::gotoxy(19, 3);
    con::cputs("Checking for Bonus Infantry Squads");
    set(pal::kDarkBox);

    std::int16_t opp = 3;
    if (core::scen_flag == -1) {
        force.elr = 3;
        con::gotoxy(25, 11);
        con::cputs("Enter your ELR value.  ");
        if (!ask_digit(force.elr)) return;
    } else {
        const int side = core::scen_flag == 1 ? 1 : 0;
        force.elr = scenario.elr[side];
        opp = scenario.elr[1 - side];
    }
    if (force.elr >= 5) {
        con::gotoxy(18, 11);
        con::cputs("You are not entitled to bonus infantry.");
        con::delay(1500);
        return;
    }
    clear_row(1, 11);
    if (core::scen_flag == -1) {
        con::gotoxy(20, 11);
        con::cputs("Enter your opponents ELR value.  ");
        if (!ask_digit(opp)) return;
    }
    if (force.elr >= opp) {
        not_entitled(17);
        return;
    }
    const std::int32_t bonus = core::bonus_squads(total, force.elr, opp);
    clear_row(2, 10);
    if (bonus != 0) {
        con::gotoxy(2, 10);
        con::cprintf("You're entitled to %d Bonus infantry squads of point value %d or less.",
                     static_cast<int>(bonus), inf[target].mpv);
        inf[target].bought[0] = static_cast<std::int16_t>(inf[target].bought[0] + bonus);
        clear_row(1, 11);
        con::gotoxy(16, 11);
        con::cputs("The additional squads have been added.");
    } else {
        clear_row(1, 11);
        con::gotoxy(17, 11);
        con::cputs("You are entitled to no bonus infantry.");
    }
    con::delay(2500);
    PopDataScreenBuffer();
}

}  // namespace scr
