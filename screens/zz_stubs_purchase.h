// TEMPORARY: declarations of the rule screens and the force summary being
// written on another branch. Goes away when it is merged.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"

namespace scr {
void det_bonus_inf(core::ForceInfo&, core::InfRecord* inf, std::int16_t count, core::ScenarioRecord&);
void new_print_inf(core::ForceInfo&, const core::InfRecord* inf, std::int16_t count, const core::SwRecord* sw,
                   std::int16_t sw_count);
void PrintFinalRecords(core::ForceInfo&, const core::UnitRecord* first, std::int16_t count, const char* title);
void new_print_oba(core::ForceInfo&, const core::ObaRecord* oba);
void new_print_forts(const core::FortRecord* first, std::int16_t count);
}  // namespace scr
