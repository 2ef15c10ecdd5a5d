// TEMPORARY stand-ins for the purchase screens, rules and reports being
// written on other branches; each goes when its branch is merged.
#include "screens/zz_stubs_purchase.h"

#include "console/console.h"
#include "screens/windows.h"

namespace scr {
void PrintScreen(core::ScenarioRecord&) {
    PopScreenBuffer();
    MakeShadowWindow(WindowSpec{15, 1, 2, 2, 78, 24, "Current Scenario Information"});
}
std::int16_t PurchInf(core::ForceInfo&, core::InfRecord*, std::int16_t, core::ScenarioRecord&) { return 0; }
std::int16_t PurchRecord(core::ForceInfo&, core::UnitRecord*, core::UnitRecord*, std::int16_t,
                         core::ScenarioRecord&) {
    return 0;
}
const core::ObaRecord* purch_oba(core::ForceInfo& f, core::ObaRecord*, std::int16_t) {
    f.oba_modules = 0;
    return nullptr;
}
std::int16_t PurchaseFortRecord(core::ForceInfo&, core::FortRecord*, core::FortRecord*, std::int16_t,
                                core::ScenarioRecord&) {
    return 0;
}
void CheckWinterCamVeh(core::ForceInfo&) {}
void CheckMol(core::ForceInfo&) {}
void CheckSki(core::ForceInfo&, std::int16_t) {}
void CheckWinterCamInf(core::ForceInfo&) {}
void CheckPara(core::ForceInfo&, std::int16_t) {}
void PrintSpecial(core::ForceInfo&) {}
void det_bonus_inf(core::ForceInfo&, core::InfRecord*, std::int16_t, core::ScenarioRecord&) {}
void new_print_inf(core::ForceInfo&, const core::InfRecord*, std::int16_t, const core::SwRecord*, std::int16_t) {}
void PrintFinalRecords(core::ForceInfo&, const core::UnitRecord*, std::int16_t, const char*) {}
void new_print_oba(core::ForceInfo&, const core::ObaRecord*) {}
void new_print_forts(const core::FortRecord*, std::int16_t) {}
}  // namespace scr

