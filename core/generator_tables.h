// Every constant table the random scenario generator rolls on, and the code
// tables its results are printed with. Tables indexed by two dice hold 11
// entries for the totals 2..12 (index = total - 2); tables indexed by one die
// hold 6 entries for the faces 1..6 (index = face - 1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

using i16 = std::int16_t;
using Table2d6 = std::array<i16, 11>;
using Table1d6 = std::array<i16, 6>;

// ---- Theatre, date, length ------------------------------------------------

// Theatre code by two dice; China/Burma and Pacific never come up (but see
// whole_war_theatre_roll_table).
inline constexpr Table2d6 theatre_roll_table = {2, 2, 4, 4, 0, 0, 1, 1, 1, 0, 2};

// Game length by two dice: either the average length plus an offset, or a
// fixed number of turns whatever the average is.
struct LengthEntry {
    bool fixed;
    i16 value;
};
inline constexpr std::array<LengthEntry, 11> length_table = {{
    {false, 1},
    {false, -2},
    {false, -2},
    {false, -1},
    {false, -1},
    {false, 0},
    {false, 0},
    {true, 7},
    {true, 8},
    {true, 9},
    {true, 10},
}};

// ---- Postures, points, ELR ------------------------------------------------

// Posture texts by posture code (Attack 0, Recon 1, Defend 2).
inline constexpr std::array<const char*, 3> posture = {"Attack", "Recon", "Defend"};
inline constexpr i16 kAttack = 0, kRecon = 1, kDefend = 2;

// ELR column by year 0..5 and half year (months 1-6, 7-12).
inline constexpr std::array<std::array<i16, 2>, 6> elr_column = {{
    {0, 0},
    {0, 1},
    {2, 3},
    {4, 5},
    {6, 7},
    {8, 8},
}};

using ElrTable = std::array<i16, 9>;
inline constexpr ElrTable german_elr = {3, 4, 4, 4, 4, 4, 3, 3, 2};
inline constexpr ElrTable russian_elr = {2, 2, 2, 3, 3, 3, 3, 4, 4};
inline constexpr ElrTable us_elr = {0, 2, 2, 3, 3, 4, 3, 4, 4};
inline constexpr ElrTable british_elr = {3, 3, 3, 4, 4, 4, 4, 4, 3};
inline constexpr ElrTable french_elr = {3, 3, 3, 3, 3, 3, 3, 3, 3};
inline constexpr ElrTable japan_elr = {4, 4, 4, 4, 4, 4, 4, 3, 3};
inline constexpr ElrTable allied_elr = {3, 2, 2, 2, 2, 4, 4, 4, 4};
inline constexpr ElrTable china_elr = {2, 2, 2, 2, 2, 3, 3, 3, 3};

// Nationality to ELR: a table column plus an offset, or a fixed value when
// the table is null.
struct ElrRule {
    const char* nat;
    const ElrTable* table;
    i16 value;  // offset to the table entry, or the fixed ELR
};
inline constexpr std::array<ElrRule, 17> elr_rules = {{
    {"German", &german_elr, 0},
    {"Finnish", &german_elr, 0},
    {"Rumanian", &german_elr, -2},
    {"Hungarian", &german_elr, -2},
    {"Bulgarian", &german_elr, -2},
    {"Italian", &german_elr, -2},
    {"Japanese", &japan_elr, 0},
    {"Russian", &russian_elr, 0},
    {"American", &us_elr, 0},
    {"British", &british_elr, 0},
    {"French", &french_elr, 0},
    {"Belgian", &allied_elr, 0},
    {"Dutch", &allied_elr, 0},
    {"Norwegian", &allied_elr, 0},
    {"Greek", &allied_elr, 0},
    {"Chinese", &china_elr, 0},
    {"Partisan", nullptr, 2},
}};

// ---- Boards, scenario type, victory conditions ----------------------------

// Board count by one die, as an offset to max_boards.
inline constexpr Table1d6 board_count_offset = {-2, -2, -1, -1, -1, 0};

// Each die of the terrain roll mapped to a row/column index.
inline constexpr Table1d6 terrain_die_index = {0, 1, 2, 3, 4, 2};

inline constexpr std::array<std::array<i16, 5>, 5> terrain_table = {{
    {0, 0, 1, 1, 3},
    {0, 1, 1, 2, 3},
    {1, 1, 1, 2, 4},
    {1, 2, 2, 2, 4},
    {3, 3, 4, 4, 4},
}};

