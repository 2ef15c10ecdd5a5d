// The exact distribution of theatre, month and nationalities that the
// generator draws from a theatre.dat, checked against the campaign table.
#pragma once

#include <string>

namespace zebdata {

// Prints the share of every nationality per campaign; returns 1 when a
// drawn pairing is no meeting of the table or a main army gets less than
// half of its side's picks.
int cmd_draw(const std::string& theatre_path, const std::string& campaigns_path);

}  // namespace zebdata
