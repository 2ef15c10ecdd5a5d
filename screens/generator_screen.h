// "Generate a Random Scenario": one generation run, showing each scenario
// and asking whether to keep it and whether to write it to a file.
#pragma once

#include <cstdint>
#include <functional>

#include "core/config.h"
#include "core/dice.h"
#include "core/edition.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "screens/scenario_screen.h"

namespace scr {

// Seeds `rng` from `seeds` (an empty source: the time) and generates
// scenarios into r until one is kept or the user leaves; r then holds the
// last scenario shown. `before_each`, when given, is called before each
// scenario is rolled (to seed it on its own).
void zebgen(const ScreenBuffer& picture, core::ScenarioRecord& r, const core::Edition& edition,
            const core::Configuration& config, const core::TheatreTables& theatres, core::RandomSource& rng,
            const core::SeedSource& seeds, const std::function<void()>& before_each = {});

// Generates, shows and settles one scenario: 1 when another is wanted, 0
// when the run ends.
std::int16_t rand_scen(const ScreenBuffer& picture, core::ScenarioRecord& r, const core::Edition& edition,
                       const core::Configuration& config, const core::TheatreTables& theatres,
                       core::Dice& dice, Paint paint = Paint::Fresh);

// Asks for the file name and writes the scenario report to it.
void file_write(const ScreenBuffer& picture, core::ScenarioRecord& r);

}  // namespace scr
