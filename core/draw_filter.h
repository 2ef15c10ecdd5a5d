// Scenarios drawn from part of the war: the exact chances of every theatre,
// month and pair of nationalities that the generator's own rolls give under
// the configuration, kept to a choice, and one drawn from them without
// rolling until one matches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/dice.h"
#include "core/edition.h"
#include "core/scenario.h"
#include "core/theatre_data.h"

namespace core {

// A month as an index from January 1940: (year - 1940) * 12 + month - 1.
struct DrawChoice {
    std::optional<int> theatre{};  // theatre code 0..5
    int from = 0, to = 71;         // month indices, both included
    std::optional<int> axis{};     // axis_nat index
    std::optional<int> allied{};   // allied_nat index
};

struct DrawOutcome {
    int theatre, month, axis, allied;  // month: index as above
    double p;
};

// Every outcome of the generator's theatre, date and nationality draws with
// its probability among all accepted ones (the rolls taken as fair raw
// values 0..32767), in a fixed order, under the edition, the configuration
// and the theatre tables.
std::vector<DrawOutcome> draw_outcomes(const Edition& edition, const Configuration& config,
                                       const TheatreTables& theatres);
// Those of the choice, renormalised; empty when the choice cannot be met.
std::vector<DrawOutcome> chosen_outcomes(const DrawChoice& choice, const Edition& edition,
                                         const Configuration& config, const TheatreTables& theatres);

// Why a choice cannot be met, in one line (nothing when it can).
std::optional<std::string> choice_refusal(const DrawChoice& choice, const Edition& edition,
                                          const Configuration& config, const TheatreTables& theatres);

// One scenario into a record fresh from reset_for_generation: the theatre,
// date and nationalities drawn from `outcomes` (not empty) with two raw
// values of the dice, then everything else as generate_scenario does.
void generate_chosen(ScenarioRecord& r, const std::vector<DrawOutcome>& outcomes, const Edition& edition,
                     const Configuration& config, const TheatreTables& theatres, Dice& dice);

}  // namespace core
