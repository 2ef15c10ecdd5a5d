// The table of who fought whom (data/campaigns.toml): campaigns with their
// theatre, months and the nationalities of both sides.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zebdata {

struct Participant {
    int nat;    // theatre.dat column: 0..6 Axis, 7..16 Allied
    bool main;  // the main army of its side in this campaign
};

struct Campaign {
    std::string name;
    int theatre = 0;        // theatre code
    std::set<int> months;   // month index: (year - 1940) * 12 + month - 1
    std::set<int> omitted;  // months left out of theatre.dat
    std::vector<Participant> axis, allied;
    // Offensives: (column, month) -> initiative modifier of the offensive (0 or 1).
    std::map<std::pair<int, int>, int> attacks;
    // Historical share of each column's armies in the theatre over the
    // campaign's months, in percent; empty when the table states none.
    std::map<int, int> shares;
    std::string basis;
    bool drawn(int month) const { return months.count(month) && !omitted.count(month); }
    bool lists(int col) const;
};

bool read_campaigns(const std::string& path, std::vector<Campaign>& out, std::string& error);

// "3/41-7/41, 5/43": months in ranges.
std::string month_ranges(const std::set<int>& months);

}  // namespace zebdata
