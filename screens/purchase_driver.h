// "Purchase Forces": the question which side of the current scenario to buy
// for, and the whole purchase of one side.
#pragma once

#include <array>
#include <cstdint>

#include "core/scenario.h"

namespace scr {

// The lines of the "Current Scenario Query" and the position of each
// line's hot letter.
extern const std::array<std::int16_t, 6> choices2_flag;

// The preposition before a theatre name: "on the", "in" or "in the".
const char* theatre_preposition(int theatre_no);

// The "Current Scenario Query": 0 buy for the Axis side, 1 for the Allied
// side, -1 for a different scenario, -20 erase the current scenario,
// -10 back to the main menu.
std::int16_t CheckPreExisting(core::ScenarioRecord& scenario);

// One whole force purchase; side -1 (no current scenario or a different
// one), 0 Axis, 1 Allied. Leaves the screen for the caller to redraw.
void dyo(core::ScenarioRecord& scenario, int side);

}  // namespace scr
