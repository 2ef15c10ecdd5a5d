// The special capability offers of a force purchase and their listing.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Yes/no offers in the current window (the driver's data window), each
// charged at once: winter camouflage for the vehicles (1 point per vehicle
// bought), MOL for the infantry (1 point per squad), skis for the elite
// infantry (2 points per elite squad), winter camouflage for the infantry
// (1 point per squad). An offer with nothing to apply to is not made.
void CheckWinterCamVeh(core::ForceInfo& force);
void CheckMol(core::ForceInfo& force);
void CheckSki(core::ForceInfo& force, std::int16_t elite);
void CheckWinterCamInf(core::ForceInfo& force);
// Parachutes for up to `elite` squads (and no more than the points left),
// 1 point each.
void CheckPara(core::ForceInfo& force, std::int16_t elite);

// The "Special Purchases & Capabilities" window until a key.
void PrintSpecial(const ScreenBuffer& picture, core::ForceInfo& force);

// When the driver makes the offers, by the scenario's weather: skis and both
// winter camouflages in snow and winter weather (5, or above 7), parachutes
// in weather below 5 other than 3.
bool winter_weather(std::int16_t weather_no);
bool para_weather(std::int16_t weather_no);

}  // namespace scr