inline constexpr std::array<const char*, 9> scen = {
    "Meeting Engagement", "Advance to Contact", "Screen Defense", "Fixed Defense", "Probe",
    "Static Situation",   "Airborne Assault",   "River Assault",  "Night Assault"};
inline constexpr i16 kAirborneAssault = 6, kRiverAssault = 7, kNightAssault = 8;

// Scenario type index by [Allied posture code][Axis posture code].
inline constexpr std::array<std::array<i16, 3>, 3> scen_table = {{
    {0, 2, 3},
    {2, 1, 4},
    {3, 4, 5},
}};

// Victory row by two dice, one table per scenario type 0..5.
inline constexpr Table2d6 me_cond_table = {0, 0, 0, 1, 2, 3, 23, 4, 5, 6, 6};
inline constexpr Table2d6 atc_cond_table = {24, 24, 25, 1, 2, 3, 6, 4, 5, 24, 25};
inline constexpr Table2d6 sd_cond_table = {26, 7, 8, 9, 10, 11, 27, 3, 12, 28, 28};
inline constexpr Table2d6 fd_cond_table = {29, 8, 27, 9, 7, 30, 31, 13, 14, 7, 15};
inline constexpr Table2d6 pr_cond_table = {9, 29, 10, 26, 16, 17, 18, 8, 32, 11, 30};
inline constexpr Table2d6 ss_cond_table = {19, 19, 1, 2, 0, 20, 3, 21, 22, 0, 0};
inline constexpr Table2d6 na_me_cond_table = {23, 3, 3, 23, 3, 3, 3, 23, 3, 3, 23};
inline constexpr Table2d6 na_atc_cond_table = {24, 24, 25, 3, 3, 3, 3, 3, 25, 24, 24};
inline constexpr Table2d6 na_sd_cond_table = {26, 11, 11, 26, 11, 11, 11, 3, 11, 26, 26};
inline constexpr Table2d6 na_fd_cond_table = {29, 29, 14, 14, 15, 15, 14, 14, 14, 29, 29};
inline constexpr Table2d6 na_pr_cond_table = {26, 26, 3, 3, 16, 3, 11, 16, 3, 26, 26};
inline constexpr Table2d6 na_ss_cond_table = {19, 19, 21, 22, 19, 21, 22, 21, 22, 19, 22};

inline constexpr std::array<const Table2d6*, 6> cond_tables = {
    &me_cond_table, &atc_cond_table, &sd_cond_table, &fd_cond_table, &pr_cond_table, &ss_cond_table};
inline constexpr std::array<const Table2d6*, 6> na_cond_tables = {&na_me_cond_table, &na_atc_cond_table,
                                                                  &na_sd_cond_table, &na_fd_cond_table,
                                                                  &na_pr_cond_table, &na_ss_cond_table};

