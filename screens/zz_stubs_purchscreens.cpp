// TEMPORARY: minimal stand-ins for the purchase header and the scenario screen.
#include "screens/zz_stubs_purchscreens.h"

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "screens/purchase_header.h"
#include "screens/windows.h"

namespace scr {

void PrintScreen(core::ScenarioRecord&) {
    PopScreenBuffer();
    WindowSpec w{15, 1, 2, 2, 78, 24, "Current Scenario Information"};
    MakeShadowWindow(w);
    con::cputs("Theatre:");
}

void print_header(core::ForceInfo& force, int mode) {
    NewWindow(header_screen);
    con::gotoxy(15, 1);
    con::cprintf("%-15s", force.nationality);
    con::gotoxy(48, 2);
    if (force.points_left == -1) con::cprintf("%-5s", "");
    else con::cprintf("%-5d", force.points_left);
    if (mode & 1) { con::gotoxy(57, 2); con::cprintf("Vehicle RF: %1.1f", force.vehicle_rf); }
    if (mode & 2) { con::gotoxy(57, 1); con::cprintf("Ordnance RF: %1.1f", force.ordnance_rf); }
    set(15, 0);
}

void PostNoneWindow(const char* nationality, const char* what) {
    PopDataScreenBuffer();
    WindowSpec w{15, 4, 5, 10, 75, 15, "None Available"};
    MakeShadowWindow(w);
    con::gotoxy(15, 3);
    con::cprintf("No %s %s available for this date.", nationality, what);
    con::delay(2500);
}

}  // namespace scr
