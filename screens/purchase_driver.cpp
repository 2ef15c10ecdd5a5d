#include "screens/purchase_driver.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/dice.h"
#include "core/force.h"
#include "core/leaders.h"
#include "core/names.h"
#include "core/purchase.h"
#include "core/rarity.h"
#include "core/units.h"
#include "files/force_report.h"
#include "files/fortfile.h"
#include "files/natfile.h"
#include "screens/capabilities.h"
#include "screens/filename.h"
#include "screens/force_summary.h"
#include "screens/fort_purchase.h"
#include "screens/infantry_purchase.h"
#include "screens/oba_purchase.h"
#include "screens/purchase_header.h"
#include "screens/purchase_session.h"
#include "screens/rules_screens.h"
#include "screens/scenario_screen.h"
#include "screens/side_setup.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"
#include "screens/unit_purchase.h"

namespace scr {

const std::array<std::int16_t, 6> choices2_flag = {10, 9, 0, 0, 0, 0};

namespace {

const WindowSpec query_window{pal::kQueryValue, 5, 5, 75, 20, "Current Scenario Query"};

// In the query: two lines about the scenario, the menu one choice a line,
// and a refused side's message under it at the menu's column. The scenario
// shown from it asks for a key at kContinueX, kContinueY.
constexpr int kAboutX = 5, kAboutY = 2;
constexpr int kChoiceX = 14, kFirstChoiceY = 6, kRefusalY = 13;
constexpr int kContinueX = 55, kContinueY = 20;

// Where the reading of the unit lists is told, in the data window.
constexpr int kReadingX = 16, kReadingY = 6;

// The last question, in a box of its own under the header.
constexpr WindowSpec kFilePrintWindow{pal::kBox, 4, 7, 76, 14, "File Print"};
constexpr int kFilePrintX = 29, kFilePrintY = 3;

using Choices = std::array<std::array<char, 80>, 6>;

void draw_choice(const Choices& choices, int line, bool highlighted) {
    con::gotoxy(kChoiceX, kFirstChoiceY + line);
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

// A scenario may bring forces of the edition's own nationalities whose data
// file has not come with the program: refused like in the menu.
bool side_refused(const char* nationality, const core::Edition& edition) {
    return nationality && edition.offers_nationality(nationality) && nation_refused(nationality, edition);
}

void show_scenario(const ScreenBuffer& picture, core::ScenarioRecord& scenario) {
    const con::SavedScreen saved = con::save_screen();
    con::window(1, 1, con::kCols, con::kRows);
    PrintScreen(picture, scenario);
    set(pal::kHighlight);
    con::gotoxy(kContinueX, kContinueY);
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

std::int16_t CheckPreExisting(const ScreenBuffer& picture, core::ScenarioRecord& scenario,
                              const core::Edition& edition) {
    PopScreenBuffer(picture);
    MakeShadowWindow(query_window);
    set(pal::kQueryBox);
    const char* axis = name_or_empty(scenario.nat_name[0]);
    const char* allied = name_or_empty(scenario.nat_name[1]);
    const int t = scenario.theatre_no;
    const int m = scenario.month_no;
    con::gotoxy(kAboutX, kAboutY);
    con::cprintf("The current scenario involves %s and %s forces", axis, allied);
    con::gotoxy(kAboutX, kAboutY + 1);
    con::cprintf("fighting %s %s", theatre_preposition(t), t >= 0 && t < 6 ? core::theatre[t] : "");
    con::cprintf(" during %s 194%d.", m >= 0 && m <= 12 ? core::month[m] : "", scenario.year);

    Choices choices2{};
    std::snprintf(choices2[0].data(), choices2[0].size(), "Purchase Axis (%s) Forces for this Scenario",
                  axis);
    std::snprintf(choices2[1].data(), choices2[1].size(), "Purchase Allied (%s) Forces for this Scenario",
                  allied);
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
            if (side_refused(scenario.nat_name[chosen], edition)) {
                not_available(kChoiceX, kRefusalY, 0, 3);
                break;
            }
            return static_cast<std::int16_t>(chosen);
        case 2: return -1;
        case 3: show_scenario(picture, scenario); break;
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

}  // namespace

namespace {

// What the purchase has read from the files: read once, so that a new
// start goes back to the infantry screen with all of it kept.
struct Stock {
    bool units_read = false;
    bool drm_read = false;
    std::int16_t drm = 0;
    bool oba_read = false;
    bool forts_read = false;
};

// Every counter of the lists back to nothing bought, for a new start.
void clear_counters(core::Purchase& purchase) {
    for (core::InfRecord& r : purchase.infantry) r.bought = {};
    for (core::UnitRecord* u = purchase.vehicles.first(); u != nullptr; u = u->next) u->purchased = 0;
    for (core::UnitRecord* u = purchase.ordnance.first(); u != nullptr; u = u->next) u->purchased = 0;
    for (core::FortRecord* f = purchase.forts.first(); f != nullptr; f = f->next) f->purchased = 0;
    for (core::ObaRecord& t : purchase.oba) {
        t.battery_bought = {};
        t.module_ammo = {};
        t.module_battery = {};
        t.bombard_boards = 0;
        t.prereg_hexes = 0;
    }
    purchase.oba_used = nullptr;
}

// Points that a step took, for the window of what was bought.
class Spent {
public:
    explicit Spent(const core::ForceInfo& force) : force_(force), before_(force.points_left) {}
    std::int32_t points() const { return before_ - force_.points_left; }

private:
    const core::ForceInfo& force_;
    std::int32_t before_;
};

// Without a scenario of its own the record's weather is an unrelated one:
// the winter offers are made whatever it says.
bool winter_offers(const core::Purchase& purchase, const core::ScenarioRecord& scenario) {
    return winter_weather(scenario.weather_no) || !purchase.for_scenario();
}

// The purchase screens from the first infantry pass to the capabilities,
// in their fixed order. False when a new start was asked for on one of
// them; the force is then left as it was at that moment.
bool buy(const ScreenBuffer& picture, core::Purchase& purchase, core::ScenarioRecord& scenario,
         core::ScenarioRecord* current, files::NatFile& nat, Stock& stock, PurchaseSession& session,
         core::Dice& dice) {
    core::ForceInfo& force = purchase.force;
    std::vector<core::InfRecord>& infantry = purchase.infantry;

    std::int32_t before = force.points_left;
    force.inf_purchased = PurchInf(picture, force, infantry, purchase.surcharge, current, &session);
    if (session.restart_requested()) return false;
    const std::int32_t first_pass_spent = before - force.points_left;

    core::UnitList& vehicles = purchase.vehicles;
    core::UnitList& ordnance = purchase.ordnance;
    if (!stock.units_read) {
        PopDataScreenBuffer(picture);
        MakeShadowWindow(data_screen);
        con::gotoxy(kReadingX, kReadingY);
        con::cprintf("Reading %s Vehicle Data...", force.nationality);
        vehicles = nat.read_units(core::UnitKind::Vehicle, core::offered(force, force.vehicle_rf));
        con::gotoxy(kReadingX, kReadingY);
        con::cprintf("Reading %s Ordnance Data...", force.nationality);
        ordnance = nat.read_units(core::UnitKind::Ordnance, core::offered(force, force.ordnance_rf));
        con::cprintf(".");
        stock.units_read = true;
        session.sources.ordnance = ordnance.first();
        session.sources.vehicles = vehicles.first();
    }

    {
        const Spent san(force);
        det_san(picture, force, scenario);
        if (san.points() != 0)
            session.add_spending("SAN", "raised to " + std::to_string(force.san), san.points());
    }

    if (ordnance.empty()) {
        print_header(force, HeaderRf::Ordnance);
        PostNoneWindow(picture, force.nationality, "ordnance");
    } else {
        force.ord_purchased = PurchRecord(picture, force, ordnance.first(), ordnance.last(),
                                          core::UnitKind::Ordnance, current, &session);
        if (session.restart_requested()) return false;
    }
    if (vehicles.empty()) {
        print_header(force, HeaderRf::Vehicle);
        PostNoneWindow(picture, force.nationality, "vehicles");
    } else {
        force.veh_purchased = PurchRecord(picture, force, vehicles.first(), vehicles.last(),
                                          core::UnitKind::Vehicle, current, &session);
        if (session.restart_requested()) return false;
    }

    if (winter_offers(purchase, scenario) && force.veh_purchased > 0) {
        const Spent cam(force);
        CheckWinterCamVeh(force);
        if (cam.points() != 0) session.add_spending("Capability", "Vehicle winter camouflage", cam.points());
    }

    if (!stock.drm_read) {
        stock.drm = core::armor_drm_for(nat.read_armor_drms(), force.year);
        stock.drm_read = true;
    }
    const std::int16_t afv = core::DetAFVEquiv(vehicles);
    if (afv > 0) core::DetArmorLeaders(force, stock.drm, afv, dice);

    if (!stock.oba_read) {
        purchase.oba = nat.read_oba_data();
        stock.oba_read = true;
    }
    if (!purchase.oba.empty()) {
        purchase.oba_used = purch_oba(picture, force, purchase.oba, dice, &session);
        if (session.restart_requested()) return false;
    } else {
        force.oba_modules = 0;
    }

    if (!stock.forts_read) {
        purchase.forts = files::read_fort_file("fort.dat");
        stock.forts_read = true;
        session.sources.forts = purchase.forts.first();
    }
    force.forts_purchased = PurchaseFortRecord(picture, force, purchase.forts.first(), purchase.forts.last(),
                                               HeaderRf::None, current, &session);
    if (session.restart_requested()) return false;

    before = force.points_left;
    const std::int16_t second = PurchInf(picture, force, infantry, purchase.surcharge, current, &session);
    if (session.restart_requested()) return false;
    force.inf_purchased = static_cast<std::int16_t>(force.inf_purchased + second);
    const std::int32_t second_pass_spent = before - force.points_left;
    // Squads of the first pass returned in the second can leave it below 0.
    force.reinforcements =
        second_pass_spent < first_pass_spent || second < 0 ? 0 : static_cast<std::int16_t>(second / 2);
    return true;
}

}  // namespace

void dyo(const ScreenBuffer& picture, core::ScenarioRecord& scenario, int side, const core::Edition& edition,
         const core::TheatreTables& theatres, core::RandomSource& rng, const core::SeedSource& seeds,
         const std::function<void(const core::Purchase&)>& done) {
    core::seed_for_run(rng, seeds, static_cast<long long>(con::now()));
    core::Dice dice(rng);
    core::Purchase purchase;  // the starting values, nationality empty
    purchase.side = side;
    core::ForceInfo& force = purchase.force;
    // The scenario the 'V' key shows, none for a scenario of one's own.
    core::ScenarioRecord* const current = purchase.for_scenario() ? &scenario : nullptr;

    PopScreenBuffer(picture);
    MakeShadowWindow(header_screen);
    DrawHeaderScreen();
    if (get_main_info(picture, force, scenario, purchase.side, edition, theatres, dice) != 0) {
        con::textbackground(pal::kScreenBack);
        return;
    }

    // Everything read from the files lives here until the end of the purchase.
    files::NatFile nat = files::NatFile::open(std::string(force.nationality) + ".dat");

    std::vector<core::InfRecord>& infantry = purchase.infantry;
    infantry = nat.read_infantry();
    purchase.surcharge = core::pf_range_for(force.nationality, force.year, force.month);

    PurchaseSession session(force);
    session.sources.infantry = infantry;
    session.sources.surcharge = purchase.surcharge;
    if (force.total_points != force.points_left)
        session.add_spending("Vehicle RF", "raised by 0.2", force.total_points - force.points_left);
    session.keep_spending_so_far();
    const core::ForceInfo after_setup = force;
    Stock stock;
    while (!buy(picture, purchase, scenario, current, nat, stock, session, dice)) {
        force = after_setup;
        // A fresh header: the RFs written by the list screens go.
        MakeShadowWindow(header_screen);
        DrawHeaderScreen();
        clear_counters(purchase);
        session.sources.oba = nullptr;
        session.started_again();
    }
    const core::UnitList& vehicles = purchase.vehicles;
    const core::UnitList& ordnance = purchase.ordnance;
    const core::FortList& forts = purchase.forts;

    PopDataScreenBuffer(picture);
    const bool finnish = std::strcmp(force.nationality, "Finnish") == 0;
    const std::int16_t elite = finnish ? 0 : core::DetTotElite(force, infantry);

    if (force.inf_purchased > 0) {
        MakeShadowWindow(data_screen);
        CheckMol(force);
        con::clrscr();
    }
    if (winter_offers(purchase, scenario)) {
        if (elite > 0) CheckSki(force, elite);
        // Without infantry nothing was asked, and the next step repaints anyway.
        if (force.inf_purchased > 0) {
            CheckWinterCamInf(force);
            con::clrscr();
        }
    }
    if (para_weather(scenario.weather_no) && elite != 0) CheckPara(force, elite);

    PopDataScreenBuffer(picture);
    det_bonus_inf(picture, force, infantry, purchase.side, scenario);
    core::det_equiv(force, infantry);

    force.leader_ratio = nat.read_leader_ratio();
    if (finnish)
        core::det_finnish_leaders(force);
    else
        core::det_leaders(force);
    core::leader_ex(force, dice);

    purchase.sw = nat.read_sw_data();
    const std::vector<core::SwRecord>& sw = purchase.sw;
    core::det_sw(force, purchase.sw);

    CursorOff();
    if (force.equiv_squads != 0 || force.ae_equiv != 0) new_print_inf(picture, force, infantry, sw);
    if (force.ord_purchased != 0) PrintFinalRecords(picture, force, ordnance, "Ordnance");
    if (force.veh_purchased != 0) PrintFinalRecords(picture, force, vehicles, "Vehicles");
    new_print_oba(picture, force, purchase.oba_used);
    if (force.forts_purchased != 0) new_print_forts(picture, forts);
    if (special_bought(force)) PrintSpecial(picture, force);
    if (done) done(purchase);

    PopScreenBuffer(picture);
    MakeShadowWindow(header_screen);
    DrawHeaderScreen();
    print_header(force, HeaderRf::Both);
    MakeShadowWindow(kFilePrintWindow);
    con::gotoxy(kFilePrintX, kFilePrintY);
    set(pal::kMenuBox);
    con::cprintf("Print to file? ");
    if (yes_no(1) == 0) {
        write_report(
            picture, scenario, [&](std::FILE* file) { return files::write_force_report(file, purchase); },
            kForceReport);
    }
    // The purchase and the data file go with their owners.
}

}  // namespace scr
