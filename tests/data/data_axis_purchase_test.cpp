// Buys from the shipped German and Italian files through the program's reader,
// at dates in each theatre where those armies fought.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/data/offered.h"
#include "tests/param_names.h"

namespace {

enum Theatre { EF = 0, WF = 1, IB = 2, NA = 4 };

using data_test::has;
using data_test::Offer;
using data_test::offered;

using data_test::Case;

class AxisPurchase : public ::testing::TestWithParam<Case> {};

TEST_P(AxisPurchase, OffersEverySectionWhereTheArmyFought) {
    data_test::expect_every_section(GetParam(), 3u, 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, AxisPurchase,
    ::testing::Values(Case{"German", EF, 39, 9, "PzKpfw 35(t)", "3.7cm PaK 35/36"},
                      Case{"German", EF, 41, 6, "PzKpfw IIIG", "5cm PaK 38"},
                      Case{"German", EF, 43, 7, "Elefant", "7.5cm PaK 40"},
                      Case{"German", EF, 45, 5, "Jagdpanzer 38(t)", "8.8cm PaK 43"},
                      Case{"German", WF, 40, 4, "PzKpfw IB", "7.5cm GebG 36"},
                      Case{"German", WF, 40, 6, "PzKpfw IIIE", "4.7cm PaK(t)"},
                      Case{"German", WF, 42, 8, "PzKpfw 38H 735(f)", "4.7cm PaK(t)"},
                      Case{"German", WF, 44, 6, "PzKpfw VA Panther", "2cm Flakvierling 38"},
                      Case{"German", WF, 45, 1, "Jagdtiger", "8.8cm PaK 43"},
                      Case{"German", IB, 41, 5, "PzKpfw IIC", "7.5cm LG 40"},
                      Case{"German", IB, 42, 8, "PzKpfw 38H 735(f)", "7.5cm GebG 36"},
                      Case{"German", IB, 44, 2, "Elefant", "8.8cm PaK 43/41"},
                      Case{"German", NA, 41, 2, "PzKpfw IA", "8.8cm FlaK 18/36"},
                      Case{"German", NA, 43, 5, "PzKpfw VIE Tiger", "7.5cm PaK 40"},
                      Case{"Italian", IB, 40, 6, "L3/35 Lf", "Cannone da 47/32"},  // the Alpine front
                      Case{"Italian", IB, 40, 11, "L3/33", "Cannone da 65/17"},
                      Case{"Italian", IB, 41, 4, "M13/40", "Obice da 75/18"},
                      Case{"Italian", IB, 42, 6, "Fiat 3000", "Mortaio da 81/14"},
                      Case{"Italian", IB, 43, 9, "Semovente M41 90/53", "Cannone da 90/53"},
                      Case{"Italian", IB, 44, 12, "M15/42", "Obice da 100/17"},
                      Case{"Italian", NA, 40, 9, "M11/39", "Obice da 149/13"},
                      Case{"Italian", NA, 42, 6, "Semovente M40 75/18", "Cannone da 75/46"},
                      Case{"Italian", NA, 43, 5, "AS 42 Sahariana", "Breda 37/54"},
                      Case{"Italian", EF, 41, 8, "L3/35", "Cannone da 75/27"},
                      Case{"Italian", EF, 43, 2, "L6/40", "Cannone da 105/28"}),
    data_test::case_name);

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
