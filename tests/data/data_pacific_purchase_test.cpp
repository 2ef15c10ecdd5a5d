// Buys from the shipped files in China/Burma and the Pacific through the
// program's reader: the Japanese and Chinese files, and what the Allied files
// offer in those two theatres.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/data/offered.h"

namespace {

enum Theatre { CB = 3, PAC = 5 };

using data_test::has;
using data_test::Offer;
using data_test::offered;

using data_test::Case;

class EastAsiaPurchase : public ::testing::TestWithParam<Case> {};

TEST_P(EastAsiaPurchase, OffersEverySectionWhereTheArmyFought) {
    data_test::expect_every_section(GetParam(), 5u, 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Japanese, EastAsiaPurchase,
    ::testing::Values(Case{"Japanese", CB, 39, 9, "Type 97 Chi-Ha", "Type 94 37mm AT Gun"},
                      Case{"Japanese", CB, 40, 6, "Type 92 Hvy Armd Car", "Type 92 70mm Bn Gun"},
                      Case{"Japanese", PAC, 41, 12, "Type 89A I-Go Ko", "Type 41 75mm Rgt Gun"},
                      Case{"Japanese", PAC, 42, 4, "Type 97 Shinhoto", "Type 96 150mm How"},
                      Case{"Japanese", CB, 42, 5, "Captured M3 Stuart", "Type 94 75mm Mtn Gun"},
                      Case{"Japanese", PAC, 44, 6, "Type 2 Ka-Mi", "Type 1 47mm AT Gun"},
                      Case{"Japanese", PAC, 45, 1, "Type 4 Ho-Ro", "Type 88 75mm AA Gun"},
                      Case{"Japanese", PAC, 45, 4, "Type 1 Ho-Ni I", "Type 98 320mm Spigot"},
                      Case{"Japanese", CB, 45, 8, "Type 4 Ke-Nu", "Type 1 47mm AT Gun"}),
    data_test::case_name);

INSTANTIATE_TEST_SUITE_P(
    Chinese, EastAsiaPurchase,
    ::testing::Values(Case{"Chinese", CB, 39, 12, "Vickers 6-ton Type B", "3.7cm PaK 36"},
                      Case{"Chinese", CB, 40, 3, "T-26 M1933", "45mm M1937 AT Gun"},
                      Case{"Chinese", CB, 44, 3, "M3A3 Light Tank", "37mm M3 AT Gun"},
                      Case{"Chinese", CB, 45, 2, "M4A4 Medium Tank", "105mm M2A1 Howitzer"}),
    data_test::case_name);

// The Allies' own entries for these theatres, at RF 1.6.
TEST(EastAsiaPurchase, AlliedFilesOfferWhatTheyFoughtWithThere) {
    const Case cases[] = {
        {"American", PAC, 42, 1, "M3 Light Tank", "155mm M1917 GPF Gun"},
        {"American", PAC, 44, 6, "M3A1 Satan Flame Tk", "57mm M1 AT Gun"},
        {"American", PAC, 45, 5, "M4A3 POA Flame Tank", "M45 Quadmount .50"},
        {"American", PAC, 45, 2, "M18 GMC", "37mm M3 AT Gun"},
        {"British", CB, 45, 3, "Priest", "25pdr Field Gun"},
        {"British", PAC, 45, 7, "Matilda Frog", "25pdr Short"},
        {"Dutch", PAC, 42, 3, "Alvis-Strauss. AC3D", "75mm Krupp Field Gun"},
        {"Russian", CB, 45, 8, "T-34/85 M1944", "57mm ZiS-2 AT Gun"},
        {"French", CB, 45, 3, "Renault FT", "65mm M mle 1906"},
    };
    for (const auto& c : cases) {
        const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
        EXPECT_TRUE(has(o.vehicles, c.vehicle)) << c.nationality << " " << c.vehicle;
        EXPECT_TRUE(has(o.guns, c.gun)) << c.nationality << " " << c.gun;
        EXPECT_TRUE(o.oba) << c.nationality;
    }
}

// Types are offered only inside their service periods.
TEST(EastAsiaPurchase, KeepsUnitsToTheirServiceDates) {
    const struct {
        const char* nationality;
        int theatre, year, month;
        const char* absent;
    } cases[] = {
        {"Japanese", PAC, 44, 1, "Type 2 Ka-Mi"},        {"Japanese", PAC, 44, 12, "Type 4 Ho-Ro"},
        {"Japanese", CB, 41, 6, "Type 97 Shinhoto"},     {"Japanese", CB, 45, 7, "Type 4 Ke-Nu"},
        {"Chinese", CB, 44, 1, "M3A3 Light Tank"},       {"Chinese", CB, 44, 12, "M4A4 Medium Tank"},
        {"Chinese", CB, 42, 1, "Vickers 6-ton Type B"},  {"British", CB, 45, 1, "Priest"},
        {"American", PAC, 45, 3, "M4A3 POA Flame Tank"},
    };
    for (const auto& c : cases) {
        const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
        EXPECT_FALSE(has(o.vehicles, c.absent)) << c.nationality << " " << c.absent;
    }
}

// Nothing before the war in the Pacific, and the Chinese never fought there.
TEST(EastAsiaPurchase, OffersNothingWhereTheArmyDidNotFight) {
    const struct {
        const char* nationality;
        int theatre, year, month;
    } cases[] = {
        {"Japanese", PAC, 41, 11}, {"Chinese", PAC, 44, 6}, {"Japanese", 0, 43, 6},  // Eastern Front
    };
    for (const auto& c : cases) {
        const Offer o = offered(c.nationality, c.theatre, c.year, c.month, 1.6f);
        EXPECT_TRUE(o.vehicles.empty()) << c.nationality;
        EXPECT_TRUE(o.guns.empty()) << c.nationality;
    }
}

// Support weapons that came late are rationed only from their first year.
TEST(EastAsiaPurchase, SupportWeaponsFollowTheirYears) {
    const struct {
        const char* nationality;
        int year;
        const char* weapon;
        bool allowed;
    } cases[] = {
        {"Japanese", 43, "Lunge mine", false},   {"Japanese", 44, "Lunge mine", true},
        {"Japanese", 39, "Type 99 LMG", false},  {"Japanese", 42, "Type 99 LMG", true},
        {"Japanese", 39, "50mm knee MTR", true}, {"Japanese", 45, "Type 92 HMG", true},
        {"Chinese", 43, "BAZ", false},           {"Chinese", 44, "BAZ", true},
        {"Chinese", 43, "ATR", false},           {"Chinese", 41, "ATR", true},
    };
    for (const auto& c : cases) {
        const Offer o = offered(c.nationality, CB, c.year, 6, 1.6f);
        EXPECT_EQ(has(o.weapons, c.weapon), c.allowed) << c.nationality << " " << c.weapon << " 19" << c.year;
    }
}

// The Japanese rockets and spigot mortars fired only in 1945.
TEST(EastAsiaPurchase, JapaneseRocketBatteriesFrom1945) {
    EXPECT_FALSE(has(offered("Japanese", PAC, 44, 12, 1.6f).batteries, "200mm R"));
    EXPECT_TRUE(has(offered("Japanese", PAC, 45, 2, 1.6f).batteries, "200mm R"));
    EXPECT_TRUE(has(offered("Chinese", CB, 43, 10, 1.6f).batteries, "155mm"));
    EXPECT_FALSE(has(offered("Chinese", CB, 43, 9, 1.6f).batteries, "155mm"));
}

}  // namespace
