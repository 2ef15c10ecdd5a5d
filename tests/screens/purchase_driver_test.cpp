#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/dice.h"
#include "core/errors.h"
#include "core/force.h"
#include "core/rarity.h"
#include "core/theatre_data.h"
#include "screens/purchase_driver.h"
#include "tests/screens/purchase_fixture.h"

using con::Headless;
namespace key = con::key;

namespace {

class Driver : public purchase_test::InTempDir {
protected:
    core::Lcg15 rng;
};

// Screens between the SAN step and the second infantry pass that a force
// which buys nothing leaves with one Esc each: ordnance, vehicles, the one
// OBA module of 500 points and the bombardment offer, fortifications.
constexpr int kScreensAfterSan = 5;

// Both RFs 1.0, so that the fixture's units are offered; ordinary rolls after.
std::vector<int> steady_dice() {
    std::vector<int> d = core::faces({6, 2, 6, 2});
    for (int i = 0; i < 50; ++i) d.push_back(2);
    return d;
}

// The query window's interior starts at screen (6, 6).
std::string query_row(int y, int len) { return Headless::text(5 + 5, 5 + y, len); }

core::ScenarioRecord viewable_scenario(int theatre) {
    core::ScenarioRecord s = purchase_test::scenario();
    s.theatre_no = static_cast<std::int16_t>(theatre);
    s.initiative = {"Attack", "Defend"};
    s.victory_text = "Control the most buildings";
    s.terrain_name = "Plain";
    return s;
}

int fatal_number(const std::function<void()>& f) {
    try {
        f();
    } catch (const core::FatalError& e) {
        return e.number;
    }
    return 0;
}

std::string read_file(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST_F(Driver, QuerySentenceWithThePrepositionOfTheTheatre) {
    const char* expected[] = {
        "fighting on the Eastern Front during Sept 1943.", "fighting on the Western Front during Sept 1943.",
        "fighting in Italy/Balkans during Sept 1943.",     "fighting in China/Burma during Sept 1943.",
        "fighting in North Africa during Sept 1943.",      "fighting in the Pacific during Sept 1943.",
    };
    for (int t = 0; t < 6; ++t) {
        Headless h;
        core::ScenarioRecord s = viewable_scenario(t);
        EXPECT_THROW(scr::CheckPreExisting(picture, s, core::Edition::classic()), con::OutOfKeys);
        EXPECT_EQ(query_row(2, 58), "The current scenario involves German and Russian forces   ");
        EXPECT_EQ(query_row(3, static_cast<int>(std::strlen(expected[t]))), expected[t]);
        EXPECT_EQ(Headless::fg(10, 7), 0);
        EXPECT_EQ(Headless::bg(10, 7), 3);
    }
    EXPECT_STREQ(scr::theatre_preposition(9), "on the");
}

TEST_F(Driver, QueryLinesAndHotLetters) {
    Headless h;
    core::ScenarioRecord s = viewable_scenario(0);
    EXPECT_THROW(scr::CheckPreExisting(picture, s, core::Edition::classic()), con::OutOfKeys);
    EXPECT_TRUE(Headless::contains(" Current Scenario Query "));
    const char* lines[] = {"Purchase Axis (German) Forces for this Scenario",
                           "Purchase Allied (Russian) Forces for this Scenario",
                           "Purchase Forces for a Different Scenario",
                           "View Current Scenario",
                           "Erase the Current Scenario",
                           "<ESC> Exit to Main Menu"};
    const int hot[] = {10, 9, 0, 0, 0, 0};
    // lines from window (14, 6): screen (19, 11)
    for (int i = 0; i < 6; ++i) {
        const int y = 11 + i;
        EXPECT_EQ(Headless::text(19, y, static_cast<int>(std::strlen(lines[i]))), lines[i]);
        const int x = 19 + hot[i];
        EXPECT_EQ(Headless::fg(x, y), i == 0 ? 11 : 4) << i;
        EXPECT_EQ(Headless::bg(x, y), i == 0 ? 1 : 3) << i;
        EXPECT_EQ(Headless::fg(x + (i == 5 ? 5 : 1), y), i == 0 ? 15 : 0) << i;
    }
    EXPECT_EQ(Headless::fg(23, 16), 4);  // all of <ESC>
}

TEST_F(Driver, QueryChoices) {
    struct Case {
        std::vector<int> keys;
        std::int16_t result;
    };
    const Case cases[] = {
        {{'x'}, 0},
        {{'A'}, 1},
        {{'p'}, -1},
        {{'E'}, -20},
        {{key::Esc}, -10},
        {{key::Enter}, 0},
        {{key::Down, key::Enter}, 1},
        {{key::Up, key::Enter}, -10},
        {{key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Enter}, 0},
        {{key::Up, key::Up, key::Enter}, -20},
        {{'t', 'g', 'r', key::Tab, 'a'}, 1},
    };
    for (const Case& c : cases) {
        Headless h;
        for (int k : c.keys) h.press(k);
        core::ScenarioRecord s = viewable_scenario(1);
        EXPECT_EQ(scr::CheckPreExisting(picture, s, core::Edition::classic()), c.result);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(Driver, QueryViewShowsTheScenarioAndComesBack) {
    {
        Headless h;
        h.type("v");
        core::ScenarioRecord s = viewable_scenario(0);
        EXPECT_THROW(scr::CheckPreExisting(picture, s, core::Edition::classic()), con::OutOfKeys);
        EXPECT_TRUE(Headless::contains(" Current Scenario Information "));
        // window interior from screen (3, 3)
        EXPECT_EQ(Headless::text(57, 22, 21), "Hit a Key to Continue");
        EXPECT_EQ(Headless::bg(57, 22), 7);
        EXPECT_EQ(Headless::fg(57, 22), 1);
    }
    Headless h;
    h.type("v").type(" ");
    core::ScenarioRecord s = viewable_scenario(0);
    EXPECT_THROW(scr::CheckPreExisting(picture, s, core::Edition::classic()), con::OutOfKeys);
    EXPECT_FALSE(Headless::contains("Current Scenario Information"));
    EXPECT_EQ(Headless::text(19, 14, 21), "View Current Scenario");
    EXPECT_EQ(Headless::bg(20, 14), 1);  // the highlight stays on the view line
    EXPECT_EQ(Headless::bg(20, 11), 3);

    Headless again;
    again.type("v").type(" ").press(key::Down).press(key::Enter);
    EXPECT_EQ(scr::CheckPreExisting(picture, s, core::Edition::classic()), -20);
}

namespace {

// Keys through a whole purchase that buys nothing: the RF offer declined,
// every other screen left with Esc.
void decline_everything(Headless& h) {
    h.type("n");
    h.press(key::Esc, 40);
}

}  // namespace

TEST_F(Driver, WholePurchaseForAScenarioSide) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    Headless h;
    decline_everything(h);
    core::ScenarioRecord s = purchase_test::scenario();
    scr::dyo(picture, s, 0, core::Edition::classic(), theatres, rng, {});
    EXPECT_GT(h.keys_left(), 0u);  // ended by itself, not by running out of keys
    EXPECT_TRUE(Headless::contains(" File Print "));
    // "Print to file? " at (29, 3) of the window from screen (5, 8)
    EXPECT_EQ(Headless::text(33, 10, 16), "Print to file? n");
    EXPECT_EQ(Headless::fg(33, 10), 14);
    // the header shows both RFs at the end
    EXPECT_EQ(Headless::text(59, 2, 13), "Ordnance RF: ");
    EXPECT_EQ(Headless::text(59, 3, 12), "Vehicle RF: ");
    EXPECT_EQ(Headless::text(17, 2, 6), "German");
    EXPECT_FALSE(std::filesystem::exists("scen.txt"));
}

// The purchase seeds from the installed source: its RFs are those the seed
// rolls, whatever the clock says.
TEST_F(Driver, RarityFactorsComeFromTheSeedSource) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    auto rolled = [](std::uint32_t seed) {
        core::Lcg15 rng(seed);
        core::Dice dice(rng);
        char text[32];
        const double vehicle = core::det_rf(dice);
        std::snprintf(text, sizeof text, "%1.1f %1.1f", core::det_rf(dice), vehicle);
        return std::string(text);
    };
    std::uint32_t second = 2;
    while (rolled(second) == rolled(1)) ++second;
    for (std::uint32_t seed : {1u, second}) {
        SCOPED_TRACE(seed);
        int calls = 0;
        const core::SeedSource seeds = [&] { return ++calls, seed; };
        Headless h;  // one clock for both purchases
        decline_everything(h);
        core::ScenarioRecord s = purchase_test::scenario();
        scr::dyo(picture, s, 0, core::Edition::classic(), theatres, rng, seeds);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Headless::text(72, 2, 3) + " " + Headless::text(71, 3, 3), rolled(seed));
    }
}

TEST_F(Driver, WholePurchaseForADifferentScenario) {
    purchase_test::write_nation("Russian", purchase_test::small_nation(false, false));
    purchase_test::write_forts();
    theatres[0][2][3][7] = 1;
    Headless h;
    h.type("r").press(key::Enter).type("42\n3\n300\n");
    decline_everything(h);
    core::ScenarioRecord s = purchase_test::scenario();
    scr::dyo(picture, s, -1, core::Edition::classic(), theatres, rng, {});
    EXPECT_GT(h.keys_left(), 0u);
    EXPECT_EQ(Headless::text(17, 2, 7), "Russian");
    EXPECT_EQ(Headless::text(10, 3, 19), "3-42, Eastern Front");
    // nothing available: both notices were shown for 2.5 s
    EXPECT_GE(h.elapsed_ms(), 5000);
}

TEST_F(Driver, EscInTheSetUpOpensNoFile) {
    Headless h;
    h.press(key::Esc);
    core::ScenarioRecord s = purchase_test::scenario();
    EXPECT_EQ(fatal_number([&] { scr::dyo(picture, s, -1, core::Edition::classic(), theatres, rng, {}); }),
              0);
    EXPECT_EQ(con::gettextattr() >> 4, 0);
}

TEST_F(Driver, MissingOrCorruptDataFiles) {
    struct Case {
        bool nation;
        const char* forts;  // nullptr: no fort.dat
        int error;
    };
    const Case cases[] = {
        {false, "2 Name BPV\nFoxhole 2\nWire 4\n", 1},
        {true, nullptr, 2},
        {true, "0 Name BPV\n", 3},
        {true, "x\n", 3},
    };
    for (const Case& c : cases) {
        std::remove("German.dat");
        std::remove("fort.dat");
        if (c.nation) purchase_test::write_nation("German", purchase_test::small_nation());
        if (c.forts) purchase_test::write_forts(c.forts);
        Headless h;
        decline_everything(h);
        core::ScenarioRecord s = purchase_test::scenario();
        EXPECT_EQ(fatal_number([&] { scr::dyo(picture, s, 0, core::Edition::classic(), theatres, rng, {}); }),
                  c.error);
    }
}

TEST_F(Driver, ReportAppendedToTheScenarioFile) {
    purchase_test::write_nation("German", purchase_test::small_nation());
    purchase_test::write_forts();
    std::ofstream("scen.txt") << "SCENARIO\f";
    Headless h;
    // RF offer, infantry, SAN, the screens after it, infantry, the report
    h.type("n").press(key::Esc).type("n").press(key::Esc, kScreensAfterSan).press(key::Esc).type("y\na");
    core::ScenarioRecord s = purchase_test::scenario();
    core::ScriptedRandom script(steady_dice());
    scr::dyo(picture, s, 0, core::Edition::classic(), theatres, script, {});
    EXPECT_EQ(h.keys_left(), 0u);
    const std::string text = read_file("scen.txt");
    EXPECT_EQ(text.rfind("SCENARIO\f\n\n___", 0), 0u);
    EXPECT_NE(text.find("Nationality: German"), std::string::npos);
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "\n\n\n\n\f");
    // in the "Write to File" window, interior from screen (4, 8)
    EXPECT_EQ(Headless::text(27, 11, 30), "Scenario data written to file ");
    EXPECT_EQ(Headless::text(28, 12, 9), "scen.txt.");
}

