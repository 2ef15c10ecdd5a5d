#include "core/generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dice.h"
#include "core/edition.h"
#include "core/errors.h"
#include "core/generator_tables.h"
#include "core/names.h"

namespace {

using core::ScenarioRecord;

// Faces of dice that give a two-dice total.
std::vector<int> total(int t) { return t <= 7 ? core::faces({1, t - 1}) : core::faces({t - 6, 6}); }

std::vector<int> cat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        config = core::Configuration{};
        theatres = core::TheatreTables{};
    }

    // Runs f on dice of exactly the scripted draws; all must be used.
    template <class F>
    void roll(std::vector<int> draws, F f) {
        core::ScriptedRandom src(std::move(draws));
        core::Dice dice(src);
        f(dice);
        EXPECT_EQ(src.left(), 0u) << "dice left unused";
    }

    ScenarioRecord r;
    core::Edition edition = core::Edition::classic();
    core::Configuration config;
    core::TheatreTables theatres;
};

TEST_F(Generator, TheatreByEveryTwoDiceTotal) {
    const int expected[11] = {2, 2, 4, 4, 0, 0, 1, 1, 1, 0, 2};
    for (int t = 2; t <= 12; ++t) {
        r.theatre_no = -1;
        roll(total(t), [&](core::Dice& dice) { core::det_theatre(r, edition, dice); });
        EXPECT_EQ(r.theatre_no, expected[t - 2]) << "total " << t;
    }
}

TEST_F(Generator, DateYearAndHalfYear) {
    struct Case {
        std::vector<int> dice;
        int year, month;
    };
    const Case cases[] = {
        {core::faces({1, 1, 1}), 0, 1},
        {core::faces({1, 3, 6}), 0, 6},
        {core::faces({6, 4, 1}), 5, 7},
        {core::faces({3, 6, 6}), 2, 12},
    };
    for (const auto& c : cases) {
        roll(c.dice, [&](core::Dice& dice) { core::det_date(r, dice); });
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(r.month_no, c.month);
    }
}

class Nationalities : public Generator {
protected:
    void SetUp() override {
        Generator::SetUp();
        r.year = 2;
        r.month_no = 7;
        auto& v = table[2][7];
        v.fill(9);
        v[0] = 1;   // German
        v[2] = 3;   // Italian
        v[7] = 0;   // Russian
        v[8] = 4;   // American
        v[10] = 2;  // British
    }
    core::TheatreData table{};
};

TEST_F(Nationalities, FirstCandidateOrUniformDraw) {
    // Axis 1-4 and Allied 1-2 take the lowest index.
    roll(core::faces({4, 2}),
         [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 1); });
    EXPECT_STREQ(r.nat_name[0], "German");
    EXPECT_STREQ(r.nat_name[1], "Russian");
    EXPECT_EQ(r.init_drm[0], 1);
    EXPECT_EQ(r.init_drm[1], 0);

    // 5-6 and 3-6 draw from the candidates: raw 7 % 2 = 1, raw 5 % 3 = 2.
    roll({4, 7, 2, 5}, [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 1); });
    EXPECT_STREQ(r.nat_name[0], "Italian");
    EXPECT_EQ(r.init_drm[0], 3);
    EXPECT_STREQ(r.nat_name[1], "British");
    EXPECT_EQ(r.init_drm[1], 2);
}

TEST_F(Nationalities, TheSumOfValueAndFlagDecides) {
    config.record.axis_flag[0] = 4;  // German 1 + 4 = 5: out
    config.record.allied_flag[0] = 10;
    config.record.allied_flag[3] = 2;  // British 2 + 2 = 4: in
    roll(core::faces({1, 1}),
         [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 1); });
    EXPECT_STREQ(r.nat_name[0], "Italian");
    EXPECT_STREQ(r.nat_name[1], "American");

    // A value of 5 or more never comes in, whatever the flag.
    table[2][7][8] = 5;
    table[2][7][10] = 5;
    config.record.allied_flag[3] = 0;
    const auto names = r.nat_name;
    const auto drm = r.init_drm;
    roll({}, [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 0); });
    EXPECT_EQ(r.nat_name, names);
    EXPECT_EQ(r.init_drm, drm);

    // A negative flag from a hand-edited file shows "n": it lets nobody in,
    // least of all a nationality the theatre data leave out (French, 9).
    config.record.allied_flag[0] = 0;
    config.record.axis_flag[0] = -3;  // German 1 - 3 would be in
    roll(core::faces({1, 1}),
         [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 1); });
    EXPECT_STREQ(r.nat_name[0], "Italian");
    EXPECT_STREQ(r.nat_name[1], "Russian");
    config.record.allied_flag[0] = 10;
    config.record.allied_flag[2] = -10;  // French 9 - 10 would be in
    roll({}, [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 0); });
    EXPECT_EQ(config.record.allied_flag[2], -10);
}

TEST_F(Nationalities, NoAxisCandidateReturnsZeroWithoutRolling) {
    for (auto& f : config.record.axis_flag) f = 10;
    roll({}, [&](core::Dice& dice) { EXPECT_EQ(core::det_nat(r, table, config.record, dice), 0); });
    EXPECT_EQ(r.nat_name[0], nullptr);
}

TEST_F(Generator, LengthAroundTheAverage) {
    struct Case {
        int length, roll, turns;
    };
    const Case cases[] = {{7, 2, 8},
                          {7, 3, 5},
                          {7, 4, 5},
                          {7, 5, 6},
                          {7, 6, 6},
                          {7, 7, 7},
                          {7, 8, 7},
                          {7, 9, 7},
                          {7, 10, 8},
                          {7, 11, 9},
                          {7, 12, 10},
                          {12, 9, 7},
                          {12, 7, 12},
                          {6, 3, 4},
                          // Hand-edited averages are used as they are, and stop at
                          // the end of the 16-bit range rather than turn round.
                          {15, 2, 16},
                          {15, 4, 13},
                          {0, 3, -2},
                          {32767, 2, 32767},
                          {-32768, 3, -32768}};
    for (const auto& c : cases) {
        config.record.game_length = static_cast<std::int16_t>(c.length);
        roll(total(c.roll), [&](core::Dice& dice) { core::det_length(r, config.record, dice); });
        EXPECT_EQ(r.turns, c.turns) << "L " << c.length << " roll " << c.roll;
    }
}

TEST_F(Generator, BasePointsAndSidePoints) {
    struct Case {
        std::vector<int> dice;
        int mult, bpv;
        const char* posture[2];
        int points[2];
    };
    const Case cases[] = {
        {core::faces({1, 1, 1}), 40, 120, {"Attack", "Defend"}, {150, 90}},
        {core::faces({1, 1, 1}), 40, 120, {"Recon", "Recon"}, {120, 120}},
        {core::faces({6, 6, 6}), 40, 720, {"Defend", "Attack"}, {540, 900}},
        {core::faces({2, 2, 1}), 25, 125, {"Attack", "Defend"}, {156, 94}},
        // A hand-edited multiplier as it is: 60 gives a Russian attack of 750.
        {core::faces({3, 4, 3}), 60, 600, {"Attack", "Recon"}, {750, 600}},
        // Beyond the 16-bit range: the end of the range, not a negative number.
        {core::faces({6, 6, 6}), 2000, 32767, {"Attack", "Defend"}, {32767, 24576}},
        {core::faces({6, 6, 6}), 1500, 27000, {"Attack", "Recon"}, {32767, 27000}},
        {core::faces({6, 6, 6}), -2000, -32768, {"Attack", "Defend"}, {-32768, -24576}},
    };
    for (const auto& c : cases) {
        roll(c.dice, [&](core::Dice& dice) { core::det_bpv(r, c.mult, dice); });
        EXPECT_EQ(r.bpv, c.bpv);
        r.initiative = {c.posture[0], c.posture[1]};
        core::det_fpv(r);
        EXPECT_EQ(r.points[0], c.points[0]);
        EXPECT_EQ(r.points[1], c.points[1]);
    }
}

