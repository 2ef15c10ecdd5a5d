// The one dialogue of the derived rules: the bonus infantry window, which
// asks for the ELRs when the purchase belongs to no current scenario.
#pragma once

#include <cstdint>
#include <span>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Sets elr and may add Normal squads to one infantry type (the type with
// the most squads among the first eight, or among all types when none of
// those has any). Shows nothing when the weighted total is 0. The ELRs are
// the scenario's for side (0 Axis, 1 Allied), asked for without one
// (core::Purchase::kOwnScenario).
void det_bonus_inf(const ScreenBuffer& picture, core::ForceInfo& force, std::span<core::InfRecord> inf,
                   int side, core::ScenarioRecord& scenario);

}  // namespace scr
