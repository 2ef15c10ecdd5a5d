// The purchased force on screen at the end of a purchase, one screen after
// another, each waiting for a key. Lists that do not fit their box are
// shown page by page ("-more-" on the last row, a key for the next page).
#pragma once

#include <cstdint>
#include <span>

#include "core/force.h"
#include "core/units.h"
#include "screens/toolkit/windows.h"

namespace scr {

// SAN, infantry bought, leaders and support weapons.
void new_print_inf(const ScreenBuffer& picture, const core::ForceInfo& force,
                   std::span<const core::InfRecord> inf, std::span<const core::SwRecord> sw);

// Ordnance or vehicles bought (title "Ordnance" or "Vehicles"; vehicles also
// show the armor leaders): the records of the kept list bought.
void PrintFinalRecords(const ScreenBuffer& picture, const core::ForceInfo& force, const core::UnitList& units,
                       const char* title);

// OBA modules, pre-registered hexes and bombardment of the table used
// (nullptr: none). Shows nothing and waits for nothing when none was bought.
void new_print_oba(const ScreenBuffer& picture, const core::ForceInfo& force, const core::ObaRecord* oba);

// Fortifications bought.
void new_print_forts(const ScreenBuffer& picture, const core::FortList& forts);

}  // namespace scr
