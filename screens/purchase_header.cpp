#include "screens/purchase_header.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "core/names.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/windows.h"

namespace scr {

void DrawHeaderScreen() {
    NewWindow(header_screen);
    con::gotoxy(1, 1);
    con::cprintf("Nationality: ");
    con::gotoxy(30, 1);
    con::cprintf("Total Points: ");
    con::gotoxy(1, 2);
    con::cprintf("Date: ");
    con::gotoxy(30, 2);
    con::cprintf("Points Remaining: ");
}

namespace {

// A value not set yet (-1) shows as an empty field.
std::string shown(long value) { return value == -1 ? std::string() : std::to_string(value); }

}  // namespace

void print_header(core::ForceInfo& force, HeaderRf rf) {
    NewWindow(header_screen);

    std::string date;
    if (force.year != -1) date = shown(force.month) + "-" + std::to_string(force.year) + ",";
    const std::string left = shown(force.points_left);
    const std::string total = shown(force.total_points);
    const char* theatre_text =
        force.theatre_no >= 0 && force.theatre_no < static_cast<int>(core::theatre.size())
            ? core::theatre[force.theatre_no]
            : "";

    con::gotoxy(15, 1);
    con::cprintf("%-15s", force.nationality);
    con::gotoxy(44, 1);
    con::cprintf("%-5s", total.c_str());
    con::gotoxy(8, 2);
    con::cprintf("%s %-15s", date.c_str(), theatre_text);
    con::gotoxy(48, 2);
    con::cprintf("%-5s", left.c_str());
    if (rf == HeaderRf::vehicle || rf == HeaderRf::both) {
        con::gotoxy(57, 2);
        con::cprintf("Vehicle RF: %1.1f", static_cast<double>(force.vehicle_rf));
    }
    if (rf == HeaderRf::ordnance || rf == HeaderRf::both) {
        con::gotoxy(57, 1);
        con::cprintf("Ordnance RF: %1.1f", static_cast<double>(force.ordnance_rf));
    }
    con::textcolor(pal::kText);
    con::textbackground(pal::kScreenBack);
}

int san_cost(const core::ScenarioRecord& scenario) {
    return scenario.scen_type && std::strcmp(scenario.scen_type, "Night Assault") == 0 ? 20 : 10;
}

std::int16_t det_san(const ScreenBuffer& picture, core::ForceInfo& force, core::ScenarioRecord& scenario) {
    force.san = 2;
    PopDataScreenBuffer(picture);
    const int cost = san_cost(scenario);
    for (;;) {
        MakeShadowWindow(data_screen);
        con::gotoxy(23, 6);
        con::cprintf("SAN costs are %d per increment", cost);
        con::gotoxy(10, 7);
        con::cprintf("Your base SAN is %d.  Would you like to change this? ", force.san);
        if (yes_no(1) != 0) return 0;

        con::gotoxy(10, 8);
        con::cprintf("Change to what level? (2 - 7) ");
        std::int16_t level = force.san;
        set(pal::kHighlight);
        const std::int16_t rc = GetInt(&level, 1);
        set(data_screen.fg, data_screen.bg);
        if (rc < 0) {
            con::gotoxy(10, 9);
            con::clreol();
            continue;
        }
        const char* refusal = nullptr;
        const long price = static_cast<long>(cost) * (level - 2);
        if (level < 2 || level > 7)
            refusal = "               Illegal Value!\a";
        else if (price > force.points_left)
            refusal = "Not enough points for purchase.\a";
        if (refusal) {
            ShowHeld({.x = 10, .y = 9, .clear_x = 10}, refusal);
            continue;
        }
        force.san = level;
        force.points_left -= price;
        return 0;
    }
}

void PostNoneWindow(const ScreenBuffer& picture, const char* nationality, const char* what) {
    PopDataScreenBuffer(picture);
    const WindowSpec none{pal::kAlert, 5, 10, 75, 15, "None Available"};
    MakeShadowWindow(none);
    con::gotoxy(15, 3);
    con::cprintf("No %s %s available for this date.", nationality, what);
    con::delay(2500);
}

}  // namespace scr
