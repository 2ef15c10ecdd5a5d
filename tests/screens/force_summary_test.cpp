#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/headless.h"
#include "screens/force_summary.h"
#include "screens/toolkit/windows.h"

namespace {

using con::Headless;

struct Summary : ::testing::Test {
    Headless h;
    scr::ScreenBuffer picture;
    core::ForceInfo force;
    Summary() {
        scr::InitScreenBuffer(picture, 0xB2, 7);
        std::strcpy(force.nationality, "German");
        force.san = 3;
        force.equiv_squads = 7;
    }
    // Screen text at a position inside a box whose frame starts at (x1, y1).
    static std::string in(int x1, int y1, int x, int y, int len) {
        return Headless::text(x1 + x, y1 + y, len);
    }
};

core::InfRecord inf(const char* type, const char* cls, std::array<std::int16_t, 8> bought) {
    core::InfRecord r;
    std::strcpy(r.type, type);
    std::strcpy(r.unit_class, cls);
    r.bought = bought;
    return r;
}

core::SwRecord weapon(const char* name, std::int16_t allowed) {
    core::SwRecord w;
    std::strcpy(w.name, name);
    w.allowed = allowed;
    return w;
}

}  // namespace

TEST_F(Summary, InfantryLeadersAndSupportWeapons) {
    std::vector<core::InfRecord> infantry = {inf("4-6-7", "E", {3, 2}), inf("2-3-7", "C", {}),
                                             inf("4-4-7", "1", {0, 0, 0, 0, 0, 0, 0, 1})};
    std::vector<core::SwRecord> sw = {weapon("LMG", 3), weapon("MMG", 0), weapon("FT E ", 1)};
    force.leaders = {0, 1, 2, 0, 1, 0, 0, 0};
    h.type("x");
    scr::new_print_inf(picture, force, infantry, sw);
    EXPECT_EQ(h.keys_left(), 0u);  // one key, at the end

    EXPECT_EQ(Headless::text(1, 1, 17), "Your SAN is:    3");
    // Infantry box (2,3)-(47,23).
    EXPECT_EQ(in(2, 3, 1, 1, 28), "        7  Equivalent Squads");
    EXPECT_EQ(in(2, 3, 1, 2, 39), " Value      Class    Number     Special");
    EXPECT_EQ(in(2, 3, 1, 3, 39), std::string(39, '\xC4'));
    EXPECT_EQ(in(2, 3, 1, 4, 38), "   4-6-7       E        3       Normal");
    EXPECT_EQ(in(2, 3, 1, 5, 33), "   4-6-7       E        2       A");
    EXPECT_EQ(in(2, 3, 1, 6, 35), "   4-4-7       1        1       ASC");
    EXPECT_EQ(in(2, 3, 1, 7, 10), std::string(10, ' '));
    EXPECT_EQ(Headless::fg(3, 7), 14);
    EXPECT_EQ(Headless::bg(3, 7), 1);
    // Leaders box (44,2)-(77,12), white on red.
    EXPECT_EQ(in(44, 2, 8, 1, 18), "Class       Number");
    EXPECT_EQ(in(44, 2, 6, 3, 18), "   7-0           1");
    EXPECT_EQ(in(44, 2, 6, 4, 18), "   8-0           2");
    EXPECT_EQ(in(44, 2, 6, 5, 18), "   9-1           1");
    EXPECT_EQ(Headless::bg(50, 5), 4);
    // Support weapons box (41,12)-(76,21): only allowed ones.
    EXPECT_EQ(in(41, 12, 1, 1, 30), "      LMG                  X 3");
    EXPECT_EQ(in(41, 12, 1, 2, 30), "      FT E                 X 1");
    EXPECT_EQ(Headless::bg(42, 13), 6);
}

