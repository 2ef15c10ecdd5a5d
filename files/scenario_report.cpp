#include "files/scenario_report.h"

#include <cstring>
#include <string>

#include "core/generator_tables.h"
#include "core/names.h"
#include "files/text_out.h"

namespace files {
namespace {

const char* text(const char* s) { return s ? s : ""; }

// Entry i of a name table, or "" for a code no table row belongs to.
template <class Table>
const char* name(const Table& t, int i) {
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : "";
}

bool is(const char* s, const char* n) { return s && std::strcmp(s, n) == 0; }

int slots(const core::ScenarioRecord& r) {
    return r.board_count < 0 ? 0 : r.board_count > 6 ? 6 : r.board_count;
}

bool has_stream(int board) { return board == 22 || board == 32 || board == 13; }

void print_rule(std::string& out, std::initializer_list<const char*> lines) {
    for (const char* l : lines) out += l;
}

}  // namespace

std::string theatre_text(const core::ScenarioRecord& r) { return name(core::theatre, r.theatre_no); }

std::string date_text(const core::ScenarioRecord& r) {
    std::string s;
    append_format(s, "%s 194%d", name(core::month, r.month_no), r.year);
    return s;
}

std::string nationality_text(const core::ScenarioRecord& r, int side) { return text(r.nat_name[side]); }
std::string initiative_text(const core::ScenarioRecord& r, int side) { return text(r.initiative[side]); }
std::string scenario_type_text(const core::ScenarioRecord& r) { return text(r.scen_type); }

std::string weather_text(const core::ScenarioRecord& r) {
    if (r.weather_no != 7) return name(core::weather, r.weather_no);
    std::string s;
    append_format(s, "Level %d fog at +%d density", r.fog_level, r.fog_density);
    return s;
}

std::string terrain_text(const core::ScenarioRecord& r) { return r.terrain_name; }

std::string victory_text(const core::ScenarioRecord& r) {
    // The screen's "\n\r" breaks become "\n " so every line starts with a blank.
    std::string victory = text(r.victory_text);
    for (char& c : victory)
        if (c == '\r') c = ' ';
    return victory;
}

bool print_final(const core::ScenarioRecord& r, std::FILE* f) {
    TextOut out(f);
    write_banner(out, 19);
    out("\n\n\n");

    out("Theatre: %s", theatre_text(r).c_str());
    out("\n");
    out("Date: %s", date_text(r).c_str());
    out("\n");
    for (int side = 0; side < 2; ++side)
        out("Initiative for %s:  %s, %d  points,  ELR: %d\n", nationality_text(r, side).c_str(),
            initiative_text(r, side).c_str(), r.points[side], r.elr[side]);
    out("\n\n\n");
    out("\nScenario Type:         %s", scenario_type_text(r).c_str());
    if (r.weather_no == 7)
        out("\nWeather: %s  EC: %s  \n Terrain: %s", weather_text(r).c_str(), r.ec_text,
            terrain_text(r).c_str());
    else
        out("\nWeather:  %s       EC:  %s  \nTerrain:  %s", weather_text(r).c_str(), r.ec_text,
            terrain_text(r).c_str());
    out("\nWind:   %s     \nSpecial EC:  %s", r.wind_text, r.special_ec);
    out("\n");
    out("\nVictory Conditions:\n %s", victory_text(r).c_str());
    out("\n");
    bool ok = out.ok();

    ok = print_boards(f, r) && ok;
    if (r.obj_flag != -1) ok = print_obj(f, r) && ok;
    return ok;
}

bool print_boards(std::FILE* f, const core::ScenarioRecord& r) {
    TextOut out(f);
    const int n = slots(r);
    out("\n");
    out("-");
    for (int c = 0; c < n; ++c) out("------");
    out("\n");
    for (int row = 0; row < 6; ++row) {
        for (int c = 0; c <= n; ++c) {
            out("|");
            if (row == 2 && c == n) out("          North");
            if (row == 3 && c == n) out("%12s/\\", "");
            const bool top = row == 0 && c < n && r.board_turned[c] == 0;
            const bool bottom = row == 5 && c < n && r.board_turned[c] == 1;
            if (top || bottom)
                out("%2d   ", r.board[c]);
            else
                out("     ");
        }
        out("\n");
    }
    out("-");
    for (int c = 0; c < n; ++c) out("------");
    return out.ok();
}

std::string objective_text(const core::ScenarioRecord& r) {
    std::string out;
    const int n = slots(r);
    if (n == 0) return out;
    const int w = r.board[0], e = r.board[n - 1];
    auto prim = [](int b) { return core::obj_of(b).prim; };
    auto sec = [](int b) { return core::obj_of(b).sec; };
    switch (r.obj_flag) {
    case 0: append_format(out, "\nObjective: Building %d%s", w, prim(w)); break;
    case 1: append_format(out, "\nObjectives: Buildings %d%s and %d%s", w, prim(w), e, prim(e)); break;
    case 2:
        out += "\nObjectives: Buildings ";
        for (int s = 0; s < n; ++s) append_format(out, "%d%s  ", r.board[s], prim(r.board[s]));
        break;
    case 3: append_format(out, "\nObjective:  Building %d%s", w, sec(w)); break;
    case 5:
        out += "\nObjectives: Buildings  ";
        for (int s = 0; s < n; ++s) append_format(out, "%d%s  ", r.board[s], sec(r.board[s]));
        break;
    case 6:
        append_format(out, "\nPrimary Objective: Building %d%s", w, prim(w));
        append_format(out, "\nSecondary Objective: Building %d%s", w, sec(w));
        break;
    case 8:
        out += "\nPrimary Objectives: Buildings ";
        for (int s = 0; s < n; ++s) append_format(out, "%d%s  ", r.board[s], prim(r.board[s]));
        out += "\nSecondary Objectives: Buildings ";
        for (int s = 0; s < n; ++s) append_format(out, "%d%s  ", r.board[s], sec(r.board[s]));
        break;
    default: break;
    }
    return out;
}

bool print_obj(std::FILE* f, const core::ScenarioRecord& r) {
    TextOut out(f);
    out("%s", objective_text(r).c_str());
    return out.ok();
}

bool print_turns(const core::ScenarioRecord& r, std::FILE* f) {
    TextOut out(f);
    const int t = r.turns < 0 ? 0 : r.turns;
    out("\n\n\n\n\n\n\n");
    out.repeat('_', (t + 1) * 6);
    out("\n");
    for (int row = 0; row < 3; ++row) {
        for (int c = 1; c <= t + 2; ++c) {
            if (row == 1 && c <= t)
                out("|  %-2d ", c);
            else if (row == 1 && c == t + 1)
                out("| END ");
            else
                out("|     ");
        }
        out("\n");
    }
    out.repeat('-', (t + 1) * 6 + 1);
    out("\n");
    return out.ok();
}

std::string special_rules_text(const core::ScenarioRecord& r) {
    std::string out;
    const char* type = r.scen_type;
    if (is(type, "Probe")) {
        print_rule(out,
                   {
                       "Prior to play, the Defending Player may change the north-south alignment\n",
                       "of any one board in play; the board may not be moved east or west of its\n",
                       "original position.  The Defending player then sets up on the westernmost\n",
                       "board.  The Recon player then sets up on the easternmost board at least \n",
                       "five whole hexes from the nearest non-HIP enemy unit.  Recon player moves first.\n",
                   });
    } else if (is(type, "Meeting Engagement")) {
        print_rule(out, {
                            "All forces start off-board.  Randomly choose first player to move by\n",
                            "competitive die roll.  First player enters from west edge of boards;  all\n",
                            "units of the first player receive only one-half of their alloted MP/MF\n",
                            "on the first game turn.  Second player enters from the eastern edge of the\n",
                            "map.  Any reinforcements must enter from the same edge as first turn forces.\n",
                        });
    } else if (is(type, "Advance to Contact")) {
        print_rule(out, {
                            "Randomly determine one player to set up on the westernmost board.  The   \n",
                            "other player will set up on the easternmost board.  Both players set up  \n",
                            "simultaneously (use a divider screen).  Both players must set up all units\n",
                            "within five hexes, inclusive, of their friendly board edge - west or east.\n",
                            "After set up by both players is complete, use competitive die roll to\n",
                            "determine which player moves first.\n",
                        });
    } else if (is(type, "Screen Defense")) {
        print_rule(
            out, {
                     "Prior to play, the Recon Player may change the north-south alignment\n",
                     "of any one board in play; the board may not be moved east or west of its\n",
                     "original position.  The  Recon player then sets up on the westernmost\n",
                     "board.  The Attacking player then sets up on the easternmost board at least \n",
                     "five whole hexes from the nearest non-HIP enemy unit.  Attacking player moves first.\n",
                 });
    } else if (is(type, "Static Situation")) {
        print_rule(out, {
                            "Randomly determine one player to set up on the westernmost board.  The   \n",
                            "other player will set up on the easternmost board.  Both players set up  \n",
                            "simultaneously (use a divider screen).  Both players must set up all units\n",
                            "within seven hexes, inclusive, of their friendly board edge - west or east.\n",
                            "After set up by both players is complete, use competitive die roll to\n",
                            "determine which player moves first.\n",
                        });
    } else if (is(type, "Fixed Defense")) {
        print_rule(out, {
                            "Prior to play, the Defending player may either:\n",
                            "  (a) Change the north-south orientation of any one board in play\n",
                            "  (b) Switch the locations of any two boards in play, keeping the same\n",
                            "      north-south alignment\n",
                            "The Defending player then sets up on the westernmost board.  The Attacking\n",
                            "player then sets up on the easternmost board, at least five whole hexes\n",
                            "from the nearest non-HIP enemy unit.  The Attacking player moves first.\n",
                        });
    } else if (is(type, "Airborne Assault")) {
        print_rule(out, {
                            "The Defending player sets up first on the westernmost board.  The \n",
                            "Attacking player may attempt to enter the playing area only by\n",
                            "parachute drop or by using gliders.  All normal rules for these apply.\n",
                            "The Attacking player may attempt entry on any board or combination of\n",
                            "boards in play, but all units must attempt entry on Turn 1.\n",
                        });
    } else if (is(type, "River Assault") && r.river_info) {
        const core::RiverInfo& river = *r.river_info;
        out += "Place three one-lane bridges over the river connecting the roads that end\n";
        append_format(out, "at the water's edge.  The northernmost bridge is %s\n",
                      name(core::bridges, river.bridge[0]));
        append_format(out, "The middle bridge is %s", name(core::bridges, river.bridge[1]));
        append_format(out, "The southernmost bridge is %s", name(core::bridges, river.bridge[2]));
        out += "The Defending player sets up\nfirst on the westernmost board.  ";
        out += "Attacking player then sets up on\nthe easternmost board.";
        append_format(out, "  The river is %s and flows %s with a\n%s current.",
                      name(core::depth, river.depth_no), name(core::current, river.flow_no),
                      name(core::force, river.force_no));
    } else if (is(type, "Night Assault") && r.night_info) {
        const core::NightInfo& night = *r.night_info;
        print_rule(out,
                   {
                       "Prior to play, the Defending player may either:\n",
                       "  (a) Change the north-south orientation of any one board in play\n",
                       "  (b) Switch the locations of any two boards in play, keeping the same\n",
                       "      north-south alignment\n",
                       "The Defending player then sets up on the westernmost board.  The Attacking\n",
                       "player then enters on the easternmost board.  The Attacking player moves first.\n",
                   });
        append_format(out, "The Base NVR is %d with a %s moon and %s clouds.\n", night.base_nvr,
                      name(core::phase, night.moon_no), name(core::cloud, night.cloud_no));
    }

    if (r.theatre_no == 4)
        out += "Players should use F11.701 to check for dust before the first Rally Phase.\n";
    for (int s = 0; s < slots(r); ++s)
        if (has_stream(r.board[s]))
            append_format(out, "\nThe stream on board %d is %s.", r.board[s],
                          name(core::streams, r.stream[s]));
    if (r.weather_no > 9 || r.weather_no == 8) out += "\nAll water is frozen.";
    if (r.weather_no == 5 || r.weather_no == 9) out += "\nAll water is frigid.";
    return out;
}

bool print_sr(const core::ScenarioRecord& r, std::FILE* f) {
    TextOut out(f);
    out("\nSpecial Rules:\n");
    out("%s", special_rules_text(r).c_str());
    out("\n\f");
    return out.ok();
}

bool print_scenario_report(const core::ScenarioRecord& r, std::FILE* f) {
    bool ok = print_final(r, f);
    ok = print_turns(r, f) && ok;
    return print_sr(r, f) && ok;
}

bool write_scenario_report(const core::ScenarioRecord& r, std::FILE* f) {
    const bool ok = print_scenario_report(r, f);
    // Buffered writes only fail when they reach the file.
    return std::fflush(f) == 0 && ok && !std::ferror(f);
}

}  // namespace files
