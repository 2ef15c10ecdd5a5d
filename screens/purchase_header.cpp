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

namespace {

struct Place {
    int x, y;
};

void go(Place p) { con::gotoxy(p.x, p.y); }

// The header box: two labels on each of its two rows, each value after its
// label, the RFs at the right end.
constexpr Place kNationalityLabel{1, 1}, kTotalLabel{30, 1}, kDateLabel{1, 2}, kRemainingLabel{30, 2};
constexpr Place kNationalityAt{15, 1}, kTotalAt{44, 1}, kDateAt{8, 2}, kRemainingAt{48, 2};
constexpr Place kOrdnanceRfAt{57, 1}, kVehicleRfAt{57, 2};

// The SAN question in the data window: its price, then the question, the
// level asked and a refusal on the rows below, all at one column.
constexpr Place kSanCostAt{23, 6};
constexpr int kSanX = 10, kSanQuestionY = 7, kSanLevelY = 8, kSanRefusalY = 9;

// The text in the box that tells that a list has nothing for the date.
constexpr WindowSpec kNoneWindow{pal::kAlert, 5, 10, 75, 15, "None Available"};
constexpr Place kNoneTextAt{15, 3};

}  // namespace

void DrawHeaderScreen() {
    NewWindow(header_screen);
    go(kNationalityLabel);
    con::cprintf("Nationality: ");
    go(kTotalLabel);
    con::cprintf("Total Points: ");
    go(kDateLabel);
    con::cprintf("Date: ");
    go(kRemainingLabel);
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

    go(kNationalityAt);
    con::cprintf("%-15s", force.nationality);
    go(kTotalAt);
    con::cprintf("%-5s", total.c_str());
    go(kDateAt);
    con::cprintf("%s %-15s", date.c_str(), theatre_text);
    go(kRemainingAt);
    con::cprintf("%-5s", left.c_str());
    if (rf == HeaderRf::Vehicle || rf == HeaderRf::Both) {
        go(kVehicleRfAt);
        con::cprintf("Vehicle RF: %1.1f", static_cast<double>(force.vehicle_rf));
    }
    if (rf == HeaderRf::Ordnance || rf == HeaderRf::Both) {
        go(kOrdnanceRfAt);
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
        go(kSanCostAt);
        con::cprintf("SAN costs are %d per increment", cost);
        con::gotoxy(kSanX, kSanQuestionY);
        con::cprintf("Your base SAN is %d.  Would you like to change this? ", force.san);
        if (yes_no(1) != 0) return 0;

        con::gotoxy(kSanX, kSanLevelY);
        con::cprintf("Change to what level? (2 - 7) ");
        std::int16_t level = force.san;
        set(pal::kHighlight);
        const std::int16_t rc = GetInt(&level, 1);
        set(data_screen.fg, data_screen.bg);
        if (rc < 0) {
            con::gotoxy(kSanX, kSanRefusalY);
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
            show_held({.x = kSanX, .y = kSanRefusalY, .clear_x = kSanX}, refusal);
            continue;
        }
        force.san = level;
        force.points_left -= price;
        return 0;
    }
}

void PostNoneWindow(const ScreenBuffer& picture, const char* nationality, const char* what) {
    PopDataScreenBuffer(picture);
    MakeShadowWindow(kNoneWindow);
    go(kNoneTextAt);
    con::cprintf("No %s %s available for this date.", nationality, what);
    con::delay(2500);
}

}  // namespace scr
