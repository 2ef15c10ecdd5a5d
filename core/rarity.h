// Rarity factors and the availability rule of vehicles and ordnance.
#pragma once

#include <array>
#include <cstdint>

#include "core/dice.h"
#include "core/force.h"
#include "core/units.h"

namespace core {

// Indexed by a 2d6 roll minus 2.
inline constexpr std::array<float, 11> rf_table = {1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f,
                                                   1.0f, 0.9f, 0.9f, 1.0f, 0.9f};

// A rolled rarity factor: rf_table[dice_roll() - 2].
float det_rf(Dice& dice);

// 1 when a period of the side's theatre with an RF not above max_rf contains
// the side's date, else 0.
std::int16_t CheckRF(const ForceInfo& force, const UnitRecord& record, float max_rf);

// The records the purchase offers the side at max_rf (those CheckRF keeps),
// as a filter for a reader.
inline auto offered(const ForceInfo& force, float max_rf) {
    return [&force, max_rf](const UnitRecord& r) { return CheckRF(force, r, max_rf) != 0; };
}

// Complete periods in a date list (values before its first -1, by four).
int period_count(const std::int16_t (&dates)[kMaxDates]);
// RF values before the 0.0 that ends the list.
int rf_count(const float (&rf)[kMaxRfs]);

}  // namespace core
