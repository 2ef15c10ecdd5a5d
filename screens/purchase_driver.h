// "Purchase Forces": the question which side of the current scenario to buy
// for, and the whole purchase of one side.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/dice.h"
#include "core/edition.h"
#include "core/purchase.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "screens/toolkit/windows.h"

namespace scr {

// The lines of the "Current Scenario Query" and the position of each
// line's hot letter.
extern const std::array<std::int16_t, 6> choices2_flag;

// The preposition before a theatre name: "on the", "in" or "in the".
const char* theatre_preposition(int theatre_no);

// The "Current Scenario Query": 0 buy for the Axis side, 1 for the Allied
// side, -1 for a different scenario, -20 erase the current scenario,
// -10 back to the main menu.
std::int16_t CheckPreExisting(const ScreenBuffer& picture, core::ScenarioRecord& scenario,
                              const core::Edition& edition);

// One whole force purchase; side -1 (no current scenario or a different
// one), 0 Axis, 1 Allied. Leaves the screen for the caller to redraw.
// `rng` is seeded from `seeds` (an empty source: the time) and every roll of
// the purchase drawn from it. `done`, when
// given, sees a completed purchase once, before "Print to file?".
void dyo(const ScreenBuffer& picture, core::ScenarioRecord& scenario, int side, const core::Edition& edition,
         const core::TheatreTables& theatres, core::RandomSource& rng, const core::SeedSource& seeds,
         const std::function<void(const core::Purchase&)>& done = {});

}  // namespace scr
