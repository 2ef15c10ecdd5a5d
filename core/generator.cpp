#include "core/generator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/dice.h"
#include "core/errors.h"
#include "core/generator_tables.h"
#include "core/names.h"

namespace core {
namespace {

bool is(const char* text, const char* name) { return text && name && std::strcmp(text, name) == 0; }
bool is(const std::string& text, const char* name) { return name && text == name; }

void copy_text(char (&dst)[80], const char* src) {
    std::strncpy(dst, src, sizeof dst - 1);
    dst[sizeof dst - 1] = '\0';
}

i16 posture_code(const char* initiative) {
    for (i16 k = 0; k < static_cast<i16>(posture.size()); ++k)
        if (is(initiative, posture[static_cast<size_t>(k)])) return k;
    return kAttack;
}

// A hand-edited game length or BPV multiplier can take a result past the
// 16 bits of its field; it stops at the end of the range instead of
// turning round.
i16 saturated(int v) { return static_cast<i16>(std::clamp<int>(v, INT16_MIN, INT16_MAX)); }

bool retry_limit_reached(int& tries) { return ++tries == kRetryLimit; }

template <class T>
T& checked_alloc() {
    T* p = new (std::nothrow) T{};
    if (!p) std::exit(1);  // no message: nothing sensible can be shown any more
    return *p;
}

}  // namespace

// ---- Theatre, date, nationalities, length ---------------------------------

void det_theatre(ScenarioRecord& r, const Edition& edition, Dice& dice) {
    r.theatre_no = edition.theatre_roll()[dice.dice_roll() - 2];
}

void det_date(ScenarioRecord& r, Dice& dice) {
    r.year = static_cast<i16>(dice.die_roll() - 1);
    const i16 half = dice.die_roll();
    r.month_no = static_cast<i16>(half <= 3 ? dice.die_roll() : dice.die_roll() + 6);
}

Region region_of(const ScenarioRecord& r, const Edition& edition) {
    if (!edition.splits_china_burma() || r.theatre_no != 3) return Region::Theatre;
    if (is(r.nat_name[1], "British") || is(r.nat_name[1], "American")) return Region::Burma;
    if (is(r.nat_name[1], "French")) return Region::Indochina;
    return Region::Theatre;
}

bool tropical(const ScenarioRecord& r, const Edition& edition) {
    return r.theatre_no == 5 || region_of(r, edition) != Region::Theatre;
}

bool has_fighting(const TheatreData& table, const ConfigRecord& config) {
    for (int y = 0; y < 6; ++y)
        for (int m = 1; m <= 12; ++m) {
            const auto& v = table[static_cast<size_t>(y)][static_cast<size_t>(m)];
            bool axis = false, allied = false;
            for (int i = 0; i < 7; ++i) axis |= v[static_cast<size_t>(i)] + config.axis_flag[i] < 5;
            for (int j = 0; j < 10; ++j) allied |= v[static_cast<size_t>(7 + j)] + config.allied_flag[j] < 5;
            if (axis && allied) return true;
        }
    return false;
}

int det_nat(ScenarioRecord& r, const TheatreData& table, const ConfigRecord& config, Dice& dice) {
    const auto& v = table[static_cast<size_t>(r.year)][static_cast<size_t>(r.month_no)];
    std::array<int, 7> axis{};
    std::array<int, 10> allied{};
    int na_axis = 0, na_allied = 0;
    for (int i = 0; i < 7; ++i)
        if (v[i] + nationality_exclusion(config.axis_flag[i]) < 5) axis[na_axis++] = i;
    if (na_axis == 0) return 0;
    for (int j = 0; j < 10; ++j)
        if (v[7 + j] + nationality_exclusion(config.allied_flag[j]) < 5) allied[na_allied++] = j;
    if (na_allied == 0) return 0;

    const int ax = dice.die_roll() <= 4 ? axis[0] : axis[dice.rand() % na_axis];
    const int al = dice.die_roll() <= 2 ? allied[0] : allied[dice.rand() % na_allied];
    r.nat_name[0] = axis_nat[ax];
    r.init_drm[0] = v[ax];
    r.nat_name[1] = allied_nat[al];
    r.init_drm[1] = v[7 + al];
    return 1;
}

void det_length(ScenarioRecord& r, const ConfigRecord& config, Dice& dice) {
    const LengthEntry& e = length_table[dice.dice_roll() - 2];
    r.turns = saturated(e.fixed ? e.value : config.game_length + e.value);
}

// ---- Postures, points, ELR ------------------------------------------------

void det_bpv(ScenarioRecord& r, int multiplier, Dice& dice) {
    const int two = dice.dice_roll();
    const int one = dice.die_roll();
    r.bpv = saturated((two + one) * multiplier);
}

void det_init(ScenarioRecord& r, Dice& dice) {
    for (int side = 0; side < 2; ++side) {
        const int v = dice.die_roll() + r.init_drm[side];
        r.initiative[side] = posture[v <= 2 ? kAttack : v <= 4 ? kRecon : kDefend];
    }
}

void det_fpv(ScenarioRecord& r) {
    const int b = r.bpv, quarter = b / 4;
    for (int side = 0; side < 2; ++side) {
        int p = b;
        if (is(r.initiative[side], "Attack"))
            p = b + quarter;
        else if (is(r.initiative[side], "Defend"))
            p = b - quarter;
        r.points[side] = saturated(p);
    }
}

void det_elr(ScenarioRecord& r) {
    const int c = elr_column[static_cast<size_t>(r.year)][r.month_no <= 6 ? 0 : 1];
    for (int side = 0; side < 2; ++side) {
        for (const ElrRule& rule : elr_rules) {
            if (!is(r.nat_name[side], rule.nat)) continue;
            r.elr[side] = static_cast<i16>(rule.table ? (*rule.table)[c] + rule.value : rule.value);
            break;
        }
    }
}

// ---- Boards, scenario type ------------------------------------------------

const BoardSet& board_set(const ScenarioRecord& r, const Configuration& config, const Edition& edition) {
    if (r.theatre_no == 4) return config.na;
    // Burma's scenarios are fought on the jungle boards.
    if (r.theatre_no == 5 || region_of(r, edition) == Region::Burma) return config.pac;
    return config.norm;
}

void det_boards(ScenarioRecord& r, const BoardSet& boards, const ConfigRecord& config, Dice& dice) {
    // A hand-edited max_boards above 6 must never reach past the slots.
    const int max_boards = max_boards_in_slots(config);
    for (int s = 0; s < max_boards; ++s) r.board[s] = 0;

    r.board_count = static_cast<i16>(std::max(2, max_boards + board_count_offset[dice.die_roll() - 1]));

    const int first = terrain_die_index[dice.die_roll() - 1];
    const int second = terrain_die_index[dice.die_roll() - 1];
    const int t = terrain_table[first][second];

    int repeats = 0;
    for (int s = 0; s < r.board_count; ++s) {
        for (;;) {
            const i16 candidate = boards.table[dice.dice_roll() - 2][t];
            bool seen = false;
            for (int k = 0; k <= s; ++k) seen = seen || r.board[k] == candidate;
            if (!seen) {
                r.board[s] = candidate;
                break;
            }
            if (++repeats <= 30) continue;
            if (s < 2) error_fun(11);
            r.board_count = static_cast<i16>(s);
            break;
        }
    }
    r.terrain_name = boards.names[t].data();
    for (int s = 0; s < r.board_count; ++s) r.board_turned[s] = dice.die_roll() >= 4 ? 1 : 0;
}

void det_type(ScenarioRecord& r, Dice& dice) {
    const int k = scen_table[posture_code(r.initiative[1])][posture_code(r.initiative[0])];
    r.scen_type = scen[k];
    const auto& tables = r.theatre_no == 4 ? na_cond_tables : cond_tables;
    const int row = (*tables[k])[dice.dice_roll() - 2];
    r.victory_text = cond[row];
    r.obj_flag = obj_flag_table[row];
}

// ---- Weather and environment ----------------------------------------------

void det_weather(ScenarioRecord& r, const Edition& edition, Dice& dice) {
    const bool burma_or_indochina = region_of(r, edition) != Region::Theatre;
    const Table2d6* table = r.theatre_no == 4    ? na_season_weather[r.month_no]
                            : r.theatre_no == 5  ? &pac_table1
                            : burma_or_indochina ? tropical_season_weather[r.month_no]
                                                 : season_weather[r.month_no];
    r.weather_no = (*table)[dice.dice_roll() - 2];

    switch (r.weather_no) {
    case 0:
    case 2:
    case 3: det_ec(r, edition, dice); break;
    case 1:
    case 6:
        copy_text(r.ec_text, "Mud");
        r.ec_mod = -3;
        break;
    case 4:
        if (dice.die_roll() == 6) {
            r.weather_no = 7;
            r.fog_level = static_cast<i16>(dice.die_roll() - 2);
            r.fog_density = fog_density_table[dice.die_roll() - 1];
        }
        copy_text(r.ec_text, "Moist");
        r.ec_mod = -1;
        break;
    case 5: {
        const i16 d = dice.die_roll();
        if (d <= 5) {
            r.weather_no = static_cast<i16>(d + 8);
            copy_text(r.ec_text, "Snow");
        } else {
            r.weather_no = static_cast<i16>(dice.die_roll() + 8);
            copy_text(r.ec_text, "Snow");
            std::strcat(r.ec_text, kExtremeWinter);
        }
        r.ec_mod = -3;
        break;
    }
    default: break;
    }
    det_wind(r, dice);
    if (r.theatre_no == 4) det_special_ec(r, dice);
}

void det_ec(ScenarioRecord& r, const Edition& edition, Dice& dice) {
    int v;
    if (r.theatre_no == 4 || r.theatre_no == 5) {
        v = std::max(1, dice.die_roll() + na_ec_month_mod[r.month_no]);
    } else if (region_of(r, edition) != Region::Theatre) {
        v = std::max(1, dice.die_roll() + tropical_ec_month_mod[r.month_no]);
    } else {
        v = dice.die_roll() + ec_month_mod[r.month_no];
    }
    if (v <= 0) {
        r.weather_no = 5;
        copy_text(r.ec_text, "Snow");
        r.ec_mod = -3;
    } else {
        v = std::min(v, 6);  // 7..9 read as Very Dry
        copy_text(r.ec_text, ec[v]);
        r.ec_mod = ec_drm[v];
    }
}

void det_wind(ScenarioRecord& r, Dice& dice) {
    const auto& strength_table = r.theatre_no == 4 ? na_wind_strength : wind_strength;
    const int strength = strength_table[dice.die_roll() - 1];
    copy_text(r.wind_text, wind_strength_text[strength]);
    if (strength > 0) std::strcat(r.wind_text, wind_direction[dice.die_roll() - 1]);
}

void det_special_ec(ScenarioRecord& r, Dice& dice) {
    if (r.weather_no == 3 || r.weather_no == 6) {
        copy_text(r.special_ec, "None");
        return;
    }
    const bool summer = r.month_no >= 5 && r.month_no <= 9;
    switch (dice.die_roll()) {
    case 1: {
        copy_text(r.special_ec, "Morning Sun Blindness");
        if (r.month_no <= 4 || r.month_no >= 11) std::strcat(r.special_ec, " and Mist");
        if (!is(r.ec_text, "Mud") && !is(r.ec_text, "Wet")) copy_text(r.ec_text, "Moist");
        break;
    }
    case 2: copy_text(r.special_ec, summer ? "Intense Heat Haze" : "Heat Haze"); break;
    case 3: copy_text(r.special_ec, "Intense Heat Haze"); break;
    case 4: copy_text(r.special_ec, "Heat Haze"); break;
    case 5: copy_text(r.special_ec, "Afternoon Sun Blindness"); break;
    default: copy_text(r.special_ec, "None"); break;
    }
}

// ---- Special scenarios ----------------------------------------------------

void check_night(ScenarioRecord& r, Dice& dice) {
    const bool axis_attacks = is(r.initiative[0], "Attack") && is(r.initiative[1], "Defend");
    const bool allied_attacks = is(r.initiative[0], "Defend") && is(r.initiative[1], "Attack");
    if (axis_attacks || allied_attacks) do_night(r, dice);
}

void do_night(ScenarioRecord& r, Dice& dice) {
    det_bpv(r, 25, dice);
    det_fpv(r);
    r.scen_type = scen[kNightAssault];
    copy_text(r.special_ec, "None");
    r.turns = static_cast<i16>(2 * r.board_count + 2);
}

void do_airborne(ScenarioRecord& r) { r.scen_type = scen[kAirborneAssault]; }

void check_allied_para(ScenarioRecord& r, Dice& dice) {
    if (r.month_no != 6 && r.month_no != 9) return;
    if (r.weather_no > 4 || r.weather_no == 3) return;
    if (is(r.terrain_name, "Town") || is(r.terrain_name, "Hills")) return;
    if (is(r.nat_name[1], "Partisan")) return;
    if (!is(r.initiative[0], "Defend") || !is(r.initiative[1], "Attack")) return;
    if (dice.die_roll() > 2) return;
    do_airborne(r);
}

void check_russian_para(ScenarioRecord& r) {
    if (!is(r.initiative[0], "Defend") && !is(r.initiative[1], "Attack")) return;
    if (r.weather_no == 3 || r.weather_no == 6 || r.weather_no == 7) return;
    if (!is(r.nat_name[1], "Russian") || !is(r.nat_name[0], "German")) return;
    do_airborne(r);
}

void check_german_para(ScenarioRecord& r, Dice& dice) {
    if (r.month_no != 5) return;
    if (r.weather_no > 4 || r.weather_no == 3) return;
    if (is(r.terrain_name, "Town") || is(r.terrain_name, "Woods")) return;
    if (is(r.nat_name[1], "Partisan")) return;
    if (!is(r.initiative[1], "Defend") || !is(r.initiative[0], "Attack")) return;
    if (dice.die_roll() != 1) return;
    do_airborne(r);
}

void check_airborne_operation(ScenarioRecord& r, const AirborneOperation& op, Dice& dice) {
    if (r.month_no != op.month) return;
    if (r.weather_no > 4 || r.weather_no == 3) return;
    if (is(r.terrain_name, op.no_terrain[0]) || is(r.terrain_name, op.no_terrain[1])) return;
    if (!is(r.nat_name[0], op.axis)) return;
    if (!is(r.nat_name[1], op.allied[0]) && !is(r.nat_name[1], op.allied[1])) return;
    if (!is(r.initiative[op.side], "Attack") || !is(r.initiative[1 - op.side], "Defend")) return;
    if (dice.die_roll() > op.die) return;
    do_airborne(r);
}

void check_river(ScenarioRecord& r, Dice& dice) {
    if (!is(r.scen_type, "Fixed Defense")) return;
    if (is(r.terrain_name, "Town")) return;
    if (is(r.nat_name[1], "Partisan")) return;
    // The Pacific board table holds no river board.
    if (r.theatre_no == 4 || r.theatre_no == 5) return;
    if (r.board_count != 3) return;
    if (dice.dice_roll() < 8) return;
    do_river(r, dice);
}

void do_river(ScenarioRecord& r, Dice& dice) {
    r.board[1] = dice.die_roll() <= 3 ? 8 : 7;
    r.scen_type = scen[kRiverAssault];
    r.turns = 10;
}

void GetSRInfo(ScenarioRecord& r, Dice& dice) {
    if (is(r.scen_type, "River Assault")) {
        RiverInfo& river = checked_alloc<RiverInfo>();
        r.river_info.reset(&river);
        for (auto& b : river.bridge) b = dice.die_roll() <= 3 ? 0 : 1;
        river.flow_no = dice.die_roll() <= 3 ? 0 : 1;
        int v = dice.die_roll() + r.ec_mod;
        river.depth_no = v <= 1 ? 0 : v >= 6 ? 2 : 1;
        v = dice.die_roll() + r.ec_mod;
        river.force_no = v <= 1 ? 0 : v >= 6 ? 2 : 1;
    }
    if (is(r.scen_type, "Night Assault")) {
        NightInfo& night = checked_alloc<NightInfo>();
        r.night_info.reset(&night);
        get_night_info(night, r, dice);
    }
    for (int s = 0; s < r.board_count && s < 6; ++s) {
        const int b = r.board[s];
        if (b != 22 && b != 32 && b != 13) continue;
        r.stream[s] = static_cast<i16>(std::clamp(dice.die_roll() + r.ec_mod - 1, 0, 5));
    }
}

void get_night_info(NightInfo& night, const ScenarioRecord& r, Dice& dice) {
    int c = dice.die_roll();
    if (r.month_no == 1 || r.month_no == 2 || r.month_no == 12) ++c;
    night.cloud_no = static_cast<i16>(c <= 2 ? 0 : c <= 4 ? 1 : 2);
    const int base = r.weather_no > 9 ? 6 : 3;
    night.moon_no = static_cast<i16>((dice.die_roll() - 1) / 2);
    night.base_nvr = static_cast<i16>(base + night_visibility[night.cloud_no][night.moon_no]);
}

// ---- The whole run --------------------------------------------------------

void special_checks(ScenarioRecord& r, const Edition& edition, const ConfigRecord& config, Dice& dice) {
    const auto& flag = config.special_flag;
    // The single die first, then the pair: keeps the draws in a fixed order
    // whatever order the compiler evaluates an addition's operands in.
    int night_roll = dice.die_roll();
    night_roll += dice.dice_roll();
    if (night_roll > 14 && flag[1] == 0) check_night(r, dice);
    if (r.theatre_no == 1 && r.year == 4 && flag[0] == 0) check_allied_para(r, dice);
    if (r.theatre_no == 0 && r.year == 1 && r.month_no == 12) {
        if (dice.die_roll() == 1 && flag[0] == 0) check_russian_para(r);
    }
    if (flag[0] == 0) {
        for (const AirborneOperation& op : edition.airborne_operations())
            if (r.theatre_no == op.theatre && r.year == op.year) check_airborne_operation(r, op, dice);
    }
    if (r.theatre_no == 2 && r.year == 1 && flag[0] == 0) {
        check_german_para(r, dice);
    } else if (flag[2] == 0) {
        // A River flag of "n" keeps river scenarios out like the other two flags.
        check_river(r, dice);
    }
}

void reset_for_generation(ScenarioRecord& r) {
    Init(r);
    std::strcpy(r.special_ec, "None");
}

void generate_scenario(ScenarioRecord& r, const Edition& edition, const Configuration& config,
                       const TheatreTables& theatres, Dice& dice) {
    const ConfigRecord& flags = config.record;
    int tries = 0;
    bool accepted = false;
    while (!accepted) {
        det_theatre(r, edition, dice);
        const TheatreData& table = theatres[r.theatre_no];
        accepted = edition.offers_theatre(r.theatre_no) && flags.theatre_flag[r.theatre_no] == 0;
        if (retry_limit_reached(tries)) error_fun(10);
        if (accepted && edition.redraws_date_in_theatre() && !has_fighting(table, flags)) accepted = false;
        while (accepted) {
            det_date(r, dice);
            if (retry_limit_reached(tries)) error_fun(10);
            if (det_nat(r, table, flags, dice) == 1) break;
            accepted = edition.redraws_date_in_theatre();
        }
    }
    finish_scenario(r, edition, config, dice);
}

void finish_scenario(ScenarioRecord& r, const Edition& edition, const Configuration& config, Dice& dice) {
    const ConfigRecord& flags = config.record;
    det_length(r, flags, dice);
    det_bpv(r, flags.bpv_mult, dice);
    det_init(r, dice);
    det_fpv(r);
    det_boards(r, board_set(r, config, edition), flags, dice);
    det_type(r, dice);
    det_elr(r);
    det_weather(r, edition, dice);
    special_checks(r, edition, flags, dice);
    GetSRInfo(r, dice);
}

}  // namespace core
