// The purchased force on screen at the end of a purchase, one screen after
// another, each waiting for a key. Lists that do not fit their box are
// shown page by page ("-more-" on the last row, a key for the next page).
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/units.h"

namespace scr {

// SAN, infantry bought, leaders and support weapons.
void new_print_inf(const core::ForceInfo& force, const core::InfRecord* inf, std::int16_t count,
                   const core::SwRecord* sw, std::int16_t sw_count);

// Ordnance or vehicles bought (title "Ordnance" or "Vehicles"; vehicles also
// show the armor leaders): count records of the kept list from first.
void PrintFinalRecords(const core::ForceInfo& force, const core::UnitRecord* first,
                       std::int16_t count, const char* title);

// OBA modules, pre-registered hexes and bombardment of the table used
// (nullptr: none). Shows nothing and waits for nothing when none was bought.
void new_print_oba(const core::ForceInfo& force, const core::ObaRecord* oba);

// Fortifications bought: count entries from first.
void new_print_forts(const core::FortRecord* first, std::int16_t count);

}  // namespace scr
