// Revising a whole purchase: the window of what was bought so far, a new
// start of the side's purchase, and what the rules grant after returns.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/dice.h"
#include "screens/purchase_driver.h"
#include "tests/screens/purchase_fixture.h"

using con::Headless;
namespace key = con::key;

namespace {

class Revise : public purchase_test::InTempDir {};

// Both RFs 1.0, so that the fixture's units are offered; rolls of 3 and 3
// after (an RF of 1.2 if one were rolled again).
std::vector<int> steady_dice() {
    std::vector<int> d = core::faces({6, 2, 6, 2});
    for (int i = 0; i < 60; ++i) d.push_back(2);
    return d;
}

std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string read_file(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the purchase for the Axis side of the fixture's scenario (German,
// 500 points) until the keys run out or it ends.
void run_purchase(const scr::ScreenBuffer& picture, core::ScenarioRecord& s, const std::vector<int>& dice) {
    core::ScriptedRandom rolls(dice);
    const core::TheatreTables theatres;  // a side of the scenario needs none
    try {
        scr::dyo(picture, s, 0, core::Edition::classic(), theatres, rolls, {});
    } catch (const con::OutOfKeys&) {
    }
}

// The RF raised (50 of the 500 points), two Assault Engineer 6-5-8 (2 x 29 with the surcharge),
// SAN 4 (20), one gun (30) and two tanks (2 x 60), leaving 222 points on
// the vehicle screen.
void buy_up_to_the_vehicles(Headless& h) {
    h.type("y");
    h.press(key::Down).type("\n2\n").press(key::Down).type("\n").press(key::Esc);
    h.type("y4\n");
    h.type("\n1\n").press(key::Esc);
    h.type("\n2\n");
}

// The report's line that holds `needle`, its blanks run together.
std::string report_line(const std::string& report, const std::string& needle) {
    const std::size_t at = report.find(needle);
    if (at == std::string::npos) return "";
    const std::size_t from = report.rfind('\n', at) + 1;
    std::istringstream words(report.substr(from, report.find('\n', at) - from));
    std::string line, w;
    while (words >> w) line += (line.empty() ? "" : " ") + w;
    return line;
}

// Points remaining in the header.
std::string header_points() { return trim(Headless::text(50, 3, 5)); }

}  // namespace

TEST_F(Revise, BoughtWindowListsEachPurchaseWithItsPointsAndTheTotals) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    Headless h;
    buy_up_to_the_vehicles(h);
    h.type("b");
    core::ScenarioRecord s = purchase_test::scenario();
    run_purchase(picture, s, steady_dice());
    ASSERT_TRUE(Headless::contains(" Bought So Far "));
    // The window's interior starts at screen (4, 7): kind, item, number and
    // points in columns from 2, 16, 53 and 60, the lines from row 3.
    struct Line {
        const char* kind;
        const char* what;
        const char* number;
        const char* points;
    };
    const Line lines[] = {
        {"Vehicle RF", "raised by 0.2", "", "50"},
        {"SAN", "raised to 4", "", "20"},
        {"Infantry", "6-5-8 E  Assault Engineer", "2", "58"},  // 2 x (28 + the 1 of the German surcharge)
        {"Ordnance", "7.5cm PaK 40", "1", "30"},
        {"Vehicle", "PzKpfw IVF2", "2", "120"},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const int y = 9 + static_cast<int>(i);
        SCOPED_TRACE(lines[i].what);
        EXPECT_EQ(trim(Headless::text(5, y, 13)), lines[i].kind);
        EXPECT_EQ(trim(Headless::text(19, y, 36)), lines[i].what);
        EXPECT_EQ(trim(Headless::text(56, y, 6)), lines[i].number);
        EXPECT_EQ(trim(Headless::text(63, y, 7)), lines[i].points);
    }
    EXPECT_EQ(trim(Headless::text(5, 9 + static_cast<int>(std::size(lines)), 60)), "");
    EXPECT_EQ(trim(Headless::text(5, 22, 70)), "Points spent: 278    Points left: 222    Total points: 500");
    EXPECT_EQ(header_points(), "222");  // the header stays in view

    // A key puts the vehicle screen back as it was.
    Headless again;
    buy_up_to_the_vehicles(again);
    again.type("b").type(" ");
    core::ScenarioRecord s2 = purchase_test::scenario();
    run_purchase(picture, s2, steady_dice());
    EXPECT_FALSE(Headless::contains("Bought So Far"));
    EXPECT_TRUE(Headless::contains(" Vehicle Purchase "));
}

