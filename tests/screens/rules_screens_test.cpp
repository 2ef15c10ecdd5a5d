#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/headless.h"
#include "core/scenario.h"
#include "screens/rules_screens.h"
#include "screens/toolkit/windows.h"

namespace {

using con::Headless;

// Inside the "Bonus Infantry" box (5,7)-(77,22).
std::string at(int x, int y, int len) { return Headless::text(5 + x, 7 + y, len); }
// The same in a picture of the screen taken by Pauses.
std::string at(const std::string& dump, int x, int y, int len) {
    return dump.substr(static_cast<std::size_t>((7 + y - 1) * 81 + (5 + x - 1)),
                       static_cast<std::size_t>(len));
}

// Headless in every respect, but keeps a picture of the screen at every pause,
// so that what a window shows before it is repainted can be read.
struct Pauses final : con::Backend {
    Headless h;
    std::vector<std::pair<int, std::string>> shots;
    Pauses() { con::set_backend(this); }
    ~Pauses() override { con::set_backend(nullptr); }
    void present(const con::Screen& s) override { h.present(s); }
    int read_key() override { return h.read_key(); }
    bool key_waiting() override { return h.key_waiting(); }
    void discard_typeahead() override { h.discard_typeahead(); }
    void tone(int hz) override { h.tone(hz); }
    void silence() override { h.silence(); }
    void bell() override { h.bell(); }
    void sleep_ms(int ms) override {
        shots.emplace_back(ms, Headless::dump());
        h.sleep_ms(ms);
    }
    std::time_t now() override { return h.now(); }
};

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
    Pauses p;
    core::ForceInfo force;
    core::ScenarioRecord scen;
    std::vector<core::InfRecord> inf = sample();
    Bonus() {
        scr::InitScreenBuffer(0xB2, 7);
        std::strcpy(force.nationality, "German");
        core::scen_flag = -1;
    }
    ~Bonus() override { core::scen_flag = -1; }
    void run() { scr::det_bonus_inf(force, inf.data(), static_cast<std::int16_t>(inf.size()), scen); }
};

}  // namespace

TEST_F(Bonus, AskedElrsGiveBonusSquadsToTheLargestType) {
    p.h.type("2\r4\r");
    run();
    EXPECT_EQ(force.elr, 2);
    EXPECT_EQ(inf[0].bought[0], 38);  // 400 x 2 / 100 = 8 more
    EXPECT_EQ(inf[1].bought, (std::array<std::int16_t, 8>{0, 5}));
    EXPECT_EQ(inf[2].bought[0], 10);
    ASSERT_EQ(p.shots.size(), 1u);
    EXPECT_EQ(p.shots[0].first, 2500);
    const std::string& shot = p.shots[0].second;
    EXPECT_EQ(at(shot, 2, 10, 69),
              "You're entitled to 8 Bonus infantry squads of point value 10 or less.");
    EXPECT_EQ(at(shot, 16, 11, 38), "The additional squads have been added.");
    EXPECT_EQ(at(shot, 1, 11, 15), std::string(15, ' '));
    // Afterwards the data area is repainted.
    EXPECT_FALSE(Headless::contains("Bonus Infantry"));
}

TEST_F(Bonus, TheWindowWhileItAsks) {
    p.h.type("2\r");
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
        Pauses q;  // no keys: nothing may be asked
        core::ForceInfo f;
        std::vector<core::InfRecord> v = sample();
        core::scen_flag = static_cast<std::int16_t>(c.side);
        scen.elr[c.side] = c.own;
        scen.elr[1 - c.side] = c.opp;
        scr::det_bonus_inf(f, v.data(), 3, scen);
        EXPECT_EQ(f.elr, c.own);
        EXPECT_EQ(v[0].bought[0], 30 + c.bonus) << c.side << " " << c.own;
        ASSERT_EQ(q.shots.size(), 1u);
        EXPECT_EQ(q.shots[0].first, c.pause);
        EXPECT_EQ(at(q.shots[0].second, c.x, 11, static_cast<int>(std::strlen(c.text))), c.text);
    }
}

TEST_F(Bonus, TooSmallATotalGivesNoSquads) {
    inf = {sample()[2]};  // 20 x 1 / 100
    p.h.type("1\r2\r");
    run();
    EXPECT_EQ(inf[0].bought[0], 10);
    ASSERT_EQ(p.shots.size(), 1u);
    EXPECT_EQ(at(p.shots[0].second, 17, 11, 38), "You are entitled to no bonus infantry.");
    EXPECT_EQ(at(p.shots[0].second, 2, 10, 20), std::string(20, ' '));
}

TEST_F(Bonus, EscapeAndNothingBought) {
    p.h.type("\x1b");
    run();
    EXPECT_EQ(inf[0].bought[0], 30);
    EXPECT_TRUE(p.shots.empty());
    EXPECT_TRUE(Headless::contains(" Bonus Infantry "));  // left for the next step

    // Esc at the opponent's ELR as well.
    inf = sample();
    p.h.type("1\r\x1b");
    run();
    EXPECT_EQ(inf[0].bought[0], 30);
    EXPECT_TRUE(p.shots.empty());
}

TEST(BonusNone, NothingBoughtShowsNothing) {
    Headless h;
    scr::InitScreenBuffer(0xB2, 7);
    std::vector<core::InfRecord> none(3);
    core::ForceInfo f;
    core::ScenarioRecord scen;
    scr::det_bonus_inf(f, none.data(), 3, scen);
    EXPECT_EQ(f.elr, 3);
    EXPECT_FALSE(Headless::contains("Bonus Infantry"));
    EXPECT_EQ(h.elapsed_ms(), 0);
}
