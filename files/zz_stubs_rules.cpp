// Temporary stand-in for the special purchases section of the force report
// until the capability report lands on this branch; delete it then.
#include <cstdio>

#include "core/force.h"

namespace files {

bool FPrintSpecial(std::FILE* f, const core::ForceInfo& force) {
    bool ok = std::fprintf(f, "\nSpecial Purchases & Capabilities:\n\n") >= 0;
    if (force.ski) ok = std::fprintf(f, "All elite infantry have Ski capability.\n") >= 0 && ok;
    if (force.mol) ok = std::fprintf(f, "All infantry have MOL capability.\n") >= 0 && ok;
    if (force.winter_cam_inf) ok = std::fprintf(f, "All infantry have winter camouflage.\n") >= 0 && ok;
    if (force.winter_cam_veh) ok = std::fprintf(f, "All vehicles have winter camouflage.\n") >= 0 && ok;
    if (force.reinforcements) ok = std::fprintf(f, "Reinforcements = %d\n", force.reinforcements) >= 0 && ok;
    if (force.para) ok = std::fprintf(f, "%d of your elite infantry have parachutes.\n", force.para) >= 0 && ok;
    return ok;
}

}  // namespace files
