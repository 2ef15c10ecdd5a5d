// What the shipped nationality files offer a side, read through the
// program's reader in purchase order; shared by the data purchase tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/force.h"
#include "files/natfile.h"

namespace data_test {

struct Offer {
    std::size_t infantry = 0;
    std::vector<std::string> vehicles, guns;
    bool oba = false;
    std::vector<std::string> batteries;  // of the table the purchase uses
    std::vector<std::string> weapons;    // support weapons with a ratio in the side's year
};

inline bool has(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Reads the whole file in purchase order, as a side of that date would.
inline Offer offered(const char* nationality, int theatre, int year, int month, float rf) {
    core::ForceInfo force;
    std::strcpy(force.nationality, nationality);
    force.theatre_no = static_cast<std::int16_t>(theatre);
    force.year = static_cast<std::int16_t>(year);
    force.month = static_cast<std::int16_t>(month);
    auto file = files::NatFile::open(std::string(ZEB_PLAY_DIR) + "/" + nationality + ".dat");
    Offer o;
    o.infantry = file.read_inf_data(force).size();
    for (int kind : {1, 2}) {
        auto list = file.ReadRecords(kind, force, rf);
        for (auto* r = list.first(); r; r = r->next) (kind == 1 ? o.vehicles : o.guns).push_back(r->name);
    }
    file.ReadArmordrms(force);
    const int date = year * 100 + month;
    for (const auto& t : file.read_oba_data())
        if (!o.oba && t.from_year * 100 + t.from_month <= date && date <= t.to_year * 100 + t.to_month) {
            o.oba = true;
            for (const auto& b : t.battery) o.batteries.push_back(b.name);
        }
    file.read_leader_ratio(force);
    for (const auto& w : file.read_sw_data())
        if (w.ratio[year - 39] != -1) o.weapons.push_back(w.name);
    return o;
}

}  // namespace data_test
