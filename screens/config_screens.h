// The configuration menu and its editors, on the configuration they are
// given: the flags and parameters on one screen, and the normal and desert
// board tables (where the edition offers it also the Pacific one) cell by
// cell. Saving goes through files/config_file.h.
#pragma once

#include <cstdint>

#include "core/config.h"
#include "core/edition.h"
#include "screens/toolkit/windows.h"

namespace scr {

// The menu; returns after clearing the screen when the user leaves it. The
// Pacific table is edited where the edition offers it.
void zeb_config(const ScreenBuffer& picture, core::Configuration& config, const core::Edition& edition);
void draw_main_screen(const ScreenBuffer& picture);

// Edits all flags and parameters on a working copy, then asks to save.
void conf_select(const ScreenBuffer& picture, core::Configuration& config);
void draw_main_conf_screen(const core::ConfigRecord& config);

// Board editor for the section "b_norm", "b_na" or (whole war) "b_pac"; only
// the desert table ("b_na") may hold the desert boards 25 to 31. Edits
// boards, one of the sets of `saved`, which is what a save writes.
void edit_board(const ScreenBuffer& picture, const char* name, core::BoardSet& boards,
                const core::Configuration& saved);
void display_boards(const ScreenBuffer& picture, const char* name, const core::BoardTable& table,
                    const core::TerrainNames& names);

// A yes/no field that can be left sideways: 0 yes, 1 no, -1 Esc, -5 Up,
// -6 Left, -7 Right, -10 Tab. Any value but 0 shows as "n".
std::int16_t cyes_no(std::int16_t value);

// Timed messages on row 20 with a short tone.
void conf_error();
void board_error(std::int16_t kind);  // 1 above 33 or below 1, 2 desert board

}  // namespace scr
