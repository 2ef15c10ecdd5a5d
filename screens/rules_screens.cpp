#include "screens/rules_screens.h"

#include "console/console.h"
#include "core/leaders.h"
#include "core/purchase.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/windows.h"

namespace scr {
namespace {

// Where the bonus infantry dialogue writes, in its box: a heading, then
// one line of questions and answers with the entitlement above it.
constexpr WindowSpec kBonusBox{pal::kDarkBox, 5, 7, 77, 22, "Bonus Infantry"};
struct BonusLayout {
    int heading_x, heading_y;
    int line;           // the questions' and answers' row
    int own_elr_x;      // "Enter your ELR value."
    int opp_elr_x;      // "Enter your opponents ELR value."
    int own_refusal_x;  // refused for the own ELR
    int refusal_x;      // refused for the opponent's
    int entitled_x, entitled_y;
    int added_x, none_x;
};
constexpr BonusLayout kAt{19, 3, 11, 25, 20, 18, 17, 2, 10, 16, 17};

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
    clear_row(col, kAt.line);
    con::gotoxy(col, kAt.line);
    con::cputs("You are not entitled to bonus infantry.");
    con::delay(1500);
}

}  // namespace

void det_bonus_inf(const ScreenBuffer& picture, core::ForceInfo& force, std::span<core::InfRecord> inf,
                   int side, core::ScenarioRecord& scenario) {
    const std::int32_t total = core::bonus_weighted_total(inf);
    const std::int16_t target = core::bonus_target(inf);
    if (total == 0 || target < 0) return;

    MakeShadowWindow(kBonusBox);
    set(pal::kError);
    con::gotoxy(kAt.heading_x, kAt.heading_y);
    con::cputs("Checking for Bonus Infantry Squads");
    set(pal::kDarkBox);

    std::int16_t opp = 3;
    const bool own_scenario = side == core::Purchase::kOwnScenario;
    if (own_scenario) {
        force.elr = 3;
        con::gotoxy(kAt.own_elr_x, kAt.line);
        con::cputs("Enter your ELR value.  ");
        if (!ask_digit(force.elr)) return;
    } else {
        const int own = side == 1 ? 1 : 0;
        force.elr = scenario.elr[own];
        opp = scenario.elr[1 - own];
    }
    if (force.elr >= 5) {
        con::gotoxy(kAt.own_refusal_x, kAt.line);
        con::cputs("You are not entitled to bonus infantry.");
        con::delay(1500);
        return;
    }
    clear_row(1, kAt.line);
    if (own_scenario) {
        con::gotoxy(kAt.opp_elr_x, kAt.line);
        con::cputs("Enter your opponents ELR value.  ");
        if (!ask_digit(opp)) return;
    }
    if (force.elr >= opp) {
        not_entitled(kAt.refusal_x);
        return;
    }
    const std::int32_t bonus = core::bonus_squads(total, force.elr, opp);
    clear_row(kAt.entitled_x, kAt.entitled_y);
    if (bonus != 0) {
        con::gotoxy(kAt.entitled_x, kAt.entitled_y);
        con::cprintf("You're entitled to %d Bonus infantry squads of point value %d or less.",
                     static_cast<int>(bonus), inf[target].mpv);
        inf[target].bought[0] = static_cast<std::int16_t>(inf[target].bought[0] + bonus);
        clear_row(1, kAt.line);
        con::gotoxy(kAt.added_x, kAt.line);
        con::cputs("The additional squads have been added.");
    } else {
        clear_row(1, kAt.line);
        con::gotoxy(kAt.none_x, kAt.line);
        con::cputs("You are entitled to no bonus infantry.");
    }
    con::delay(2500);
    PopDataScreenBuffer(picture);
}

}  // namespace scr
