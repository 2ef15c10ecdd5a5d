#include "core/config.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

TerrainNames names(const char* a, const char* b, const char* c, const char* d, const char* e) {
    TerrainNames n{};
    const char* src[5] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i) set_terrain_name(n, i, src[i]);
    return n;
}

}  // namespace

BoardTable default_norm_table() {
    return {{{24, 6, 4, 24, 2},
             {17, 10, 16, 4, 18},
             {3, 4, 13, 12, 15},
             {1, 12, 11, 10, 32},
             {22, 17, 33, 17, 19},
             {21, 16, 2, 5, 5},
             {20, 3, 18, 13, 16},
             {23, 18, 9, 32, 11},
             {10, 24, 15, 6, 17},
             {12, 15, 17, 19, 9},
             {14, 22, 19, 3, 6}}};
}

BoardTable default_na_table() {
    return {{{20, 26, 26, 26, 2},
             {21, 31, 27, 30, 25},
             {22, 27, 28, 31, 26},
             {23, 28, 29, 29, 27},
             {20, 12, 30, 28, 25},
             {21, 11, 31, 30, 25},
             {22, 10, 27, 31, 2},
             {23, 27, 26, 26, 28},
             {21, 28, 28, 28, 29},
             {22, 30, 29, 29, 30},
             {20, 31, 30, 30, 31}}};
}

BoardTable default_pac_table() {
    return {{{24, 22, 4, 24, 2},
             {17, 10, 32, 4, 18},
             {3, 4, 5, 12, 5},
             {1, 12, 11, 10, 32},
             {22, 17, 10, 17, 19},
             {21, 16, 32, 5, 5},
             {20, 3, 18, 18, 16},
             {23, 18, 16, 32, 11},
             {10, 24, 15, 13, 17},
             {12, 33, 17, 19, 18},
             {24, 22, 19, 3, 2}}};
}

TerrainNames default_norm_terrain() { return names("Town", "Village", "Farm", "Hills", "Woods"); }
TerrainNames default_na_terrain() { return names("Town", "Village", "Desert", "Desert", "Hills"); }
TerrainNames default_pac_terrain() { return names("Town", "Village", "Jungle", "Hills", "Jungle"); }

void set_terrain_name(TerrainNames& n, int slot, const char* word) {
    auto& s = n[static_cast<size_t>(slot)];
    s.fill('\0');
    std::strncpy(s.data(), word, 9);
}

int max_boards_in_slots(const ConfigRecord& c) { return std::min<int>(c.max_boards, kMaxBoardsRange.high); }

int nationality_exclusion(std::int16_t flag) { return flag < 0 ? 10 : flag; }

}  // namespace core
