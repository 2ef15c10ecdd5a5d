#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/dice.h"
#include "core/force.h"
#include "core/purchase.h"
#include "core/theatre_data.h"
#include "screens/side_setup.h"
#include "screens/toolkit/windows.h"
#include "tests/screens/purchase_fixture.h"

using con::Headless;
namespace key = con::key;

namespace {

class SideSetup : public purchase_test::InTempDir {
protected:
    // For set-ups that end before anything is rolled.
    core::ScriptedRandom no_rolls{std::vector<int>{}};
    core::Dice no_dice{no_rolls};
};

core::ForceInfo side(const char* nat, int theatre, int year, int month) {
    core::ForceInfo f;
    std::snprintf(f.nationality, sizeof f.nationality, "%s", nat);
    f.theatre_no = static_cast<std::int16_t>(theatre);
    f.year = static_cast<std::int16_t>(year);
    f.month = static_cast<std::int16_t>(month);
    return f;
}

// Dice faces for a 2d6 total.
std::vector<int> roll(int total) {
    const int a = total > 7 ? 6 : 1;
    return core::faces({a, total - a});
}

std::vector<int> rolls(int vehicle, int ordnance) {
    auto v = roll(vehicle);
    auto o = roll(ordnance);
    v.insert(v.end(), o.begin(), o.end());
    return v;
}

}  // namespace

TEST(SideSetupRf, RaisedByTwoTenthsUpToOnePointSix) {
    struct Case {
        float from, to;
    };
    for (const Case c : {Case{0.9f, 1.1f}, Case{1.0f, 1.2f}, Case{1.2f, 1.4f}, Case{1.3f, 1.5f},
                         Case{1.4f, 1.6f}, Case{1.5f, 1.6f}, Case{1.6f, 1.6f}})
        EXPECT_FLOAT_EQ(scr::raised_rf(c.from), c.to) << c.from;
}

