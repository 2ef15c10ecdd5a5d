// "OBA Purchase ": off-board artillery modules, pre-registered fire and
// bombardment.
#pragma once

#include <cstdint>
#include <span>

#include "core/force.h"
#include "core/units.h"

namespace scr {

// Offers one module per started 600 points of the total (at most as many as
// the record holds, see core::oba_module_count), each with its own rolled
// battery. Returns the table used for the side's date, or nullptr when none
// covers it. For module m (0-based, m < force.oba_modules) the table's
// module_battery[m] and module_ammo[m] give its battery entry and ammunition.
const core::ObaRecord* purch_oba(core::ForceInfo& force, std::span<core::ObaRecord> entries);

// The notes legend in yellow; leaves white.
void print_notes();

}  // namespace scr