// Squads bought in both infantry passes; reinforcements come from the second
// pass when it cost at least as much as the first. MOL is bought so that the
// special section, which carries the reinforcements, is written.
TEST_F(Driver, ReinforcementsFromTheSecondInfantryPass) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;  // nullptr: no reinforcement line
    };
    const Case cases[] = {
        {"2", "5", "Reinforcements = 2\n"},
        {"2", "2", "Reinforcements = 1\n"},
        {"5", "2", nullptr},
        {"", "1", nullptr},  // one squad: half of it is none
    };
    for (const Case& c : cases) {
        purchase_test::write_nation("German", purchase_test::small_nation());
        purchase_test::write_forts();
        std::remove("scen.txt");
        Headless h;
        h.type("n");                                            // RF offer
        if (*c.first) h.type("\n").type(c.first).type("\n\n");  // first pass: squads of class 0
        h.press(key::Esc);
        h.type("n").press(key::Esc, kScreensAfterSan);  // SAN, ordnance .. fortifications
        h.type("\n").type(c.second).type("\n\n").press(key::Esc);
        h.type("y");                   // MOL
        h.type("      ").type("y\n");  // summaries, then the report
        core::ScenarioRecord s = purchase_test::scenario();
        core::ScriptedRandom script(steady_dice());
        scr::dyo(picture, s, 0, core::Edition::classic(), theatres, script, {});
        EXPECT_EQ(h.keys_left(), 0u) << c.first << "/" << c.second;
        const std::string text = read_file("scen.txt");
        EXPECT_NE(text.find("MOL"), std::string::npos) << c.first << "/" << c.second;
        if (c.expected)
            EXPECT_NE(text.find(c.expected), std::string::npos) << c.first << "/" << c.second;
        else
            EXPECT_EQ(text.find("Reinforcements"), std::string::npos) << c.first << "/" << c.second;
    }
}

