// Start-up, the title screen, the main screen and the main menu.
#pragma once

#include <functional>

#include "app/session.h"
#include "screens/toolkit/windows.h"

namespace app {

extern const char* const choices[4];

// What the program calls around its menu, each on the session's scenario;
// run(session) uses the real ones, tests put their own in.
struct Actions {
    std::function<void()> load_config;
    std::function<void()> load_theatre_data;
    std::function<void()> generate;
    std::function<int()> check_pre_existing;
    std::function<void(int)> purchase;
    std::function<void()> configure;
};
Actions real_actions(Session& session);

// The terminal is set up by the caller. Shows the title screen, resets the
// session's scenario, reads the configuration and the theatre data and runs
// the main menu; returns the exit status, 1, when the user leaves. The title
// screen makes the session's background picture, the one the actions hand
// to the screens.
int run(Session& session);
int run(Session& session, const Actions& actions);

// The title screen; also creates and paints the background picture.
void PopCreditScreen(scr::ScreenBuffer& picture);
// The main screen; fills menu_window with the "Main Menu" box.
void draw_zeb_screen(const scr::ScreenBuffer& picture, scr::WindowSpec& menu_window);
// The menu loop on an already drawn main screen; returns 1 on leaving.
int main_menu(Session& session, scr::WindowSpec& menu_window, const Actions& actions);

}  // namespace app
