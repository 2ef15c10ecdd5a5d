#include "core/rarity.h"

#include "core/dice.h"

namespace core {

float det_rf(Dice& dice) { return rf_table[dice.dice_roll() - 2]; }

int period_count(const std::int16_t (&dates)[kMaxDates]) {
    int n = 0;
    while (n < kMaxDates && dates[n] != -1) ++n;
    return n / 4;
}

int rf_count(const float (&rf)[kMaxRfs]) {
    int n = 0;
    while (n < kMaxRfs && rf[n] != 0.0f) ++n;
    return n;
}

std::int16_t CheckRF(const ForceInfo& force, const UnitRecord& record, float max_rf) {
    const int t = force.theatre_no;
    if (t < 0 || t >= kTheatres) return 0;
    const int d = force.year * 100 + force.month;
    const auto& dates = record.dates[t];
    const auto& rf = record.rf[t];
    // A period without an RF of its own is never available (the list's 0.0
    // would otherwise pass every side); a NaN RF never passes either.
    const int periods = period_count(dates);
    const int rfs = rf_count(rf);
    for (int k = 0; k < periods && k < rfs; ++k) {
        if (!(rf[k] <= max_rf)) continue;
        const int from = dates[4 * k + 1] * 100 + dates[4 * k];
        const int to = dates[4 * k + 3] * 100 + dates[4 * k + 2];
        if (from <= d && d <= to) return 1;
    }
    return 0;
}

}  // namespace core