// Which capability offers the purchase makes after the second infantry pass,
// by weather and nationality. Two elite squads are bought and every offer is
// accepted; the special purchases window then lists what was offered.
TEST_F(Driver, CapabilityOffersFollowWeatherAndEliteSquads) {
    struct Case {
        const char* nation;
        std::int16_t weather;
        const char* answers;  // one "y" per offer, the parachute count taken as shown
        std::vector<std::string> listed;
    };
    const std::string mol = "All infantry have MOL capability.";
    const Case cases[] = {
        {"German", 0, "yy\n", {mol, "2 of your elite infantry have parachutes."}},
        {"German", 3, "y", {mol}},
        {"German",
         5,
         "yyy",
         {"All elite infantry have Ski capability.", mol, "All infantry have winter camouflage."}},
        {"German",
         9,
         "yyy",
         {"All elite infantry have Ski capability.", mol, "All infantry have winter camouflage."}},
        {"German", 7, "y", {mol}},
        // Finnish squads of class "E" are no elite squads here: no skis, no parachutes.
        {"Finnish", 5, "yy", {mol, "All infantry have winter camouflage."}},
        {"Finnish", 0, "y", {mol}},
    };
    for (const Case& c : cases) {
        purchase_test::write_nation(c.nation, purchase_test::small_nation());
        purchase_test::write_forts();
        Headless h;
        h.type("n");                                                    // RF offer
        h.press(key::Down).type("\n2\n\n").press(key::Esc);             // two elite squads
        h.type("n").press(key::Esc, kScreensAfterSan).press(key::Esc);  // SAN .. second pass
        h.type(c.answers).type(" ");                                    // offers, infantry summary
        core::ScenarioRecord s = purchase_test::scenario(c.nation);
        s.weather_no = c.weather;
        core::ScriptedRandom script(steady_dice());
        try {
            scr::dyo(picture, s, 0, core::Edition::classic(), theatres, script, {});
        } catch (const con::OutOfKeys&) {
        }
        const std::string where = std::string(c.nation) + " weather " + std::to_string(c.weather);
        ASSERT_TRUE(Headless::contains(" Special Purchases & Capabilities ")) << where;
        // lines from (19, 5) of the window's interior, which starts at screen (4, 3)
        for (std::size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(Headless::text(22, 7 + static_cast<int>(i), static_cast<int>(c.listed[i].size())),
                      c.listed[i])
                << where;
        EXPECT_EQ(Headless::text(22, 7 + static_cast<int>(c.listed.size()), 10), std::string(10, ' '))
            << where;
    }
}

// Winter camouflage for the vehicles is offered, right after the vehicle
// purchase, where skis and the infantry's winter camouflage are: in winter
// weather, and whatever the weather when the purchase has no scenario of its
// own (the record then holds the weather of an unrelated one).
TEST_F(Driver, VehicleWinterCamouflageOfferedLikeTheSkis) {
    struct Case {
        int side;              // -1: a scenario the user describes
        std::int16_t weather;  // in the record
        bool offered;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 3, false}, {0, 5, true}, {1, 9, true}, {-1, 0, true}, {-1, 3, true}, {-1, 5, true},
    };
    for (const Case& c : cases) {
        const char* nation = c.side == 1 ? "Russian" : "German";
        purchase_test::write_nation(nation, purchase_test::small_nation());
        purchase_test::write_forts();
        Headless h;
        if (c.side == -1) h.type("g").press(key::Enter).type("43\n9\n500\n");  // German, Eastern Front
        h.type("n");                                                           // RF offer
        h.press(key::Esc);                                                     // no infantry
        h.type("n").press(key::Esc);                                           // SAN, ordnance
        h.type("\n1\n").press(key::Esc);                                       // one vehicle
        h.type("y");                                                           // the offer, when made
        h.press(key::Esc, kScreensAfterSan - 2);                               // OBA .. fortifications
        h.press(key::Esc).type(" ");                                           // second pass, vehicle summary
        core::ScenarioRecord s = purchase_test::scenario("German", "Russian");
        s.weather_no = c.weather;
        core::ScriptedRandom script(steady_dice());
        try {
            scr::dyo(picture, s, c.side, core::Edition::classic(), theatres, script, {});
        } catch (const con::OutOfKeys&) {
        }
        const std::string where = "side " + std::to_string(c.side) + " weather " + std::to_string(c.weather);
        EXPECT_EQ(Headless::contains("All vehicles have winter camouflage."), c.offered) << where;
    }
}
