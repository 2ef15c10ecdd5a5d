// "OBA Purchase ": off-board artillery modules, pre-registered fire and
// bombardment.
#pragma once

#include <cstdint>
#include <span>

#include "core/dice.h"
#include "core/force.h"
#include "core/units.h"
#include "screens/toolkit/windows.h"

namespace scr {

class PurchaseSession;

// Offers one module per started 600 points of the total (at most as many as
// the record holds, see core::oba_module_count), each with its own rolled
// battery. Returns the table used for the side's date, or nullptr when none
// covers it. For module m (0-based, m < force.oba_modules) the table's
// module_battery[m] and module_ammo[m] give its battery entry and ammunition.
// With a session the batteries come from its rolls, the module menu takes
// the keys of session_key, and a new start asked for there ends the step.
const core::ObaRecord* purch_oba(const ScreenBuffer& picture, core::ForceInfo& force,
                                 std::span<core::ObaRecord> entries, core::Dice& dice,
                                 PurchaseSession* session = nullptr);

// The notes legend in yellow; leaves white.
void print_notes();

}  // namespace scr