TEST_F(Generator, InitiativeThresholds) {
    struct Case {
        int drm, die;
        const char* posture;
    };
    const Case cases[] = {{1, 1, "Attack"}, {0, 3, "Recon"},   {1, 3, "Recon"},  {0, 5, "Defend"},
                          {4, 1, "Defend"}, {-4, 6, "Attack"}, {-1, 3, "Attack"}};
    for (const auto& c : cases) {
        r.init_drm = {static_cast<std::int16_t>(c.drm), 0};
        roll(core::faces({c.die, 3}), [&](core::Dice& dice) { core::det_init(r, dice); });
        EXPECT_STREQ(r.initiative[0], c.posture) << c.drm << "+" << c.die;
        EXPECT_STREQ(r.initiative[1], "Recon");
    }
}

TEST_F(Generator, ElrByNationalityAndDate) {
    struct Case {
        const char* nat;
        int year, month, elr;
    };
    const Case cases[] = {
        {"American", 0, 3, 0}, {"American", 1, 6, 0}, {"American", 1, 7, 2}, {"Italian", 5, 1, 0},
        {"German", 1, 6, 3},   {"Finnish", 1, 7, 4},  {"Japanese", 4, 7, 3}, {"Greek", 3, 12, 4},
        {"Chinese", 0, 1, 2},  {"Partisan", 4, 7, 2}, {"Russian", 4, 12, 4}, {"British", 5, 6, 3},
    };
    for (const auto& c : cases) {
        r.year = static_cast<std::int16_t>(c.year);
        r.month_no = static_cast<std::int16_t>(c.month);
        r.nat_name = {c.nat, "Nobody"};
        r.elr = {9, 7};
        core::det_elr(r);
        EXPECT_EQ(r.elr[0], c.elr) << c.nat << " " << c.year << "/" << c.month;
        EXPECT_EQ(r.elr[1], 7) << "an unknown name keeps its ELR";
    }
}

// ---- Boards ---------------------------------------------------------------

class Boards : public Generator {
protected:
    // A column whose every row holds one of the given boards in turn.
    void column(int t, std::vector<int> boards) {
        set.table = {};
        for (int row = 0; row < 11; ++row)
            set.table[row][t] = static_cast<std::int16_t>(boards[row % boards.size()]);
    }
    core::BoardSet set = core::Configuration{}.norm;
};

TEST_F(Boards, CountTerrainNumbersAndOrientation) {
    // max 4, die 6: 4 boards; terrain dice 6 and 5 map to [2][4] = Woods.
    const auto dice = cat({core::faces({6, 6, 5}), total(2), total(3), total(3), total(12), total(7),
                           core::faces({1, 3, 4, 6})});
    roll(dice, [&](core::Dice& dice) { core::det_boards(r, set, config.record, dice); });
    EXPECT_EQ(r.board_count, 4);
    EXPECT_EQ(r.terrain_name, "Woods");
    EXPECT_EQ(r.board[0], 2);
    EXPECT_EQ(r.board[1], 18);
    EXPECT_EQ(r.board[2], 6);
    EXPECT_EQ(r.board[3], 5);
    EXPECT_EQ(r.board_turned, (std::array<std::int16_t, 6>{0, 0, 1, 1, 0, 0}));
}