// Victory conditions by victory row; "\n\r" breaks the lines. Rows 33 and 34
// are never selected.
inline constexpr std::array<const char*, 35> cond = {
    /* 0 */ "The player controlling the majority of Primary and Secondary Objectives\n\rwins.",
    /* 1 */
    "The player controlling the most Secondary Objectives wins.\n\rUse Casualty Points as a tie breaker.",
    /* 2 */
    "The player controlling the most Primary Objectives wins.\n\rUse Casualty Points for tie breaker.",
    /* 3 */ "The player earning the most Casualty Points wins.",
    /* 4 */
    "The player having the most Victory Points wins.  Points are awarded:\n\r3 for Primary Objective and 2 "
    "for Secondary Objective.",
    /* 5 */ "The first player controlling the Primary Objective on the opponents\n\rboard wins immediately.",
    /* 6 */ "The player controlling the most buildings of any type at game end wins.",
    /* 7 */ "The attacking player must control the Primary and Secondary Objectives\n\ron the enemy board.",
    /* 8 */ "The attacking player must control the Primary Objective on the enemy board.",
    /* 9 */ "The attacking player must control the Secondary Objective on the enemy\n\rboard.",
    /* 10 */ "The attacking player must control at least 1/3 of all buildings on the\n\renemy board.",
    /* 11 */ "The attacking player must have a 3:2 advantage in good order squads on\n\rthe enemy board.",
    /* 12 */ "The attacking player must control at least 1/2 of all buildings on the\n\renemy board.",
    /* 13 */ "The attacking player must control at least 2/3 of all buildings on the\n\renemy board.",
    /* 14 */ "The attacking player must have a 2:1 advantage in good order squads on\n\rthe enemy board.",
    /* 15 */ "The attacking player must have a 2:1 advantage in Casualty Points.",
    /* 16 */ "The recon player must earn more Casualty Points than the enemy.",
    /* 17 */
    "The Recon player designates three buildings on the enemy board.\n\rThe Recon player must control two of "
    "these at game end.",
    /* 18 */
    "Player with the most Victory Points wins.\n\rVictory Points are: Casualty Points + 4/Primary "
    "+2/Secondary.",
    /* 19 */ "First player to exit a squad or AFV off of enemy board wins.",
    /* 20 */
    "Each player openly designates two buildings on enemy board.  No building\n\rmay be within four hexes of "
    "any other selected building.  First\n\rplayer to control any three of these wins.",
    /* 21 */ "First player having a 2:1 advantage in good order squads on opponents\n\rboard wins.",
    /* 22 */ "First player to exit a captured enemy unit wins.",
    /* 23 */ "The player exiting the most Exit Victory Points off of his opponents\n\rentry map edge wins.",
    /* 24 */
    "The first player to exit at least 20% of his OB (in terms of Exit\n\rVictory Points) off of his "
    "opponent's board edge wins immediately.",
    /* 25 */
    "The first player to exit at least 10% of his OB (in terms of Exit\n\rVictory Points) off of his "
    "opponent's board edge wins immediately.",
    /* 26 */
    "The Attacking player must exit at least 25% of his OB (in terms of Exit\n\rVictory Points) off of his "
    "opponent's board edge.",
    /* 27 */
    "The Attacking player, prior to set-up, secretly designates either the\n\rPrimary or Secondary objective "
    "on his opponent's board as his target.\n\rThe Attacking player must control this building at the end of "
    "the scenario.",
    /* 28 */
    "The Attacking player wins if can show a continuous path of road hexes,\n\rfrom the east edge to the "
    "west edge of the board, with no Good Order\n\renemy units on/adjacent to any hexes of the designated "
    "path.",
    /* 29 */
    "The Attacking player must exit at least 40% of his OB (in terms of Exit\n\rVictory Points) off of his "
    "opponent's board edge.",
    /* 30 */
    "The Defending player, prior to setup, secretly designates either the\n\rPrimary or Secondary Objective "
    "on his board as his HQ.  The Attacking\n\rplayer must control this HQ at the end of play.",
    /* 31 */
    "The Attacking player wins immediately if he shows a continuous path\n\rof road hexes, from the east "
    "edge to the west edge of the board, out of\n\rnormal range of all enemy units (see A10.532 for "
    "Ordnance).",
    /* 32 */
    "The Recon player must control the Secondary Objective on his opponent's\n\rboard AND earn more casualty "
    "points than his opponent.",
    /* 33 */ "",
    /* 34 */ "",
};

// Objective layout code of each victory row (-1: no objectives).
inline constexpr std::array<i16, 35> obj_flag_table = {8,  5,  2,  -1, 8,  1,  -1, 6,  0,  3,  -1, -1,
                                                       -1, -1, -1, -1, -1, -1, 8,  -1, -1, -1, -1, -1,
                                                       -1, -1, -1, 6,  -1, -1, 6,  -1, 3,  -1, -1};

// Primary and Secondary Objective building hex of each board number.
struct ObjBuildings {
    const char* prim;
    const char* sec;
};
inline constexpr std::array<ObjBuildings, 40> obj = {{
    {"00", "00"},  {"X3", "J5"}, {"W7", "T1"},   {"M2", "R5"}, {"O6", "Y9"},  {"R1", "FF6"}, {"M5", "J8"},
    {"P2", "P10"}, {"W6", "N2"}, {"DD3", "O10"}, {"Z6", "L3"}, {"I6", "S4"},  {"U5", "O4"},  {"I8", "W4"},
    {"L5", "S9"},  {"Q8", "H5"}, {"O4", "L6"},   {"Q4", "S6"}, {"K3", "R9"},  {"K7", "X6"},  {"H3", "AA3"},
    {"J4", "EE4"}, {"H4", "W8"}, {"Y7", "F3"},   {"V3", "R5"}, {"00", "00"},  {"00", "00"},  {"00", "00"},
    {"00", "00"},  {"00", "00"}, {"00", "00"},   {"00", "00"}, {"C4", "FF4"}, {"R6", "I10"}, {"", ""},
    {"", ""},      {"", ""},     {"", ""},       {"", ""},     {"", ""},
}};

