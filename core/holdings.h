// What a side has bought so far in a force purchase, line by line with the
// points each line cost: the lists of the purchase screens and what the
// driver measured besides them. Plain functions, no screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/force.h"
#include "core/units.h"

namespace core {

struct HoldingLine {
    std::string kind;  // "Infantry", "Ordnance", "Vehicle", "OBA", "Fortification", ...
    std::string what;
    int number = 0;  // -1 when the line is no count (a level or a capability)
    std::int32_t points = 0;
};

// Where the bought things are; null or empty for what was not read yet.
struct HoldingSources {
    std::span<const InfRecord> infantry;
    std::int16_t surcharge = 0;            // on every squad's price (inf_price)
    const UnitRecord* ordnance = nullptr;  // first of the list
    const UnitRecord* vehicles = nullptr;
    const ObaRecord* oba = nullptr;  // the table of the side's date
    const FortRecord* forts = nullptr;
};

// Lines in purchase order of the screens: infantry by type and class,
// ordnance, vehicles, OBA modules, pre-registered hexes and bombardment,
// fortifications. Prices are those the screens charge (the surcharge included).
std::vector<HoldingLine> holdings(const ForceInfo& force, const HoldingSources& from);

}  // namespace core
