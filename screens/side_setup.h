// Setting up the side before anything is bought: nationality, theatre,
// date, points and the two rarity factors.
#pragma once

#include <array>
#include <cstdint>

#include "core/dice.h"
#include "core/edition.h"
#include "core/force.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Menu entries of the nationality menu: 0..6 Axis, 7..16 Allies, 17 Polish.
inline constexpr int kNations = 18;
extern const std::array<const char*, kNations> nations;
// Position of each entry's hot letter in its name.
extern const std::array<std::int16_t, kNations> nation_flag;

// The whole set-up for side (0 Axis, 1 Allied of the current scenario, or
// core::Purchase::kOwnScenario). 0: the record is complete; 1: the user
// gave up.
std::int16_t get_main_info(const ScreenBuffer& picture, core::ForceInfo& force,
                           core::ScenarioRecord& scenario, int side, const core::Edition& edition,
                           const core::TheatreTables& theatres, core::Dice& dice);

// The "Nationalities" menu: 0 with nationality set, 1 on Esc; refuses what
// nation_refused says.
std::int16_t get_nationality(const ScreenBuffer& picture, core::ForceInfo& force,
                             const core::Edition& edition);
void DrawMainNationScreen();

// The refusal of a choice not offered (yet): the message at (x, y) for a
// second, then the row cleared in the window's colours fg on bg.
void not_available(int x, int y, int fg, int bg);

// A nationality the edition does not offer, or one of the whole war's while
// its data file is missing from the current directory.
bool nation_refused(const char* nationality, const core::Edition& edition);

// The "Theatres" menu: 0 with theatre_no set, 1 on Esc. Refuses the theatres
// the edition does not offer.
std::int16_t get_theatre(const ScreenBuffer& picture, core::ForceInfo& force, const core::Edition& edition);

// Year and month in the data window: 0 with year and month set, 1 on Esc.
std::int16_t get_date(core::ForceInfo& force);
// First and last month that may be chosen in a (two-digit) year.
int first_month(int year);
int last_month(int year);

// 1 when the theatre data list the nationality as active at the date in the
// theatre, else -1.
std::int16_t CheckValid(const core::ForceInfo& force, const core::TheatreTables& theatres);

// Asks whether to go on with a nationality not listed as active: 1 yes, -1 no.
std::int16_t CheckContinue(const core::ForceInfo& force);

// The vehicle RF after paying for a raise: 0.2 more, at most 1.6.
float raised_rf(float rf);

}  // namespace scr
