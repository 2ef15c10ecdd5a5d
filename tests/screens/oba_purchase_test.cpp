#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dice.h"
#include "core/purchase_prices.h"
#include "purchase_fixture.h"
#include "screens/oba_purchase.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

int ox(int x) { return x + 4; }
int oy(int y) { return y + 6; }

class ObaPurchase : public purchase_test::PurchaseScreen {
protected:
    void SetUp() override {
        PurchaseScreen::SetUp();
        table.from_month = 1;
        table.from_year = 39;
        table.to_month = 12;
        table.to_year = 45;
        for (int i = 0; i < 11; ++i) {
            std::snprintf(table.battery[static_cast<std::size_t>(i)].name, 10, "B%d", i);
            table.battery[static_cast<std::size_t>(i)].cost = 100;
        }
    }
    const core::ObaRecord* run(core::RandomSource& rolls) {
        core::Dice dice(rolls);
        return scr::purch_oba(picture, force, std::span(&table, 1), dice);
    }
    void run_out(core::RandomSource& rolls) {
        until_keys_run_out([this, &rolls] { run(rolls); });
    }
    // The menu line at index l, and the line under the bar.
    static std::string line(int l) { return trim(Headless::text(ox(26), oy(5 + l), 40)); }
    static int bar() {
        for (int l = 0; l < 4; ++l)
            if (Headless::bg(ox(26), oy(5 + l)) == 7) return l;
        return -1;
    }

    core::ObaRecord table;
};

