#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/headless.h"
#include "core/purchase.h"
#include "core/scenario.h"
#include "screens/rules_screens.h"
#include "screens/toolkit/windows.h"
#include "snapshots.h"

namespace {

using con::Headless;

// Inside the "Bonus Infantry" box (5,7)-(77,22).
std::string at(int x, int y, int len) { return Headless::text(5 + x, 7 + y, len); }
// The same in a picture of the screen taken at a pause.
std::string at(const std::string& dump, int x, int y, int len) {
    return dump.substr(static_cast<std::size_t>((7 + y - 1) * 81 + (5 + x - 1)),
                       static_cast<std::size_t>(len));
}

std::vector<core::InfRecord> sample() {
    // Weighted total 400: the first type has the most squads.
    core::InfRecord a;
    std::strcpy(a.type, "4-6-7");
    a.mpv = 10;
    a.bought = {30};  // 300
    core::InfRecord b;
    std::strcpy(b.type, "4-4-7");
    b.mpv = 8;
    b.bought = {0, 5};  // 8 x 5 x 2.0 = 80
    core::InfRecord c;
    std::strcpy(c.type, "2-3-7");
    c.mpv = 2;
    c.bought = {10};  // 20
    return {a, b, c};
}

struct Bonus : ::testing::Test {
    Headless h;
    scr::ScreenBuffer picture;
    Snapshots p{h};
    core::ForceInfo force;
    core::ScenarioRecord scen;
    std::vector<core::InfRecord> inf = sample();
    Bonus() {
        scr::InitScreenBuffer(picture, 0xB2, 7);
        std::strcpy(force.nationality, "German");
    }
    void run() { scr::det_bonus_inf(picture, force, inf, core::Purchase::kOwnScenario, scen); }
};

}  // namespace

TEST_F(Bonus, AskedElrsGiveBonusSquadsToTheLargestType) {
    h.type("2\r4\r");
    run();
    EXPECT_EQ(force.elr, 2);
    EXPECT_EQ(inf[0].bought[0], 38);  // 400 x 2 / 100 = 8 more
    EXPECT_EQ(inf[1].bought, (std::array<std::int16_t, 8>{0, 5}));
    EXPECT_EQ(inf[2].bought[0], 10);
    ASSERT_EQ(p.pauses().size(), 1u);
    EXPECT_EQ(p.pauses()[0].ms, 2500);
    const std::string& shot = p.pauses()[0].screen;
    EXPECT_EQ(at(shot, 2, 10, 69), "You're entitled to 8 Bonus infantry squads of point value 10 or less.");
    EXPECT_EQ(at(shot, 16, 11, 38), "The additional squads have been added.");
    EXPECT_EQ(at(shot, 1, 11, 15), std::string(15, ' '));
    // Afterwards the data area is repainted.
    EXPECT_FALSE(Headless::contains("Bonus Infantry"));
}

TEST_F(Bonus, TheWindowWhileItAsks) {
    h.type("2\r");
    EXPECT_THROW(run(), con::OutOfKeys);
    EXPECT_TRUE(Headless::contains(" Bonus Infantry "));
    EXPECT_EQ(at(19, 3, 34), "Checking for Bonus Infantry Squads");
    EXPECT_EQ(Headless::fg(24, 10), 4);
    EXPECT_EQ(Headless::bg(24, 10), 7);
    EXPECT_EQ(at(20, 11, 33), "Enter your opponents ELR value.  ");
    EXPECT_EQ(at(1, 11, 19), std::string(19, ' '));  // the own ELR prompt was cleared
    EXPECT_EQ(at(53, 11, 1), "3");                   // starting value
}

TEST_F(Bonus, ScenarioElrs) {
    struct Case {
        int side;
        std::int16_t own, opp;
        int bonus;
        int pause;
        const char* text;
        int x;
    };
    const std::vector<Case> cases = {
        {0, 2, 4, 8, 2500, "The additional squads have been added.", 16},
        {1, 1, 4, 12, 2500, "The additional squads have been added.", 16},
        {0, 5, 9, 0, 1500, "You are not entitled to bonus infantry.", 18},
        {1, 3, 3, 0, 1500, "You are not entitled to bonus infantry.", 17},
        {0, 4, 2, 0, 1500, "You are not entitled to bonus infantry.", 17},
    };
    for (const auto& c : cases) {
        Headless qh;  // no keys: nothing may be asked
        Snapshots q(qh);
        core::ForceInfo f;
        std::vector<core::InfRecord> v = sample();
        scen.elr[c.side] = c.own;
        scen.elr[1 - c.side] = c.opp;
        scr::det_bonus_inf(picture, f, v, c.side, scen);
        EXPECT_EQ(f.elr, c.own);
        EXPECT_EQ(v[0].bought[0], 30 + c.bonus) << c.side << " " << c.own;
        ASSERT_EQ(q.pauses().size(), 1u);
        EXPECT_EQ(q.pauses()[0].ms, c.pause);
        EXPECT_EQ(at(q.pauses()[0].screen, c.x, 11, static_cast<int>(std::strlen(c.text))), c.text);
    }
}

TEST_F(Bonus, TooSmallATotalGivesNoSquads) {
    inf = {sample()[2]};  // 20 x 1 / 100
    h.type("1\r2\r");
    run();
    EXPECT_EQ(inf[0].bought[0], 10);
    ASSERT_EQ(p.pauses().size(), 1u);
    EXPECT_EQ(at(p.pauses()[0].screen, 17, 11, 38), "You are entitled to no bonus infantry.");
    EXPECT_EQ(at(p.pauses()[0].screen, 2, 10, 20), std::string(20, ' '));
}

TEST_F(Bonus, EscapeAndNothingBought) {
    h.type("\x1b");
    run();
    EXPECT_EQ(inf[0].bought[0], 30);
    EXPECT_TRUE(p.pauses().empty());
    EXPECT_TRUE(Headless::contains(" Bonus Infantry "));  // left for the next step

    // Esc at the opponent's ELR as well.
    inf = sample();
    h.type("1\r\x1b");
    run();
    EXPECT_EQ(inf[0].bought[0], 30);
    EXPECT_TRUE(p.pauses().empty());
}

TEST(BonusNone, NothingBoughtShowsNothing) {
    Headless h;
    scr::ScreenBuffer picture;
    scr::InitScreenBuffer(picture, 0xB2, 7);
    std::vector<core::InfRecord> none(3);
    core::ForceInfo f;
    core::ScenarioRecord scen;
    scr::det_bonus_inf(picture, f, none, core::Purchase::kOwnScenario, scen);
    EXPECT_EQ(f.elr, 3);
    EXPECT_FALSE(Headless::contains("Bonus Infantry"));
    EXPECT_EQ(h.elapsed_ms(), 0);
}