// The objective buildings of a board number; a number from a hand-edited
// board table outside the rows reads as a board without buildings.
inline const ObjBuildings& obj_of(int board) {
    static constexpr ObjBuildings none{"", ""};
    return board >= 0 && board < static_cast<int>(obj.size()) ? obj[static_cast<std::size_t>(board)] : none;
}

// ---- Weather and environment ----------------------------------------------

inline constexpr std::array<const char*, 15> weather = {"Clear",
                                                        "Mud",
                                                        "Clear and Gusty",
                                                        "Overcast",
                                                        "Mist",
                                                        "Snow",
                                                        "Mud and Overcast",
                                                        "Fog",
                                                        "Extreme Winter",
                                                        "Falling Snow",
                                                        "Ground Snow",
                                                        "Ground and Falling Snow",
                                                        "Deep Snow",
                                                        "Deep and Falling Snow",
                                                        "Deep Snow and Drifts"};

inline constexpr Table2d6 mam_table = {1, 1, 2, 3, 0, 2, 0, 4, 1, 6, 1};
inline constexpr Table2d6 jja_table = {3, 2, 4, 3, 0, 0, 0, 0, 2, 1, 6};
inline constexpr Table2d6 djf_table = {2, 3, 6, 2, 5, 5, 5, 5, 5, 5, 6};
inline constexpr Table2d6 son_table = {4, 2, 1, 3, 0, 0, 0, 2, 1, 6, 1};
inline constexpr Table2d6 na_table1 = {1, 2, 2, 0, 0, 2, 0, 0, 3, 3, 6};
inline constexpr Table2d6 na_table2 = {0, 2, 0, 2, 0, 0, 0, 2, 0, 0, 3};
inline constexpr Table2d6 na_table3 = {1, 2, 0, 0, 0, 0, 2, 3, 3, 0, 6};
inline constexpr Table2d6 na_table4 = {2, 2, 0, 0, 2, 3, 3, 1, 6, 6, 6};
inline constexpr Table2d6 pac_table1 = {1, 1, 2, 0, 0, 2, 0, 6, 6, 3, 3};

// Weather table by month 1..12 (entry 0 unused): the four seasons outside
// North Africa and the Pacific, and the North African seasons.
inline constexpr std::array<const Table2d6*, 13> season_weather = {
    nullptr,    &djf_table, &djf_table, &mam_table, &mam_table, &mam_table, &jja_table,
    &jja_table, &jja_table, &son_table, &son_table, &son_table, &djf_table};
inline constexpr std::array<const Table2d6*, 13> na_season_weather = {
    nullptr,    &na_table4, &na_table4, &na_table4, &na_table1, &na_table2, &na_table2,
    &na_table2, &na_table2, &na_table2, &na_table3, &na_table3, &na_table4};

inline constexpr std::array<const char*, 7> ec = {"Snow",     "Mud", "Wet",     "Moist",
                                                  "Moderate", "Dry", "Very Dry"};
inline constexpr std::array<i16, 7> ec_drm = {-3, -3, -2, -1, 0, 1, 2};
inline constexpr const char* kExtremeWinter = " with Extreme Winter";

// EC month modifier by month 1..12 (entry 0 unused).
inline constexpr std::array<i16, 13> ec_month_mod = {0, -3, 0, 0, 0, 0, 1, 2, 2, 1, 0, 0, -2};
inline constexpr std::array<i16, 13> na_ec_month_mod = {0, -1, -1, -1, 3, 3, 3, 3, 3, 3, 3, 3, -1};

// Fog density by one die.
inline constexpr Table1d6 fog_density_table = {1, 1, 2, 2, 2, 3};

// Wind strength by one die, its texts, and the direction by one die.
inline constexpr Table1d6 wind_strength = {0, 0, 0, 1, 1, 2};
inline constexpr Table1d6 na_wind_strength = {0, 1, 1, 1, 1, 2};
inline constexpr std::array<const char*, 3> wind_strength_text = {"None", "Mild Breeze out of the ",
                                                                  "Heavy Winds out of the "};
inline constexpr std::array<const char*, 6> wind_direction = {"East", "Southeast", "Southwest",
                                                              "West", "Northeast", "Northwest"};

// ---- Special scenarios ----------------------------------------------------

