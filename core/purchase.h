// One side's force purchase: whom it buys for, the force as it grows, and
// the lists it buys from. The purchase screens take it, the force report
// writes it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/force.h"
#include "core/units.h"

namespace core {

struct Purchase {
    // A scenario of one's own (or a different one): no side of the current
    // scenario, whose values then come from the player.
    static constexpr int kOwnScenario = -1;

    int side = kOwnScenario;  // else 0 Axis, 1 Allied side of the current scenario
    ForceInfo force{};
    // The German anti-tank surcharge on every squad's price, 0..3 (see
    // pf_range_for); set when the infantry is read.
    std::int16_t surcharge = 0;

    std::vector<InfRecord> infantry;
    UnitList ordnance;  // the records offered, in file order
    UnitList vehicles;
    std::vector<ObaRecord> oba;
    const ObaRecord* oba_used = nullptr;  // the table bought from, one of oba
    FortList forts;
    std::vector<SwRecord> sw;

    bool for_scenario() const { return side != kOwnScenario; }
};

}  // namespace core
