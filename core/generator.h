// The random scenario generator: every determination of a scenario as a
// plain function on the record, drawing from the dice it is given in a fixed
// order, and the whole run of one scenario (generate_scenario) from the
// edition, the configuration and the theatre tables it is given.
#pragma once

#include "core/config.h"
#include "core/dice.h"
#include "core/edition.h"
#include "core/generator_tables.h"
#include "core/scenario.h"
#include "core/theatre_data.h"

namespace core {

// Theatre, date, nationalities, length. With the whole war all six theatres
// are drawn, from their own table.
void det_theatre(ScenarioRecord& r, const Edition& edition, Dice& dice);
void det_date(ScenarioRecord& r, Dice& dice);
// 1 with both nationalities set, 0 (record unchanged) when one side has none.
int det_nat(ScenarioRecord& r, const TheatreData& table, const ConfigRecord& config, Dice& dice);
void det_length(ScenarioRecord& r, const ConfigRecord& config, Dice& dice);

// Where in China/Burma a scenario of the whole war is fought, from its Allied
// nationality: the British and Americans in Burma, the French in Indochina,
// the Chinese in China and the Russians in Manchuria. Everywhere else (and
// in an edition without the split) the theatre alone decides.
enum class Region { Theatre, Burma, Indochina };
Region region_of(const ScenarioRecord& r, const Edition& edition);
// Burma, Indochina and the Pacific: tropical weather, never snow.
bool tropical(const ScenarioRecord& r, const Edition& edition);
// Whether a table holds a month in which the configuration admits a
// nationality of each side.
bool has_fighting(const TheatreData& table, const ConfigRecord& config);

// Postures, points, ELR.
void det_bpv(ScenarioRecord& r, int multiplier, Dice& dice);
void det_init(ScenarioRecord& r, Dice& dice);
void det_fpv(ScenarioRecord& r);
void det_elr(ScenarioRecord& r);

// Boards, scenario type, victory conditions and objectives.
// The board set of the scenario's theatre (Burma's is the Pacific's).
const BoardSet& board_set(const ScenarioRecord& r, const Configuration& config, const Edition& edition);
// Fatal error 11 when a column gives < 2 boards.
void det_boards(ScenarioRecord& r, const BoardSet& boards, const ConfigRecord& config, Dice& dice);
void det_type(ScenarioRecord& r, Dice& dice);

// Weather and environment.
void det_weather(ScenarioRecord& r, const Edition& edition, Dice& dice);
void det_ec(ScenarioRecord& r, const Edition& edition, Dice& dice);
void det_wind(ScenarioRecord& r, Dice& dice);
void det_special_ec(ScenarioRecord& r, Dice& dice);

// Special scenarios.
void check_night(ScenarioRecord& r, Dice& dice);
void do_night(ScenarioRecord& r, Dice& dice);
void check_allied_para(ScenarioRecord& r, Dice& dice);
void check_russian_para(ScenarioRecord& r);
void check_german_para(ScenarioRecord& r, Dice& dice);
void do_airborne(ScenarioRecord& r);
// One airborne operation of China/Burma or the Pacific (whole war only).
void check_airborne_operation(ScenarioRecord& r, const AirborneOperation& op, Dice& dice);
void check_river(ScenarioRecord& r, Dice& dice);  // never in North Africa or the Pacific
void do_river(ScenarioRecord& r, Dice& dice);
void GetSRInfo(ScenarioRecord& r, Dice& dice);
void get_night_info(NightInfo& night, const ScenarioRecord& r, Dice& dice);

// The special-scenario checks in their order, after the ordinary ones. Honours
// the Airborne, Night and River flags of the configuration. With the whole war the
// airborne operations of China/Burma and the Pacific are checked after the
// Russian drop.
void special_checks(ScenarioRecord& r, const Edition& edition, const ConfigRecord& config, Dice& dice);

// What every generation attempt starts from: Init, special EC "None".
void reset_for_generation(ScenarioRecord& r);

// One complete scenario into a record fresh from reset_for_generation:
// theatre, date and nationalities under the retry limit (fatal error 10; with
// the whole war China/Burma and the Pacific are accepted like the others),
// then every other determination, the special checks and GetSRInfo.
void generate_scenario(ScenarioRecord& r, const Edition& edition, const Configuration& config,
                       const TheatreTables& theatres, Dice& dice);
// The rest of generate_scenario once theatre, date and nationalities (with
// their initiative modifiers) are in the record.
void finish_scenario(ScenarioRecord& r, const Edition& edition, const Configuration& config, Dice& dice);

inline constexpr int kRetryLimit = 5000;

}  // namespace core