// A side of the current scenario: only the RF offer is asked.
TEST_F(SideSetup, ScenarioSideAndTheRfOffer) {
    struct Case {
        const char* axis;
        const char* allied;
        int flag;
        int vehicle_roll;
        const char* keys;
        std::int16_t result;
        std::int32_t left;
        float vehicle_rf;
    };
    const Case cases[] = {
        {"German", "Russian", 0, 3, "y", 0, 450, 1.6f},  // 1.5 becomes 1.6, not 1.7
        {"German", "Russian", 0, 2, "Y", 0, 450, 1.6f},  // 1.6 stays, the points are taken
        {"German", "Russian", 0, 7, "n", 0, 500, 1.1f},
        {"German", "Russian", 0, 8, "\n", 0, 500, 1.0f},  // default no
        {"German", "Partisan", 1, 3, "", 0, 450, 1.5f},   // Partisans get no offer
        {"German", "Russian", 0, 4, "\x1b", 1, 500, 1.4f},
    };
    for (const Case& c : cases) {
        Headless h;
        h.type(c.keys);
        core::ScriptedRandom script(rolls(c.vehicle_roll, 7));
        core::Dice dice(script);
        core::ScenarioRecord s = purchase_test::scenario(c.axis, c.allied);
        s.year = 4;
        core::ForceInfo f;
        EXPECT_EQ(scr::get_main_info(picture, f, s, c.flag, core::Edition::classic(), theatres, dice),
                  c.result)
            << c.keys;
        EXPECT_STREQ(f.nationality, c.flag == 0 ? c.axis : c.allied);
        EXPECT_EQ(f.theatre_no, 0);
        EXPECT_EQ(f.year, 44);
        EXPECT_EQ(f.month, 9);
        EXPECT_EQ(f.points_left, c.left) << c.keys;
        EXPECT_EQ(f.total_points, c.flag == 0 ? 500 : 450);
        EXPECT_FLOAT_EQ(f.vehicle_rf, c.vehicle_rf) << c.keys;
        if (c.result == 0) {
            EXPECT_FLOAT_EQ(f.ordnance_rf, 1.1f);
        }
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(SideSetup, OfferNamesATenthOfThePoints) {
    Headless h;
    core::ScriptedRandom script(rolls(7, 7));
    core::Dice dice(script);
    core::ScenarioRecord s = purchase_test::scenario();
    s.points[0] = 505;
    core::ForceInfo f;
    EXPECT_THROW(scr::get_main_info(picture, f, s, 0, core::Edition::classic(), theatres, dice),
                 con::OutOfKeys);
    // data window interior from screen (4, 8)
    EXPECT_EQ(Headless::text(13, 13, 50), "Would you like to spend 50 points to increase your");
    EXPECT_EQ(Headless::text(13, 14, 37), "vehicle rarity factor by 0.2? (y/n) n");
    EXPECT_EQ(Headless::text(17, 2, 6), "German");  // header
}

TEST_F(SideSetup, CheckValid) {
    theatres[0][1][6][0] = 1;   // German active June 1941
    theatres[0][1][6][7] = 4;   // Russian
    theatres[0][1][6][1] = 5;   // Finnish not
    theatres[0][1][6][16] = 0;  // Partisan
    theatres[1][1][6][0] = 9;
    struct Case {
        const char* nat;
        int theatre, year, month;
        int valid;
    };
    const Case cases[] = {
        {"German", 1, 39, 9, 1},   {"Polish", 4, 39, 9, 1},   {"Russian", 5, 39, 9, 1},
        {"Italian", 0, 39, 9, -1}, {"German", 0, 39, 10, -1}, {"Polish", 0, 39, 10, -1},
        {"German", 0, 41, 6, 1},   {"German", 1, 41, 6, -1},  {"Russian", 0, 41, 6, 1},
        {"Finnish", 0, 41, 6, -1}, {"Partisan", 0, 41, 6, 1}, {"Polish", 0, 41, 6, -1},
        {"german", 0, 41, 6, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scr::CheckValid(side(c.nat, c.theatre, c.year, c.month), theatres), c.valid)
            << c.nat << " " << c.theatre << " " << c.year << "/" << c.month;
}

TEST_F(SideSetup, YearAndMonthRanges) {
    struct Case {
        const char* keys;
        const char* month_prompt;
    };
    const Case cases[] = {
        {"39\n", " What month [9 through 12]? "},
        {"45\n", " What month [1 through 8]? "},
        {"42\n", " What month [1 through 12]? "},
        {"38\n46\n0\n\t40\n", " What month [1 through 12]? "},
    };
    for (const Case& c : cases) {
        Headless h;
        h.type(c.keys);
        MakeShadowWindow(scr::data_screen);
        core::ForceInfo f;
        EXPECT_THROW(scr::get_date(f), con::OutOfKeys);
        EXPECT_EQ(Headless::text(13, 12, static_cast<int>(std::strlen(c.month_prompt))), c.month_prompt)
            << c.keys;
    }

    struct Date {
        const char* keys;
        std::int16_t year, month;
    };
    for (const Date d :
         {Date{"39\n8\n13\n9\n", 39, 9}, Date{"45\n9\n8\n", 45, 8}, Date{"44\n0\n12\n", 44, 12}}) {
        Headless h;
        h.type(d.keys);
        MakeShadowWindow(scr::data_screen);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_date(f), 0) << d.keys;
        EXPECT_EQ(f.year, d.year);
        EXPECT_EQ(f.month, d.month);
        EXPECT_EQ(h.keys_left(), 0u) << d.keys;
    }
    for (const char* esc : {"\x1b", "41\n\x1b"}) {
        Headless h;
        h.type(esc);
        MakeShadowWindow(scr::data_screen);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_date(f), 1);
    }
}

TEST_F(SideSetup, NationalityHotLetters) {
    struct Case {
        const char* keys;
        const char* nat;
    };
    const Case cases[] = {
        {"g", "German"},    {"F", "Finnish"},   {"i", "Italian"}, {"u", "Rumanian"},  {"h", "Hungarian"},
        {"?", "Hungarian"}, {"l", "Bulgarian"}, {"r", "Russian"}, {"A", "American"},  {"e", "French"},
        {"b", "British"},   {"n", "Belgian"},   {"d", "Dutch"},   {"w", "Norwegian"}, {"K", "Greek"},
        {"p", "Partisan"},  {"o", "Polish"},    {"\n", "German"}, {"tz1g", "German"},
    };
    for (const Case& c : cases) {
        Headless h;
        h.type(c.keys);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_nationality(picture, f, core::Edition::classic()), 0) << c.keys;
        EXPECT_STREQ(f.nationality, c.nat) << c.keys;
        EXPECT_EQ(h.keys_left(), 0u) << c.keys;
    }
}

