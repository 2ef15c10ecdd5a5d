#include "files/scenario_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/generator_tables.h"

namespace {

using core::ScenarioRecord;

template <class F>
std::string capture(F write, bool expect_ok = true) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(write(f), expect_ok);
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
    std::fclose(f);
    return out;
}

std::string report(const ScenarioRecord& r) {
    return capture([&](std::FILE* f) { return files::write_scenario_report(r, f); });
}

const std::string banner = std::string(79, '_') + "\n                   Z E B E R O N              \n" +
                           "                              Zebmuster                       \n" +
                           std::string(79, '_') + "\n\n\n";

void side(ScenarioRecord& r, int s, const char* nat, const char* posture, int points, int elr) {
    r.nat_name[s] = nat;
    r.initiative[s] = posture;
    r.points[s] = static_cast<std::int16_t>(points);
    r.elr[s] = static_cast<std::int16_t>(elr);
}

const char* const track10 =
    "\n\n\n\n\n\n\n"
    "__________________________________________________________________\n"
    "|     |     |     |     |     |     |     |     |     |     |     |     \n"
    "|  1  |  2  |  3  |  4  |  5  |  6  |  7  |  8  |  9  |  10 | END |     \n"
    "|     |     |     |     |     |     |     |     |     |     |     |     \n"
    "-------------------------------------------------------------------\n";

TEST(ScenarioReport, RiverAssault) {
    ScenarioRecord r;
    r.theatre_no = 1;
    r.month_no = 6;
    r.year = 4;
    r.turns = 10;
    side(r, 0, "German", "Defend", 270, 3);
    side(r, 1, "American", "Attack", 450, 4);
    r.scen_type = "River Assault";
    r.weather_no = 0;
    std::strcpy(r.ec_text, "Dry");
    r.terrain_name = "Farm";
    std::strcpy(r.wind_text, "None");
    std::strcpy(r.special_ec, "None");
    r.victory_text = core::cond[7];
    r.obj_flag = 6;
    r.board_count = 3;
    r.board = {13, 8, 22, 0, 0, 0};
    r.board_turned = {0, 1, 0, 0, 0, 0};
    r.stream = {0, 4, 5, 0, 0, 0};
    r.river_info = std::make_unique<core::RiverInfo>(core::RiverInfo{2, 1, 1, {0, 0, 1}});

    const std::string expected =
        banner +
        "Theatre: Western Front\n"
        "Date: June 1944\n"
        "Initiative for German:  Defend, 270  points,  ELR: 3\n"
        "Initiative for American:  Attack, 450  points,  ELR: 4\n"
        "\n\n\n"
        "\nScenario Type:         River Assault"
        "\nWeather:  Clear       EC:  Dry  \nTerrain:  Farm"
        "\nWind:   None     \nSpecial EC:  None\n"
        "\nVictory Conditions:\n"
        " The attacking player must control the Primary and Secondary Objectives\n"
        " on the enemy board.\n"
        "\n-------------------\n"
        "|13   |     |22   |     \n"
        "|     |     |     |     \n"
        "|     |     |     |          North     \n"
        "|     |     |     |            /\\     \n"
        "|     |     |     |     \n"
        "|     | 8   |     |     \n"
        "-------------------"
        "\nPrimary Objective: Building 13I8"
        "\nSecondary Objective: Building 13W4" +
        track10 +
        "\nSpecial Rules:\n"
        "Place three one-lane bridges over the river connecting the roads that end\n"
        "at the water's edge.  The northernmost bridge is stone.\n"
        "The middle bridge is stone.The southernmost bridge is wood.The Defending player sets up\n"
        "first on the westernmost board.  Attacking player then sets up on\n"
        "the easternmost board.  The river is fordable and flows north with a\n"
        "moderate current."
        "\nThe stream on board 13 is Flooded."
        "\nThe stream on board 22 is Dry."
        "\n\f";
    EXPECT_EQ(report(r), expected);
}

