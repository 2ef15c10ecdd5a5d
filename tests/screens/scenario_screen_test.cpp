#include "screens/scenario_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/headless.h"
#include "core/generator_tables.h"

namespace {

using con::Headless;

// Window position (1-based, inside the scenario box) to screen position.
constexpr int sx(int x) { return x + 2; }
constexpr int sy(int y) { return y + 2; }

std::string cp437(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

class ScenarioScreen : public ::testing::Test {
protected:
    void SetUp() override {
        scr::InitScreenBuffer(picture, 176, 0x17);
        r.theatre_no = 2;
        r.month_no = 10;
        r.year = 3;
        r.turns = 14;
        r.nat_name = {"German", "British"};
        r.initiative = {"Attack", "Defend"};
        r.points = {750, 450};
        r.elr = {4, 4};
        r.victory_text = core::cond[0];
        r.obj_flag = 8;
        r.scen_type = "Fixed Defense";
        r.weather_no = 7;
        r.fog_level = 2;
        r.fog_density = 3;
        std::strcpy(r.ec_text, "Moist");
        std::strcpy(r.special_ec, "None");
        std::strcpy(r.wind_text, "Heavy Winds out of the Northwest");
        r.terrain_name = "Woods";
        r.board_count = 6;
        r.board = {32, 9, 19, 2, 33, 5};
        r.board_turned = {1, 0, 0, 1, 0, 1};
    }

    Headless h;
    scr::ScreenBuffer picture;
    core::ScenarioRecord r;
};

TEST_F(ScenarioScreen, SixBoardsFogAndLayoutEight) {
    scr::PrintScreen(picture, r);

    EXPECT_TRUE(Headless::contains("Current Scenario Information"));
    EXPECT_EQ(Headless::text(sx(1), sy(1), 8), "Theatre:");
    EXPECT_EQ(Headless::fg(sx(1), sy(1)), 14);
    EXPECT_EQ(Headless::bg(sx(1), sy(1)), 1);
    EXPECT_EQ(Headless::text(sx(11), sy(1), 13), "Italy/Balkans");
    EXPECT_EQ(Headless::fg(sx(11), sy(1)), 7);
    EXPECT_EQ(Headless::text(sx(29), sy(1), 14), "Date: Oct 1943");
    EXPECT_EQ(Headless::text(sx(58), sy(1), 16), "Length: 14 Turns");
    EXPECT_EQ(Headless::text(sx(1), sy(2), 62),
              "Player 1:  German, Attack Initiative, 750 Points, ELR of 4    ");
    EXPECT_EQ(Headless::text(sx(1), sy(3), 53), "Player 2:  British, Defend Initiative, 450 Points, EL");
    EXPECT_EQ(Headless::text(sx(1), sy(5), 19), "Victory Conditions:");
    EXPECT_EQ(Headless::text(sx(1), sy(6), 72),
              "The player controlling the majority of Primary and Secondary Objectives ");
    EXPECT_EQ(Headless::text(sx(1), sy(7), 6), "wins. ");
    EXPECT_EQ(Headless::text(sx(1), sy(11), 20), "Board Configuration:");

    // The diagram spans columns 1 to 25; the N stands in column 27.
    const int h6 = 196;
    EXPECT_EQ(Headless::text(sx(1), sy(12), 28),
              cp437({218, h6, h6,  h6, 194, h6, h6,  h6, 194, h6, h6,  h6,  194, h6,
                     h6,  h6, 194, h6, h6,  h6, 194, h6, h6,  h6, 191, ' ', ' ', ' '}));
    EXPECT_EQ(Headless::text(sx(1), sy(13), 28),
              cp437({179, '3', '2', ' ', 179, ' ', ' ', ' ', 179, ' ', ' ', ' ', 179, '2',
                     ' ', ' ', 179, ' ', ' ', ' ', 179, '5', ' ', ' ', 179, ' ', 'N', ' '}));
    EXPECT_EQ(Headless::text(sx(1), sy(14), 28),
              cp437({179, ' ', ' ', ' ', 179, ' ', ' ', ' ', 179, ' ', ' ', ' ', 179, ' ',
                     ' ', ' ', 179, ' ', ' ', ' ', 179, ' ', ' ', ' ', 179, ' ', 24,  ' '}));
    EXPECT_EQ(Headless::text(sx(1), sy(16), 26),
              cp437({179, ' ', ' ', ' ', 179, '9', ' ', ' ', 179, '1', '9', ' ', 179,
                     ' ', ' ', ' ', 179, '3', '3', ' ', 179, ' ', ' ', ' ', 179, ' '}));
    EXPECT_EQ(Headless::text(sx(1), sy(17), 26),
              cp437({192, h6, h6, h6,  193, h6, h6, h6,  193, h6, h6, h6,  193,
                     h6,  h6, h6, 193, h6,  h6, h6, 193, h6,  h6, h6, 217, ' '}));
    EXPECT_EQ(Headless::fg(sx(1), sy(12)), 14);
    EXPECT_EQ(Headless::fg(sx(2), sy(13)), 14);

    EXPECT_EQ(Headless::text(sx(33), sy(12), 31), "Scenario Type:   Fixed Defense ");
    EXPECT_EQ(Headless::text(sx(33), sy(13), 37), "Weather: Level 2 fog at +3 density   ");
    EXPECT_EQ(Headless::text(sx(33), sy(14), 11), "EC:  Moist ");
    EXPECT_EQ(Headless::text(sx(33), sy(15), 17), "Special EC: None ");
    EXPECT_EQ(Headless::text(sx(33), sy(16), 39), "Wind: Heavy Winds out of the Northwest ");
    EXPECT_EQ(Headless::text(sx(33), sy(17), 15), "Terrain: Woods ");

    EXPECT_EQ(Headless::text(sx(1), sy(19), 72),
              "Primary Objectives: Buildings 32C4  9DD3  19K7  2W7  33R6  5R1          ");
    EXPECT_EQ(Headless::text(sx(1), sy(20), 72),
              "Secondary Objectives: Buildings 32FF4  9O10  19X6  2T1  33I10  5FF6     ");
    EXPECT_EQ(Headless::text(sx(1), sy(21), 10), "          ");
}

TEST_F(ScenarioScreen, ObjectiveRowsByLayout) {
    struct Case {
        int flag;
        const char* row19;
        const char* row20;
        const char* row21;
    };
    const Case cases[] = {
        {6, "", "Primary Objective: Building 32C4", "Secondary Objective: Building 32FF4"},
        {0, "", "Objective: Building 32C4", ""},
        {1, "", "Objectives: Buildings 32C4 and 5R1", ""},
        {3, "", "Objective:  Building 32FF4", ""},
        {-1, "", "", ""},
    };
    auto row = [](int y, const char* want) {
        const std::string got = Headless::text(sx(1), sy(y), 40);
        return got == (std::string(want) + std::string(40 - std::strlen(want), ' '));
    };
    for (const auto& c : cases) {
        r.obj_flag = static_cast<std::int16_t>(c.flag);
        scr::PrintScreen(picture, r);
        EXPECT_TRUE(row(19, c.row19)) << c.flag << ": " << Headless::text(sx(1), sy(19), 40);
        EXPECT_TRUE(row(20, c.row20)) << c.flag << ": " << Headless::text(sx(1), sy(20), 40);
        EXPECT_TRUE(row(21, c.row21)) << c.flag << ": " << Headless::text(sx(1), sy(21), 40);
    }
}

TEST_F(ScenarioScreen, RegeneratedScenarioReusesTheBox) {
    scr::PrintScreen(picture, r);
    EXPECT_EQ(Headless::attr(79, 10), scr::pal::kShadowAttr);
    // Something outside the box that only a background repaint would remove.
    con::window(1, 1, 80, 25);
    con::gotoxy(1, 1);
    con::cputs("#");
    r.theatre_no = 4;
    scr::PrintScreen(picture, r, scr::Paint::Again);
    EXPECT_EQ(Headless::text(1, 1, 1), "#");
    EXPECT_EQ(Headless::text(sx(11), sy(1), 12), "North Africa");
    EXPECT_EQ(con::gettextattr(), 0x17);  // left selected in the value colours

    scr::PrintScreen(picture, r);
    EXPECT_NE(Headless::text(1, 1, 1), "#");
}

TEST_F(ScenarioScreen, BoardNumbersUprightAtTheBottomTurnedAtTheTop) {
    // The three boards of the printed example: 12 upright, 5 turned, 22 upright.
    r.board_count = 3;
    r.board = {12, 5, 22, 0, 0, 0};
    r.board_turned = {0, 1, 0, 0, 0, 0};
    con::window(1, 1, 80, 25);
    scr::set(14, 1);
    con::gotoxy(10, 5);
    scr::PrintBoardScr(r);
    EXPECT_EQ(Headless::text(10, 6, 15),
              cp437({179, ' ', ' ', ' ', 179, '5', ' ', ' ', 179, ' ', ' ', ' ', 179, ' ', 'N'}));
    EXPECT_EQ(Headless::text(10, 9, 13),
              cp437({179, '1', '2', ' ', 179, ' ', ' ', ' ', 179, '2', '2', ' ', 179}));
}

// From a hand-edited zeb.cfg: a game length and board numbers wider than
// their places are cut there, and nothing runs over the box or the bars.
TEST_F(ScenarioScreen, ValuesWiderThanTheirPlacesAreCut) {
    r.turns = 32767;
    r.board_count = 3;
    r.board = {1040, 5, -300, 0, 0, 0};
    r.board_turned = {0, 1, 0, 0, 0, 0};
    scr::PrintScreen(picture, r);
    EXPECT_EQ(Headless::text(sx(58), sy(1), 18), "Length: 32767 Turn");
    EXPECT_EQ(Headless::text(sx(1), sy(2), 9), "Player 1:") << "nothing wrapped into the next row";
    EXPECT_EQ(Headless::text(sx(1), sy(16), 13),
              cp437({179, '1', '0', '4', 179, ' ', ' ', ' ', 179, '-', '3', '0', 179}));
}

}  // namespace
