// TEMPORARY: declarations of the purchase screens, rules and reports that
// are being written on other branches. Goes away as each one is merged.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"

namespace scr {
void PrintScreen(core::ScenarioRecord&);
std::int16_t PurchInf(core::ForceInfo&, core::InfRecord* inf, std::int16_t count, core::ScenarioRecord&);
std::int16_t PurchRecord(core::ForceInfo&, core::UnitRecord* first, core::UnitRecord* last,
                         std::int16_t kind, core::ScenarioRecord&);
const core::ObaRecord* purch_oba(core::ForceInfo&, core::ObaRecord* entries, std::int16_t count);
std::int16_t PurchaseFortRecord(core::ForceInfo&, core::FortRecord* first, core::FortRecord* last,
                                std::int16_t header_mode, core::ScenarioRecord&);
void CheckWinterCamVeh(core::ForceInfo&);
void CheckMol(core::ForceInfo&);
void CheckSki(core::ForceInfo&, std::int16_t elite);
void CheckWinterCamInf(core::ForceInfo&);
void CheckPara(core::ForceInfo&, std::int16_t elite);
void PrintSpecial(core::ForceInfo&);
void det_bonus_inf(core::ForceInfo&, core::InfRecord* inf, std::int16_t count, core::ScenarioRecord&);
void new_print_inf(core::ForceInfo&, const core::InfRecord* inf, std::int16_t count, const core::SwRecord* sw,
                   std::int16_t sw_count);
void PrintFinalRecords(core::ForceInfo&, const core::UnitRecord* first, std::int16_t count, const char* title);
void new_print_oba(core::ForceInfo&, const core::ObaRecord* oba);
void new_print_forts(const core::FortRecord* first, std::int16_t count);
}  // namespace scr