TEST_F(Revise, RestartAsksFirstAndNoKeepsEverything) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    Headless h;
    buy_up_to_the_vehicles(h);
    h.type("r");
    core::ScenarioRecord s = purchase_test::scenario();
    run_purchase(picture, s, steady_dice());
    EXPECT_TRUE(Headless::contains(" Start Again "));
    EXPECT_TRUE(Headless::contains("purchase again from the infantry? (y/n) n"));

    Headless no;
    buy_up_to_the_vehicles(no);
    no.type("rn");
    core::ScenarioRecord s2 = purchase_test::scenario();
    run_purchase(picture, s2, steady_dice());
    EXPECT_FALSE(Headless::contains("Start Again"));
    EXPECT_TRUE(Headless::contains(" Vehicle Purchase "));
    EXPECT_EQ(header_points(), "222");
}

// After a new start the infantry screen shows nothing bought and every
// point back but those of the raised RF, which stays raised; the RFs are
// not rolled again; and the report holds only what was bought afterwards.
TEST_F(Revise, RestartGivesThePointsBackKeepsTheRarityFactorsAndTheReportShowsTheNewPurchase) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    {
        Headless h;
        buy_up_to_the_vehicles(h);
        h.type("ry");
        core::ScenarioRecord s = purchase_test::scenario();
        run_purchase(picture, s, steady_dice());
        EXPECT_TRUE(Headless::contains(" Infantry Purchase "));
        EXPECT_EQ(header_points(), "450");
        // the 6-5-8 row (window row 5, screen row 11): no count, no total
        EXPECT_EQ(Headless::text(9, 11, 5), "6-5-8");
        EXPECT_EQ(Headless::text(38, 11, 2), "--");
        EXPECT_EQ(Headless::text(70, 11, 3), "   ");
        EXPECT_FALSE(Headless::contains("Vehicle RF:"));  // a fresh header
    }
    {
        Headless h;
        buy_up_to_the_vehicles(h);
        h.type("ry").press(key::Esc).type("n");
        core::ScenarioRecord s = purchase_test::scenario();
        run_purchase(picture, s, steady_dice());
        EXPECT_TRUE(Headless::contains(" Ordnance Purchase "));
        EXPECT_EQ(Headless::text(59, 2, 16), "Ordnance RF: 1.0");
        EXPECT_EQ(trim(Headless::text(70, 9, 8)), "");  // the gun's count is gone
        EXPECT_EQ(header_points(), "450");
    }
    Headless h;
    buy_up_to_the_vehicles(h);
    h.type("ry");
    h.type("\n1\n\n").press(key::Esc);  // one Normal 4-6-7
    h.type("n").press(key::Esc);        // SAN, ordnance
    h.type("\n1\n").press(key::Esc);    // one tank
    h.press(key::Esc).type("n");        // the OBA module, no bombardment
    h.press(key::Esc).press(key::Esc);  // fortifications, second infantry pass
    h.type("n");                        // MOL
    h.type("    ").type("y\n");         // summaries, the report
    core::ScenarioRecord s = purchase_test::scenario();
    run_purchase(picture, s, steady_dice());
    EXPECT_EQ(h.keys_left(), 0u);
    const std::string report = read_file("scen.txt");
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.find("SAN: 2"), std::string::npos);
    EXPECT_EQ(report_line(report, "4-6-7"), "4-6-7 1 Normal");
    EXPECT_EQ(report.find("6-5-8"), std::string::npos);
    EXPECT_EQ(report.find("7.5cm PaK 40"), std::string::npos);
    EXPECT_EQ(report.find("Ordnance"), std::string::npos);
    EXPECT_EQ(report_line(report, "PzKpfw IVF2"), "-- PzKpfw IVF2 MT 60 1");
}

// The battery rolled for an OBA module is offered again after a new start:
// restarting is no way to roll it again.
TEST_F(Revise, RestartOffersTheSameOBABattery) {
    files::NatData nation = purchase_test::small_nation();
    for (std::size_t i = 0; i < nation.oba[0].battery.size(); ++i)
        std::snprintf(nation.oba[0].battery[i].name, sizeof nation.oba[0].battery[i].name, "Bat%zu", i);
    purchase_test::write_nation("German", nation);
    purchase_test::write_forts();
    // RFs 1.0 and 1.0, then 3 + 4 for the module, then 1 + 1.
    std::vector<int> dice = core::faces({6, 2, 6, 2, 3, 4, 1, 1, 1, 1});
    auto to_the_module = [](Headless& h) {
        h.type("n").press(key::Esc).type("n").press(key::Esc).press(key::Esc);
    };
    Headless h;
    to_the_module(h);
    h.type("ry");
    to_the_module(h);
    core::ScenarioRecord s = purchase_test::scenario();
    run_purchase(picture, s, dice);
    EXPECT_TRUE(Headless::contains(" OBA Purchase "));
    EXPECT_TRUE(Headless::contains("Battery Available: Bat5"));
}