TEST_F(SideSetup, NationalityMenuMoves) {
    struct Case {
        std::vector<int> keys;
        const char* nat;
    };
    const Case cases[] = {
        {{key::Down, key::Enter}, "Finnish"},
        {{key::Up, key::Enter}, "Polish"},
        {{key::Up, key::Down, key::Enter}, "German"},
        {{key::Right, key::Enter}, "Russian"},
        {{key::Right, key::Right, key::Enter}, "Russian"},
        {{key::Right, key::Left, key::Enter}, "German"},
        {{key::Down, key::Down, key::Down, key::Down, key::Down, key::Right, key::Enter}, "Dutch"},
        {{key::Right, key::Down, key::Down, key::Down, key::Left, key::Enter}, "Rumanian"},
        // Greek and Polish have no Axis neighbour
        {{key::Right, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Left,
          key::Enter},
         "Greek"},
        {{key::Up, key::Left, key::Enter}, "Polish"},
        {{key::Up, key::Up, key::Enter}, "Partisan"},
    };
    for (const Case& c : cases) {
        Headless h;
        for (int k : c.keys) h.press(k);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_nationality(picture, f, core::Edition::classic()), 0) << c.nat;
        EXPECT_STREQ(f.nationality, c.nat);
    }
}

TEST_F(SideSetup, NationalityMenuLayout) {
    Headless h;
    core::ForceInfo f;
    EXPECT_THROW(scr::get_nationality(picture, f, core::Edition::classic()), con::OutOfKeys);
    // window interior from screen (11, 7)
    EXPECT_TRUE(Headless::contains(" Nationalities "));
    EXPECT_EQ(Headless::text(17, 7, 4), "AXIS");
    EXPECT_EQ(Headless::text(52, 7, 6), "ALLIES");
    EXPECT_EQ(Headless::text(16, 9, 6), "German");
    EXPECT_EQ(Headless::text(16, 15, 8), "Japanese");
    EXPECT_EQ(Headless::text(51, 9, 7), "Russian");
    EXPECT_EQ(Headless::text(51, 18, 8), "Partisan");
    EXPECT_EQ(Headless::text(51, 19, 6), "Polish");
    // German highlighted, hot letter light cyan
    EXPECT_EQ(Headless::bg(16, 9), 7);
    EXPECT_EQ(Headless::fg(16, 9), 11);
    EXPECT_EQ(Headless::fg(17, 9), 1);
    // hot letters of the others: Rumanian's u, Norwegian's w, Polish's o
    EXPECT_EQ(Headless::fg(17, 12), 11);
    EXPECT_EQ(Headless::fg(16, 12), 14);
    EXPECT_EQ(Headless::fg(54, 15), 11);
    EXPECT_EQ(Headless::fg(52, 19), 11);
    EXPECT_EQ(Headless::bg(51, 19), 1);
}

TEST_F(SideSetup, JapaneseAndChineseAreRefused) {
    for (const char* refused : {"j", "c"}) {
        Headless h;
        h.type(refused);
        core::ForceInfo f;
        EXPECT_THROW(scr::get_nationality(picture, f, core::Edition::classic()), con::OutOfKeys);
        EXPECT_EQ(h.bells(), 1);
        EXPECT_EQ(h.elapsed_ms(), 1000);
        EXPECT_STREQ(f.nationality, "");
        // the message is gone again and the highlight sits on the refused entry
        EXPECT_FALSE(Headless::contains("Option Not Available Yet"));
        if (*refused == 'j')
            EXPECT_EQ(Headless::bg(16, 15), 7);
        else
            EXPECT_EQ(Headless::bg(51, 17), 7);
        EXPECT_EQ(Headless::bg(16, 9), 1);
    }
    Headless h;
    h.type("jcr");
    core::ForceInfo f;
    EXPECT_EQ(scr::get_nationality(picture, f, core::Edition::classic()), 0);
    EXPECT_STREQ(f.nationality, "Russian");
}

