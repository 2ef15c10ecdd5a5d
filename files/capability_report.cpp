#include "files/capability_report.h"

namespace files {

bool FPrintSpecial(std::FILE* file, const core::ForceInfo& force) {
    bool ok = std::fputs("\nSpecial Purchases & Capabilities:\n\n", file) >= 0;
    if (force.ski) ok &= std::fputs("All elite infantry have Ski capability.\n", file) >= 0;
    if (force.mol) ok &= std::fputs("All infantry have MOL capability.\n", file) >= 0;
    if (force.winter_cam_inf) ok &= std::fputs("All infantry have winter camouflage.\n", file) >= 0;
    if (force.winter_cam_veh) ok &= std::fputs("All vehicles have winter camouflage.\n", file) >= 0;
    if (force.reinforcements != 0)
        ok &= std::fprintf(file, "Reinforcements = %d\n", force.reinforcements) >= 0;
    if (force.para != 0)
        ok &= std::fprintf(file, "%d of your elite infantry have parachutes.\n", force.para) >= 0;
    return ok;
}

}  // namespace files