TEST_F(Boards, MaxBoardsBounds) {
    struct Case {
        int max, die, count;
    };
    const Case cases[] = {{2, 1, 2}, {2, 6, 2}, {6, 2, 4}, {6, 5, 5}, {6, 6, 6},
                          {3, 1, 2}, {9, 6, 6}, {0, 6, 2}, {-5, 1, 2}};
    for (const auto& c : cases) {
        core::Init(r);  // below 2 no slot is cleared: each keeps what Init gave it
        config.record.max_boards = static_cast<std::int16_t>(c.max);
        column(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        std::vector<int> dice = core::faces({c.die, 1, 1});  // terrain [0][0] = column 0
        for (int s = 0; s < c.count; ++s) dice = cat({dice, total(2 + s)});
        for (int s = 0; s < c.count; ++s) dice = cat({dice, core::faces({1})});
        roll(dice, [&](core::Dice& dice) { core::det_boards(r, set, config.record, dice); });
        EXPECT_EQ(r.board_count, c.count) << "max " << c.max << " die " << c.die;
        for (int s = 0; s < c.count; ++s) EXPECT_EQ(r.board[s], s + 1);
    }
}

TEST_F(Boards, TwoDifferentBoardsForThreeSlotsStopsAtTwo) {
    config.record.max_boards = 3;
    column(0, {7, 9});  // rows alternate 7, 9
    std::vector<int> dice = core::faces({6, 1, 1});
    dice = cat({dice, total(2), total(3)});                     // 7, 9
    for (int i = 0; i < 31; ++i) dice = cat({dice, total(2)});  // 31 repeats
    dice = cat({dice, core::faces({5, 2})});
    roll(dice, [&](core::Dice& dice) { core::det_boards(r, set, config.record, dice); });
    EXPECT_EQ(r.board_count, 2);
    EXPECT_EQ(r.board[0], 7);
    EXPECT_EQ(r.board[1], 9);
    EXPECT_EQ(r.board_turned[0], 1);
    EXPECT_EQ(r.board_turned[1], 0);
}

TEST_F(Boards, RepeatsAreCountedOverTheWholeCall) {
    // 20 repeats on slot 1 and 11 on slot 2 pass 30 together.
    config.record.max_boards = 3;
    column(0, {7, 9, 11});
    std::vector<int> dice = cat({core::faces({6, 1, 1}), total(2)});
    for (int i = 0; i < 20; ++i) dice = cat({dice, total(2)});
    dice = cat({dice, total(3)});
    for (int i = 0; i < 11; ++i) dice = cat({dice, total(3)});
    dice = cat({dice, core::faces({1, 1})});
    roll(dice, [&](core::Dice& dice) { core::det_boards(r, set, config.record, dice); });
    EXPECT_EQ(r.board_count, 2);
}

TEST_F(Boards, FatalElevenWithoutTwoDifferentBoards) {
    column(0, {5});
    std::vector<int> draws = cat({core::faces({6, 1, 1}), total(7)});
    for (int i = 0; i < 31; ++i) draws = cat({draws, total(7)});
    core::ScriptedRandom d(draws);
    core::Dice dice(d);
    try {
        core::det_boards(r, set, config.record, dice);
        FAIL() << "no fatal error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 11);
    }
    EXPECT_EQ(d.left(), 0u);
}

TEST_F(Boards, ZeroInTheTableCountsAsARepeat) {
    config.record.max_boards = 2;
    column(0, {0, 4, 8});
    const auto dice = cat({core::faces({1, 1, 1}), total(2), total(3), total(4), core::faces({1, 1})});
    roll(dice, [&](core::Dice& dice) { core::det_boards(r, set, config.record, dice); });
    EXPECT_EQ(r.board[0], 4);
    EXPECT_EQ(r.board[1], 8);
}

// ---- Scenario type --------------------------------------------------------

TEST_F(Generator, TypeVictoryRowAndObjectives) {
    struct Case {
        const char* axis;
        const char* allied;
        int theatre, roll;
        const char* type;
        int row;
    };
    const Case cases[] = {
        {"Attack", "Attack", 0, 2, "Meeting Engagement", 0},
        {"Recon", "Recon", 0, 12, "Advance to Contact", 25},
        {"Defend", "Defend", 1, 7, "Static Situation", 20},
        {"Attack", "Defend", 2, 12, "Fixed Defense", 15},
        {"Defend", "Attack", 0, 8, "Fixed Defense", 31},
        {"Defend", "Attack", 4, 8, "Fixed Defense", 14},
        {"Recon", "Attack", 0, 10, "Screen Defense", 12},
        {"Recon", "Defend", 4, 2, "Probe", 26},
        {"Defend", "Recon", 0, 10, "Probe", 32},
        {"Attack", "Attack", 4, 12, "Meeting Engagement", 23},
        {"Defend", "Defend", 4, 12, "Static Situation", 22},
    };
    for (const auto& c : cases) {
        r.initiative = {c.axis, c.allied};
        r.theatre_no = static_cast<std::int16_t>(c.theatre);
        roll(total(c.roll), [&](core::Dice& dice) { core::det_type(r, dice); });
        EXPECT_STREQ(r.scen_type, c.type);
        EXPECT_STREQ(r.victory_text, core::cond[c.row]) << c.axis << "/" << c.allied << " " << c.roll;
        EXPECT_EQ(r.obj_flag, core::obj_flag_table[c.row]);
    }
}

TEST_F(Generator, NorthAfricanFixedDefenseNeverNeedsARoadPath) {
    r.initiative = {"Attack", "Defend"};
    r.theatre_no = 4;
    for (int t = 2; t <= 12; ++t) {
        roll(total(t), [&](core::Dice& dice) { core::det_type(r, dice); });
        EXPECT_NE(r.victory_text, core::cond[28]);
        EXPECT_NE(r.victory_text, core::cond[31]);
    }
}

// ---- Weather --------------------------------------------------------------

TEST_F(Generator, WeatherTableBySeasonAndTheatre) {
    struct Case {
        int theatre, month, roll, weather;
    };
    const Case cases[] = {
        {0, 3, 12, 1}, {1, 8, 12, 6},  {2, 11, 2, 4}, {3, 12, 3, 3}, {4, 4, 2, 1},
        {4, 9, 12, 3}, {4, 10, 12, 6}, {4, 3, 12, 6}, {5, 6, 3, 1},
    };
    for (const auto& c : cases) {
        r.theatre_no = static_cast<std::int16_t>(c.theatre);
        r.month_no = static_cast<std::int16_t>(c.month);
        std::vector<int> dice = total(c.roll);
        if (c.weather == 4) dice = cat({dice, core::faces({1})});  // mist stays mist
        if (c.weather == 0 || c.weather == 2 || c.weather == 3)
            dice = cat({dice, core::faces({6})});  // EC, never snow here
        dice = cat({dice, core::faces({1})});      // no wind
        if (c.theatre == 4 && c.weather != 3 && c.weather != 6) dice = cat({dice, core::faces({6})});
        roll(dice, [&](core::Dice& dice) { core::det_weather(r, edition, dice); });
        EXPECT_EQ(r.weather_no, c.weather) << c.theatre << " month " << c.month;
    }
}

TEST_F(Generator, MistTurnsIntoFogOnASix) {
    r.theatre_no = 2;
    r.month_no = 11;  // son: roll 2 is mist
    roll(cat({total(2), core::faces({6, 1, 2, 1})}),
         [&](core::Dice& dice) { core::det_weather(r, edition, dice); });
    EXPECT_EQ(r.weather_no, 7);
    EXPECT_EQ(r.fog_level, -1);
    EXPECT_EQ(r.fog_density, 1);
    EXPECT_STREQ(r.ec_text, "Moist");
    EXPECT_EQ(r.ec_mod, -1);

    roll(cat({total(2), core::faces({6, 6, 6, 1})}),
         [&](core::Dice& dice) { core::det_weather(r, edition, dice); });
    EXPECT_EQ(r.fog_level, 4);
    EXPECT_EQ(r.fog_density, 3);

    ScenarioRecord m;
    m.theatre_no = 2;
    m.month_no = 11;
    roll(cat({total(2), core::faces({5, 1})}),
         [&](core::Dice& dice) { core::det_weather(m, edition, dice); });
    EXPECT_EQ(m.weather_no, 4);
    EXPECT_EQ(m.fog_level, 0);
    EXPECT_STREQ(m.ec_text, "Moist");
}

TEST_F(Generator, DrawnSnowAlwaysBecomesFallingOrLyingSnow) {
    r.theatre_no = 0;
    r.month_no = 1;  // djf: roll 6 is snow
    struct Case {
        std::vector<int> dice;
        int weather;
        const char* ec;
    };
    const Case cases[] = {
        {core::faces({1}), 9, "Snow"},
        {core::faces({5}), 13, "Snow"},
        {core::faces({6, 1}), 9, "Snow with Extreme Winter"},
        {core::faces({6, 6}), 14, "Snow with Extreme Winter"},
    };
    for (const auto& c : cases) {
        roll(cat({total(6), c.dice, core::faces({2})}),
             [&](core::Dice& dice) { core::det_weather(r, edition, dice); });
        EXPECT_EQ(r.weather_no, c.weather);
        EXPECT_STREQ(r.ec_text, c.ec);
        EXPECT_EQ(r.ec_mod, -3);
    }
}

TEST_F(Generator, MudWeatherGivesMudEc) {
    r.theatre_no = 0;
    r.month_no = 5;  // mam: roll 2 is mud
    roll(cat({total(2), core::faces({1})}), [&](core::Dice& dice) { core::det_weather(r, edition, dice); });
    EXPECT_EQ(r.weather_no, 1);
    EXPECT_STREQ(r.ec_text, "Mud");
    EXPECT_EQ(r.ec_mod, -3);
}

TEST_F(Generator, EcByMonthModifier) {
    struct Case {
        int theatre, month, die, weather;
        const char* ec;
        int mod;
    };
    const Case cases[] = {
        {0, 1, 1, 5, "Snow", -3},    {0, 1, 3, 5, "Snow", -3},    {0, 1, 4, 0, "Mud", -3},
        {0, 1, 5, 0, "Wet", -2},     {0, 1, 6, 0, "Moist", -1},   {1, 12, 2, 5, "Snow", -3},
        {1, 12, 3, 0, "Mud", -3},    {2, 6, 6, 0, "Very Dry", 2}, {2, 9, 4, 0, "Dry", 1},
        {0, 7, 5, 0, "Very Dry", 2}, {0, 8, 2, 0, "Moderate", 0}, {0, 4, 1, 0, "Mud", -3},
        {4, 7, 1, 0, "Moderate", 0}, {4, 7, 2, 0, "Dry", 1},      {4, 7, 6, 0, "Very Dry", 2},
        {4, 1, 1, 0, "Mud", -3},     {4, 12, 2, 0, "Mud", -3},    {5, 3, 6, 0, "Dry", 1},
    };
    for (const auto& c : cases) {
        r.theatre_no = static_cast<std::int16_t>(c.theatre);
        r.month_no = static_cast<std::int16_t>(c.month);
        r.weather_no = 0;
        roll(core::faces({c.die}), [&](core::Dice& dice) { core::det_ec(r, edition, dice); });
        EXPECT_EQ(r.weather_no, c.weather) << c.theatre << "/" << c.month << " die " << c.die;
        EXPECT_STREQ(r.ec_text, c.ec) << c.theatre << "/" << c.month << " die " << c.die;
        EXPECT_EQ(r.ec_mod, c.mod);
    }
}

TEST_F(Generator, WindStrengthAndDirection) {
    struct Case {
        int theatre;
        std::vector<int> dice;
        const char* wind;
    };
    const Case cases[] = {
        {0, core::faces({3}), "None"},
        {0, core::faces({4, 1}), "Mild Breeze out of the East"},
        {1, core::faces({6, 3}), "Heavy Winds out of the Southwest"},
        {4, core::faces({1}), "None"},
        {4, core::faces({2, 6}), "Mild Breeze out of the Northwest"},
    };
    for (const auto& c : cases) {
        r.theatre_no = static_cast<std::int16_t>(c.theatre);
        roll(c.dice, [&](core::Dice& dice) { core::det_wind(r, dice); });
        EXPECT_STREQ(r.wind_text, c.wind);
    }
}

TEST_F(Generator, SpecialEcInNorthAfrica) {
    struct Case {
        int weather, month, die;
        const char* ec_in;
        const char* special;
        const char* ec_out;
    };
    const Case cases[] = {
        {3, 7, 0, "Dry", "None", "Dry"},
        {6, 1, 0, "Mud", "None", "Mud"},
        {0, 2, 1, "Dry", "Morning Sun Blindness and Mist", "Moist"},
        {0, 7, 1, "Very Dry", "Morning Sun Blindness", "Moist"},
        {1, 11, 1, "Mud", "Morning Sun Blindness and Mist", "Mud"},
        {2, 5, 1, "Wet", "Morning Sun Blindness", "Wet"},
        {0, 5, 2, "Dry", "Intense Heat Haze", "Dry"},
        {0, 10, 2, "Dry", "Heat Haze", "Dry"},
        {0, 1, 3, "Dry", "Intense Heat Haze", "Dry"},
        {0, 8, 4, "Dry", "Heat Haze", "Dry"},
        {0, 8, 5, "Dry", "Afternoon Sun Blindness", "Dry"},
        {0, 8, 6, "Dry", "None", "Dry"},
    };
    for (const auto& c : cases) {
        r.weather_no = static_cast<std::int16_t>(c.weather);
        r.month_no = static_cast<std::int16_t>(c.month);
        std::strcpy(r.ec_text, c.ec_in);
        std::strcpy(r.special_ec, "x");
        r.ec_mod = 1;
        roll(c.die ? core::faces({c.die}) : std::vector<int>{},
             [&](core::Dice& dice) { core::det_special_ec(r, dice); });
        EXPECT_STREQ(r.special_ec, c.special);
        EXPECT_STREQ(r.ec_text, c.ec_out);
        EXPECT_EQ(r.ec_mod, 1);
    }
}

// ---- Special scenarios ----------------------------------------------------

class Special : public Generator {
protected:
    void SetUp() override {
        Generator::SetUp();
        r.theatre_no = 1;
        r.year = 4;
        r.month_no = 6;
        r.nat_name = {"German", "American"};
        r.initiative = {"Defend", "Attack"};
        r.weather_no = 0;
        r.terrain_name = "Farm";
        r.scen_type = core::scen[3];
        r.board_count = 3;
        r.bpv = 400;
        std::strcpy(r.special_ec, "Heat Haze");
    }
};

TEST_F(Special, NightOnlyForAttackAgainstDefend) {
    struct Case {
        const char* axis;
        const char* allied;
        bool night;
    };
    const Case cases[] = {{"Attack", "Defend", true},
                          {"Defend", "Attack", true},
                          {"Attack", "Attack", false},
                          {"Defend", "Defend", false},
                          {"Recon", "Defend", false}};
    for (const auto& c : cases) {
        ScenarioRecord s;
        s.initiative = {c.axis, c.allied};
        s.board_count = 4;
        s.scen_type = core::scen[0];
        std::strcpy(s.special_ec, "Heat Haze");
        roll(c.night ? core::faces({3, 4, 2}) : std::vector<int>{},
             [&](core::Dice& dice) { core::check_night(s, dice); });
        if (!c.night) {
            EXPECT_STREQ(s.scen_type, "Meeting Engagement");
            continue;
        }
        EXPECT_STREQ(s.scen_type, "Night Assault");
        EXPECT_EQ(s.turns, 10);
        EXPECT_EQ(s.bpv, 225);
        EXPECT_STREQ(s.special_ec, "None");
    }
}

TEST_F(Special, AlliedParachutesEveryCondition) {
    struct Case {
        const char* what;
        void (*change)(ScenarioRecord&);
        bool rolls;
    };
    const Case cases[] = {
        {"September", [](ScenarioRecord& s) { s.month_no = 9; }, true},
        {"Mist", [](ScenarioRecord& s) { s.weather_no = 4; }, true},
        {"July", [](ScenarioRecord& s) { s.month_no = 7; }, false},
        {"Overcast", [](ScenarioRecord& s) { s.weather_no = 3; }, false},
        {"Snow", [](ScenarioRecord& s) { s.weather_no = 5; }, false},
        {"Town", [](ScenarioRecord& s) { s.terrain_name = "Town"; }, false},
        {"Hills", [](ScenarioRecord& s) { s.terrain_name = "Hills"; }, false},
        {"Partisan", [](ScenarioRecord& s) { s.nat_name[1] = "Partisan"; }, false},
        {"Axis attacks",
         [](ScenarioRecord& s) {
             s.initiative = {"Attack", "Defend"};
         },
         false},
    };
    for (const auto& c : cases) {
        for (int die : {2, 3}) {
            SetUp();
            c.change(r);
            roll(c.rolls ? core::faces({die}) : std::vector<int>{},
                 [&](core::Dice& dice) { core::check_allied_para(r, dice); });
            const bool airborne = c.rolls && die <= 2;
            EXPECT_STREQ(r.scen_type, airborne ? "Airborne Assault" : "Fixed Defense")
                << c.what << " " << die;
        }
    }
}

TEST_F(Special, RussianParachutesNeedEitherPosture) {
    struct Case {
        const char* axis;
        const char* allied;
        const char* ax_nat;
        int weather;
        bool airborne;
    };
    const Case cases[] = {
        {"Defend", "Defend", "German", 0, true},  {"Attack", "Attack", "German", 5, true},
        {"Attack", "Defend", "German", 0, false}, {"Defend", "Attack", "Finnish", 0, false},
        {"Defend", "Attack", "German", 7, false}, {"Defend", "Attack", "German", 6, false},
    };
    for (const auto& c : cases) {
        r.scen_type = core::scen[0];
        r.initiative = {c.axis, c.allied};
        r.nat_name = {c.ax_nat, "Russian"};
        r.weather_no = static_cast<std::int16_t>(c.weather);
        roll({}, [&](core::Dice&) { core::check_russian_para(r); });
        EXPECT_STREQ(r.scen_type, c.airborne ? "Airborne Assault" : "Meeting Engagement");
    }
}

TEST_F(Special, GermanParachutesInMayOnAOne) {
    r.month_no = 5;
    r.initiative = {"Attack", "Defend"};
    r.nat_name = {"German", "Greek"};
    roll(core::faces({2}), [&](core::Dice& dice) { core::check_german_para(r, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
    roll(core::faces({1}), [&](core::Dice& dice) { core::check_german_para(r, dice); });
    EXPECT_STREQ(r.scen_type, "Airborne Assault");

    r.scen_type = core::scen[3];
    r.terrain_name = "Woods";
    roll({}, [&](core::Dice& dice) { core::check_german_para(r, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
}

TEST_F(Special, RiverConditions) {
    struct Case {
        const char* what;
        void (*change)(ScenarioRecord&);
    };
    const Case refused[] = {
        {"night", [](ScenarioRecord& s) { s.scen_type = core::scen[8]; }},
        {"probe", [](ScenarioRecord& s) { s.scen_type = core::scen[4]; }},
        {"town", [](ScenarioRecord& s) { s.terrain_name = "Town"; }},
        {"partisan", [](ScenarioRecord& s) { s.nat_name[1] = "Partisan"; }},
        {"desert", [](ScenarioRecord& s) { s.theatre_no = 4; }},
        {"two boards", [](ScenarioRecord& s) { s.board_count = 2; }},
        {"four boards", [](ScenarioRecord& s) { s.board_count = 4; }},
    };
    for (const auto& c : refused) {
        SetUp();
        c.change(r);
        const char* before = r.scen_type;
        roll({}, [&](core::Dice& dice) { core::check_river(r, dice); });
        EXPECT_EQ(r.scen_type, before) << c.what;
    }
    SetUp();
    roll(total(7), [&](core::Dice& dice) { core::check_river(r, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
    r.board = {12, 5, 22, 3, 4, 5};
    roll(cat({total(8), core::faces({3})}), [&](core::Dice& dice) { core::check_river(r, dice); });
    EXPECT_STREQ(r.scen_type, "River Assault");
    EXPECT_EQ(r.turns, 10);
    EXPECT_EQ(r.board[1], 8);
    EXPECT_EQ(r.board[0], 12);
    EXPECT_EQ(r.board[2], 22);
    roll(core::faces({4}), [&](core::Dice& dice) { core::do_river(r, dice); });
    EXPECT_EQ(r.board[1], 7);
}

TEST_F(Special, RiverDetailsFollowTheEcModifier) {
    r.scen_type = core::scen[7];
    r.board = {1, 8, 2, 0, 0, 0};
    struct Case {
        int mod;
        std::vector<int> dice;
        core::RiverInfo info;
    };
    const Case cases[] = {
        {-3, core::faces({1, 4, 6, 3, 4, 5}), {0, 0, 1, {0, 1, 1}}},
        {-3, core::faces({4, 4, 4, 4, 6, 6}), {1, 1, 1, {1, 1, 1}}},
        {2, core::faces({3, 3, 3, 4, 4, 4}), {2, 1, 2, {0, 0, 0}}},
        {0, core::faces({1, 1, 1, 1, 1, 2}), {0, 0, 1, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        r.ec_mod = static_cast<std::int16_t>(c.mod);
        roll(c.dice, [&](core::Dice& dice) { core::GetSRInfo(r, dice); });
        ASSERT_TRUE(r.river_info);
        EXPECT_EQ(r.river_info->bridge, c.info.bridge);
        EXPECT_EQ(r.river_info->flow_no, c.info.flow_no);
        EXPECT_EQ(r.river_info->depth_no, c.info.depth_no);
        EXPECT_EQ(r.river_info->force_no, c.info.force_no);
        EXPECT_FALSE(r.night_info);
    }
}

TEST_F(Special, NightDetails) {
    struct Case {
        int month, weather;
        std::vector<int> dice;
        int cloud, moon, nvr;
    };
    const Case cases[] = {
        {12, 12, core::faces({4, 6}), 2, 2, 4}, {6, 0, core::faces({2, 1}), 0, 0, 5},
        {1, 0, core::faces({2, 3}), 1, 1, 3},   {7, 10, core::faces({5, 4}), 2, 1, 5},
        {7, 9, core::faces({6, 5}), 2, 2, 1},
    };
    for (const auto& c : cases) {
        r.month_no = static_cast<std::int16_t>(c.month);
        r.weather_no = static_cast<std::int16_t>(c.weather);
        core::NightInfo n;
        roll(c.dice, [&](core::Dice& dice) { core::get_night_info(n, r, dice); });
        EXPECT_EQ(n.cloud_no, c.cloud);
        EXPECT_EQ(n.moon_no, c.moon);
        EXPECT_EQ(n.base_nvr, c.nvr);
    }
    r.scen_type = core::scen[8];
    r.board = {1, 2, 3, 0, 0, 0};
    roll(core::faces({1, 1}), [&](core::Dice& dice) { core::GetSRInfo(r, dice); });
    ASSERT_TRUE(r.night_info);
    EXPECT_FALSE(r.river_info);
}

TEST_F(Special, StreamsOnlyOnStreamBoardsInPlay) {
    r.scen_type = core::scen[3];
    r.board = {13, 22, 5, 32, 0, 0};
    r.board_count = 3;
    r.stream = {9, 9, 9, 9, 9, 9};
    r.ec_mod = 2;
    roll(core::faces({1, 6}), [&](core::Dice& dice) { core::GetSRInfo(r, dice); });
    EXPECT_EQ(r.stream, (std::array<std::int16_t, 6>{2, 5, 9, 9, 9, 9}));
    r.ec_mod = -3;
    roll(core::faces({4, 6}), [&](core::Dice& dice) { core::GetSRInfo(r, dice); });
    EXPECT_EQ(r.stream[0], 0);
    EXPECT_EQ(r.stream[1], 2);
    EXPECT_FALSE(r.river_info);
    EXPECT_FALSE(r.night_info);
}

// The driver's checks: dice consumed by the rules whatever the flags say.
TEST_F(Special, DriverChecksAndFlags) {
    r.theatre_no = 0;
    r.year = 1;
    r.month_no = 12;
    r.initiative = {"Defend", "Defend"};
    r.nat_name = {"German", "Russian"};
    r.scen_type = core::scen[5];

    config.record.special_flag = {0, 10, 0};
    // Night roll 6 + 12 made although Night is excluded; then the December
    // 1941 die (1) and the Russian drop.
    roll(core::faces({6, 6, 6, 1}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "Airborne Assault");

    // Airborne excluded: the die is still rolled; no drop.
    r.scen_type = core::scen[5];
    config.record.special_flag = {10, 0, 0};
    roll(core::faces({1, 1, 1, 1}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "Static Situation");
}

TEST_F(Special, RiverFlagKeepsRiverScenariosOut) {
    r.theatre_no = 0;  // no parachute check in the way
    r.board = {12, 5, 22, 0, 0, 0};
    config.record.special_flag = {0, 0, 10};
    roll(core::faces({1, 1, 1}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");

    config.record.special_flag = {0, 0, 0};
    roll(cat({core::faces({1, 1, 1}), total(12), core::faces({6})}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "River Assault");
    EXPECT_EQ(r.board[1], 7);
}

TEST_F(Special, ItalyIn1941ChecksParachutesInsteadOfTheRiver) {
    r.theatre_no = 2;
    r.year = 1;
    r.month_no = 4;
    r.board = {12, 5, 22, 0, 0, 0};
    roll(core::faces({1, 1, 1}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
    // With Airborne excluded the river check takes its place.
    config.record.special_flag[0] = 10;
    roll(cat({core::faces({1, 1, 1}), total(9), core::faces({2})}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "River Assault");
}

// ---- The whole run --------------------------------------------------------

TEST_F(Generator, WholeScenarioConsumesTheDiceInOrder) {
    auto& v = theatres[1][4][6];
    v.fill(9);
    v[0] = 1;   // German
    v[8] = 2;   // American
    v[10] = 3;  // British

    const std::vector<int> script = cat({
        total(8),                // theatre: Western Front
        core::faces({5, 1, 6}),  // 1944, first half, June
        core::faces({3, 4}),
        {1},                     // German first; Allied uniform: raw 1 -> British
        total(7),                // length 7
        core::faces({2, 3, 4}),  // BPV (5 + 4) x 40 = 360
        core::faces({1, 2}),     // Attack (1 + 1), Defend (2 + 3)
        core::faces({3, 3, 1}),  // 3 boards, terrain [2][0] = Village
        total(5),
        total(5),
        total(6),
        total(12),               // 12, 12 again, 17, 22
        core::faces({1, 4, 6}),  // orientation 0, 1, 1
        total(2),                // Fixed Defense, victory row 29
        total(6),
        core::faces({4}),        // summer clear, EC 4 + 1 = Dry
        core::faces({5, 4}),     // Mild Breeze out of the West
        core::faces({6, 6, 6}),  // night roll 18
        core::faces({2, 2, 1}),  // night BPV 5 x 25
        core::faces({3, 5}),     // scattered clouds, new moon
        core::faces({2}),        // stream on board 22
    });
    core::reset_for_generation(r);
    roll(script, [&](core::Dice& dice) { core::generate_scenario(r, edition, config, theatres, dice); });

    EXPECT_EQ(r.theatre_no, 1);
    EXPECT_EQ(r.year, 4);
    EXPECT_EQ(r.month_no, 6);
    EXPECT_STREQ(r.nat_name[0], "German");
    EXPECT_STREQ(r.nat_name[1], "British");
    EXPECT_EQ(r.init_drm, (std::array<std::int16_t, 2>{1, 3}));
    EXPECT_STREQ(r.initiative[0], "Attack");
    EXPECT_STREQ(r.initiative[1], "Defend");
    EXPECT_EQ(r.bpv, 125);
    EXPECT_EQ(r.points, (std::array<std::int16_t, 2>{156, 94}));
    EXPECT_EQ(r.board_count, 3);
    EXPECT_EQ(r.board[0], 12);
    EXPECT_EQ(r.board[1], 17);
    EXPECT_EQ(r.board[2], 22);
    EXPECT_EQ(r.terrain_name, "Village");
    EXPECT_STREQ(r.scen_type, "Night Assault");
    EXPECT_EQ(r.victory_text, core::cond[29]);
    EXPECT_EQ(r.obj_flag, -1);
    EXPECT_EQ(r.elr, (std::array<std::int16_t, 2>{3, 4}));
    EXPECT_EQ(r.weather_no, 0);
    EXPECT_STREQ(r.ec_text, "Dry");
    EXPECT_EQ(r.ec_mod, 1);
    EXPECT_STREQ(r.wind_text, "Mild Breeze out of the West");
    EXPECT_STREQ(r.special_ec, "None");
    EXPECT_EQ(r.turns, 8);
    ASSERT_TRUE(r.night_info);
    EXPECT_EQ(r.night_info->cloud_no, 1);
    EXPECT_EQ(r.night_info->moon_no, 2);
    EXPECT_EQ(r.night_info->base_nvr, 2);
    EXPECT_EQ(r.stream[2], 2);
}

TEST_F(Generator, RejectedTheatresAndEmptyMonthsAreDrawnAgain) {
    config.record.theatre_flag[0] = 10;
    auto& v = theatres[2][1][1];
    v.fill(9);  // January 1941 in Italy: nobody
    auto& w = theatres[2][1][2];
    w.fill(9);
    w[2] = 0;   // Italian
    w[10] = 0;  // British

    core::reset_for_generation(r);
    core::ScriptedRandom d(cat({
        total(6),                                                // Eastern Front: excluded
        total(2), core::faces({2, 1, 1}),                        // Italy January 1941: nobody
        total(12), core::faces({2, 1, 2}), core::faces({1, 1}),  // Italy February 1941
    }));
    core::Dice dice(d);
    try {
        core::generate_scenario(r, edition, config, theatres, dice);
    } catch (const std::out_of_range&) {
        // The script ends after the nationalities; that is all this test is about.
    }
    EXPECT_EQ(r.theatre_no, 2);
    EXPECT_EQ(r.month_no, 2);
    EXPECT_STREQ(r.nat_name[0], "Italian");
    EXPECT_STREQ(r.nat_name[1], "British");
    EXPECT_STREQ(core::board_set(r, config, edition).names[2].data(), "Farm");
}

TEST_F(Generator, FatalTenWhenNoTheatreIsAllowed) {
    config.record.theatre_flag = {10, 10, 10, 0, 10, 0};
    core::Lcg15 rng(5);
    core::Dice dice(rng);
    core::reset_for_generation(r);
    try {
        core::generate_scenario(r, edition, config, theatres, dice);
        FAIL() << "no fatal error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 10);
    }
}

TEST_F(Generator, FatalTenWhenOneSideNeverFights) {
    for (auto& f : config.record.allied_flag) f = 10;
    core::Lcg15 rng(11);
    core::Dice dice(rng);
    core::reset_for_generation(r);
    try {
        core::generate_scenario(r, edition, config, theatres, dice);
        FAIL() << "no fatal error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 10);
    }
}

TEST_F(Generator, TheRetryLimitCountsTheatreAndDateDrawsTogether) {
    for (auto& f : config.record.allied_flag) f = 10;
    // Every draw is Eastern Front, 1940 January: 2500 theatre draws and 2500
    // date draws reach the limit.
    std::vector<int> script;
    for (int i = 0; i < 2500; ++i) script = cat({script, total(7), core::faces({1, 1, 1})});
    core::ScriptedRandom d(script);
    core::Dice dice(d);
    core::reset_for_generation(r);
    try {
        core::generate_scenario(r, edition, config, theatres, dice);
        FAIL() << "no fatal error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 10);
    }
    EXPECT_EQ(d.left(), 0u);
}

TEST_F(Generator, SameSeedSameScenario) {
    for (int t = 0; t < 6; ++t) {
        auto& table = theatres[t];
        for (auto& y : table)
            for (auto& m : y) m = {0, 3, 1, 2, 2, 4, 9, 0, 1, 3, 1, 4, 4, 4, 2, 9, 3};
    }
    auto make = [this](int seed) {
        ScenarioRecord s;
        core::Lcg15 rng(static_cast<std::uint32_t>(seed));
        core::Dice dice(rng);
        core::reset_for_generation(s);
        core::generate_scenario(s, edition, config, theatres, dice);
        return s;
    };
    for (int seed : {-36, 0, 7, 36}) {
        const ScenarioRecord a = make(seed), b = make(seed);
        EXPECT_EQ(a.theatre_no, b.theatre_no);
        EXPECT_EQ(a.year, b.year);
        EXPECT_EQ(a.month_no, b.month_no);
        EXPECT_EQ(a.nat_name, b.nat_name);
        EXPECT_EQ(a.initiative, b.initiative);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.board, b.board);
        EXPECT_EQ(a.board_turned, b.board_turned);
        EXPECT_EQ(a.scen_type, b.scen_type);
        EXPECT_EQ(a.weather_no, b.weather_no);
        EXPECT_STREQ(a.wind_text, b.wind_text);
        EXPECT_STREQ(a.ec_text, b.ec_text);
        EXPECT_EQ(a.turns, b.turns);
    }
    // Different seeds do not all give the same scenario.
    int same = 0;
    const ScenarioRecord base = make(1);
    for (int seed = 2; seed < 12; ++seed) {
        const ScenarioRecord s = make(seed);
        same += s.board == base.board && s.points == base.points && s.month_no == base.month_no;
    }
    EXPECT_LT(same, 10);
}

// A record keeps its texts when other scenarios are generated after it, in
// other theatres with other terrain lists.
TEST_F(Generator, RecordKeepsItsTerrainWhenTheNextScenarioIsGenerated) {
    for (int t = 0; t < 6; ++t)
        for (auto& y : theatres[t])
            for (auto& m : y) m = {0, 3, 1, 2, 2, 4, 9, 0, 1, 3, 1, 4, 4, 4, 2, 9, 3};
    auto make = [this](ScenarioRecord& s, int seed) {
        core::Lcg15 rng(static_cast<std::uint32_t>(seed));
        core::Dice dice(rng);
        core::reset_for_generation(s);
        core::generate_scenario(s, edition, config, theatres, dice);
    };
    ScenarioRecord desert;
    int seed = 0;
    do make(desert, ++seed);
    while (seed < 1000 && !(desert.theatre_no == 4 && std::string(desert.terrain_name) == "Desert"));
    ASSERT_LT(seed, 1000) << "no desert scenario";
    int elsewhere = 0;
    for (int next = seed + 1; next < seed + 60; ++next) {
        ScenarioRecord other;
        make(other, next);
        elsewhere += other.theatre_no != 4;
        EXPECT_EQ(std::string(desert.terrain_name), "Desert") << "after seed " << next;
    }
    EXPECT_GT(elsewhere, 0);
}

// ---- The whole war ---------------------------------------------------------

class WholeWar : public Special {
protected:
    void SetUp() override {
        Special::SetUp();
        edition = core::Edition::whole_war();
    }
};

TEST_F(WholeWar, TheatreByEveryTwoDiceTotalDrawsAllSix) {
    const int expected[11] = {3, 4, 1, 2, 0, 0, 1, 3, 5, 4, 5};
    for (int t = 2; t <= 12; ++t) {
        r.theatre_no = -1;
        roll(total(t), [&](core::Dice& dice) { core::det_theatre(r, edition, dice); });
        EXPECT_EQ(r.theatre_no, expected[t - 2]) << "total " << t;
    }
    // Without the switch the same dice give the four theatres of old.
    edition = core::Edition::classic();
    roll(total(10), [&](core::Dice& dice) { core::det_theatre(r, edition, dice); });
    EXPECT_EQ(r.theatre_no, 1);
    roll(total(2), [&](core::Dice& dice) { core::det_theatre(r, edition, dice); });
    EXPECT_EQ(r.theatre_no, 2);
}

// A Pacific scenario from the first die to the last: the Pacific boards and
// terrain, the Pacific weather, the Japanese ELR, the Corregidor drop, and
// no river check.
TEST_F(WholeWar, PacificScenarioConsumesTheDiceInOrder) {
    auto& v = theatres[5][5][2];
    v.fill(9);
    v[6] = 1;  // Japanese
    v[8] = 0;  // American
    auto script = [](int drop_die) {
        return cat({
            total(10),                     // theatre: Pacific
            core::faces({6, 1, 2}),        // February 1945
            core::faces({1, 1}),           // Japanese, American
            total(7),                      // length 7
            core::faces({2, 3, 4}),        // BPV 9 x 40 = 360
            core::faces({4, 1}),           // Defend (4 + 1), Attack (1 + 0)
            core::faces({3, 1, 5}),        // 3 boards, terrain [0][4] = Hills
            total(3), total(4), total(7),  // Hills column: 4, 12, 5
            core::faces({1, 4, 6}),        // orientation 0, 1, 1
            total(2),                      // Fixed Defense, victory row 29
            total(5), core::faces({4}),    // Pacific table: Clear; EC 4 - 1 = Moist
            core::faces({1}),              // no wind
            core::faces({1, 1, 1}),        // night roll 3
            core::faces({drop_die}),       // Corregidor; no river roll follows
        });
    };
    core::reset_for_generation(r);
    roll(script(2), [&](core::Dice& dice) { core::generate_scenario(r, edition, config, theatres, dice); });
    EXPECT_EQ(r.theatre_no, 5);
    EXPECT_EQ(r.year, 5);
    EXPECT_EQ(r.month_no, 2);
    EXPECT_STREQ(r.nat_name[0], "Japanese");
    EXPECT_STREQ(r.nat_name[1], "American");
    EXPECT_EQ(r.points, (std::array<std::int16_t, 2>{270, 450}));
    EXPECT_EQ(r.board_count, 3);
    EXPECT_EQ(r.board[0], 4);
    EXPECT_EQ(r.board[1], 12);
    EXPECT_EQ(r.board[2], 5);
    EXPECT_EQ(r.terrain_name, "Hills");
    EXPECT_STREQ(core::board_set(r, config, edition).names[2].data(), "Jungle");
    EXPECT_EQ(r.elr, (std::array<std::int16_t, 2>{3, 4}));
    EXPECT_EQ(r.weather_no, 0);
    EXPECT_STREQ(r.ec_text, "Moist");
    EXPECT_STREQ(r.wind_text, "None");
    EXPECT_STREQ(r.special_ec, "None");
    EXPECT_STREQ(r.scen_type, "Airborne Assault");
    EXPECT_EQ(r.turns, 7);

    core::reset_for_generation(r);
    roll(script(3), [&](core::Dice& dice) { core::generate_scenario(r, edition, config, theatres, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
}

TEST_F(WholeWar, TheatreFlagsOfChinaBurmaAndThePacificAreHonoured) {
    theatres[5][2][1].fill(9);
    theatres[5][2][1][6] = 1;   // Japanese, January 1942
    theatres[5][2][1][12] = 2;  // Dutch
    theatres[3][2][1].fill(9);
    theatres[3][2][1][6] = 1;
    theatres[3][2][1][15] = 3;  // Chinese
    struct Case {
        int excluded;
        int first, second;
        int theatre;
        const char* third_terrain;
        const char* allied;
    };
    const Case cases[] = {
        {3, 2, 10, 5, "Jungle", "Dutch"},  // China/Burma excluded: drawn again, Pacific
        {5, 12, 9, 3, "Farm", "Chinese"},  // Pacific excluded: drawn again, China/Burma on normal boards
    };
    for (const auto& c : cases) {
        config.record.theatre_flag = {};
        config.record.theatre_flag[static_cast<size_t>(c.excluded)] = 10;
        core::reset_for_generation(r);
        core::ScriptedRandom d(
            cat({total(c.first), total(c.second), core::faces({3, 1, 1}), core::faces({1, 1})}));
        core::Dice dice(d);
        try {
            core::generate_scenario(r, edition, config, theatres, dice);
        } catch (const std::out_of_range&) {
            // The script ends after the nationalities.
        }
        EXPECT_EQ(r.theatre_no, c.theatre);
        EXPECT_STREQ(core::board_set(r, config, edition).names[2].data(), c.third_terrain);
        EXPECT_STREQ(r.nat_name[0], "Japanese");
        EXPECT_STREQ(r.nat_name[1], c.allied);
    }
}

TEST_F(WholeWar, FatalTenDependsOnAllSixTheatreFlags) {
    for (auto& y : theatres[3])
        for (auto& m : y) m = {9, 9, 9, 9, 9, 9, 1, 9, 9, 9, 9, 9, 9, 9, 9, 3, 9};
    config.record.theatre_flag = {10, 10, 10, 0, 10, 10};
    core::Lcg15 rng(5);
    core::Dice dice(rng);
    core::reset_for_generation(r);
    core::generate_scenario(r, edition, config, theatres, dice);
    EXPECT_EQ(r.theatre_no, 3);
    EXPECT_STREQ(r.nat_name[1], "Chinese");

    config.record.theatre_flag = {10, 10, 10, 10, 10, 10};
    core::reset_for_generation(r);
    try {
        core::generate_scenario(r, edition, config, theatres, dice);
        FAIL() << "no fatal error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 10);
    }
}

// Every airborne operation of the two theatres: it happens on its die with
// the dropping side attacking, and not on the next face.
TEST_F(WholeWar, AirborneOperationsByTheatreDateAndDie) {
    struct Case {
        const char* what;
        int theatre, year, month;
        const char* allied;
        bool allied_drop;
        int die;
    };
    const Case cases[] = {
        {"Menado", 5, 2, 1, "Dutch", false, 1},
        {"Palembang", 5, 2, 2, "Dutch", false, 2},
        {"Koepang", 5, 2, 2, "British", false, 2},
        {"Nadzab", 5, 3, 9, "American", true, 2},
        {"Nadzab, Australians", 5, 3, 9, "British", true, 2},
        {"Chindits", 3, 4, 3, "British", true, 2},
        {"Noemfoor", 5, 4, 7, "American", true, 1},
        {"Burauen", 5, 4, 12, "American", false, 1},
        {"Corregidor", 5, 5, 2, "American", true, 2},
        {"Elephant Point", 3, 5, 5, "British", true, 1},
        {"Aparri", 5, 5, 6, "American", true, 1},
    };
    for (const auto& c : cases) {
        for (int die : {c.die, c.die + 1}) {
            SetUp();
            r.theatre_no = static_cast<std::int16_t>(c.theatre);
            r.year = static_cast<std::int16_t>(c.year);
            r.month_no = static_cast<std::int16_t>(c.month);
            r.nat_name = {"Japanese", c.allied};
            r.initiative = c.allied_drop ? std::array<const char*, 2>{"Defend", "Attack"}
                                         : std::array<const char*, 2>{"Attack", "Defend"};
            r.terrain_name = "Village";
            r.board_count = 4;  // no river check in the way
            roll(cat({core::faces({1, 1, 1}), core::faces({die})}),
                 [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
            EXPECT_STREQ(r.scen_type, die == c.die ? "Airborne Assault" : "Fixed Defense")
                << c.what << " " << die;
        }
    }
}

TEST_F(WholeWar, AirborneOperationEveryCondition) {
    const core::AirborneOperation& corregidor = core::whole_war_airborne[6];
    ASSERT_EQ(corregidor.month, 2);
    auto base = [](ScenarioRecord& s) {
        s.theatre_no = 5;
        s.year = 5;
        s.month_no = 2;
        s.nat_name = {"Japanese", "American"};
        s.initiative = {"Defend", "Attack"};
        s.terrain_name = "Hills";
    };
    struct Case {
        const char* what;
        void (*change)(ScenarioRecord&);
        bool rolls;
    };
    const Case cases[] = {
        {"as it was", [](ScenarioRecord&) {}, true},
        {"Mist", [](ScenarioRecord& s) { s.weather_no = 4; }, true},
        {"Village", [](ScenarioRecord& s) { s.terrain_name = "Village"; }, true},
        {"March", [](ScenarioRecord& s) { s.month_no = 3; }, false},
        {"Overcast", [](ScenarioRecord& s) { s.weather_no = 3; }, false},
        {"Mud and Overcast", [](ScenarioRecord& s) { s.weather_no = 6; }, false},
        {"Town", [](ScenarioRecord& s) { s.terrain_name = "Town"; }, false},
        {"Jungle", [](ScenarioRecord& s) { s.terrain_name = "Jungle"; }, false},
        {"British", [](ScenarioRecord& s) { s.nat_name[1] = "British"; }, false},
        {"German", [](ScenarioRecord& s) { s.nat_name[0] = "German"; }, false},
        {"Japanese attack",
         [](ScenarioRecord& s) {
             s.initiative = {"Attack", "Defend"};
         },
         false},
        {"Recon",
         [](ScenarioRecord& s) {
             s.initiative = {"Recon", "Attack"};
         },
         false},
    };
    for (const auto& c : cases) {
        SetUp();
        base(r);
        c.change(r);
        roll(c.rolls ? core::faces({2}) : std::vector<int>{},
             [&](core::Dice& dice) { core::check_airborne_operation(r, corregidor, dice); });
        EXPECT_STREQ(r.scen_type, c.rolls ? "Airborne Assault" : "Fixed Defense") << c.what;
    }
}

// The operations are checked only with the switch, with Airborne allowed, in
// their theatre and year.
TEST_F(WholeWar, AirborneOperationsOnlyWhenTheDriverMakesTheCheck) {
    struct Case {
        const char* what;
        bool whole_war;
        std::int16_t flag;
        int theatre, year;
    };
    const Case cases[] = {
        {"without the switch", false, 0, 5, 5},
        {"Airborne excluded", true, 10, 5, 5},
        {"another year", true, 0, 5, 4},
        {"another theatre", true, 0, 3, 5},
    };
    for (const auto& c : cases) {
        SetUp();
        edition = core::Edition(c.whole_war);
        config.record.special_flag[0] = c.flag;
        r.theatre_no = static_cast<std::int16_t>(c.theatre);
        r.year = static_cast<std::int16_t>(c.year);
        r.month_no = 2;
        r.nat_name = {"Japanese", "American"};
        r.board_count = 4;
        roll(core::faces({1, 1, 1}),
             [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
        EXPECT_STREQ(r.scen_type, "Fixed Defense") << c.what;
    }
}

// With the whole war a month without fighting draws a new date in the same
// theatre, so that each theatre comes up as often as its weight says; a
// theatre without any fighting is drawn again.
TEST_F(WholeWar, AMonthWithoutFightingDrawsTheDateAgainInTheTheatre) {
    for (auto* t : {&theatres[3], &theatres[5], &theatres[0]})
        for (auto& y : *t)
            for (auto& m : y) m.fill(9);
    theatres[3][2][1][6] = 1;   // Japanese, January 1942
    theatres[3][2][1][15] = 2;  // Chinese
    theatres[5][2][1].fill(9);
    theatres[5][2][1][6] = 1;
    theatres[5][2][1][12] = 2;  // Dutch
    auto generate = [&](std::vector<int> script) {
        core::reset_for_generation(r);
        core::ScriptedRandom d(std::move(script));
        core::Dice dice(d);
        try {
            core::generate_scenario(r, edition, config, theatres, dice);
        } catch (const std::out_of_range&) {
            // The script ends after the nationalities.
        }
    };
    // China/Burma, February 1942 (no fighting), then January 1942: no theatre roll between.
    generate(cat({total(9), core::faces({3, 1, 2}), core::faces({3, 1, 1}), core::faces({1, 1})}));
    EXPECT_EQ(r.theatre_no, 3);
    EXPECT_EQ(r.month_no, 1);
    EXPECT_STREQ(r.nat_name[1], "Chinese");

    // No month of China/Burma has fighting: the theatre is drawn again (Pacific) before any date.
    theatres[3] = core::TheatreData{};
    for (auto& y : theatres[3])
        for (auto& m : y) m.fill(9);
    generate(cat({total(9), total(10), core::faces({3, 1, 1}), core::faces({1, 1})}));
    EXPECT_EQ(r.theatre_no, 5);
    EXPECT_STREQ(r.nat_name[1], "Dutch");

    // Without the whole war the same month draws the theatre again (Eastern Front here).
    edition = core::Edition::classic();
    theatres[0][2][1].fill(9);
    theatres[0][2][1][0] = 1;  // German
    theatres[0][2][1][7] = 1;  // Russian
    generate(cat({total(6), core::faces({3, 1, 2}), total(6), core::faces({3, 1, 1}), core::faces({1, 1})}));
    EXPECT_EQ(r.theatre_no, 0);
    EXPECT_EQ(r.month_no, 1);
}

// China/Burma's scenarios are placed by the Allied nationality: Burma on the
// jungle boards, Indochina and Burma with tropical weather, China and
// Manchuria with the European seasons.
TEST_F(WholeWar, RegionsOfChinaBurma) {
    struct Case {
        const char* allied;
        core::Region region;
        const char* third_terrain;
    };
    const Case cases[] = {
        {"British", core::Region::Burma, "Jungle"},  {"American", core::Region::Burma, "Jungle"},
        {"French", core::Region::Indochina, "Farm"}, {"Chinese", core::Region::Theatre, "Farm"},
        {"Russian", core::Region::Theatre, "Farm"},
    };
    for (const auto& c : cases) {
        SetUp();
        for (auto& y : theatres[3])
            for (auto& m : y) m.fill(9);
        theatres[3][4][12][6] = 1;  // Japanese, December 1944
        int col = 7;
        for (std::size_t j = 0; j < core::allied_nat.size(); ++j)
            if (std::string(core::allied_nat[j]) == c.allied) col = static_cast<int>(7 + j);
        theatres[3][4][12][static_cast<std::size_t>(col)] = 2;
        core::reset_for_generation(r);
        core::ScriptedRandom d(cat({total(9), core::faces({5, 4, 6}), core::faces({1, 1})}));
        core::Dice dice(d);
        try {
            core::generate_scenario(r, edition, config, theatres, dice);
        } catch (const std::out_of_range&) {
        }
        EXPECT_STREQ(r.nat_name[1], c.allied);
        EXPECT_EQ(core::region_of(r, edition), c.region) << c.allied;
        EXPECT_STREQ(core::board_set(r, config, edition).names[2].data(), c.third_terrain) << c.allied;
    }
    // Without the whole war the record says nothing of regions.
    edition = core::Edition::classic();
    EXPECT_EQ(core::region_of(r, edition), core::Region::Theatre);
}

// Burma and Indochina: the monsoon from May to October, the dry season
// after; never snow, whatever the dice, where China gets its winter.
TEST_F(WholeWar, TropicalWeatherInBurmaAndIndochina) {
    auto weather = [&](const char* allied, int month, int two_dice, int ec_die) {
        SetUp();
        r.theatre_no = 3;
        r.year = 4;
        r.month_no = static_cast<std::int16_t>(month);
        r.nat_name = {"Japanese", allied};
        core::ScriptedRandom d(cat({total(two_dice), core::faces({ec_die, 6, 6, 6, 6})}));
        core::Dice dice(d);
        core::det_weather(r, edition, dice);
        return r.weather_no;
    };
    for (const char* allied : {"British", "French"})
        for (int month = 1; month <= 12; ++month)
            for (int t = 2; t <= 12; ++t)
                for (int die = 1; die <= 6; ++die) {
                    const int w = weather(allied, month, t, die);
                    EXPECT_TRUE(w != 5 && w < 8)
                        << allied << " month " << month << " total " << t << " die " << die << ": " << w;
                    EXPECT_STRNE(r.ec_text, "Snow");
                }
    EXPECT_EQ(weather("British", 7, 3, 1), 1);  // Mud in the rains
    EXPECT_EQ(weather("British", 1, 3, 1), 2);  // Clear and Gusty in the dry season
    EXPECT_EQ(weather("British", 8, 7, 3), 0);  // Clear, and wet under foot
    EXPECT_STREQ(r.ec_text, "Wet");
    EXPECT_EQ(weather("British", 2, 2, 3), 0);
    EXPECT_STREQ(r.ec_text, "Very Dry");
    // The Chinese in China still get snow in winter: January, 2d6 of 6.
    EXPECT_GE(weather("Chinese", 1, 6, 1), 9);
}

TEST_F(WholeWar, RiverInChinaBurmaButNeverInThePacific) {
    r.nat_name = {"Japanese", "Chinese"};
    r.theatre_no = 3;
    r.board = {12, 5, 22, 0, 0, 0};
    roll(cat({core::faces({1, 1, 1}), total(8), core::faces({2})}),
         [&](core::Dice& dice) { core::special_checks(r, edition, config.record, dice); });
    EXPECT_STREQ(r.scen_type, "River Assault");
    EXPECT_EQ(r.board[1], 8);

    SetUp();
    r.nat_name = {"Japanese", "American"};
    r.theatre_no = 5;
    roll({}, [&](core::Dice& dice) { core::check_river(r, dice); });
    EXPECT_STREQ(r.scen_type, "Fixed Defense");
}

}  // namespace