// Modules bought are listed while the next one is offered.
TEST_F(Revise, BoughtWindowOnTheOBAScreenListsTheModulesBought) {
    files::NatData nation = purchase_test::small_nation();
    for (std::size_t i = 0; i < nation.oba[0].battery.size(); ++i)
        std::snprintf(nation.oba[0].battery[i].name, sizeof nation.oba[0].battery[i].name, "Bat%zu", i);
    purchase_test::write_nation("German", nation);
    purchase_test::write_forts();
    Headless h;
    h.type("n").press(key::Esc).type("n").press(key::Esc).press(key::Esc);
    h.type("s").type("b");  // module 1 with scarce ammunition: 4/5 of 30
    core::ScenarioRecord s = purchase_test::scenario();
    s.points = {1200, 450};  // two modules
    run_purchase(picture, s, core::faces({6, 2, 6, 2, 3, 4, 1, 1}));
    ASSERT_TRUE(Headless::contains(" Bought So Far "));
    EXPECT_EQ(trim(Headless::text(5, 9, 13)), "OBA");
    EXPECT_EQ(trim(Headless::text(19, 9, 36)), "Bat5, Scarce Ammo");
    EXPECT_EQ(trim(Headless::text(56, 9, 6)), "1");
    EXPECT_EQ(trim(Headless::text(63, 9, 7)), "24");
    EXPECT_EQ(trim(Headless::text(5, 22, 70)), "Points spent: 24    Points left: 1176    Total points: 1200");
}

// The rules that follow the screens see what the side finally holds: four
// squads bought, three returned in the second pass, leave one squad for the
// MOL price and the squad equivalents, and no reinforcements.
TEST_F(Revise, WhatTheRulesGrantFollowsWhatIsFinallyHeld) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    auto to_mol = [](Headless& h) {
        h.type("n").type("\n4\n\n").press(key::Esc);  // RF offer, four Normal 4-6-7
        h.type("n").press(key::Esc, 5);               // SAN, ordnance .. fortifications
        h.type("-3\n\n").press(key::Esc);             // three back in the second pass
    };
    {
        Headless h;
        to_mol(h);
        core::ScenarioRecord s = purchase_test::scenario();
        run_purchase(picture, s, steady_dice());
        EXPECT_TRUE(Headless::contains("Would you like to purchase MOL capability for 1 points?"));
    }
    Headless h;
    to_mol(h);
    h.type("y").type("    ").type("y\n");
    core::ScenarioRecord s = purchase_test::scenario();
    run_purchase(picture, s, steady_dice());
    EXPECT_EQ(h.keys_left(), 0u);
    const std::string report = read_file("scen.txt");
    EXPECT_NE(report.find("  1  Equivalent Squads"), std::string::npos);
    EXPECT_EQ(report_line(report, "4-6-7"), "4-6-7 1 Normal");
    EXPECT_NE(report.find("MOL"), std::string::npos);
    EXPECT_EQ(report.find("Reinforcements"), std::string::npos);
}

// Armor leaders are rolled for the vehicles held when the vehicle screen is
// left: six tanks bought and three returned are one AFV equivalent, one roll.
TEST_F(Revise, ArmorLeadersFollowTheVehiclesHeld) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    Headless h;
    h.type("n").press(key::Esc).type("n").press(key::Esc);  // RF offer, infantry, SAN, ordnance
    h.type("\n6\n").type("-3\n").press(key::Esc);           // six tanks, three back
    h.press(key::Esc).type("n");                            // the OBA module, no bombardment
    h.press(key::Esc).press(key::Esc);                      // fortifications, second infantry pass
    h.type("    ").type("y\n");                             // summaries, the report
    core::ScenarioRecord s = purchase_test::scenario();
    // RFs 1.0, then ones: each armor-leader roll gives a 9-2 with the DRM of 1943.
    std::vector<int> dice = core::faces({6, 2, 6, 2});
    for (int i = 0; i < 20; ++i) dice.push_back(0);
    run_purchase(picture, s, dice);
    EXPECT_EQ(h.keys_left(), 0u);
    const std::string report = read_file("scen.txt");
    EXPECT_EQ(report_line(report, "PzKpfw IVF2"), "-- PzKpfw IVF2 MT 60 3");
    EXPECT_NE(report.find("Armor Leaders:\n9-2 X 1;"), std::string::npos);
}
