// TEMPORARY: the scenario screen as its contract describes it, until the
// generator branch lands. Goes away on merge.
#pragma once

#include "core/scenario.h"

namespace scr {
void PrintScreen(core::ScenarioRecord& record);
}  // namespace scr