TEST(ScenarioReport, NightAssaultInDeepSnow) {
    ScenarioRecord r;
    r.theatre_no = 0;
    r.month_no = 1;
    r.year = 3;
    r.turns = 10;
    side(r, 0, "German", "Defend", 225, 4);
    side(r, 1, "Russian", "Attack", 375, 3);
    r.scen_type = "Night Assault";
    r.weather_no = 12;
    std::strcpy(r.ec_text, "Snow");
    r.terrain_name = "Woods";
    std::strcpy(r.wind_text, "Heavy Winds out of the Northeast");
    std::strcpy(r.special_ec, "None");
    r.victory_text = core::cond[0];
    r.obj_flag = 8;
    r.board_count = 4;
    r.board = {32, 9, 19, 2, 4, 5};
    r.board_turned = {1, 0, 1, 0, 0, 0};
    r.stream = {1, 0, 0, 0, 0, 0};
    r.night_info = std::make_unique<core::NightInfo>(core::NightInfo{2, 2, 4});

    const std::string expected =
        banner +
        "Theatre: Eastern Front\n"
        "Date: Jan 1943\n"
        "Initiative for German:  Defend, 225  points,  ELR: 4\n"
        "Initiative for Russian:  Attack, 375  points,  ELR: 3\n"
        "\n\n\n"
        "\nScenario Type:         Night Assault"
        "\nWeather:  Deep Snow       EC:  Snow  \nTerrain:  Woods"
        "\nWind:   Heavy Winds out of the Northeast     \nSpecial EC:  None\n"
        "\nVictory Conditions:\n"
        " The player controlling the majority of Primary and Secondary Objectives\n"
        " wins.\n"
        "\n-------------------------\n"
        "|     | 9   |     | 2   |     \n"
        "|     |     |     |     |     \n"
        "|     |     |     |     |          North     \n"
        "|     |     |     |     |            /\\     \n"
        "|     |     |     |     |     \n"
        "|32   |     |19   |     |     \n"
        "-------------------------"
        "\nPrimary Objectives: Buildings 32C4  9DD3  19K7  2W7  "
        "\nSecondary Objectives: Buildings 32FF4  9O10  19X6  2T1  " +
        track10 +
        "\nSpecial Rules:\n"
        "Prior to play, the Defending player may either:\n"
        "  (a) Change the north-south orientation of any one board in play\n"
        "  (b) Switch the locations of any two boards in play, keeping the same\n"
        "      north-south alignment\n"
        "The Defending player then sets up on the westernmost board.  The Attacking\n"
        "player then enters on the easternmost board.  The Attacking player moves first.\n"
        "The Base NVR is 4 with a new moon and overcast clouds.\n"
        "\nThe stream on board 32 is Deep."
        "\nAll water is frozen."
        "\n\f";
    EXPECT_EQ(report(r), expected);
}

TEST(ScenarioReport, FogProbeWithoutObjectives) {
    ScenarioRecord r;
    r.theatre_no = 2;
    r.month_no = 11;
    r.year = 2;
    r.turns = 6;
    side(r, 0, "Italian", "Recon", 200, 2);
    side(r, 1, "British", "Defend", 150, 4);
    r.scen_type = "Probe";
    r.weather_no = 7;
    r.fog_level = -1;
    r.fog_density = 2;
    std::strcpy(r.ec_text, "Moist");
    r.terrain_name = "Hills";
    std::strcpy(r.wind_text, "Mild Breeze out of the East");
    std::strcpy(r.special_ec, "None");
    r.victory_text = core::cond[20];
    r.obj_flag = -1;
    r.board_count = 3;
    r.board = {12, 5, 22, 3, 4, 5};
    r.board_turned = {0, 1, 0, 0, 0, 0};
    r.stream = {0, 0, 3, 0, 0, 0};

    const std::string expected =
        banner +
        "Theatre: Italy/Balkans\n"
        "Date: Nov 1942\n"
        "Initiative for Italian:  Recon, 200  points,  ELR: 2\n"
        "Initiative for British:  Defend, 150  points,  ELR: 4\n"
        "\n\n\n"
        "\nScenario Type:         Probe"
        "\nWeather: Level -1 fog at +2 density  EC: Moist  \n Terrain: Hills"
        "\nWind:   Mild Breeze out of the East     \nSpecial EC:  None\n"
        "\nVictory Conditions:\n"
        " Each player openly designates two buildings on enemy board.  No building\n"
        " may be within four hexes of any other selected building.  First\n"
        " player to control any three of these wins.\n"
        "\n-------------------\n"
        "|12   |     |22   |     \n"
        "|     |     |     |     \n"
        "|     |     |     |          North     \n"
        "|     |     |     |            /\\     \n"
        "|     |     |     |     \n"
        "|     | 5   |     |     \n"
        "-------------------"
        "\n\n\n\n\n\n\n"
        "__________________________________________\n"
        "|     |     |     |     |     |     |     |     \n"
        "|  1  |  2  |  3  |  4  |  5  |  6  | END |     \n"
        "|     |     |     |     |     |     |     |     \n"
        "-------------------------------------------\n"
        "\nSpecial Rules:\n"
        "Prior to play, the Defending Player may change the north-south alignment\n"
        "of any one board in play; the board may not be moved east or west of its\n"
        "original position.  The Defending player then sets up on the westernmost\n"
        "board.  The Recon player then sets up on the easternmost board at least \n"
        "five whole hexes from the nearest non-HIP enemy unit.  Recon player moves first.\n"
        "\nThe stream on board 22 is Shallow."
        "\n\f";
    EXPECT_EQ(report(r), expected);
}