TEST_F(ObaPurchase, OneModulePerStarted600PointsEachWithItsOwnRoll) {
    struct Case {
        std::int32_t total;
        int modules;
    };
    for (const Case c : {Case{600, 1}, Case{601, 2}, Case{0, 0}, Case{1800, 3}}) {
        SCOPED_TRACE(c.total);
        force.total_points = c.total;
        force.points_left = 100;  // no bombardment to offer
        core::ScriptedRandom rng(core::faces({1, 1, 2, 2, 3, 3, 4, 4}));
        h.press(key::Esc, c.modules);
        EXPECT_EQ(run(rng), &table);
        EXPECT_EQ(rng.left(), core::faces({1, 1, 2, 2, 3, 3, 4, 4}).size() - 2u * c.modules);
        EXPECT_EQ(force.oba_modules, 0);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(ObaPurchase, AmericanPricesWithTheBarOnPlentiful) {
    std::strcpy(force.nationality, "American");
    core::ScriptedRandom rng(core::faces({3, 4}));
    run_out(rng);
    EXPECT_EQ(line(0), "Scarce Ammo  75 points");
    EXPECT_EQ(line(1), "Normal Ammo  90 points");
    EXPECT_EQ(line(2), "Plentiful Ammo  100 points");
    EXPECT_EQ(line(3), "<ESC> No Purchase");
    EXPECT_EQ(bar(), 2);
    EXPECT_EQ(Headless::fg(ox(26), oy(5)), 14);  // hot letter
    EXPECT_EQ(Headless::fg(ox(27), oy(5)), 15);
    EXPECT_EQ(Headless::text(ox(26), oy(2), 22), "Batteries remaining: 1");
    EXPECT_EQ(Headless::fg(ox(47), oy(2)), 14);
    EXPECT_EQ(Headless::text(ox(26), oy(3), 21), "Battery Available: B5");
    EXPECT_EQ(Headless::text(ox(53), oy(10), 12), "-OBA  Notes-");
    EXPECT_EQ(Headless::text(ox(53), oy(17), 8), "s: Smoke");
    EXPECT_TRUE(Headless::contains(" OBA Purchase  "));
}

TEST_F(ObaPurchase, LevelsThePointsCannotPayAreLeftOffTheMenu) {
    std::strcpy(force.nationality, "American");
    force.points_left = 95;
    core::ScriptedRandom rng(core::faces({3, 4, 3, 4}));
    run_out(rng);
    EXPECT_EQ(line(1), "Normal Ammo  90 points");
    EXPECT_EQ(line(2), "<ESC> No Purchase");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(bar(), 1);
    // 'P' for a level not on the menu does nothing; Up wraps to the Esc line.
    h.type("p").press(key::Up, 2);
    run_out(rng);
    EXPECT_EQ(bar(), 2);
    EXPECT_EQ(force.points_left, 95);
}

TEST_F(ObaPurchase, OtherNationalitiesPayFourFifthsOneAndSixFifths) {
    std::strcpy(force.nationality, "British");
    table.battery[0].cost = 85;
    core::ScriptedRandom rng(core::faces({1, 1}));
    run_out(rng);
    EXPECT_EQ(line(0), "Scarce Ammo  68 points");
    EXPECT_EQ(line(1), "Normal Ammo  85 points");
    EXPECT_EQ(line(2), "Plentiful Ammo  102 points");
    EXPECT_EQ(bar(), 1);
}

TEST_F(ObaPurchase, LetterOnTheNoPurchaseLineBuysNothing) {
    force.points_left = 140;  // no bombardment afterwards
    core::ScriptedRandom rng(core::faces({1, 1}));
    h.press(key::Down, 2).type("s");
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(force.points_left, 140);
    EXPECT_EQ(force.oba_modules, 0);
    EXPECT_EQ(table.battery_bought[0], 0);
}

TEST_F(ObaPurchase, EachModuleKeepsItsBatteryAndAmmunition) {
    force.total_points = 1500;  // three modules
    force.points_left = 1000;
    table.battery[3].cost = 50;
    table.battery[9].cost = 90;
    core::ScriptedRandom rng(core::faces({2, 3, 5, 6, 1, 4}));
    h.type("p");                 // battery 3, plentiful: 60
    h.press(key::Enter);         // battery 9, normal: 90
    h.press(key::Up).type("S");  // battery 3 again, scarce from the Scarce line: 40
    h.type("n");                 // no pre-registered fire
    h.type("n");                 // no bombardment
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(force.oba_modules, 3);
    EXPECT_EQ(force.points_left, 1000 - 60 - 90 - 40);
    EXPECT_EQ(table.battery_bought[3], 2);
    EXPECT_EQ(table.battery_bought[9], 1);
    EXPECT_EQ(table.module_ammo[0], core::kPlentiful);
    EXPECT_EQ(table.module_ammo[1], core::kNormal);
    EXPECT_EQ(table.module_ammo[2], core::kScarce);
    EXPECT_EQ(table.module_battery[0], 3);
    EXPECT_EQ(table.module_battery[1], 9);
    EXPECT_EQ(table.module_battery[2], 3);
    EXPECT_EQ(Headless::text(50, 3, 5), "810  ");  // header points remaining
}

TEST_F(ObaPurchase, NeverMoreModulesThanTheRecordHolds) {
    force.total_points = 30000;  // 50 started 600s
    force.points_left = 30000;
    std::vector<int> faces;
    for (int i = 0; i < core::kMaxObaModules; ++i) {
        faces.push_back(1 + i % 6);
        faces.push_back(1 + (i / 6) % 6);
    }
    core::ScriptedRandom rng([&] {
        std::vector<int> raw;
        for (std::size_t i = 0; i < faces.size(); i += 2) {
            auto two = core::faces({faces[i], faces[i + 1]});
            raw.insert(raw.end(), two.begin(), two.end());
        }
        return raw;
    }());
    h.type(std::string(static_cast<std::size_t>(core::kMaxObaModules), 's')).type("nn");
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(core::kMaxObaModules, 20);
    EXPECT_EQ(force.oba_modules, 20);
    EXPECT_EQ(rng.left(), 0u);
    EXPECT_EQ(force.points_left, 30000 - 20 * 80);
    for (int m = 0; m < 20; ++m) {
        EXPECT_EQ(table.module_battery[static_cast<std::size_t>(m)],
                  faces[static_cast<std::size_t>(2 * m)] + faces[static_cast<std::size_t>(2 * m + 1)] - 2);
        EXPECT_EQ(table.module_ammo[static_cast<std::size_t>(m)], core::kScarce);
    }
}

TEST_F(ObaPurchase, ModuleThePointsCannotPayIsNamedAndSkipped) {
    Snapshots rec(h);
    force.total_points = 700;
    force.points_left = 90;
    table.battery[0].cost = 150;  // scarce 120: too dear
    table.battery[1].cost = 100;  // scarce 80
    core::ScriptedRandom rng(core::faces({1, 2, 1, 1}));
    h.press(key::Esc);
    EXPECT_EQ(run(rng), &table);
    ASSERT_EQ(rec.pauses().size(), 2u);  // the second for the bombardment
    const std::string msg = "***Not enough points remaining for OBA Module 2 capability***";
    EXPECT_EQ(rec.pauses()[0].ms, 1500);
    EXPECT_EQ(rec.pauses()[0].text(ox((72 - static_cast<int>(msg.size())) / 2), oy(6),
                                   static_cast<int>(msg.size())),
              msg);
}

TEST_F(ObaPurchase, PreRegisteredFireAndBombardmentWithTheirRefusals) {
    Snapshots rec(h);
    force.points_left = 500;
    core::ScriptedRandom rng(core::faces({1, 1}));
    h.type("s");                               // 80, 420 left
    h.type("y").type("99").press(key::Enter);  // 1980: refused
    h.type("y").type("3").press(key::Enter);   // 60, 360 left
    h.type("y").type("3").press(key::Enter);   // 450: refused
    h.type("y").type("2").press(key::Enter);   // 300, 60 left
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(table.prereg_hexes, 3);
    EXPECT_EQ(table.bombard_boards, 2);
    EXPECT_EQ(force.points_left, 60);
    ASSERT_EQ(rec.pauses().size(), 2u);
    EXPECT_EQ(rec.pauses()[0].text(ox(10), oy(8), 31), "Not enough points for purchase.");
    EXPECT_EQ(rec.pauses()[0].text(ox(10), oy(7), 29), "How many hexes (20 pts/hex)? ");
    EXPECT_EQ(rec.pauses()[1].text(ox(5), oy(8), 31), "Not enough points for purchase.");
    EXPECT_EQ(rec.pauses()[1].text(ox(5), oy(6), 49), "Only one bombardment per board may be designated.");
    EXPECT_EQ(rec.pauses()[1].text(ox(5), oy(7), 33), "How many boards (150 pts/board)? ");
    EXPECT_EQ(h.keys_left(), 0u);
}

TEST_F(ObaPurchase, NoPreRegistrationWithoutModulesAndNothingAfterTooFewPoints) {
    Snapshots rec(h);
    force.total_points = 0;
    force.points_left = 150;
    h.type("y").press(key::Enter);  // bombardment of the pre-set 1 board, exactly all points
    core::ScriptedRandom no_rolls({});
    EXPECT_EQ(run(no_rolls), &table);
    EXPECT_EQ(table.bombard_boards, 1);
    EXPECT_EQ(force.points_left, 0);
    EXPECT_TRUE(rec.pauses().empty());

    // One module leaving 19 points: both notices, no question at all.
    force.total_points = 600;
    force.points_left = 99;
    core::ScriptedRandom rng(core::faces({1, 1}));
    h.type("s");
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(force.points_left, 19);
    ASSERT_EQ(rec.pauses().size(), 2u);
    EXPECT_NE(rec.pauses()[0].screen.find("***Not enough points remaining for Pre-Registered capability***"),
              std::string::npos);
    EXPECT_NE(rec.pauses()[1].screen.find("***Not enough points remaining for Bombardment capability***"),
              std::string::npos);
}

TEST_F(ObaPurchase, ZeroHexesAndBoardsChargeNothing) {
    core::ScriptedRandom rng(core::faces({1, 1}));
    h.type("s").type("y").type("0").press(key::Enter).type("y").type("0").press(key::Enter);
    EXPECT_EQ(run(rng), &table);
    EXPECT_EQ(force.points_left, 420);
    EXPECT_EQ(table.prereg_hexes, 0);
    EXPECT_EQ(table.bombard_boards, 0);
}

TEST_F(ObaPurchase, NoTableForTheDate) {
    force.year = 38;
    core::ScriptedRandom no_rolls({});
    EXPECT_EQ(run(no_rolls), nullptr);
    EXPECT_EQ(force.oba_modules, 0);
    EXPECT_TRUE(Headless::contains("No German OBA available for this date."));
}

}  // namespace
