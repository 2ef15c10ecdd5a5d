// TEMPORARY stand-ins for the rule screens and the force summary being
// written on another branch; they go when it is merged.
#include "screens/zz_stubs_purchase.h"

namespace scr {
void det_bonus_inf(core::ForceInfo&, core::InfRecord*, std::int16_t, core::ScenarioRecord&) {}
void new_print_inf(core::ForceInfo&, const core::InfRecord*, std::int16_t, const core::SwRecord*, std::int16_t) {}
void PrintFinalRecords(core::ForceInfo&, const core::UnitRecord*, std::int16_t, const char*) {}
void new_print_oba(core::ForceInfo&, const core::ObaRecord*) {}
void new_print_forts(const core::FortRecord*, std::int16_t) {}
}  // namespace scr
