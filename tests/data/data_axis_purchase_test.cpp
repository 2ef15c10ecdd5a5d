// Buys from the shipped German and Italian files through the program's reader,
// at dates in each theatre where those armies fought.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/force.h"
#include "files/natfile.h"

namespace {

enum Theatre { EF = 0, WF = 1, IB = 2, NA = 4 };

struct Offer {
    std::size_t infantry = 0;
    std::vector<std::string> vehicles, guns;
    bool oba = false;
    int weapons = 0;  // support weapons with a ratio in the side's year
};

bool has(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Reads the whole file in purchase order, as a side of that date would.
Offer offered(const char* nationality, int theatre, int year, int month, float rf) {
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
        if (t.from_year * 100 + t.from_month <= date && date <= t.to_year * 100 + t.to_month) o.oba = true;
    file.read_leader_ratio(force);
    for (const auto& w : file.read_sw_data())
        if (w.ratio[year - 39] != -1) ++o.weapons;
    return o;
}

struct Case {
    const char* nationality;
    int theatre, year, month;
    const char* vehicle;  // offered at RF 1.6 on that date
    const char* gun;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.nationality << " theatre " << c.theatre << " " << c.month << "/" << c.year;
}

class AxisPurchase : public ::testing::TestWithParam<Case> {};

TEST_P(AxisPurchase, OffersEverySectionWhereTheArmyFought) {
    const Case& c = GetParam();
    const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
    EXPECT_GE(o.infantry, 3u);
    EXPECT_TRUE(has(o.vehicles, c.vehicle)) << c.vehicle;
    EXPECT_TRUE(has(o.guns, c.gun)) << c.gun;
    EXPECT_TRUE(o.oba);
    EXPECT_GE(o.weapons, 3);
    // The commonest roll still finds transport and a gun.
    const Offer common = offered(c.nationality, c.theatre, c.year, c.month, 0.9f);
    EXPECT_FALSE(common.vehicles.empty());
    EXPECT_FALSE(common.guns.empty());
    EXPECT_LT(common.vehicles.size(), o.vehicles.size());
}

INSTANTIATE_TEST_SUITE_P(Dates, AxisPurchase, ::testing::Values(
    Case{"German", EF, 39, 9, "PzKpfw 35(t)", "3.7cm PaK 35/36"},
    Case{"German", EF, 41, 6, "PzKpfw IIIG", "5cm PaK 38"},
    Case{"German", EF, 43, 7, "Elefant", "7.5cm PaK 40"},
    Case{"German", EF, 45, 5, "Jagdpanzer 38(t)", "8.8cm PaK 43"},
    Case{"German", WF, 40, 4, "PzKpfw IB", "7.5cm GebG 36"},
    Case{"German", WF, 40, 6, "PzKpfw IIIE", "4.7cm PaK(t)"},
    Case{"German", WF, 42, 8, "PzKpfw 38H 735(f)", "4.7cm PaK(t)"},
    Case{"German", WF, 44, 6, "PzKpfw VA Panther", "2cm Flakvierling 38"},
    Case{"German", WF, 44, 12, "Jagdtiger", "8.8cm PaK 43"},
    Case{"German", IB, 41, 5, "PzKpfw IIC", "7.5cm LG 40"},
    Case{"German", IB, 42, 8, "PzKpfw 38H 735(f)", "7.5cm GebG 36"},
    Case{"German", IB, 44, 2, "Elefant", "8.8cm PaK 43/41"},
    Case{"German", NA, 41, 2, "PzKpfw IA", "8.8cm FlaK 18/36"},
    Case{"German", NA, 43, 5, "PzKpfw VIE Tiger", "7.5cm PaK 40"},
    Case{"Italian", IB, 40, 6, "L3/35 Lf", "Cannone da 47/32"},  // the Alpine front
    Case{"Italian", IB, 40, 11, "L3/33", "Cannone da 65/17"},
    Case{"Italian", IB, 41, 4, "M13/40", "Obice da 75/18"},
    Case{"Italian", IB, 42, 6, "Fiat 3000", "Mortaio da 81/14"},
    Case{"Italian", IB, 43, 9, "P40", "Cannone da 90/53"},
    Case{"Italian", IB, 44, 12, "M15/42", "Obice da 100/17"},
    Case{"Italian", NA, 40, 9, "M11/39", "Obice da 149/13"},
    Case{"Italian", NA, 42, 6, "Semovente M40 da 75/18", "Cannone da 75/46"},
    Case{"Italian", NA, 43, 5, "AS 42 Sahariana", "Breda 37/54"},
    Case{"Italian", EF, 41, 8, "L3/35", "Cannone da 75/27"},
    Case{"Italian", EF, 43, 2, "L6/40", "Cannone da 105/28"}));

// Types are offered only inside their service periods.
TEST(AxisPurchase, KeepsUnitsToTheirServiceDates) {
    const struct {
        const char* nationality;
        int theatre, year, month;
        const char* absent;
    } cases[] = {
        {"German", EF, 42, 12, "PzKpfw VA Panther"},
        {"German", WF, 40, 6, "PzKpfw VIE Tiger"},
        {"German", NA, 43, 5, "PzKpfw VIB Tiger II"},
        {"German", EF, 44, 6, "PzKpfw IA"},
        {"Italian", NA, 40, 9, "M14/41"},
        {"Italian", EF, 42, 8, "M13/40"},
    };
    for (const auto& c : cases) {
        const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
        EXPECT_FALSE(has(o.vehicles, c.absent)) << c.nationality << " " << c.absent;
    }
}

// Between the armistice and the northern divisions of 1944 the Italian file
// offers nothing.
TEST(AxisPurchase, ItalianFileIsEmptyAfterTheArmistice) {
    const Offer o = offered("Italian", IB, 43, 10, 1.6f);
    EXPECT_TRUE(o.vehicles.empty());
    EXPECT_TRUE(o.guns.empty());
    EXPECT_FALSE(o.oba);
}

}  // namespace