TEST_F(SideSetup, TheatreMenu) {
    struct Case {
        std::vector<int> keys;
        std::int16_t result;
        std::int16_t theatre;
        int bells;
    };
    const Case cases[] = {
        {{'e'}, 0, 0, 0},
        {{'W'}, 0, 1, 0},
        {{'i'}, 0, 2, 0},
        {{'n'}, 0, 4, 0},
        {{key::Enter}, 0, 0, 0},
        {{key::Down, key::Down, key::Enter}, 0, 2, 0},
        {{'c', 'n'}, 0, 4, 1},
        {{'p', key::Enter, 'w'}, 0, 1, 2},  // the highlight stays on Pacific
        {{key::Up, key::Enter, key::Down, key::Enter}, 0, 0, 1},
        {{'c', key::Down, key::Enter}, 0, 4, 1},
        {{key::Esc}, 1, -1, 0},
    };
    for (const Case& c : cases) {
        Headless h;
        for (int k : c.keys) h.press(k);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_theatre(picture, f, core::Edition::classic()), c.result);
        EXPECT_EQ(f.theatre_no, c.theatre);
        EXPECT_EQ(h.bells(), c.bells);
    }
}

TEST_F(SideSetup, NotListedAsksWhetherToGoOn) {
    // Polish in 1941: asked, and No ends the set-up
    for (const char* answer : {"n", "N", "\x1b"}) {
        Headless h;
        h.type("o").press(key::Enter).type("41\n6\nx").type(answer);
        core::ForceInfo f;
        core::ScenarioRecord s;
        EXPECT_EQ(scr::get_main_info(picture, f, s, core::Purchase::kOwnScenario, core::Edition::classic(),
                                     theatres, no_dice),
                  1)
            << answer;
        EXPECT_EQ(h.keys_left(), 0u);
    }
    Headless h;
    theatres[0][2][6][0] = 9;  // German not listed in June 1942
    h.type("g").press(key::Enter).type("42\n6\n").type("qY");
    core::ScriptedRandom script(rolls(7, 7));
    core::Dice dice(script);
    core::ForceInfo f;
    core::ScenarioRecord s;
    EXPECT_THROW(scr::get_main_info(picture, f, s, core::Purchase::kOwnScenario, core::Edition::classic(),
                                    theatres, dice),
                 con::OutOfKeys);
    EXPECT_TRUE(Headless::contains("What is your Total Point Value? "));
}

TEST_F(SideSetup, DifferentScenarioAsksEverything) {
    theatres[0][3][6][0] = 1;
    Headless h;
    h.type("g").press(key::Enter).type("43\n6\n750\ny");
    core::ScriptedRandom script(rolls(6, 12));
    core::Dice dice(script);
    core::ForceInfo f;
    core::ScenarioRecord s;
    s.points = {100, 100};
    EXPECT_EQ(scr::get_main_info(picture, f, s, core::Purchase::kOwnScenario, core::Edition::classic(),
                                 theatres, dice),
              0);
    EXPECT_STREQ(f.nationality, "German");
    EXPECT_EQ(f.theatre_no, 0);
    EXPECT_EQ(f.year, 43);
    EXPECT_EQ(f.month, 6);
    EXPECT_EQ(f.total_points, 750);
    EXPECT_EQ(f.points_left, 675);
    EXPECT_FLOAT_EQ(f.vehicle_rf, 1.4f);
    EXPECT_FLOAT_EQ(f.ordnance_rf, 0.9f);
    EXPECT_EQ(h.keys_left(), 0u);
}

TEST_F(SideSetup, GivingUpOnThePoints) {
    theatres[0][3][6][0] = 1;
    for (const char* points : {"0\n", "\n", "\x1b", "\t"}) {
        Headless h;
        h.type("g").press(key::Enter).type("43\n6\n").type(points);
        core::ForceInfo f;
        core::ScenarioRecord s;
        EXPECT_EQ(scr::get_main_info(picture, f, s, core::Purchase::kOwnScenario, core::Edition::classic(),
                                     theatres, no_dice),
                  1)
            << points;
    }
    Headless h;
    h.type("g").press(key::Enter).type("43\n6\n").press(key::Down);
    core::ForceInfo f;
    core::ScenarioRecord s;
    EXPECT_EQ(scr::get_main_info(picture, f, s, core::Purchase::kOwnScenario, core::Edition::classic(),
                                 theatres, no_dice),
              1);
}
