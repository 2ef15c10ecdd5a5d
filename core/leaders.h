// What the design-your-own rules grant a force on top of what it bought:
// armor leaders, elite squads, bonus infantry, squad equivalents, infantry
// leaders with the leader exchange, and the support weapons allowed.
// Pure rules; the only dialogue (the bonus infantry window) lives in
// screens/rules_screens.h and calls the pieces below.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/dice.h"
#include "core/force.h"
#include "core/purchase_prices.h"  // short_class, oba_ammo
#include "core/units.h"

namespace core {

// Rating names; the index of a leaders/armor_leaders count is its rating.
inline constexpr std::array<const char*, 8> leader_str = {"6+1", "7-0", "8-0",  "8-1",
                                                          "9-1", "9-2", "10-2", "10-3"};
inline constexpr std::array<const char*, 8> finnish_leader_str = {"",    "",    "",     "8-0",
                                                                  "9-0", "9-1", "10-0", "10-1"};
inline constexpr std::array<const char*, 4> armor = {"10-2", "9-2", "9-1", "8-1"};

// Letter of OBA module m (0-based): A..J, then on through the alphabet.
char battery_letter(int m);

// One listed OBA module: its letter, its battery entry and its ammunition
// level (-1 when the table holds none for it).
struct ObaLine {
    char letter;
    std::int16_t battery;
    std::int16_t ammo;
};
// The modules of an OBA table in listing order: grouped by battery entry,
// lettered in that order, each with its own ammunition when the table's
// module_battery agrees with battery_bought (otherwise the ammunition is
// taken in purchase order).
std::vector<ObaLine> oba_lines(const ObaRecord& oba);

// Name of an ammunition level, "" for none.
const char* oba_ammo_name(std::int16_t ammo);

// True when MOL, skis, winter camouflage or parachutes were bought (the
// condition of the special purchases listing).
bool has_special(const ForceInfo& force);

// Bonus infantry weight of each capability class.
inline constexpr std::array<float, 8> bonus_weight = {1.0f, 2.0f, 1.5f, 3.0f, 1.5f, 3.0f, 3.0f, 4.5f};

// Target rating of the leader exchange by 2d6 roll - 2; -1 none. The 12 has
// a rule of its own.
inline constexpr std::array<std::int16_t, 11> leader_ex_table = {7, 6, 5, 4, 3, 3, 2, 2, -1, -1, -1};

// True when the nationality is exactly "Finnish".
bool is_finnish(const ForceInfo& force);

// AFV equivalents of the vehicles bought.
std::int16_t DetAFVEquiv(const UnitList& vehicles);

// The armor-leader DRM of a two-digit year from the DRMs of 1939..1945; 0
// outside them.
inline std::int16_t armor_drm_for(const std::array<std::int16_t, 7>& drms, int year) {
    return year < 39 || year > 45 ? std::int16_t{0} : drms[static_cast<std::size_t>(year - 39)];
}

// One armor-leader roll per AFV equivalent.
void DetArmorLeaders(ForceInfo& force, std::int16_t drm, std::int16_t equiv, Dice& dice);

// Squads bought (all classes) of the types of class exactly "E"; 0 for a
// Finnish force, which never has elite squads for these purposes.
std::int16_t DetTotElite(const ForceInfo& force, std::span<const InfRecord> inf);

// Squads bought of one infantry type, all classes.
std::int32_t squads_of(const InfRecord& r);

// Bonus infantry, step by step.
// Weighted total of the infantry bought, truncated after every addition.
std::int32_t bonus_weighted_total(std::span<const InfRecord> inf);
// The type that receives the bonus squads: the most squads among the first
// eight types (ties to the earlier); if none of those has squads, the most
// squads among all types. -1 when nothing was bought at all.
std::int16_t bonus_target(std::span<const InfRecord> inf);
// Bonus squads for a weighted total and the two ELRs; 0 when not entitled.
std::int32_t bonus_squads(std::int32_t total, std::int16_t own_elr, std::int16_t opp_elr);

// Sets equiv_squads and ae_equiv.
void det_equiv(ForceInfo& force, std::span<const InfRecord> inf);

// Spreading of q leaders over the first n slots (5, or 4 for the Finnish
// table); the slots from n on stay 0.
std::array<std::int16_t, 5> leader_slots(std::int16_t q, int n);

// q and the remainder flag from equiv_squads and leader_ratio.
struct LeaderQuota {
    std::int16_t q;
    std::int16_t extra;  // 1 when a remainder is left: one more leader
};
LeaderQuota leader_quota(const ForceInfo& force);

// The divisor leader_quota takes from a stored ratio: the ratio times 10.0
// in double, truncated; at least 1.
int leader_divisor(float ratio);
// The ratio to store so that leader_divisor gives `tenths` (28 for 2.8):
// the nearest float to 2.8 is just below it and would give 27. The smallest
// such float; where floats are sparse, the divisor it gives may be larger.
float leader_ratio_for(int tenths);

void det_leaders(ForceInfo& force);          // every nationality but "Finnish"
void det_finnish_leaders(ForceInfo& force);  // "Finnish"

// One leader exchange roll.
void leader_ex(ForceInfo& force, Dice& dice);

// Sets allowed of every support weapon for the side's year.
void det_sw(ForceInfo& force, std::span<SwRecord> sw);

}  // namespace core
