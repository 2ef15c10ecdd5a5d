// Reads the bundled French, Finnish, Hungarian, Rumanian, Bulgarian, Belgian
// and Dutch files through the program's reader, the way a purchase does, and
// checks that each offers infantry, units and OBA where it fought and no
// units where it did not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "core/force.h"
#include "core/purchase_prices.h"
#include "core/rarity.h"
#include "files/natfile.h"

namespace {

enum Theatre { EF = 0, WF = 1, IB = 2, CB = 3, NA = 4, PAC = 5 };

struct Offer {
    int vehicles = 0;
    int guns = 0;
    bool infantry = false;
    bool oba = false;
};

Offer purchase_at(const char* nat, int theatre, int year, int month, float rf) {
    core::ForceInfo force;
    std::strcpy(force.nationality, nat);
    force.theatre_no = static_cast<std::int16_t>(theatre);
    force.year = static_cast<std::int16_t>(year);
    force.month = static_cast<std::int16_t>(month);
    auto file = files::NatFile::open(std::string(ZEB_PLAY_DIR) + "/" + nat + ".dat");
    Offer o;
    o.infantry = !file.read_infantry().empty();
    o.vehicles = file.read_units(core::UnitKind::Vehicle, core::offered(force, rf)).count();
    o.guns = file.read_units(core::UnitKind::Ordnance, core::offered(force, rf)).count();
    file.read_armor_drms();
    const auto oba = file.read_oba_data();
    o.oba = core::find_oba_table(oba, year, month) >= 0;
    return o;
}

struct Case {
    const char* nat;
    int theatre, year, month;
};

// Dates inside each nationality's campaigns, a few per theatre.
const Case kFought[] = {
    {"French", WF, 39, 9},    {"French", WF, 40, 5},    {"French", WF, 44, 6},    {"French", WF, 45, 4},
    {"French", IB, 40, 6},    {"French", IB, 44, 5},    {"French", NA, 41, 2},    {"French", NA, 42, 6},
    {"French", NA, 43, 4},    {"French", CB, 40, 9},    {"French", CB, 45, 3},    {"Finnish", EF, 39, 12},
    {"Finnish", EF, 40, 2},   {"Finnish", EF, 41, 7},   {"Finnish", EF, 44, 6},   {"Hungarian", IB, 42, 1},
    {"Hungarian", EF, 41, 7}, {"Hungarian", EF, 42, 8}, {"Hungarian", EF, 45, 3}, {"Rumanian", EF, 41, 6},
    {"Rumanian", EF, 42, 11}, {"Rumanian", EF, 44, 8},  {"Bulgarian", IB, 41, 5}, {"Bulgarian", IB, 43, 6},
    {"Bulgarian", IB, 44, 8}, {"Belgian", WF, 40, 5},   {"Belgian", WF, 44, 9},   {"Belgian", WF, 45, 4},
    {"Dutch", WF, 40, 5},     {"Dutch", PAC, 42, 2},    {"Dutch", WF, 44, 10},    {"Dutch", PAC, 45, 7},
};

TEST(MinorNationsPurchase, OffersForcesWhereTheNationFought) {
    for (const auto& c : kFought) {
        SCOPED_TRACE(std::string(c.nat) + " theatre " + std::to_string(c.theatre) + " " +
                     std::to_string(c.month) + "/" + std::to_string(c.year));
        const Offer o = purchase_at(c.nat, c.theatre, c.year, c.month, 1.6f);
        EXPECT_TRUE(o.infantry);
        EXPECT_GT(o.vehicles + o.guns, 0);
        EXPECT_TRUE(o.oba);
    }
}

// The commonest roll still finds something in the main campaigns.
TEST(MinorNationsPurchase, CommonUnitsAtTheLowestRarity) {
    const Case main_campaigns[] = {
        {"French", WF, 40, 5},    {"Finnish", EF, 43, 6}, {"Hungarian", EF, 42, 8}, {"Rumanian", EF, 42, 9},
        {"Bulgarian", IB, 43, 6}, {"Belgian", WF, 40, 5}, {"Dutch", WF, 40, 5},
    };
    for (const auto& c : main_campaigns) {
        SCOPED_TRACE(c.nat);
        const Offer o = purchase_at(c.nat, c.theatre, c.year, c.month, 0.9f);
        EXPECT_GT(o.vehicles, 0);
        EXPECT_GT(o.guns, 0);
    }
}

// Outside its campaigns a nationality's lists stay empty even on the rarest roll.
TEST(MinorNationsPurchase, NothingWhereTheNationDidNotFight) {
    const Case absent[] = {
        {"French", WF, 42, 6},    {"French", EF, 43, 1},   {"Finnish", EF, 45, 2},   {"Finnish", WF, 44, 8},
        {"Hungarian", NA, 42, 6}, {"Rumanian", EF, 45, 3}, {"Bulgarian", WF, 44, 8}, {"Belgian", WF, 42, 6},
        {"Dutch", WF, 41, 6},     {"Dutch", PAC, 43, 6},
    };
    for (const auto& c : absent) {
        SCOPED_TRACE(std::string(c.nat) + " " + std::to_string(c.month) + "/" + std::to_string(c.year));
        const Offer o = purchase_at(c.nat, c.theatre, c.year, c.month, 1.6f);
        EXPECT_EQ(o.vehicles + o.guns, 0);
    }
}

// Elite squads cost more than first-line ones, first line more than second
// line, second line more than conscripts (comparing the dearest of each class).
TEST(MinorNationsPurchase, InfantryClassesRankByPoints) {
    for (const char* nat : {"French", "Finnish", "Hungarian", "Rumanian", "Bulgarian", "Belgian", "Dutch"}) {
        SCOPED_TRACE(nat);
        auto file = files::NatFile::open(std::string(ZEB_PLAY_DIR) + "/" + nat + ".dat");
        std::map<std::string, int> dearest;
        for (const auto& r : file.read_infantry())
            dearest[r.unit_class] = std::max(dearest[r.unit_class], static_cast<int>(r.mpv));
        ASSERT_TRUE(dearest.count("E") && dearest.count("1") && dearest.count("C"));
        EXPECT_GT(dearest["E"], dearest["1"]);
        if (dearest.count("2")) {
            EXPECT_GT(dearest["1"], dearest["2"]);
            EXPECT_GT(dearest["2"], dearest["C"]);
        }
        EXPECT_GT(dearest["1"], dearest["C"]);
    }
}

}  // namespace
