// What the shipped nationality files offer a side, read through the
// program's reader in purchase order; shared by the data purchase tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/force.h"
#include "core/rarity.h"
#include "files/natfile.h"
#include "tests/param_names.h"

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
    o.infantry = file.read_infantry().size();
    for (core::UnitKind kind : {core::UnitKind::Vehicle, core::UnitKind::Ordnance}) {
        auto list = file.read_units(kind, core::offered(force, rf));
        for (auto* r = list.first(); r; r = r->next)
            (kind == core::UnitKind::Vehicle ? o.vehicles : o.guns).push_back(r->name);
    }
    file.read_armor_drms();
    const int date = year * 100 + month;
    for (const auto& t : file.read_oba_data())
        if (!o.oba && t.from_year * 100 + t.from_month <= date && date <= t.to_year * 100 + t.to_month) {
            o.oba = true;
            for (const auto& b : t.battery) o.batteries.push_back(b.name);
        }
    force.leader_ratio = file.read_leader_ratio();
    for (const auto& w : file.read_sw_data())
        if (w.ratio[year - 39] != -1) o.weapons.push_back(w.name);
    return o;
}

// An army on a date where it fought, with a vehicle and a gun it must be
// offered at RF 1.6.
struct Case {
    const char* nationality;
    int theatre, year, month;
    const char* vehicle;
    const char* gun;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.nationality << " theatre " << c.theatre << " " << c.month << "/" << c.year;
}

inline std::string case_name(const ::testing::TestParamInfo<Case>& i) {
    return test_names::dated(i.param.nationality, i.param.theatre, i.param.month, i.param.year);
}

// Every section of the purchase has something to offer; the commonest roll
// still finds transport and a gun, but fewer vehicles than a rare one.
inline void expect_every_section(const Case& c, std::size_t min_infantry, std::size_t min_weapons) {
    const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
    EXPECT_GE(o.infantry, min_infantry);
    EXPECT_TRUE(has(o.vehicles, c.vehicle)) << c.vehicle;
    EXPECT_TRUE(has(o.guns, c.gun)) << c.gun;
    EXPECT_TRUE(o.oba);
    EXPECT_GE(o.weapons.size(), min_weapons);
    const Offer common = offered(c.nationality, c.theatre, c.year, c.month, 0.9f);
    EXPECT_FALSE(common.vehicles.empty());
    EXPECT_FALSE(common.guns.empty());
    EXPECT_LT(common.vehicles.size(), o.vehicles.size());
}

}  // namespace data_test
