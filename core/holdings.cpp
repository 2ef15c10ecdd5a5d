/*
 * Turns the counts bought so far into listing lines with their points, without changing the force
 * or the records. Infantry and OBA lines are priced afresh through inf_price and oba_prices, while
 * list records carry their own price in bpv. The blocks run in listing order, and a source that is
 * null, empty or without purchases adds no line.
 */
#include "core/holdings.h"

#include <cstdio>

#include "core/purchase_prices.h"

namespace core {

namespace {

template <class Rec>
void list_lines(std::vector<HoldingLine>& out, const char* kind, const Rec* first) {
    for (const Rec* r = first; r != nullptr; r = r->next)
        if (r->purchased > 0)
            out.push_back({kind, r->name, r->purchased, std::int32_t{r->purchased} * r->bpv});
}

}  // namespace

std::vector<HoldingLine> holdings(const ForceInfo& force, const HoldingSources& from) {
    std::vector<HoldingLine> out;
    for (const InfRecord& r : from.infantry) {
        for (int c = 0; c < 8; ++c) {
            const std::int16_t n = r.bought[static_cast<std::size_t>(c)];
            if (n <= 0) continue;
            char what[48];
            std::snprintf(what, sizeof what, "%-5s %-2s %s", r.type, r.unit_class,
                          inf_class[static_cast<std::size_t>(c)]);
            // The surcharge sits inside the squad price, so it is paid per squad: mpv 5, class 2,
            // surcharge 1 gives 8 + 1 = 9, and three squads cost 27.
            out.push_back({"Infantry", what, n, std::int32_t{n} * inf_price(r.mpv, c, from.surcharge)});
        }
    }
    list_lines(out, "Ordnance", from.ordnance);
    list_lines(out, "Vehicle", from.vehicles);
    if (const ObaRecord* t = from.oba) {
        const int modules = force.oba_modules < kMaxObaModules ? force.oba_modules : kMaxObaModules;
        for (int m = 0; m < modules; ++m) {
            const auto b = static_cast<std::size_t>(t->module_battery[static_cast<std::size_t>(m)]);
            const int ammo = t->module_ammo[static_cast<std::size_t>(m)];
            // A negative battery number turns huge in the cast to size_t, so this one comparison
            // rejects both ends. Ammo must be 0..2 because it indexes price and oba_ammo.
            if (b >= t->battery.size() || ammo < 0 || ammo > 2) continue;
            const ObaBattery& battery = t->battery[b];
            const auto price = oba_prices(battery.cost, force.nationality);
            out.push_back(
                {"OBA", std::string(battery.name) + ", " + oba_ammo[static_cast<std::size_t>(ammo)] + " Ammo",
                 1, price[static_cast<std::size_t>(ammo)]});
        }
        if (t->prereg_hexes > 0)
            out.push_back(
                {"OBA", "Pre-registered hexes", t->prereg_hexes, 20 * std::int32_t{t->prereg_hexes}});
        if (t->bombard_boards > 0)
            out.push_back(
                {"OBA", "Bombardment, boards", t->bombard_boards, 150 * std::int32_t{t->bombard_boards}});
    }
    list_lines(out, "Fortification", from.forts);
    return out;
}

}  // namespace core
