// The configuration record and the three board tables with their terrain
// names.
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

// A board table with the terrain names of its columns.
struct BoardSet {
    BoardTable table{};
    TerrainNames names{};
    bool operator==(const BoardSet&) const = default;
};

// The configuration editor's range of each number (a file may hold others).
struct Range {
    std::int16_t low;
    std::int16_t high;
};
inline constexpr Range kMaxBoardsRange{2, 6};  // high: the scenario's six board slots
inline constexpr Range kGameLengthRange{6, 12};
inline constexpr Range kBpvMultRange{25, 50};
// The board numbers a board table may hold, and the desert boards among
// them, which only the desert table may use.
inline constexpr Range kBoardRange{1, 33};
inline constexpr Range kDesertBoards{25, 31};

BoardTable default_norm_table();
BoardTable default_na_table();
BoardTable default_pac_table();
TerrainNames default_norm_terrain();
TerrainNames default_na_terrain();
TerrainNames default_pac_terrain();

// The whole configuration of a run: the record and the board sets of the
// ordinary theatres, North Africa and the Pacific; the built-ins unless a
// file or the configuration screens changed them.
struct Configuration {
    ConfigRecord record;
    BoardSet norm{default_norm_table(), default_norm_terrain()};
    BoardSet na{default_na_table(), default_na_terrain()};
    BoardSet pac{default_pac_table(), default_pac_terrain()};
    bool operator==(const Configuration&) const = default;
};

// Stores a word into a name slot, cut to 9 characters.
void set_terrain_name(TerrainNames& names, int slot, const char* word);

// Hand-edited values are used as read, outside the editor's limits too;
// these two keep such a value from breaking the generator. max_boards as it
// may index the six board slots: at most 6, whatever a file said (below 2
// the scenario has two boards anyway).
int max_boards_in_slots(const ConfigRecord& c);

// A nationality flag as the generator adds it to the theatre value: a
// negative one, shown as "n", would let in a nationality the theatre data
// leave out, so it counts as the editor's 10.
int nationality_exclusion(std::int16_t flag);

}  // namespace core
