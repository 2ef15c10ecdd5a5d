// Buys from the bundled American and British files as the purchase does:
// each section read in order through the program's reader, at the rarest
// roll, at dates in every theatre where the nation fought.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/force.h"
#include "core/rarity.h"
#include "files/natfile.h"
#include "tests/param_names.h"

namespace {

struct Case {
    const char* nat;
    int theatre;  // 0 EF, 1 WF, 2 IB, 3 CB, 4 NA, 5 PA
    int month, year;
    const char* vehicle;  // a vehicle the date must offer at RF 1.6
    const char* gun;      // and a gun
};

struct Bought {
    std::size_t infantry = 0;
    std::vector<std::string> vehicles, guns;
    bool oba = false;
    int weapons = 0;  // support weapons available in the year
};

Bought buy(const char* nat, int theatre, int month, int year) {
    core::ForceInfo f;
    std::strcpy(f.nationality, nat);
    f.theatre_no = static_cast<std::int16_t>(theatre);
    f.month = static_cast<std::int16_t>(month);
    f.year = static_cast<std::int16_t>(year);
    f.vehicle_rf = f.ordnance_rf = 1.6f;

    auto nf = files::NatFile::open(std::string(ZEB_PLAY_DIR) + "/" + nat + ".dat");
    Bought b;
    b.infantry = nf.read_infantry().size();
    auto names = [](core::UnitList list) {
        std::vector<std::string> out;
        for (auto* r = list.first(); r; r = r->next) out.emplace_back(r->name);
        return out;
    };
    b.vehicles = names(nf.read_units(core::UnitKind::Vehicle, core::offered(f, f.vehicle_rf)));
    b.guns = names(nf.read_units(core::UnitKind::Ordnance, core::offered(f, f.ordnance_rf)));
    nf.read_armor_drms();
    const int date = year * 100 + month;
    for (const auto& o : nf.read_oba_data())
        if (o.from_year * 100 + o.from_month <= date && date <= o.to_year * 100 + o.to_month) b.oba = true;
    EXPECT_GE(nf.read_leader_ratio(), 0.1f);
    for (const auto& sw : nf.read_sw_data())
        if (sw.ratio[year - 39] != -1) ++b.weapons;
    return b;
}

bool has(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class WestPurchase : public ::testing::TestWithParam<Case> {};

TEST_P(WestPurchase, OffersInfantryUnitsAndArtilleryWhereTheNationFought) {
    const Case& c = GetParam();
    const Bought b = buy(c.nat, c.theatre, c.month, c.year);
    EXPECT_GE(b.infantry, 6u);
    EXPECT_TRUE(has(b.vehicles, c.vehicle)) << c.vehicle << " missing among " << b.vehicles.size();
    EXPECT_TRUE(has(b.guns, c.gun)) << c.gun << " missing among " << b.guns.size();
    EXPECT_TRUE(b.oba);
    EXPECT_GE(b.weapons, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, WestPurchase,
    ::testing::Values(Case{"American", 5, 12, 41, "M3 Light Tank", "75mm M1897A4 Gun"},
                      Case{"American", 5, 8, 42, "M2A4 Light Tank", "75mm M1A1 Pack How"},
                      Case{"American", 5, 4, 45, "M4A3R3 Flame Tank", "90mm M1 AA Gun"},
                      Case{"American", 4, 11, 42, "M3 Medium Tank", "37mm M3 AT Gun"},
                      Case{"American", 4, 5, 43, "M10 GMC", "155mm M1 Howitzer"},
                      Case{"American", 2, 7, 43, "DUKW Amphibian Truck", "4.2in M2 Mortar"},
                      Case{"American", 2, 5, 45, "M24 Light Tank", "57mm M1 AT Gun"},
                      Case{"American", 1, 6, 44, "M4A1 DD Medium Tank", "3in M5 AT Gun"},
                      Case{"American", 1, 2, 45, "M26 Heavy Tank", "8in M1 Howitzer"},
                      Case{"American", 3, 3, 44, "1/4-ton Jeep", "60mm M2 Mortar"},
                      Case{"British", 1, 9, 39, "Infantry Tank Mk I", "2pdr AT Gun"},
                      Case{"British", 1, 5, 40, "Cruiser Tank Mk IV", "18/25pdr Field Gun"},
                      Case{"British", 4, 6, 40, "Light Tank Mk VIB", "25pdr Field Gun"},
                      Case{"British", 4, 10, 42, "Sherman II", "6pdr AT Gun"},
                      Case{"British", 4, 5, 43, "Churchill IV", "17pdr AT Gun"},
                      Case{"British", 2, 4, 41, "Cruiser Tank Mk II", "40mm Bofors AA Gun"},
                      Case{"British", 2, 5, 45, "Churchill VII", "4.2in Mortar"},
                      Case{"British", 1, 8, 42, "Churchill III", "3in Mortar"},
                      Case{"British", 1, 6, 44, "Sherman Vc Firefly", "17pdr AT Gun"},
                      Case{"British", 1, 3, 45, "Buffalo", "7.2in Howitzer"},
                      Case{"British", 3, 12, 41, "Lanchester Arm. Car", "3.7in Mountain How"},
                      Case{"British", 3, 3, 45, "Sherman V", "5.5in Medium Gun"},
                      Case{"British", 5, 1, 42, "Lanchester Arm. Car", "2pdr AT Gun"},
                      Case{"British", 5, 12, 43, "Infantry Tank Mk II", "25pdr Short"}),
    [](const ::testing::TestParamInfo<Case>& i) {
        return test_names::dated(i.param.nat, i.param.theatre, i.param.month, i.param.year);
    });

// Where the nation was not in the field nothing is offered, even at RF 1.6.
TEST(WestPurchase, OffersNoUnitsWhereTheNationWasAbsent) {
    struct Absent {
        const char* nat;
        int theatre, month, year;
    };
    for (const Absent& a :
         {Absent{"American", 1, 1, 44}, Absent{"American", 4, 7, 43}, Absent{"American", 0, 6, 44},
          Absent{"British", 1, 6, 42}, Absent{"British", 2, 6, 42}, Absent{"British", 4, 6, 43}}) {
        const Bought b = buy(a.nat, a.theatre, a.month, a.year);
        EXPECT_TRUE(b.vehicles.empty()) << a.nat << " " << a.theatre << " " << a.month << "/" << a.year;
        EXPECT_TRUE(b.guns.empty()) << a.nat << " " << a.theatre << " " << a.month << "/" << a.year;
    }
}

}  // namespace
