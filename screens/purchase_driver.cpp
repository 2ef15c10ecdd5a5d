#include "screens/purchase_driver.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/dice.h"
#include "core/extensions.h"
#include "core/force.h"
#include "core/leaders.h"
#include "core/names.h"
#include "core/units.h"
#include "files/force_report.h"
#include "files/fortfile.h"
#include "files/natfile.h"
#include "screens/capabilities.h"
#include "screens/filename.h"
#include "screens/force_summary.h"
#include "screens/fort_purchase.h"
#include "screens/infantry_purchase.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/oba_purchase.h"
#include "screens/purchase_header.h"
#include "screens/rules_screens.h"
#include "screens/scenario_screen.h"
#include "screens/side_setup.h"
#include "screens/unit_purchase.h"
#include "screens/toolkit/windows.h"

namespace scr {

const std::array<std::int16_t, 6> choices2_flag = {10, 9, 0, 0, 0, 0};

namespace {

const WindowSpec query_window{pal::kQueryValue, 5, 5, 75, 20, "Current Scenario Query"};

using Choices = std::array<std::array<char, 80>, 6>;

void draw_choice(const Choices& choices, int line, bool highlighted) {
    con::gotoxy(14, 6 + line);
    if (highlighted) {
        set(pal::kBox);
        MenuPrint(choices[line].data(), choices2_flag[line], pal::kMenuHotLetter);
    } else {
        set(pal::kQueryBox);
        MenuPrint(choices[line].data(), choices2_flag[line], pal::kAlertLetter);
    }
    set(pal::kQueryBox);
}

const char* name_or_empty(const char* s) { return s ? s : ""; }

// With the whole war a scenario may bring Japanese or Chinese forces whose
// data file has not come with the program: refused like in the menu.
bool side_refused(const char* nationality) {
    return core::extensions().whole_war && nationality && nation_refused(nationality);
}

void show_scenario(core::ScenarioRecord& scenario) {
    const con::SavedScreen saved = con::save_screen();
    con::window(1, 1, 80, 25);
    PrintScreen(scenario);
    set(pal::kHighlight);
    con::gotoxy(55, 20);
    con::cprintf("Hit a Key to Continue");
    mygetchar();
    con::restore_screen(saved);
    NewWindow(query_window);
}

}  // namespace

const char* theatre_preposition(int theatre_no) {
    switch (theatre_no) {
        case 2:
        case 3:
        case 4: return "in";
        case 5: return "in the";
        default: return "on the";
    }
}

std::int16_t CheckPreExisting(core::ScenarioRecord& scenario) {
    PopScreenBuffer();
    MakeShadowWindow(query_window);
    set(pal::kQueryBox);
    const char* axis = name_or_empty(scenario.nat_name[0]);
    const char* allied = name_or_empty(scenario.nat_name[1]);
    const int t = scenario.theatre_no;
    const int m = scenario.month_no;
    con::gotoxy(5, 2);
    con::cprintf("The current scenario involves %s and %s forces", axis, allied);
    con::gotoxy(5, 3);
    con::cprintf("fighting %s %s", theatre_preposition(t), t >= 0 && t < 6 ? core::theatre[t] : "");
    con::cprintf(" during %s 194%d.", m >= 0 && m <= 12 ? core::month[m] : "", scenario.year);

    Choices choices2{};
    std::snprintf(choices2[0].data(), choices2[0].size(), "Purchase Axis (%s) Forces for this Scenario", axis);
    std::snprintf(choices2[1].data(), choices2[1].size(), "Purchase Allied (%s) Forces for this Scenario", allied);
    std::snprintf(choices2[2].data(), choices2[2].size(), "Purchase Forces for a Different Scenario");
    std::snprintf(choices2[3].data(), choices2[3].size(), "View Current Scenario");
    std::snprintf(choices2[4].data(), choices2[4].size(), "Erase the Current Scenario");
    std::snprintf(choices2[5].data(), choices2[5].size(), "<ESC> Exit to Main Menu");
    for (int line = 0; line < 6; ++line) draw_choice(choices2, line, false);

    int cur = 0;
    draw_choice(choices2, cur, true);
    Question menu(Question::Kind::Menu);
    for (;;) {
        const int k = menu.control();
        int next = cur;
        int chosen = -1;
        switch (k) {
            case code::Esc: return -10;
            case code::Up: next = (cur + 5) % 6; break;
            case code::Down: next = (cur + 1) % 6; break;
            case code::Enter: chosen = cur; break;
            case code::X: chosen = 0; break;
            case code::A: chosen = 1; break;
            case code::P: chosen = 2; break;
            case code::V: chosen = 3; break;
            case code::E: chosen = 4; break;
            default: break;
        }
        if (chosen >= 0) next = chosen;
        if (next != cur) {
            draw_choice(choices2, cur, false);
            draw_choice(choices2, next, true);
            cur = next;
        }
        switch (chosen) {
            case 0:
            case 1:
                if (side_refused(scenario.nat_name[chosen])) {
                    not_available(14, 13, 0, 3);
                    break;
                }
                return static_cast<std::int16_t>(chosen);
            case 2: return -1;
            case 3: show_scenario(scenario); break;
            case 4: return -20;
            case 5: return -10;
            default: break;
        }
    }
}

namespace {

bool special_bought(const core::ForceInfo& f) {
    return f.ski || f.winter_cam_inf || f.winter_cam_veh || f.mol || f.para;
}

std::int16_t count16(std::size_t n) { return static_cast<std::int16_t>(n); }

}  // namespace

void dyo(core::ScenarioRecord& scenario, int side) {
    core::seed_for_run(static_cast<long long>(con::now()));
    core::scen_flag = static_cast<std::int16_t>(side);
    core::ForceInfo force{};  // the starting values, nationality empty

    PopScreenBuffer();
    MakeShadowWindow(header_screen);
    DrawHeaderScreen();
    if (get_main_info(force, scenario) != 0) {
        con::textbackground(pal::kScreenBack);
        return;
    }

    // Everything read from the files lives here until the end of the purchase.
    files::NatFile nat = files::NatFile::open(std::string(force.nationality) + ".dat");

    std::vector<core::InfRecord> infantry = nat.read_inf_data(force);
    const std::int16_t n_inf = count16(infantry.size());

    std::int32_t before = force.points_left;
    force.inf_purchased = PurchInf(force, infantry.data(), n_inf, scenario);
    const std::int32_t first_pass_spent = before - force.points_left;

    PopDataScreenBuffer();
    MakeShadowWindow(data_screen);
    con::gotoxy(16, 6);
    con::cprintf("Reading %s Vehicle Data...", force.nationality);
    core::UnitList vehicles = nat.ReadRecords(1, force, force.vehicle_rf);
    con::gotoxy(16, 6);
    con::cprintf("Reading %s Ordnance Data...", force.nationality);
    core::UnitList ordnance = nat.ReadRecords(2, force, force.ordnance_rf);
    con::cprintf(".");

    det_san(force, scenario);

    if (ordnance.empty()) {
        print_header(force, 2);
        PostNoneWindow(force.nationality, "ordnance");
    } else {
        force.ord_purchased = PurchRecord(force, ordnance.first(), ordnance.last(), 2, scenario);
    }
    if (vehicles.empty()) {
        print_header(force, 1);
        PostNoneWindow(force.nationality, "vehicles");
    } else {
        force.veh_purchased = PurchRecord(force, vehicles.first(), vehicles.last(), 1, scenario);
    }

    // Without a scenario of its own the record's weather is an unrelated
    // one: offered whatever it says, as the skis are.
    const bool winter_offers = winter_weather(scenario.weather_no) || core::scen_flag == -1;
    if (winter_offers && force.veh_purchased > 0) CheckWinterCamVeh(force);

    const std::int16_t drm = nat.ReadArmordrms(force);
    const std::int16_t afv = core::DetAFVEquiv(vehicles.first(), vehicles.count());
    if (afv > 0) core::DetArmorLeaders(force, drm, afv);

    std::vector<core::ObaRecord> oba = nat.read_oba_data();
    const core::ObaRecord* oba_table = nullptr;
    if (!oba.empty())
        oba_table = purch_oba(force, oba.data(), count16(oba.size()));
    else
        force.oba_modules = 0;

    core::FortList forts = files::read_fort_file("fort.dat");
    const std::int16_t fort_count = forts.count();
    force.forts_purchased = PurchaseFortRecord(force, forts.first(), forts.last(), 0, scenario);

    before = force.points_left;
    const std::int16_t second = PurchInf(force, infantry.data(), n_inf, scenario);
    force.inf_purchased = static_cast<std::int16_t>(force.inf_purchased + second);
    const std::int32_t second_pass_spent = before - force.points_left;
    force.reinforcements = second_pass_spent < first_pass_spent ? 0 : static_cast<std::int16_t>(second / 2);

    PopDataScreenBuffer();
    const bool finnish = std::strcmp(force.nationality, "Finnish") == 0;
    const std::int16_t elite = finnish ? 0 : core::DetTotElite(force, infantry.data(), n_inf);

    if (force.inf_purchased > 0) {
        MakeShadowWindow(data_screen);
        CheckMol(force);
        con::clrscr();
    }
    if (winter_offers) {
        if (elite > 0) CheckSki(force, elite);
        // Without infantry nothing was asked, and the next step repaints anyway.
        if (force.inf_purchased > 0) {
            CheckWinterCamInf(force);
            con::clrscr();
        }
    }
    if (para_weather(scenario.weather_no) && elite != 0) CheckPara(force, elite);

    PopDataScreenBuffer();
    det_bonus_inf(force, infantry.data(), n_inf, scenario);
    core::det_equiv(force, infantry.data(), n_inf);

    nat.read_leader_ratio(force);
    if (finnish)
        core::det_finnish_leaders(force);
    else
        core::det_leaders(force);
    core::leader_ex(force);

    std::vector<core::SwRecord> sw = nat.read_sw_data();
    const std::int16_t n_sw = count16(sw.size());
    core::det_sw(force, sw.data(), n_sw);

    CursorOff();
    if (force.equiv_squads != 0 || force.ae_equiv != 0) new_print_inf(force, infantry.data(), n_inf, sw.data(), n_sw);
    if (force.ord_purchased != 0) PrintFinalRecords(force, ordnance.first(), ordnance.count(), "Ordnance");
    if (force.veh_purchased != 0) PrintFinalRecords(force, vehicles.first(), vehicles.count(), "Vehicles");
    new_print_oba(force, oba_table);
    if (force.forts_purchased != 0) new_print_forts(forts.first(), fort_count);
    if (special_bought(force)) PrintSpecial(force);

    PopScreenBuffer();
    MakeShadowWindow(header_screen);
    DrawHeaderScreen();
    print_header(force, 3);
    const WindowSpec file_print{pal::kBox, 4, 7, 76, 14, "File Print"};
    MakeShadowWindow(file_print);
    con::gotoxy(29, 3);
    set(pal::kMenuBox);
    con::cprintf("Print to file? ");
    if (yes_no(1) == 0) {
        WriteReport(
            scenario,
            [&](std::FILE* file) {
                return files::write_force_report(file, force, infantry.data(), n_inf, sw.data(), n_sw,
                                                 ordnance.first(), ordnance.count(), vehicles.first(),
                                                 vehicles.count(), oba_table, forts.first(), fort_count);
            },
            kForceReport);
    }
    // The lists, arrays and the data file go with their owners.
}

}  // namespace scr