TEST_F(Summary, FinnishLeaderNames) {
    std::strcpy(force.nationality, "Finnish");
    force.leaders = {0, 0, 0, 1, 2, 0, 0, 0};
    h.type("x");
    scr::new_print_inf(picture, force, {}, {});
    EXPECT_EQ(in(44, 2, 6, 3, 18), "   8-0           1");
    EXPECT_EQ(in(44, 2, 6, 4, 18), "   9-0           2");
}

TEST_F(Summary, FourteenInfantryLinesStopWithTheNotice) {
    std::vector<core::InfRecord> infantry;
    for (int i = 0; i < 15; ++i) infantry.push_back(inf(("T" + std::to_string(i)).c_str(), "", {1}));
    h.type("a");  // the notice's key; the final wait then runs out
    EXPECT_THROW(scr::new_print_inf(picture, force, infantry, {}), con::OutOfKeys);
    EXPECT_EQ(in(2, 3, 1, 17, 8), "     T13");
    // Columns 41 on are under the support weapons box drawn afterwards.
    EXPECT_EQ(in(2, 3, 1, 18, 38), "     MORE INFANTRY! Print to File for ");
    EXPECT_EQ(in(2, 3, 1, 19, 38), "               Complete List!         ");
    EXPECT_EQ(Headless::bg(3, 21), 4);
    EXPECT_EQ(h.bells(), 1);
    EXPECT_FALSE(Headless::contains("T14"));
    // The leaders box came after the notice's key.
    EXPECT_TRUE(Headless::contains(" Leaders "));
}

TEST_F(Summary, LongVehicleListIsPaged) {
    core::UnitList veh;
    for (int i = 0; i < 30; ++i) {
        core::UnitRecord u;
        std::snprintf(u.name, sizeof u.name, "Tank %02d", i);
        std::strcpy(u.type, "T");
        u.bpv = static_cast<std::int16_t>(100 + i);
        u.purchased = i == 3 ? 0 : 1;  // one unbought record is skipped
        veh.push_back(u);
    }
    force.armor_leaders = {0, 0, 1, 2};
    // Box (3,3)-(77,23): 12 lines a page and "-more-" on row 17.
    const auto line = [](int row) { return Headless::text(3 + 18, 3 + row, 48); };
    h.type("1");
    EXPECT_THROW(scr::PrintFinalRecords(picture, force, veh, "Vehicles"), con::OutOfKeys);
    // Page 2 waits: lines 13..24 of the bought ones (records 13..24 of the list).
    EXPECT_EQ(line(5), "Tank 13               T         113     1       ");
    EXPECT_EQ(line(16), "Tank 24               T         124     1       ");
    EXPECT_EQ(Headless::text(21, 20, 6), "-more-");
    EXPECT_EQ(Headless::fg(21, 20), 14);
    EXPECT_EQ(in(3, 3, 1, 18, 14), "Armor Leaders:");
    EXPECT_EQ(in(3, 3, 4, 19, 20), "9-1 X 1;  8-1 X 2;  ");

    Headless h2;
    h2.type("12");
    EXPECT_THROW(scr::PrintFinalRecords(picture, force, veh, "Vehicles"), con::OutOfKeys);
    // Last page: the five left, the rows below blanked, no "-more-".
    EXPECT_EQ(line(5), "Tank 25               T         125     1       ");
    EXPECT_EQ(line(9), "Tank 29               T         129     1       ");
    EXPECT_EQ(line(10), std::string(48, ' '));
    EXPECT_EQ(Headless::text(21, 20, 6), "      ");

    Headless h3;
    h3.type("123");
    scr::PrintFinalRecords(picture, force, veh, "Vehicles");
    EXPECT_EQ(h3.keys_left(), 0u);

    // The first page.
    Headless h4;
    EXPECT_THROW(scr::PrintFinalRecords(picture, force, veh, "Vehicles"), con::OutOfKeys);
    EXPECT_EQ(in(3, 3, 18, 3, 42), " Name               Type       BPV   Purch");
    EXPECT_EQ(line(5), "Tank 00               T         100     1       ");
    EXPECT_EQ(line(7), "Tank 02               T         102     1       ");
    EXPECT_EQ(line(8), "Tank 04               T         104     1       ");
}

