// Routines shared by the purchase list screens (infantry, vehicles and
// ordnance, fortifications, OBA and the capability offers).
#pragma once

#include <cstdint>

#include "core/scenario.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Highlight for a list row: light grey background, rest of the row cleared
// from the cursor, blue text. The two are the same.
void set_inf_line();
void set_line();
// Back to the window's own colours.
void unset(const WindowSpec& window);

// The row of a list window where "? for Help" and the refusals stand, and
// the one above it, where the lists ask their questions.
inline constexpr int kListHelpRow = 17;
inline constexpr int kListQuestionRow = 16;

// "? for Help" in yellow on row 17, centred for the window; leaves white.
void PrintHelp(const WindowSpec& window);

// The help window over the whole screen until a key; with_info 1 adds the
// lines of the 'I' key, purchase_keys the line of the keys that return,
// list and start again. Restores the screen, the window and the cursor.
void DisplayHelp(const WindowSpec& window, int with_info, bool purchase_keys = false);

// The line of those keys in the help window.
inline constexpr const char* kPurchaseKeysHelp = "  - B R  = Return, Bought, Restart";

// "Not That Many Purchased" on row 17 for a second: a return of more than
// the entry holds.
void return_error();

// "Not Enough Points for Purchase" on row 17 for a second.
void PointError();

// "-more-" in yellow at (33, 15); leaves white text and the cursor where it was.
void PrintMore();

// "***Not enough points remaining for <text> capability***" centred on row 6
// of the current window for 1.5 s. Returns 0.
std::int16_t NotEnough(const char* text);

// The 'V' key: the current scenario over the whole screen until a key, then
// back to the list window; without a current scenario (null) a message at
// (msg_col, 16) instead.
void view_scenario(const ScreenBuffer& picture, core::ScenarioRecord* current, int msg_col,
                   const WindowSpec& back);

}  // namespace scr