TEST(ScenarioReport, NorthAfricanMeetingEngagement) {
    ScenarioRecord r;
    r.theatre_no = 4;
    r.month_no = 4;
    r.year = 1;
    r.turns = 7;
    side(r, 0, "Italian", "Attack", 250, 1);
    side(r, 1, "British", "Attack", 250, 3);
    r.scen_type = "Meeting Engagement";
    r.weather_no = 2;
    std::strcpy(r.ec_text, "Very Dry");
    r.terrain_name = "Desert";
    std::strcpy(r.wind_text, "Heavy Winds out of the West");
    std::strcpy(r.special_ec, "Intense Heat Haze");
    r.victory_text = core::cond[2];
    r.obj_flag = 2;
    r.board_count = 2;
    r.board = {26, 12, 2, 3, 4, 5};
    r.board_turned = {1, 0, 0, 0, 0, 0};

    const std::string expected =
        banner +
        "Theatre: North Africa\n"
        "Date: Apr 1941\n"
        "Initiative for Italian:  Attack, 250  points,  ELR: 1\n"
        "Initiative for British:  Attack, 250  points,  ELR: 3\n"
        "\n\n\n"
        "\nScenario Type:         Meeting Engagement"
        "\nWeather:  Clear and Gusty       EC:  Very Dry  \nTerrain:  Desert"
        "\nWind:   Heavy Winds out of the West     \nSpecial EC:  Intense Heat Haze\n"
        "\nVictory Conditions:\n"
        " The player controlling the most Primary Objectives wins.\n"
        " Use Casualty Points for tie breaker.\n"
        "\n-------------\n"
        "|     |12   |     \n"
        "|     |     |     \n"
        "|     |     |          North     \n"
        "|     |     |            /\\     \n"
        "|     |     |     \n"
        "|26   |     |     \n"
        "-------------"
        "\nObjectives: Buildings 2600  12U5  "
        "\n\n\n\n\n\n\n"
        "________________________________________________\n"
        "|     |     |     |     |     |     |     |     |     \n"
        "|  1  |  2  |  3  |  4  |  5  |  6  |  7  | END |     \n"
        "|     |     |     |     |     |     |     |     |     \n"
        "-------------------------------------------------\n"
        "\nSpecial Rules:\n"
        "All forces start off-board.  Randomly choose first player to move by\n"
        "competitive die roll.  First player enters from west edge of boards;  all\n"
        "units of the first player receive only one-half of their alloted MP/MF\n"
        "on the first game turn.  Second player enters from the eastern edge of the\n"
        "map.  Any reinforcements must enter from the same edge as first turn forces.\n"
        "Players should use F11.701 to check for dust before the first Rally Phase.\n"
        "\n\f";
    EXPECT_EQ(report(r), expected);
}

TEST(ScenarioReport, ObjectiveLayouts) {
    ScenarioRecord r;
    r.board_count = 3;
    r.board = {12, 5, 40, 0, 0, 0};  // 40: a board number no row belongs to
    struct Case {
        int flag;
        const char* text;
    };
    const Case cases[] = {
        {0, "\nObjective: Building 12U5"},
        {1, "\nObjectives: Buildings 12U5 and 40"},
        {2, "\nObjectives: Buildings 12U5  5R1  40  "},
        {3, "\nObjective:  Building 12O4"},
        {5, "\nObjectives: Buildings  12O4  5FF6  40  "},
        {6, "\nPrimary Objective: Building 12U5\nSecondary Objective: Building 12O4"},
    };
    for (const auto& c : cases) {
        r.obj_flag = static_cast<std::int16_t>(c.flag);
        EXPECT_EQ(capture([&](std::FILE* f) { return files::print_obj(f, r); }), c.text);
    }
}

TEST(ScenarioReport, WaterLinesByWeather) {
    struct Case {
        int weather;
        const char* tail;
    };
    const Case cases[] = {
        {0, "\n\f"},
        {5, "\nAll water is frigid.\n\f"},
        {9, "\nAll water is frigid.\n\f"},
        {8, "\nAll water is frozen.\n\f"},
        {10, "\nAll water is frozen.\n\f"},
        {14, "\nAll water is frozen.\n\f"},
    };
    for (const auto& c : cases) {
        ScenarioRecord r;
        r.scen_type = "Airborne Assault";
        r.board_count = 2;
        r.weather_no = static_cast<std::int16_t>(c.weather);
        const std::string out = capture([&](std::FILE* f) { return files::print_sr(r, f); });
        const std::string airborne =
            "\nSpecial Rules:\n"
            "The Defending player sets up first on the westernmost board.  The \n"
            "Attacking player may attempt to enter the playing area only by\n"
            "parachute drop or by using gliders.  All normal rules for these apply.\n"
            "The Attacking player may attempt entry on any board or combination of\n"
            "boards in play, but all units must attempt entry on Turn 1.\n";
        EXPECT_EQ(out, airborne + c.tail) << c.weather;
    }
}

TEST(ScenarioReport, FailedWritesAreReported) {
    ScenarioRecord r;
    r.scen_type = "Probe";
    r.board_count = 2;
    // A stream open for reading only refuses every write.
    const std::string path = testing::TempDir() + "zeb_report_ro.txt";
    std::FILE* w = std::fopen(path.c_str(), "w");
    ASSERT_NE(w, nullptr);
    std::fclose(w);
    std::FILE* ro = std::fopen(path.c_str(), "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_FALSE(files::write_scenario_report(r, ro));
    std::fclose(ro);
    std::remove(path.c_str());

    // A full device takes the writes into the buffer and fails on the flush.
    if (std::FILE* full = std::fopen("/dev/full", "w")) {
        EXPECT_FALSE(files::write_scenario_report(r, full));
        std::fclose(full);
    }
}

}  // namespace
