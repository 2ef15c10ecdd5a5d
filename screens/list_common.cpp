#include "screens/list_common.h"

#include <cstring>
#include <string>

#include "console/console.h"
#include "core/force.h"
#include "screens/scenario_screen.h"
#include "screens/toolkit/held_message.h"

namespace scr {

namespace {

struct Place {
    int x, y;
};
// Where the shared list routines draw: places in the list window unless
// said otherwise.
constexpr int kHelpHintWidth = 10;  // "? for Help"
constexpr WindowSpec kHelpBox{pal::kQueryBox, 20, 5, 60, 22, "Help Screen"};
constexpr Place kHelpHeading{14, 1};  // in the help box, as the two below
constexpr Place kHelpLines{1, 3};
constexpr Place kHelpContinue{10, 15};
constexpr int kPointErrorX = 21, kReturnErrorX = 25;
constexpr Place kMoreAt{33, 15};
constexpr int kCapabilityRow = 6, kCapabilityWidth = 72;  // the message centred across it
constexpr Place kViewContinue{53, 20};                    // on the scenario screen

void go(Place p) { con::gotoxy(p.x, p.y); }

}  // namespace

void set_inf_line() {
    con::textbackground(pal::kBarBack);
    con::clreol();
    con::textcolor(pal::kBarText);
}

void set_line() { set_inf_line(); }

void unset(const WindowSpec& window) {
    con::textcolor(window.fg);
    con::textbackground(window.bg);
}

void PrintHelp(const WindowSpec& window) {
    con::gotoxy((window.x2 - window.x1 - kHelpHintWidth) / 2, kListHelpRow);
    con::textcolor(pal::kHotLetter);
    con::cputs("? for Help");
    con::textcolor(pal::kText);
}

void DisplayHelp(const WindowSpec& window, int with_info, bool purchase_keys) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(kHelpBox);
    go(kHelpHeading);
    con::cputs("-Commands-");
    go(kHelpLines);
    con::cprintf("   'V'   = View Current Scenario\n\r");
    if (with_info == 1) {
        con::cprintf("   'I'   = Give More Info on the Item\n\r");
        con::cprintf("           Under the Cursor\n\r");
    }
    con::cprintf(" <ENTER> = Purchase Unit Under the\n\r");
    con::cprintf("           Cursor\n\r");
    con::cprintf("    %c    = Cursor Up\n\r", 24);
    con::cprintf("    %c    = Cursor Down\n\r", 25);
    con::cprintf("   Home  = Go to Beginning of List\n\r");
    con::cprintf("   End   = Go to End of List\n\r");
    con::cprintf("  <ESC>  = Exit\n\r");
    if (purchase_keys) con::cprintf("%s\n\r", kPurchaseKeysHelp);
    set(pal::kDimDark);
    go(kHelpContinue);
    con::cputs("Hit Any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(window);
    con::gotoxy(cx, cy);
}

namespace {
// A refusal on the list's help row, held, then the box's colours again.
void list_error(int x, const char* text) {
    show_held(
        {.x = x, .y = kListHelpRow, .clear_first = true, .colours = pal::kErrorBright, .after = pal::kBox},
        text);
}
}  // namespace

void PointError() { list_error(kPointErrorX, "Not Enough Points for Purchase\a"); }

void return_error() { list_error(kReturnErrorX, "Not That Many Purchased\a"); }

void PrintMore() {
    const int cx = con::wherex(), cy = con::wherey();
    go(kMoreAt);
    con::textcolor(pal::kHotLetter);
    con::cputs("-more-");
    con::textcolor(pal::kText);
    con::gotoxy(cx, cy);
}

std::int16_t NotEnough(const char* text) {
    const std::string msg = std::string("***Not enough points remaining for ") + text + " capability***";
    show_held(
        {.x = (kCapabilityWidth - static_cast<int>(msg.size())) / 2, .y = kCapabilityRow, .hold_ms = 1500},
        msg);
    return 0;
}

void view_scenario(const ScreenBuffer& picture, core::ScenarioRecord* current, int msg_col,
                   const WindowSpec& back) {
    if (current == nullptr) {
        show_held({.x = msg_col,
                   .y = kListQuestionRow,
                   .hold_ms = 1500,
                   .colours = pal::kHighlight,
                   .after = pal::kBox},
                  "There is no current scenario.\a");
        return;
    }
    const con::SavedScreen saved = con::save_screen();
    con::window(1, 1, con::kCols, con::kRows);
    PrintScreen(picture, *current);
    go(kViewContinue);
    set(pal::kHighlight);
    con::cputs("Hit any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(back);
}

}  // namespace scr
