// The exact distribution of theatre, month and nationalities that the
// generator draws from a theatre.dat, checked against the campaign table.
#pragma once

#include <string>

namespace zebdata {

// Prints, per campaign, the share of every nationality beside the table's
// and each side's share of Attack, Recon and Defend; the theatre shares, the
// probability of every airborne operation and the snow of the whole war.
// Returns 1 on a fault: a drawn pairing that is no meeting of the table, a
// main army outweighed, an offensive that cannot attack or an attack without
// one, a share more than ten points from the table's, a theatre off its
// weight, an airborne operation that can never happen, snow in the tropics.
// `readme`: the report alone, as the README shows it, faults on stderr.
int cmd_draw(const std::string& theatre_path, const std::string& campaigns_path, bool readme);

// Every theatre, month (index from January 1940), Axis and Allied
// nationality (indexes of their own side) the generator draws from a
// theatre.dat under the default configuration, with its exact probability,
// a line each: "T M AXIS ALLIED P".
int cmd_draw_outcomes(const std::string& theatre_path, bool whole_war);

}  // namespace zebdata
