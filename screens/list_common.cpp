#include "screens/list_common.h"

#include <cstring>
#include <string>

#include "console/console.h"
#include "core/force.h"
#include "screens/scenario_screen.h"

namespace scr {

void set_inf_line() {
    con::textbackground(7);
    con::clreol();
    con::textcolor(1);
}

void set_line() { set_inf_line(); }

void unset(const WindowSpec& window) {
    con::textcolor(window.fg);
    con::textbackground(window.bg);
}

void PrintHelp(const WindowSpec& window) {
    con::gotoxy((window.x2 - window.x1 - 10) / 2, 17);
    con::textcolor(14);
    con::cputs("? for Help");
    con::textcolor(15);
}

void DisplayHelp(const WindowSpec& window, int with_info, bool purchase_keys) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    const WindowSpec help{0, 3, 20, 5, 60, 22, "Help Screen"};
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
    set(7, 0);
    con::gotoxy(10, 15);
    con::cputs("Hit Any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(window);
    con::gotoxy(cx, cy);
}

void PointError() {
    con::gotoxy(1, 17);
    con::clreol();
    con::gotoxy(21, 17);
    set(4, 15);
    con::cputs("Not Enough Points for Purchase\a");
    con::delay(1000);
    set(15, 1);
    con::gotoxy(1, 17);
    con::clreol();
}

void ReturnError() {
    con::gotoxy(1, 17);
    con::clreol();
    con::gotoxy(25, 17);
    set(4, 15);
    con::cputs("Not That Many Purchased\a");
    con::delay(1000);
    set(15, 1);
    con::gotoxy(1, 17);
    con::clreol();
}

void PrintMore() {
    const int cx = con::wherex(), cy = con::wherey();
    con::gotoxy(33, 15);
    con::textcolor(14);
    con::cputs("-more-");
    con::textcolor(15);
    con::gotoxy(cx, cy);
}

std::int16_t NotEnough(const char* text) {
    const std::string msg = std::string("***Not enough points remaining for ") + text + " capability***";
    con::gotoxy((72 - static_cast<int>(msg.size())) / 2, 6);
    con::cputs(msg.c_str());
    con::delay(1500);
    con::gotoxy(1, 6);
    con::clreol();
    return 0;
}

void ViewScenario(core::ScenarioRecord* current, int msg_col, const WindowSpec& back) {
    if (current == nullptr) {
        con::gotoxy(msg_col, 16);
        set(1, 7);
        con::cputs("There is no current scenario.\a");
        con::delay(1500);
        set(15, 1);
        con::gotoxy(1, 16);
        con::clreol();
        return;
    }
    const con::SavedScreen saved = con::save_screen();
    con::window(1, 1, 80, 25);
    PrintScreen(*current);
    con::gotoxy(53, 20);
    set(1, 7);
    con::cputs("Hit any Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(back);
}

}  // namespace scr
