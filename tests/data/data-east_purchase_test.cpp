// Purchases from the shipped Russian, Partisan, Polish, Greek and Norwegian
// files as the program reads them: what a side is offered at dates inside
// and just outside the periods these nations fought.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/force.h"
#include "core/names.h"
#include "core/rarity.h"
#include "files/natfile.h"

namespace {

enum Theatre : std::int16_t { EF = 0, WF = 1, IB = 2, CB = 3, NA = 4 };

struct Offer {
    int infantry = 0;
    int vehicles = 0;  // kept at the given RF
    int guns = 0;
    std::vector<core::ObaRecord> tables;
    int oba = -1;  // the table the purchase uses, -1 none
};

core::ForceInfo side(const char* nat, std::int16_t theatre, int year, int month) {
    core::ForceInfo f;
    std::strncpy(f.nationality, nat, sizeof f.nationality - 1);
    f.theatre_no = theatre;
    f.year = static_cast<std::int16_t>(year);
    f.month = static_cast<std::int16_t>(month);
    return f;
}

std::string path_of(const char* nat) { return std::string(ZEB_PLAY_DIR) + "/" + nat + ".dat"; }

// Reads every section in the purchase's order, as the purchase does.
Offer purchase(const core::ForceInfo& f, float rf) {
    auto nf = files::NatFile::open(path_of(f.nationality));
    Offer o;
    o.infantry = static_cast<int>(nf.read_infantry().size());
    o.vehicles = nf.read_units(core::UnitKind::Vehicle, core::offered(f, rf)).count();
    o.guns = nf.read_units(core::UnitKind::Ordnance, core::offered(f, rf)).count();
    nf.read_armor_drms();
    o.tables = nf.read_oba_data();
    const int d = f.year * 100 + f.month;
    for (std::size_t i = 0; i < o.tables.size() && o.oba < 0; ++i) {
        const auto& t = o.tables[i];
        if (t.from_year * 100 + t.from_month <= d && d <= t.to_year * 100 + t.to_month)
            o.oba = static_cast<int>(i);
    }
    nf.read_leader_ratio();
    nf.read_sw_data();
    return o;
}

struct DateCase {
    const char* nat;
    std::int16_t theatre;
    int year, month;
    bool fought;  // vehicles and guns expected at RF 1.6
    bool oba;     // an OBA table for the date (the tables know no theatre)
};

const DateCase kDates[] = {
    {"Russian", EF, 39, 9, true, true},   // Poland
    {"Russian", EF, 40, 1, true, true},   // the Winter War
    {"Russian", EF, 40, 7, false, true},  // between the wars
    {"Russian", EF, 41, 6, true, true},
    {"Russian", EF, 43, 7, true, true},
    {"Russian", EF, 45, 5, true, true},
    {"Russian", IB, 44, 10, false, true},  // Belgrade: left out of the draw
    {"Russian", IB, 43, 10, false, true},
    {"Russian", CB, 45, 8, true, true},  // Manchuria
    {"Russian", WF, 44, 6, false, true},
    {"Partisan", EF, 41, 6, true, true},
    {"Partisan", EF, 44, 8, true, true},
    {"Partisan", IB, 41, 7, true, true},
    {"Partisan", IB, 45, 4, true, true},
    {"Partisan", WF, 44, 8, true, true},  // the French resistance
    {"Partisan", EF, 40, 6, false, false},
    {"Polish", EF, 39, 9, true, true},
    {"Polish", EF, 40, 5, false, false},
    {"Greek", IB, 40, 10, true, true},
    {"Greek", IB, 41, 5, true, true},  // Crete
    {"Greek", IB, 41, 6, false, false},
    {"Greek", NA, 42, 10, true, true},  // El Alamein
    {"Greek", IB, 44, 9, true, true},   // Rimini
    {"Norwegian", WF, 40, 4, true, true},
    {"Norwegian", WF, 40, 6, true, true},
    {"Norwegian", WF, 40, 7, false, false},
};

TEST(EastPurchase, OffersMatchWhenTheNationFought) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(std::string(c.nat) + " " + core::theatre[c.theatre] + " " + std::to_string(c.month) +
                     "/" + std::to_string(c.year));
        const auto f = side(c.nat, c.theatre, c.year, c.month);
        const Offer rare = purchase(f, 1.6f);
        EXPECT_GE(rare.infantry, 3);
        if (c.fought) {
            EXPECT_GT(rare.vehicles, 0);
            EXPECT_GT(rare.guns, 0);
            // The commonest roll offers something but never more than the rarest.
            const Offer common = purchase(f, 0.9f);
            EXPECT_GT(common.vehicles + common.guns, 0);
            EXPECT_LE(common.vehicles, rare.vehicles);
        } else {
            EXPECT_EQ(rare.vehicles, 0);
            EXPECT_EQ(rare.guns, 0);
        }
        if (!c.oba) {
            EXPECT_EQ(rare.oba, -1);
            continue;
        }
        ASSERT_GE(rare.oba, 0);
        // Each battery is a name for the screen and a base cost to price.
        for (const auto& b : rare.tables[rare.oba].battery) {
            EXPECT_GT(std::strlen(b.name), 0u);
            EXPECT_GE(b.cost, 1);
        }
    }
}

