// The decompile-compile round trip shared by the nationality targets.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "core/rarity.h"
#include "files/natfile.h"
#include "tools/zebdata/natsource.h"

namespace fuzz {

// RF values past the last period are never used and the source form has no
// place for them (the checks warn about them); leave them out of the
// comparison.
inline files::NatData without_surplus_rfs(files::NatData d) {
    for (auto* list : {&d.vehicles, &d.ordnance})
        for (auto& u : *list)
            for (int t = 0; t < core::kTheatres; ++t) {
                const int periods = core::period_count(u.dates[t]);
                for (int k = periods; k < core::kMaxRfs; ++k) u.rf[t][k] = 0.0f;
            }
    return d;
}

// A file without errors decompiles to a source that compiles back to it.
inline void check_round_trip(const files::NatData& d) {
    for (const auto& p : files::check(d))
        if (p.error) return;
    files::NatData again;
    std::vector<std::string> errors;
    if (!files::from_toml(files::to_toml(d), "decompiled.toml", again, errors)) std::abort();
    if (files::encode(without_surplus_rfs(again)) != files::encode(without_surplus_rfs(d))) std::abort();
}

}  // namespace fuzz
