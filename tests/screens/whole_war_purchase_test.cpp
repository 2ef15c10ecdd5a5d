// The purchase with the whole war: Japanese and Chinese offered when their
// data file is there, China/Burma and the Pacific as theatres, the checks
// against their theatre tables, and the query of a scenario that brings a
// nationality without a data file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/headless.h"
#include "core/edition.h"
#include "core/force.h"
#include "core/theatre_data.h"
#include "screens/purchase_driver.h"
#include "screens/side_setup.h"
#include "snapshots.h"
#include "tests/screens/purchase_fixture.h"

using con::Headless;
namespace key = con::key;

namespace {

class WholeWarPurchase : public purchase_test::InTempDir {
protected:
    core::Edition edition = core::Edition::whole_war();
};

std::string chosen_nationality(const char* keys, const core::Edition& edition) {
    Headless h;
    h.type(keys);
    core::ForceInfo f;
    const scr::ScreenBuffer picture;  // none: the menu alone
    if (scr::get_nationality(picture, f, edition) != 0) return "(none)";
    return f.nationality;
}

}  // namespace

TEST_F(WholeWarPurchase, JapaneseAndChineseOfferedWithTheirDataFiles) {
    purchase_test::write_nation("Japanese", purchase_test::small_nation());
    EXPECT_EQ(chosen_nationality("j", edition), "Japanese");
    {
        // No Chinese.dat yet: refused as before, the menu goes on.
        Headless h;
        h.type("cr");
        core::ForceInfo f;
        EXPECT_EQ(scr::get_nationality(picture, f, edition), 0);
        EXPECT_STREQ(f.nationality, "Russian");
        EXPECT_EQ(h.bells(), 1);
        EXPECT_EQ(h.elapsed_ms(), 1000);
    }
    purchase_test::write_nation("Chinese", purchase_test::small_nation());
    EXPECT_EQ(chosen_nationality("c", edition), "Chinese");

    // Without the switch the data files change nothing.
    edition = core::Edition::classic();
    EXPECT_EQ(chosen_nationality("jcg", edition), "German");
}

TEST_F(WholeWarPurchase, TheatreMenuOffersChinaBurmaAndThePacific) {
    struct Case {
        std::vector<int> keys;
        std::int16_t theatre;
    };
    const Case cases[] = {
        {{'c'}, 3},
        {{'P'}, 5},
        {{key::Down, key::Down, key::Down, key::Enter}, 3},
        {{key::Up, key::Enter}, 5},
        {{'n'}, 4},
    };
    for (const Case& c : cases) {
        Headless h;
        for (int k : c.keys) h.press(k);
        core::ForceInfo f;
        EXPECT_EQ(scr::get_theatre(picture, f, edition), 0);
        EXPECT_EQ(f.theatre_no, c.theatre);
        EXPECT_EQ(h.bells(), 0);
    }
}

TEST_F(WholeWarPurchase, CheckValidAgainstTheNewTheatres) {
    for (auto* t : {&theatres[5], &theatres[3]})
        for (auto& y : *t)
            for (auto& m : y) m.fill(9);
    theatres[5][2][2][6] = 1;   // Japanese, February 1942
    theatres[5][2][2][12] = 2;  // Dutch
    theatres[3][4][3][15] = 3;  // Chinese, March 1944
    struct Case {
        const char* nat;
        int theatre, year, month;
        std::int16_t valid;
    };
    const Case cases[] = {
        {"Japanese", 5, 42, 2, 1},  {"Dutch", 5, 42, 2, 1},   {"Chinese", 5, 42, 2, -1},
        {"Japanese", 5, 42, 3, -1}, {"Chinese", 3, 44, 3, 1}, {"Japanese", 3, 44, 3, -1},
    };
    for (const Case& c : cases) {
        core::ForceInfo f;
        std::snprintf(f.nationality, sizeof f.nationality, "%s", c.nat);
        f.theatre_no = static_cast<std::int16_t>(c.theatre);
        f.year = static_cast<std::int16_t>(c.year);
        f.month = static_cast<std::int16_t>(c.month);
        EXPECT_EQ(scr::CheckValid(f, theatres), c.valid)
            << c.nat << " " << c.theatre << " " << c.month << "-" << c.year;
    }
}

// A Japanese force for a Pacific scenario of one's own, through the whole
// purchase: menus, date, the check against the Pacific table, points.
TEST_F(WholeWarPurchase, JapaneseForceForAPacificScenario) {
    purchase_test::write_nation("Japanese", purchase_test::small_nation());
    purchase_test::write_forts();
    theatres[5][2][2].fill(9);
    theatres[5][2][2][6] = 1;
    Headless h;
    h.type("jp42\n2\n300\n").type("n").press(key::Esc, 40);
    core::ScenarioRecord s = purchase_test::scenario();
    core::Lcg15 rng;
    scr::dyo(picture, s, -1, edition, theatres, rng, {});
    EXPECT_GT(h.keys_left(), 0u);  // ended by itself
    EXPECT_FALSE(Headless::contains("does not list"));
    EXPECT_EQ(Headless::text(17, 2, 8), "Japanese");
    EXPECT_EQ(Headless::text(10, 3, 13), "2-42, Pacific");
    EXPECT_TRUE(Headless::contains(" File Print "));
}

TEST_F(WholeWarPurchase, QueryRefusesASideWithoutItsDataFile) {
    core::ScenarioRecord s = purchase_test::scenario("Japanese", "American");
    s.theatre_no = 5;
    {
        Headless h;
        Snapshots snaps(h);
        h.type("xa");
        EXPECT_EQ(scr::CheckPreExisting(picture, s, edition), 1);
        ASSERT_EQ(snaps.messages().size(), 1u);
        // the query window's interior starts at screen (6, 6)
        EXPECT_EQ(snaps.messages()[0].text(19, 18, 24), "Option Not Available Yet");
        EXPECT_EQ(snaps.messages()[0].attr(19, 18), 0x74);
        EXPECT_EQ(h.bells(), 1);
        EXPECT_EQ(Headless::text(19, 18, 24), std::string(24, ' '));
        EXPECT_EQ(Headless::bg(19, 18), 3);
    }
    purchase_test::write_nation("Japanese", purchase_test::small_nation());
    Headless h;
    h.type("x");
    EXPECT_EQ(scr::CheckPreExisting(picture, s, edition), 0);
    EXPECT_EQ(h.bells(), 0);

    // Without the switch the query takes the side as it always did.
    std::remove("Japanese.dat");
    edition = core::Edition::classic();
    Headless classic;
    classic.type("x");
    EXPECT_EQ(scr::CheckPreExisting(picture, s, edition), 0);
}
