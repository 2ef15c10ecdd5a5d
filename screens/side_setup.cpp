#include "screens/side_setup.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "core/names.h"
#include "core/purchase.h"
#include "core/rarity.h"
#include "core/theatre_data.h"
#include "screens/purchase_header.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

namespace scr {

constexpr std::array<const char*, kNations> all_nations() {
    std::array<const char*, kNations> n{};
    for (int i = 0; i < 7; ++i) n[i] = core::axis_nat[i];
    for (int i = 0; i < 10; ++i) n[7 + i] = core::allied_nat[i];
    n[17] = core::polish_nat;
    return n;
}
extern const std::array<const char*, kNations> nations = all_nations();
const std::array<std::int16_t, kNations> nation_flag = {0, 0, 0, 1, 0, 2, 0,           // Axis
                                                        0, 0, 2, 0, 6, 0, 3, 4, 0, 0,  // Allies
                                                        1};                            // Polish

namespace {

struct Place {
    int x, y;
};

// Where the set-up draws; places inside the box they are in.
const WindowSpec nation_window{pal::kMenuBox, 10, 6, 70, 23, "Nationalities"};
const WindowSpec theatre_window{pal::kMenuBox, 25, 9, 55, 19, "Theatres"};
// The nationality menu: the Axis column, then the Allied one from entry 7.
constexpr Place kAxisHeading{7, 1};
constexpr Place kAlliedHeading{42, 1};
constexpr int kAxisEntries = 7;
constexpr int kAxisColumn = 6, kAlliedColumn = 41, kFirstNationRow = 3;
constexpr Place kNationRefusal{18, 16};
// The theatre menu, one entry a row.
constexpr int kTheatreColumn = 9, kFirstTheatreRow = 2;
constexpr Place kTheatreRefusal{5, 8};
// The questions in the data window.
constexpr Place kDateQuestion{10, 5};
constexpr Place kNotListed{8, 6};           // two rows
constexpr Place kContinueQuestion{20, 10};  // also cleared before the month
constexpr Place kPointsQuestion{20, 6};
constexpr Place kRfQuestion{10, 6};  // two rows

void go(Place p, int rows_down = 0) { con::gotoxy(p.x, p.y + rows_down); }

void nation_position(int entry, int& x, int& y) {
    const bool axis = entry < kAxisEntries;
    x = axis ? kAxisColumn : kAlliedColumn;
    y = kFirstNationRow + (axis ? entry : entry - kAxisEntries);
}

void draw_nation(int entry, bool highlighted) {
    int x = 0, y = 0;
    nation_position(entry, x, y);
    con::gotoxy(x, y);
    if (highlighted)
        set(pal::kHighlight);
    else
        set(pal::kMenuBox);
    MenuPrint(nations[entry], nation_flag[entry], pal::kMenuHotLetter);
    set(pal::kMenuBox);
}

// The entry a hot letter of the nationality menu chooses, or -1.
int nation_for_key(int k) {
    switch (k) {
    case code::G: return 0;   // German
    case code::F: return 1;   // Finnish
    case code::I: return 2;   // Italian
    case code::U: return 3;   // Rumanian
    case code::H: return 4;   // Hungarian
    case code::L: return 5;   // Bulgarian
    case code::J: return 6;   // Japanese
    case code::R: return 7;   // Russian
    case code::A: return 8;   // American
    case code::E: return 9;   // French
    case code::B: return 10;  // British
    case code::N: return 11;  // Belgian
    case code::D: return 12;  // Dutch
    case code::W: return 13;  // Norwegian
    case code::K: return 14;  // Greek
    case code::C: return 15;  // Chinese
    case code::P: return 16;  // Partisan
    case code::O: return 17;  // Polish
    default: return -1;
    }
}

int theatre_for_key(int k) {
    switch (k) {
    case code::E: return 0;  // Eastern Front
    case code::W: return 1;  // Western Front
    case code::I: return 2;  // Italy/Balkans
    case code::C: return 3;  // China/Burma
    case code::N: return 4;  // North Africa
    case code::P: return 5;  // Pacific
    default: return -1;
    }
}

void draw_theatre(int code, bool highlighted) {
    con::gotoxy(kTheatreColumn, kFirstTheatreRow + code);
    if (highlighted)
        set(pal::kHighlight);
    else
        set(pal::kMenuBox);
    MenuPrint(core::theatre[code], 0, pal::kMenuHotLetter);
    set(pal::kMenuBox);
}

// A menu of the set-up: Up and Down wrap, Enter or a hot letter chooses,
// and the entries not offered yet are refused with a message on one row.
struct Menu {
    int count;
    void (*draw)(int entry, bool highlighted);
    int (*for_key)(int key);            // the entry a hot letter chooses, or -1
    int (*sideways)(int cur, int key);  // Left and Right, or null; cur for no move
    bool (*refused)(int entry, const core::Edition& edition);
    int refuse_x, refuse_y;
};

// Returns the chosen entry, or -1 for Esc.
int choose(const Menu& m, const core::Edition& edition) {
    int cur = 0;
    m.draw(cur, true);
    Question menu(Question::Kind::Menu);
    for (;;) {
        const int k = menu.control();
        int next = cur;
        int chosen = -1;
        switch (k) {
        case code::Esc: return -1;
        case code::Down: next = (cur + 1) % m.count; break;
        case code::Up: next = (cur + m.count - 1) % m.count; break;
        case code::Enter: chosen = cur; break;
        case code::Right:
        case code::Left:
            if (m.sideways != nullptr) {
                next = m.sideways(cur, k);
                break;
            }
            [[fallthrough]];
        default: chosen = m.for_key(k); break;
        }
        if (chosen >= 0) next = chosen;
        if (next != cur) {
            m.draw(cur, false);
            m.draw(next, true);
            cur = next;
        }
        if (chosen < 0) continue;
        if (m.refused(chosen, edition)) {
            not_available(m.refuse_x, m.refuse_y, 14, 1);
            continue;
        }
        return chosen;
    }
}

// Right from an Axis entry to the Allied one beside it, Left back.
int nation_sideways(int cur, int key) {
    if (key == code::Right) return cur <= 6 ? cur + 7 : cur;
    return cur >= 7 && cur <= 13 ? cur - 7 : cur;
}

const Menu nation_menu{
    kNations,
    draw_nation,
    nation_for_key,
    nation_sideways,
    [](int e, const core::Edition& edition) { return nation_refused(nations[e], edition); },
    kNationRefusal.x,
    kNationRefusal.y};
const Menu theatre_menu{6,
                        draw_theatre,
                        theatre_for_key,
                        nullptr,
                        [](int t, const core::Edition& edition) { return !edition.offers_theatre(t); },
                        kTheatreRefusal.x,
                        kTheatreRefusal.y};

// A number field in the input colours, back to the data window's colours.
std::int16_t read_number(std::int16_t& value, int width) {
    set(pal::kHighlight);
    const std::int16_t rc = GetInt(&value, static_cast<std::int16_t>(width));
    set(data_screen.fg, data_screen.bg);
    return rc;
}

}  // namespace

void not_available(int x, int y, int fg, int bg) {
    show_held({.x = x,
               .y = y,
               .colours = pal::kError,
               .after = {static_cast<std::int16_t>(fg), static_cast<std::int16_t>(bg)}},
              "Option Not Available Yet\a");
}

bool nation_refused(const char* nationality, const core::Edition& edition) {
    if (!edition.offers_nationality(nationality)) return true;
    if (!core::Edition::is_whole_war_nationality(nationality)) return false;
    std::error_code ec;
    return !std::filesystem::is_regular_file(std::string(nationality) + ".dat", ec);
}

void DrawMainNationScreen() {
    set(pal::kBox);
    go(kAxisHeading);
    con::cprintf("AXIS");
    go(kAlliedHeading);
    con::cprintf("ALLIES");
    for (int e = 0; e < kNations; ++e) draw_nation(e, false);
}

std::int16_t get_nationality(const ScreenBuffer& picture, core::ForceInfo& force,
                             const core::Edition& edition) {
    print_header(force, HeaderRf::None);
    PopDataScreenBuffer(picture);
    MakeShadowWindow(nation_window);
    DrawMainNationScreen();

    const int chosen = choose(nation_menu, edition);
    if (chosen < 0) return 1;
    std::snprintf(force.nationality, sizeof force.nationality, "%s", nations[chosen]);
    return 0;
}

std::int16_t get_theatre(const ScreenBuffer& picture, core::ForceInfo& force, const core::Edition& edition) {
    PopDataScreenBuffer(picture);
    print_header(force, HeaderRf::None);
    MakeShadowWindow(theatre_window);
    set(pal::kMenuBox);
    for (int t = 0; t < 6; ++t) draw_theatre(t, false);

    const int chosen = choose(theatre_menu, edition);
    if (chosen < 0) return 1;
    force.theatre_no = static_cast<std::int16_t>(chosen);
    return 0;
}

int first_month(int year) { return year == 39 ? 9 : 1; }
int last_month(int year) { return year == 45 ? 8 : 12; }

std::int16_t get_date(core::ForceInfo& force) {
    for (;;) {
        go(kDateQuestion);
        con::cprintf("In what year does the scenario take place?  19");
        std::int16_t year = 0;
        if (read_number(year, 2) == -1) return 1;
        if (year >= 39 && year <= 45) {
            force.year = year;
            break;
        }
    }
    go(kContinueQuestion);
    con::clreol();
    const int lo = first_month(force.year);
    const int hi = last_month(force.year);
    for (;;) {
        go(kDateQuestion);
        con::clreol();
        go(kDateQuestion);
        con::cprintf(" What month [%d through %d]? ", lo, hi);
        force.month = 0;
        if (read_number(force.month, 2) == -1) return 1;
        if (force.month >= lo && force.month <= hi) return 0;
    }
}

std::int16_t CheckValid(const core::ForceInfo& force, const core::TheatreTables& theatres) {
    const char* nat = force.nationality;
    if (force.year == 39) {
        const bool listed = std::strcmp(nat, "German") == 0 || std::strcmp(nat, "Polish") == 0 ||
                            std::strcmp(nat, "Russian") == 0;
        return force.month == 9 && listed ? 1 : -1;
    }
    if (force.year < 40 || force.year > 45 || force.month < 1 || force.month > 12 || force.theatre_no < 0 ||
        force.theatre_no > 5)
        return -1;
    int column = -1;
    for (int i = 0; i < 7 && column < 0; ++i)
        if (std::strcmp(nat, core::axis_nat[i]) == 0) column = i;
    for (int n = 0; n < 10 && column < 0; ++n)
        if (std::strcmp(nat, core::allied_nat[n]) == 0) column = 7 + n;
    if (column < 0) return -1;
    const core::TheatreData& table = theatres[force.theatre_no];
    return table[force.year - 40][force.month][column] < 5 ? 1 : -1;
}

std::int16_t CheckContinue(const core::ForceInfo& force) {
    con::clrscr();
    go(kNotListed);
    con::cprintf("The program does not list this nationality (%s) as", force.nationality);
    go(kNotListed, 1);
    con::cprintf("active on this date in this theatre.");
    go(kContinueQuestion);
    con::cprintf("Would you like to continue? (y/n) ");
    CursorOn();
    Question q;
    for (;;) {
        const int c = q.key();
        if (c == 0) {
            con::getch();  // the scan code of an extended key
            continue;
        }
        if (c == 'Y' || c == 'y') {
            CursorOff();
            return 1;
        }
        if (c == 'N' || c == 'n' || c == 27) {
            CursorOff();
            return -1;
        }
    }
}

float raised_rf(float rf) { return rf > 1.4f ? 1.6f : rf + 0.2f; }

std::int16_t get_main_info(const ScreenBuffer& picture, core::ForceInfo& force,
                           core::ScenarioRecord& scenario, int side, const core::Edition& edition,
                           const core::TheatreTables& theatres, core::Dice& dice) {
    const bool own_scenario = side != core::Purchase::kOwnScenario;
    if (!own_scenario) {
        if (get_nationality(picture, force, edition) != 0) return 1;
        if (get_theatre(picture, force, edition) != 0) return 1;
    } else {
        const char* name = scenario.nat_name[side];
        std::snprintf(force.nationality, sizeof force.nationality, "%s", name ? name : "");
        force.theatre_no = scenario.theatre_no;
    }
    print_header(force, HeaderRf::None);
    PopDataScreenBuffer(picture);
    MakeShadowWindow(data_screen);

    if (!own_scenario) {
        if (get_date(force) != 0) return 1;
        print_header(force, HeaderRf::None);
        NewWindow(data_screen);
        if (CheckValid(force, theatres) == -1 && CheckContinue(force) == -1) return 1;
    }

    NewWindow(data_screen);
    con::clrscr();
    go(kPointsQuestion);
    if (!own_scenario) {
        con::cprintf("What is your Total Point Value? ");
        force.points_left = 0;
        std::int16_t points = 0;
        if (read_number(points, 4) < 0 || points == 0) return 1;
        force.points_left = points;
    } else {
        force.points_left = scenario.points[side];
        force.month = scenario.month_no;
        force.year = static_cast<std::int16_t>(scenario.year + 40);
        print_header(force, HeaderRf::None);
    }
    force.total_points = force.points_left;

    force.vehicle_rf = core::det_rf(dice);
    print_header(force, HeaderRf::None);
    NewWindow(data_screen);
    con::clrscr();

    if (std::strcmp(force.nationality, "Partisan") != 0) {
        const std::int32_t price = force.points_left / 10;
        go(kRfQuestion);
        con::cprintf("Would you like to spend %d points to increase your", static_cast<int>(price));
        go(kRfQuestion, 1);
        con::cprintf("vehicle rarity factor by 0.2? (y/n) ");
        const std::int16_t answer = yes_no(1);
        if (answer == -1) return 1;
        if (answer == 0) {
            force.points_left -= price;
            force.vehicle_rf = raised_rf(force.vehicle_rf);
            print_header(force, HeaderRf::None);
            NewWindow(data_screen);
        }
    }

    force.ordnance_rf = core::det_rf(dice);
    con::clrscr();
    return 0;
}

}  // namespace scr