// OBA tables ordered by date and not overlapping, since the purchase takes
// the first that contains the date.
TEST(EastPurchase, ObaTablesFollowEachOther) {
    for (const char* nat : {"Russian", "Partisan", "Polish", "Greek", "Norwegian"}) {
        SCOPED_TRACE(nat);
        const auto o = purchase(side(nat, EF, 41, 1), 1.6f);
        ASSERT_FALSE(o.tables.empty());
        for (std::size_t i = 1; i < o.tables.size(); ++i) {
            const auto& a = o.tables[i - 1];
            const auto& b = o.tables[i];
            EXPECT_LT(a.to_year * 100 + a.to_month, b.from_year * 100 + b.from_month);
        }
    }
}

int rank(const char* cls) {
    const std::string c = cls;
    if (c == "E" || c == "SS") return 3;
    if (c == "1") return 2;
    if (c == "2") return 1;
    if (c == "C") return 0;
    return -1;  // "P" and others stand apart
}

// Sizes the nations must have, and squad prices that rank elite over first
// line over second line over conscripts.
TEST(EastPurchase, ListsAreLargeEnoughAndSquadsRankByClass) {
    const struct {
        const char* nat;
        int infantry, vehicles, guns;
        const char* must_have_class;
    } cases[] = {
        {"Russian", 6, 40, 20, "E"}, {"Partisan", 3, 8, 5, "P"},  {"Polish", 3, 8, 5, "C"},
        {"Greek", 3, 8, 5, "E"},     {"Norwegian", 3, 1, 5, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nat);
        auto nf = files::NatFile::open(path_of(c.nat));
        const auto inf = nf.read_infantry();
        EXPECT_GE(static_cast<int>(inf.size()), c.infantry);
        EXPECT_LE(inf.size(), 11u);
        EXPECT_GE(nf.read_units(core::UnitKind::Vehicle).count(), c.vehicles);
        EXPECT_GE(nf.read_units(core::UnitKind::Ordnance).count(), c.guns);
        EXPECT_TRUE(std::any_of(inf.begin(), inf.end(), [&](const core::InfRecord& r) {
            return std::strcmp(r.unit_class, c.must_have_class) == 0;
        }));
        for (const auto& hi : inf)
            for (const auto& lo : inf) {
                if (rank(hi.unit_class) > rank(lo.unit_class) && rank(lo.unit_class) >= 0) {
                    EXPECT_GT(hi.mpv, lo.mpv)
                        << hi.type << " " << hi.unit_class << " vs " << lo.type << " " << lo.unit_class;
                }
            }
    }
}

}  // namespace
