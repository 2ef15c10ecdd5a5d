// The '-' key of the infantry, vehicle, ordnance and fortification screens:
// units bought go back at the price they cost, never more than were bought;
// and the line the purchase keys add to the help window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "purchase_fixture.h"
#include "screens/fort_purchase.h"
#include "screens/infantry_purchase.h"
#include "screens/purchase_session.h"
#include "screens/unit_purchase.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

// Window position (x, y) of the list windows on screen.
int sx(int x) { return x + 3; }
int sy(int y) { return y + 6; }

// Points remaining in the header, at (48, 2) of its interior.
std::string header_points() { return Headless::text(50, 3, 5); }

core::InfRecord squad(const char* type, const char* cls, std::int16_t mpv) {
    core::InfRecord r;
    std::snprintf(r.type, sizeof r.type, "%s", type);
    std::snprintf(r.unit_class, sizeof r.unit_class, "%s", cls);
    r.mpv = mpv;
    return r;
}

class InfantryReturn : public purchase_test::PurchaseScreen {
protected:
    std::int16_t run(scr::PurchaseSession* session = nullptr) {
        return scr::PurchInf(picture, force, inf, surcharge, current, session);
    }
    // Enter or '-', a quantity, Enter, Down `cls` times, Enter.
    void dialogue(int k, int qty, int downs) {
        h.press(k).type(std::to_string(qty)).press(key::Enter).press(key::Down, downs).press(key::Enter);
    }
    std::vector<core::InfRecord> inf;
};

TEST_F(InfantryReturn, SquadsGoBackAtTheirClassPriceAndTheRowAndHeaderFollow) {
    Snapshots rec(h);
    surcharge = 1;
    inf = {squad("4-6-7", "1", 10), squad("6-5-8", "E", 14)};
    force.points_left = 500;
    h.press(key::Down);
    dialogue(key::Enter, 3, 1);  // three Assault Engineers: 3 x (28 + 1)
    dialogue(key::Enter, 2, 0);  // two Normal: 2 x 15
    // Two Assault Engineers back: the choice offers only the classes held,
    // Normal first, so one Down reaches Assault Engineer.
    dialogue('-', 2, 1);
    h.press(key::Esc);
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(force.points_left, 500 - 87 - 30 + 58);
    EXPECT_EQ(inf[1].bought[0], 2);
    EXPECT_EQ(inf[1].bought[1], 1);
    EXPECT_TRUE(rec.pauses().empty());
    EXPECT_EQ(Headless::text(sx(28), sy(5), 2), " 2");
    EXPECT_EQ(Headless::text(sx(35), sy(5), 2), " 1");
    EXPECT_EQ(Headless::text(sx(67), sy(5), 3), "  3");
    EXPECT_EQ(Headless::text(sx(19), sy(5), 2), "15");  // the MPV column back from the price
    EXPECT_EQ(header_points(), "441  ");
}

