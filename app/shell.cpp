#include "app/shell.h"

#include "app/actions.h"
#include "console/console.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"

namespace app {

namespace {

struct Place {
    int x, y;
};
// Where the title screen and the main screen draw; places inside their boxes.
constexpr scr::WindowSpec kCreditsBox{scr::pal::kBox, 9, 2, 73, 23, "Credits"};
constexpr Place kReleaseLine{12, 3};
constexpr Place kCreditsPrompt{23, 20};  // "Hit ENTER to Continue", then the reading notice
constexpr scr::WindowSpec kTitleBox{scr::pal::kMenuBox, 3, 2, 77, 6, "Zebmuster"};
constexpr Place kTitleLine{13, 2};
constexpr scr::WindowSpec kMainMenuBox{scr::pal::kMenuBox, 25, 9, 56, 23, "Main Menu"};
constexpr int kMenuColumn = 3, kFirstMenuRow = 4, kMenuRowStep = 2;

int menu_row(int item) { return kFirstMenuRow + kMenuRowStep * item; }
void go(Place p) { con::gotoxy(p.x, p.y); }

}  // namespace

const char* const choices[4] = {"Generate a Random Scenario", "Purchase Forces", "Change Configuration",
                                "<ESC> Exit Zebmuster"};

Actions real_actions(Session& s) {
    return Actions{[&s] { load_config(s); },
                   [&s] { load_theatre_data(s); },
                   [&s] { generate_scenario(s); },
                   [&s] { return check_pre_existing(s); },
                   [&s](int side) { purchase_forces(s, side); },
                   [&s] { change_configuration(s); }};
}

void PopCreditScreen(scr::ScreenBuffer& picture) {
    scr::Clear();
    scr::InitScreenBuffer(picture, 178, scr::LightGray);  // light grey on black
    scr::PopScreenBuffer(picture);

    const scr::WindowSpec& w = kCreditsBox;
    scr::MakeShadowWindow(w);
    con::window(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1);
    con::clrscr();
    go(kReleaseLine);
    scr::set(scr::pal::kBox);
    con::cprintf("Zebmuster - Release Version 1.00");

    scr::NewWindow(w);
    scr::set(scr::pal::kHighlight);
    go(kCreditsPrompt);
    con::cprintf("Hit ENTER to Continue");
    scr::Question wait;
    while (wait.key() != scr::ch::Enter) {
    }

    go(kCreditsPrompt);
    scr::set(scr::pal::kErrorOnBox);
    con::clreol();
    scr::set(scr::pal::kErrorBright);
    con::cprintf("Reading Data Files...");
}

void draw_zeb_screen(const scr::ScreenBuffer& picture, scr::WindowSpec& menu_window) {
    scr::Clear();
    if (picture) {
        scr::PopScreenBuffer(picture);
    } else {
        con::textbackground(scr::pal::kDesktopBack);
        con::clrscr();
    }

    scr::MakeShadowWindow(kTitleBox);
    go(kTitleLine);
    con::cprintf("Zeberon -  Zebmuster:  Version 1.00");

    menu_window = kMainMenuBox;
    scr::MakeShadowWindow(menu_window);
    scr::set(scr::pal::kMenuBox);
    for (int i = 0; i < 4; ++i) {
        con::gotoxy(kMenuColumn, menu_row(i));
        scr::MenuPrint(choices[i], 0, scr::pal::kMenuHotLetter);
    }
}

int main_menu(Session& session, scr::WindowSpec& menu_window, const Actions& actions) {
    int item = 0;
    int purchase_side = -1;
    scr::Question menu(scr::Question::Kind::Menu);
    for (;;) {
        int redraw = 1;
        const int row = menu_row(item);
        con::gotoxy(kMenuColumn, row);
        scr::set(scr::pal::kHighlight);
        scr::MenuPrint(choices[item], 0, scr::pal::kMenuHotLetter);
        scr::set(scr::pal::kMenuBox);
        con::gotoxy(kMenuColumn, row);

        int chosen;
        switch (menu.control()) {
        case scr::code::Up:
            scr::MenuPrint(choices[item], 0, scr::pal::kMenuHotLetter);
            item = item == 0 ? 3 : item - 1;
            continue;
        case scr::code::Down:
            scr::MenuPrint(choices[item], 0, scr::pal::kMenuHotLetter);
            item = item == 3 ? 0 : item + 1;
            continue;
        case scr::code::Enter: chosen = item; break;
        case scr::code::G: chosen = item = 0; break;
        case scr::code::P: chosen = item = 1; break;
        case scr::code::C: chosen = item = 2; break;
        case scr::code::Esc: chosen = 3; break;
        default: continue;
        }

        switch (chosen) {
        case 0:
            actions.generate();
            session.scenario_current = true;
            break;
        case 1:
            if (session.scenario_current) {
                const int r = actions.check_pre_existing();
                if (r == -20) {
                    core::Init(session.scenario);
                    session.scenario_current = false;
                    purchase_side = -1;
                } else if (r != -10) {
                    purchase_side = r;
                    actions.purchase(r);
                }
            } else {
                actions.purchase(purchase_side);
            }
            break;
        case 2: actions.configure(); break;
        default:
            redraw = 0;
            if (scr::really_quit() != 0) {
                scr::NewWindow(menu_window);
                continue;
            }
            return 1;
        }
        if (redraw) draw_zeb_screen(session.screen_buffer, menu_window);
    }
}

int run(Session& session) { return run(session, real_actions(session)); }

int run(Session& session, const Actions& actions) {
    const int saved_attr = con::gettextattr();
    scr::CursorOff();
    session.scenario = core::ScenarioRecord{};  // extras start out null
    session.scenario_current = false;
    PopCreditScreen(session.screen_buffer);
    core::Init(session.scenario);
    actions.load_config();
    actions.load_theatre_data();
    scr::WindowSpec menu_window;
    draw_zeb_screen(session.screen_buffer, menu_window);
    const int status = main_menu(session, menu_window, actions);

    con::window(1, 1, con::kCols, con::kRows);
    con::textattr(saved_attr);
    con::clrscr();
    scr::CursorOn();
    return status;
}

}  // namespace app
