// The configuration record and the three board tables with their terrain
// names. Globals: loaded at start-up, edited by the configuration screens,
// read by the generator.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// 11 rows (two-dice totals 2..12) by 5 terrain columns of board numbers.
using BoardTable = std::array<std::array<std::int16_t, 5>, 11>;
// 5 slots of 10 characters, each a NUL-terminated word of at most 9.
using TerrainNames = std::array<std::array<char, 10>, 5>;

// Flags: 0 means yes (allowed), anything else no; the editor writes 10.
struct ConfigRecord {
    std::array<std::int16_t, 7> axis_flag{};
    std::array<std::int16_t, 10> allied_flag{};
    std::array<std::int16_t, 3> special_flag{};  // Airborne, Night, River
    std::array<std::int16_t, 6> theatre_flag{};
    std::int16_t max_boards = 4;
    std::int16_t game_length = 7;
    std::int16_t bpv_mult = 40;
    bool operator==(const ConfigRecord&) const = default;
};

extern ConfigRecord myconfig;
extern BoardTable norm_table, na_table, pac_table;
extern TerrainNames norm_terrain, na_terrain, pac_terrain;
// The generator's working copy for the current scenario's theatre.
extern BoardTable board_table;
extern TerrainNames terrain;

BoardTable default_norm_table();
BoardTable default_na_table();
BoardTable default_pac_table();
TerrainNames default_norm_terrain();
TerrainNames default_na_terrain();
TerrainNames default_pac_terrain();

// Puts myconfig, the three tables and their names back to the built-ins.
void reset_config_defaults();

// Stores a word into a name slot, cut to 9 characters.
void set_terrain_name(TerrainNames& names, int slot, const char* word);

// max_boards as the generator may use it: within 2..6 whatever a file said.
int clamped_max_boards(const ConfigRecord& c);

// What the configuration editor accepts.
struct Limits {
    std::int16_t low, high;
};
inline constexpr Limits kMaxBoardsLimits{2, 6}, kGameLengthLimits{6, 12}, kBpvMultLimits{25, 50};
inline constexpr Limits kBoardNumbers{1, 33}, kDesertBoards{25, 31};

// Brings a record read from a hand-edited file into what the editor
// accepts, so every screen and report keeps its layout: the three numbers
// into their limits, a negative flag (shown as "n") to 10. Flags 1 to 9 and
// above 10 stay: they mean "no" on screen and keep their sum rule. Returns
// the number of values changed.
int bring_into_range(ConfigRecord& c);

// A board outside 1..33, or a desert board in a table that may not hold
// one, becomes the board of that cell in `defaults`. Returns the number of
// cells changed.
int bring_into_range(BoardTable& table, const BoardTable& defaults, bool desert_allowed);

}  // namespace core