TEST_F(InfantryReturn, NeverMoreThanWereBought) {
    struct Case {
        const char* what;
        std::vector<int> keys;   // after buying 2 Normal and 1 Assault Engineer
        const char* refused_at;  // row 15 while refused, nullptr: nothing refused
    };
    const Case cases[] = {
        // more than the entry holds: refused at the quantity, then Esc
        {"more than held",
         {'-', '4', key::Enter, key::Esc},
         "How many 6-5-8's would you like to return?   4"},
        // three are held, but only one in the class chosen
        {"more than the class",
         {'-', '2', key::Enter, key::Down, key::Enter, key::Esc},
         "Select the type of the 6-5-8's using \x18 and \x19. Assault Engineer"},
        // Esc at the class goes back to the quantity; 0 ends
        {"esc and zero", {'-', '1', key::Enter, key::Esc, '0', key::Enter}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshots rec(h);
        inf = {squad("6-5-8", "E", 14)};
        force.points_left = 500;
        dialogue(key::Enter, 2, 0);
        dialogue(key::Enter, 1, 1);
        for (int k : c.keys) h.press(k);
        h.press(key::Esc);
        const int bells = h.bells();
        EXPECT_EQ(run(), 3);
        EXPECT_EQ(force.points_left, 500 - 28 - 28);
        EXPECT_EQ(inf[0].bought[0], 2);
        EXPECT_EQ(inf[0].bought[1], 1);
        EXPECT_EQ(h.bells() - bells, c.refused_at ? 1 : 0);
        if (c.refused_at) {
            ASSERT_EQ(rec.pauses().size(), 1u);
            EXPECT_EQ(rec.pauses()[0].text(sx(25), sy(17), 23), "Not That Many Purchased");
            EXPECT_EQ(trim(rec.pauses()[0].text(sx(2), sy(15), 71)), c.refused_at);
        }
        EXPECT_EQ(Headless::text(sx(19), sy(4), 2), "14");
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(InfantryReturn, AnEntryWithNothingBoughtSaysSoWithoutAPrompt) {
    Snapshots rec(h);
    inf = {squad("4-6-7", "1", 10)};
    h.type("-").press(key::Esc);
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].text(sx(25), sy(17), 23), "Not That Many Purchased");
    EXPECT_EQ(trim(rec.pauses()[0].text(sx(1), sy(15), 70)), "");
    EXPECT_EQ(force.points_left, 500);
}

// The second pass may give back squads of the first: its count falls below 0.
TEST_F(InfantryReturn, ALaterCallMayReturnSquadsOfAnEarlierOne) {
    inf = {squad("4-6-7", "1", 10)};
    inf[0].bought[0] = 4;
    force.points_left = 100;
    dialogue('-', 3, 0);
    h.press(key::Esc);
    EXPECT_EQ(run(), -3);
    EXPECT_EQ(inf[0].bought[0], 1);
    EXPECT_EQ(force.points_left, 130);
}

TEST_F(InfantryReturn, HelpListsThePurchaseKeysOnlyWhereTheyWork) {
    inf = {squad("4-6-7", "1", 10)};
    h.type("?");
    until_keys_run_out([this] { run(); });
    EXPECT_FALSE(Headless::contains(scr::kPurchaseKeysHelp));
    scr::PurchaseSession session(force);
    h.type("?");
    until_keys_run_out([&] { run(&session); });
    // The help window's interior starts at screen (21, 6); its lines from
    // row 3, the new one after "<ESC> = Exit".
    EXPECT_EQ(Headless::text(21, 15, 15), "  <ESC>  = Exit");
    EXPECT_EQ(Headless::text(21, 16, 34), scr::kPurchaseKeysHelp);
}

class ListReturn : public purchase_test::PurchaseScreen {
protected:
    void fill_units(int n, std::int16_t bpv) {
        for (int i = 0; i < n; ++i) {
            core::UnitRecord r;
            std::snprintf(r.name, sizeof r.name, "U%d", i);
            std::strcpy(r.type, "MT");
            r.bpv = bpv;
            units.push_back(r);
        }
    }
    core::UnitList units;
    core::FortList forts;
};

TEST_F(ListReturn, VehiclesGoBackAtTheirBpvNeverMoreThanBought) {
    Snapshots rec(h);
    fill_units(3, 40);
    force.points_left = 200;
    h.press(key::Enter).type("3").press(key::Enter);                      // 120
    h.type("-").type("4").press(key::Enter).type("2").press(key::Enter);  // 4 refused, 2 back
    h.press(key::Down).type("-");                                         // none of U1
    h.press(key::Esc);
    EXPECT_EQ(scr::PurchRecord(picture, force, units.first(), units.last(), core::UnitKind::Vehicle, current),
              1);
    EXPECT_EQ(units.first()->purchased, 1);
    EXPECT_EQ(force.points_left, 160);
    ASSERT_EQ(rec.pauses().size(), 2u);
    EXPECT_EQ(rec.pauses()[0].text(sx(3), sy(16), 39), "How many U0's would you like to return?");
    EXPECT_EQ(rec.pauses()[0].text(sx(25), sy(17), 23), "Not That Many Purchased");
    EXPECT_EQ(rec.pauses()[1].text(sx(25), sy(17), 23), "Not That Many Purchased");
    EXPECT_EQ(trim(rec.pauses()[1].text(sx(3), sy(16), 60)), "");
    EXPECT_EQ(Headless::text(sx(67), sy(3), 8), "1       ");
    EXPECT_EQ(Headless::text(sx(32), sy(17), 10), "? for Help");
    EXPECT_EQ(header_points(), "160  ");
}

TEST_F(ListReturn, FortificationsGoBackToo) {
    core::FortRecord wire;
    std::strcpy(wire.name, "Wire");
    wire.bpv = 4;
    forts.push_back(wire);
    force.points_left = 20;
    h.press(key::Enter).type("5").press(key::Enter);  // all 20 points
    h.type("-").type("2").press(key::Enter);
    h.press(key::Esc);
    EXPECT_EQ(
        scr::PurchaseFortRecord(picture, force, forts.first(), forts.last(), scr::HeaderRf::None, current),
        3);
    EXPECT_EQ(forts.first()->purchased, 3);
    EXPECT_EQ(force.points_left, 8);
    // "  %-25s         %-10d" from column 10, then the count
    EXPECT_EQ(Headless::text(sx(10 + 2 + 25 + 9 + 10), sy(3), 5), "3    ");
}

TEST_F(ListReturn, HelpOfTheListsHasTheLineAfterTheirOwn) {
    fill_units(1, 40);
    scr::PurchaseSession session(force);
    h.type("?");
    until_keys_run_out([&] {
        scr::PurchRecord(picture, force, units.first(), units.last(), core::UnitKind::Ordnance, current,
                         &session);
    });
    // with the two 'I' lines, "<ESC> = Exit" is on row 12
    EXPECT_EQ(Headless::text(21, 17, 15), "  <ESC>  = Exit");
    EXPECT_EQ(Headless::text(21, 18, 34), scr::kPurchaseKeysHelp);
}

}  // namespace

