#include "screens/list_common.h"

#include <cstring>
#include <string>

#include "console/console.h"
#include "core/force.h"
#include "screens/toolkit/held_message.h"
#include "screens/scenario_screen.h"

namespace scr {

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
    con::gotoxy((window.x2 - window.x1 - 10) / 2, 17);
    con::textcolor(pal::kHotLetter);
    con::cputs("? for Help");
    con::textcolor(pal::kText);
}

void DisplayHelp(const WindowSpec& window, int with_info, bool purchase_keys) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    const WindowSpec help{pal::kQueryBox, 20, 5, 60, 22, "Help Screen"};
    MakeShadowWindow(help);
    con::gotoxy(14, 1);
    con::cputs("-Commands-");
    con::gotoxy(1, 3);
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
    con::gotoxy(10, 15);
    con::cputs("Hit Any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(window);
    con::gotoxy(cx, cy);
}

void PointError() {
    ShowHeld({.x = 21, .y = 17, .clear_first = true, .colours = pal::kErrorBright, .after = pal::kBox},
             "Not Enough Points for Purchase\a");
}

void ReturnError() {
    ShowHeld({.x = 25, .y = 17, .clear_first = true, .colours = pal::kErrorBright, .after = pal::kBox},
             "Not That Many Purchased\a");
}

void PrintMore() {
    const int cx = con::wherex(), cy = con::wherey();
    con::gotoxy(33, 15);
    con::textcolor(pal::kHotLetter);
    con::cputs("-more-");
    con::textcolor(pal::kText);
    con::gotoxy(cx, cy);
}

std::int16_t NotEnough(const char* text) {
    const std::string msg = std::string("***Not enough points remaining for ") + text + " capability***";
    ShowHeld({.x = (72 - static_cast<int>(msg.size())) / 2, .y = 6, .hold_ms = 1500}, msg);
    return 0;
}

void ViewScenario(const ScreenBuffer& picture, core::ScenarioRecord* current, int msg_col, const WindowSpec& back) {
    if (current == nullptr) {
        ShowHeld({.x = msg_col, .y = 16, .hold_ms = 1500, .colours = pal::kHighlight, .after = pal::kBox},
                 "There is no current scenario.\a");
        return;
    }
    const con::SavedScreen saved = con::save_screen();
    con::window(1, 1, 80, 25);
    PrintScreen(picture, *current);
    con::gotoxy(53, 20);
    set(pal::kHighlight);
    con::cputs("Hit any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(back);
}

}  // namespace scr
