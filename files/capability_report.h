// The special purchases and capabilities section of the force report.
#pragma once

#include <cstdio>

#include "core/force.h"

namespace files {

// Writes the section; true when every write went through.
bool FPrintSpecial(std::FILE* file, const core::ForceInfo& force);

}  // namespace files