namespace {

// More lines than the window holds are paged; the totals stay in view.
TEST_F(ListReturn, BoughtWindowPagesALongList) {
    std::vector<core::InfRecord> inf(15);
    for (std::size_t i = 0; i < inf.size(); ++i) {
        std::snprintf(inf[i].type, sizeof inf[i].type, "T%zu", i);
        inf[i].mpv = 10;
        inf[i].bought[0] = 1;
    }
    force.total_points = 500;
    force.points_left = 350;
    scr::PurchaseSession session(force);
    session.sources.infantry = inf;
    scr::WindowSpec back;
    // The window's interior starts at screen (4, 7); lines from its row 3.
    auto item = [](int line) { return trim(Headless::text(19, 9 + line, 36)); };
    EXPECT_THROW(session.show_bought(back), con::OutOfKeys);
    EXPECT_EQ(item(0), "T0       Normal");
    EXPECT_EQ(item(11), "T11      Normal");
    EXPECT_EQ(trim(Headless::text(4, 21, 73)), "-page 1 of 2-");
    EXPECT_EQ(trim(Headless::text(4, 22, 73)), "Points spent: 150    Points left: 350    Total points: 500");
    h.press(key::PgDn, 2);  // the second stays on the last page
    EXPECT_THROW(session.show_bought(back), con::OutOfKeys);
    EXPECT_EQ(item(0), "T12      Normal");
    EXPECT_EQ(item(2), "T14      Normal");
    EXPECT_EQ(item(3), "");
    EXPECT_EQ(trim(Headless::text(4, 21, 73)), "-page 2 of 2-");
    h.press(key::PgDn).press(key::PgUp);
    EXPECT_THROW(session.show_bought(back), con::OutOfKeys);
    EXPECT_EQ(item(0), "T0       Normal");
}

}  // namespace