TEST_F(Summary, ShortListsAreNotPagedAndOrdnanceHasNoArmorLeaders) {
    core::UnitList ord;
    for (int i = 0; i < 15; ++i) {
        core::UnitRecord u;
        std::snprintf(u.name, sizeof u.name, "Gun %02d", i);
        std::strcpy(u.type, "AT");
        u.purchased = 2;
        ord.push_back(u);
    }
    h.type("x");
    scr::PrintFinalRecords(picture, force, ord, "Ordnance");  // one key only
    EXPECT_EQ(in(3, 3, 18, 19, 6), "Gun 14");
    EXPECT_FALSE(Headless::contains("Armor Leaders:"));
    EXPECT_FALSE(Headless::contains("-more-"));

    Headless h2;
    core::UnitList veh;
    core::UnitRecord u;
    std::strcpy(u.name, "Truck");
    u.purchased = 1;
    veh.push_back(u);
    h2.type("x");
    scr::PrintFinalRecords(picture, force, veh, "Vehicles");
    EXPECT_EQ(in(3, 3, 4, 19, 8), "-none-  ");
}

TEST_F(Summary, LongUnitNamesAreWholeAndPushTheirLine) {
    // The longest names the records hold, written as "%-20s" writes them:
    // whole, type, BPV and count after them. The line stops at the box's
    // edge: the fifteenth gun line, on the box's last row, must not write
    // its last cell (that would scroll the box).
    core::UnitList ord;
    for (int i = 0; i < 15; ++i) {
        core::UnitRecord u;
        std::snprintf(u.name, sizeof u.name, "Gun %02d with a name of 34 letters!!", i);
        std::strcpy(u.type, "ATG");
        u.bpv = 30;
        u.purchased = 2;
        ord.push_back(u);
    }
    // A name of 21 letters, one more than its column.
    std::strcpy(ord.first()->name, "Gun 00 of 21 letters!");
    h.type("x");
    scr::PrintFinalRecords(picture, force, ord, "Ordnance");
    EXPECT_EQ(in(3, 3, 18, 5, 42), "Gun 00 of 21 letters!  ATG       30      2");
    EXPECT_EQ(in(3, 3, 18, 18, 55), "Gun 13 with a name of 34 letters!!  ATG       30      2");
    EXPECT_EQ(in(3, 3, 18, 19, 55), "Gun 14 with a name of 34 letters!!  ATG       30      2");
    for (int y : {5, 18, 19}) EXPECT_EQ(in(3, 3, 74, y, 1), "\xB3") << y;  // the frame
    EXPECT_EQ(in(3, 3, 18, 3, 26), " Name               Type  ");
    EXPECT_EQ(in(3, 3, 1, 20, 73), std::string(73, '\xCD'));  // the frame, not a wrapped line
    EXPECT_EQ(in(3, 3, 1, 19, 17), std::string(17, ' '));     // nothing wrapped onto a row

    Headless h2;
    core::FortList forts;
    core::FortRecord f;
    std::strcpy(f.name, "Fortified Building with a Cellar and Two Upper Floors");
    f.bpv = 15;
    f.purchased = 1;
    forts.push_back(f);
    h2.type("x");
    scr::new_print_forts(picture, forts);
    EXPECT_EQ(in(3, 3, 18, 6, 56), "Fortified Building with a Cellar and  15       1        ");
    EXPECT_EQ(in(3, 3, 1, 7, 73), std::string(73, ' '));
}