// Base NVR adjustment by [cloud_no][moon_no].
inline constexpr std::array<std::array<i16, 3>, 3> night_visibility = {{
    {2, 1, 0},
    {1, 0, -1},
    {0, -1, -2},
}};

inline constexpr std::array<const char*, 6> streams = {"Flooded", "Deep",    "Deep",
                                                       "Shallow", "Shallow", "Dry"};
inline constexpr std::array<const char*, 3> depth = {"flooded", "deep", "fordable"};
inline constexpr std::array<const char*, 2> current = {"south", "north"};
inline constexpr std::array<const char*, 3> force = {"heavy", "moderate", "slow"};
inline constexpr std::array<const char*, 2> bridges = {"stone.", "wood."};
inline constexpr std::array<const char*, 3> cloud = {"no", "scattered", "overcast"};
inline constexpr std::array<const char*, 3> phase = {"full", "half", "new"};

// ---- The whole war (China/Burma and the Pacific) --------------------------

// Theatre code by two dice when all six theatres are played, weighted by the
// ground fighting each saw in 1940-45: Eastern Front 11/36 (6, 7), Western
// Front 8/36 (4, 8), China/Burma 5/36 (2, 9), Italy/Balkans 4/36 (5),
// North Africa 4/36 (3, 11), Pacific 4/36 (10, 12).
inline constexpr Table2d6 whole_war_theatre_roll_table = {3, 4, 1, 2, 0, 0, 1, 3, 5, 4, 5};

// An airborne operation of China/Burma or the Pacific, checked like the
// drops in Europe: theatre and year decide whether the check is made; month,
// weather, terrain, nationalities, postures and a die whether the scenario
// becomes one.
struct AirborneOperation {
    i16 theatre, year, month;
    i16 side;                               // the side that drops (0 Axis, 1 Allied)
    const char* axis;                       // the Axis nationality
    std::array<const char*, 2> allied;      // the Allied nationalities (second may be null)
    std::array<const char*, 2> no_terrain;  // terrain the drop never falls on
    i16 die;                                // happens on 1d6 up to this
};
inline constexpr std::array<AirborneOperation, 9> whole_war_airborne = {{
    {5, 2, 1, 0, "Japanese", {"Dutch", nullptr}, {"Town", "Jungle"}, 1},       // Menado, Celebes
    {5, 2, 2, 0, "Japanese", {"Dutch", "British"}, {"Town", "Jungle"}, 2},     // Palembang, Koepang
    {5, 3, 9, 1, "Japanese", {"American", "British"}, {"Town", "Jungle"}, 2},  // Nadzab
    {3, 4, 3, 1, "Japanese", {"British", nullptr}, {"Town", "Hills"}, 2},      // Chindit glider landings
    {5, 4, 7, 1, "Japanese", {"American", nullptr}, {"Town", "Jungle"}, 1},    // Noemfoor
    {5, 4, 12, 0, "Japanese", {"American", nullptr}, {"Town", "Jungle"}, 1},   // Burauen, Leyte
    {5, 5, 2, 1, "Japanese", {"American", nullptr}, {"Town", "Jungle"}, 2},    // Corregidor, Tagaytay
    {3, 5, 5, 1, "Japanese", {"British", nullptr}, {"Town", "Hills"}, 1},      // Elephant Point
    {5, 5, 6, 1, "Japanese", {"American", nullptr}, {"Town", "Jungle"}, 1},    // Aparri
}};

// Burma and Indochina (China/Burma, whole war only): the monsoon rains from
// May to October, the dry season from November to April; never snow.
inline constexpr Table2d6 monsoon_table = {6, 1, 3, 1, 6, 0, 3, 1, 4, 6, 1};
inline constexpr Table2d6 tropical_dry_table = {0, 2, 0, 4, 0, 0, 2, 0, 3, 4, 1};
inline constexpr std::array<const Table2d6*, 13> tropical_season_weather = {
    nullptr,        &tropical_dry_table, &tropical_dry_table, &tropical_dry_table, &tropical_dry_table,
    &monsoon_table, &monsoon_table,      &monsoon_table,      &monsoon_table,      &monsoon_table,
    &monsoon_table, &tropical_dry_table, &tropical_dry_table};
// EC month modifier there (entry 0 unused): wet in the rains, dry after.
inline constexpr std::array<i16, 13> tropical_ec_month_mod = {0, 3, 3, 3, 3, -1, -1, -1, -1, -1, -1, 3, 3};

}  // namespace core