TEST_F(Summary, ObaScreen) {
    core::ObaRecord oba;
    // Nothing bought: no screen and no key.
    scr::new_print_oba(picture, force, &oba);
    scr::new_print_oba(picture, force, nullptr);
    EXPECT_FALSE(Headless::contains("OBA Purchased"));

    // Bombardment alone: only its line.
    oba.bombard_boards = 2;
    h.type("x");
    scr::new_print_oba(picture, force, &oba);
    EXPECT_TRUE(Headless::contains(" OBA Purchased "));
    EXPECT_EQ(in(3, 3, 3, 2, 27), "You may Bombard 2 board(s).");
    EXPECT_EQ(Headless::bg(6, 5), 4);
    EXPECT_FALSE(Headless::contains("Battery"));
    EXPECT_FALSE(Headless::contains("Notes"));
    EXPECT_FALSE(Headless::contains("Pre-register"));

    // Modules, each with its own ammunition.
    Headless h2;
    std::strcpy(oba.battery[3].name, "100mm");
    std::strcpy(oba.battery[7].name, "80mm M");
    oba.battery_bought[3] = 1;
    oba.battery_bought[7] = 1;
    oba.module_battery = {7, 3};
    oba.module_ammo = {0, 2};
    oba.prereg_hexes = 1;
    force.oba_modules = 2;
    h2.type("x");
    scr::new_print_oba(picture, force, &oba);
    EXPECT_EQ(in(3, 3, 16, 4, 31), "Battery   Type             Ammo");
    EXPECT_EQ(in(3, 3, 18, 6, 32), "A      100mm           Plentiful");
    EXPECT_EQ(in(3, 3, 18, 7, 32), "B      80mm M          Scarce   ");
    EXPECT_EQ(in(3, 3, 3, 1, 31), "You may Pre-register 1 hex(es).");
    EXPECT_EQ(Headless::fg(21, 9), 15);
    EXPECT_EQ(Headless::bg(21, 9), 1);
    EXPECT_TRUE(Headless::contains("-OBA  Notes-"));
}

TEST_F(Summary, Fortifications) {
    core::FortList forts;
    const char* names[] = {"Trench", "Pillbox", "Wire"};
    for (int i = 0; i < 3; ++i) {
        core::FortRecord f;
        std::strcpy(f.name, names[i]);
        f.bpv = static_cast<std::int16_t>(10 * (i + 1));
        f.purchased = i == 1 ? 0 : static_cast<std::int16_t>(i + 2);
        forts.push_back(f);
    }
    h.type("x");
    scr::new_print_forts(picture, forts);
    EXPECT_EQ(h.keys_left(), 0u);
    EXPECT_TRUE(Headless::contains(" Purchased Fortifications "));
    EXPECT_EQ(in(3, 3, 18, 4, 34), "Type                BPV      Purch");
    EXPECT_EQ(in(3, 3, 18, 6, 39), "Trench                10       2       ");
    EXPECT_EQ(in(3, 3, 18, 7, 39), "Wire                  30       4       ");
}

TEST_F(Summary, SupportWeaponsBeyondTheirBoxArePaged) {
    std::vector<core::SwRecord> sw;
    for (int i = 0; i < 9; ++i) sw.push_back(weapon(("SW" + std::to_string(i)).c_str(), 1));
    // Box (41,12)-(76,21): seven a page, "-more-" on row 8.
    h.type("a");
    EXPECT_THROW(scr::new_print_inf(picture, force, {}, sw), con::OutOfKeys);
    EXPECT_EQ(in(41, 12, 1, 1, 30), "      SW7                  X 1");
    EXPECT_EQ(in(41, 12, 1, 2, 30), "      SW8                  X 1");
    EXPECT_EQ(in(41, 12, 1, 3, 30), std::string(30, ' '));
    EXPECT_EQ(in(41, 12, 1, 8, 6), "      ");
    // The box was not scrolled by the blanking: its frame is intact.
    EXPECT_EQ(Headless::text(41, 21, 1), "\xD4");
    EXPECT_EQ(Headless::text(41, 12, 1), "\xD5");

    Headless h2;
    EXPECT_THROW(scr::new_print_inf(picture, force, {}, sw), con::OutOfKeys);
    EXPECT_EQ(in(41, 12, 1, 7, 30), "      SW6                  X 1");
    EXPECT_EQ(in(41, 12, 1, 8, 6), "-more-");
}
