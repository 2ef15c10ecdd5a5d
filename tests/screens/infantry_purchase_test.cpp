#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/purchase_prices.h"
#include "purchase_fixture.h"
#include "screens/infantry_purchase.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

// Window position (x, y) of the infantry window on screen.
int sx(int x) { return x + 3; }
int sy(int y) { return y + 6; }

core::InfRecord make(const std::string& type, const char* cls, std::int16_t mpv) {
    core::InfRecord r;
    std::snprintf(r.type, sizeof r.type, "%s", type.c_str());
    std::snprintf(r.unit_class, sizeof r.unit_class, "%s", cls);
    r.mpv = mpv;
    return r;
}

class InfantryPurchase : public purchase_test::PurchaseScreen {
protected:
    std::int16_t run() { return scr::PurchInf(picture, force, inf, surcharge, current); }
    void run_out() {
        until_keys_run_out([this] { run(); });
    }
    // Type of the entry shown on list row r, and whether that row is highlighted.
    static std::string type_on(int r) { return trim(Headless::text(sx(6), sy(r), 5)); }
    static bool bar_on(int r) { return Headless::bg(sx(6), sy(r)) == 7; }
    // Enter, a quantity, Enter, Down `cls` times, Enter.
    void buy(int qty, int cls) {
        h.press(key::Enter)
            .type(std::to_string(qty))
            .press(key::Enter)
            .press(key::Down, cls)
            .press(key::Enter);
    }

    std::vector<core::InfRecord> inf;
};

TEST_F(InfantryPurchase, PriceIsCeilOfMultiplierPlusSurchargeAndAllPointsMaySpend) {
    struct Case {
        std::int16_t mpv;
        int cls;
        std::int16_t pf;
        int qty;
        std::int32_t each;
    };
    const Case cases[] = {
        {7, 0, 0, 1, 7},  {7, 1, 0, 2, 14}, {7, 2, 0, 3, 11}, {7, 3, 0, 1, 21},  {7, 4, 0, 2, 11},
        {7, 5, 0, 1, 21}, {7, 6, 0, 4, 16}, {7, 7, 0, 1, 32}, {10, 3, 2, 3, 32}, {10, 0, 2, 2, 12},
        {9, 6, 2, 2, 23}, {9, 7, 2, 1, 43}, {5, 2, 2, 3, 10}, {11, 4, 0, 5, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mpv " + std::to_string(c.mpv) + " class " + std::to_string(c.cls) + " pf " +
                     std::to_string(c.pf));
        surcharge = c.pf;
        inf = {make("6-5-8", "E", c.mpv)};
        // One point short: refused after the class is chosen (or at the
        // pre-check when the price is the plain MPV), nothing taken.
        force.points_left = c.qty * c.each - 1;
        const int bells = h.bells();
        if (c.qty * c.mpv > force.points_left)
            h.press(key::Enter).type(std::to_string(c.qty)).press(key::Enter);
        else
            buy(c.qty, c.cls);
        h.press(key::Esc).press(key::Esc);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(force.points_left, c.qty * c.each - 1);
        EXPECT_EQ(inf[0].bought[static_cast<std::size_t>(c.cls)], 0);
        EXPECT_EQ(h.bells(), bells + 1);
        // Exactly enough: bought, nothing left.
        force.points_left = c.qty * c.each;
        buy(c.qty, c.cls);
        h.press(key::Esc);
        EXPECT_EQ(run(), c.qty);
        EXPECT_EQ(force.points_left, 0);
        EXPECT_EQ(inf[0].bought[static_cast<std::size_t>(c.cls)], c.qty);
        EXPECT_EQ(core::inf_price(c.mpv, c.cls, c.pf), c.each);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(InfantryPurchase, RowShowsSurchargedMpvCountsAndRedNaForClassesNotAllowed) {
    surcharge = 2;
    inf = {make("4-6-7", "1", 10), make("8-3-8", "E", 12)};
    inf[1].bought = {3, 0, 1, 0, 0, 0, 0, 12};
    h.press(key::Down);
    run_out();
    EXPECT_EQ(Headless::text(sx(6), sy(4), 20), "4-6-7    1   12     ");
    EXPECT_EQ(Headless::text(sx(28), sy(4), 2), "--");
    const int cols[] = {35, 39, 43, 47, 51, 55, 59};
    const char* row1[] = {"NA", "--", "NA", "NA", "NA", "NA", "NA"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Headless::text(sx(cols[i]), sy(4), 2), row1[i]) << cols[i];
        EXPECT_EQ(Headless::fg(sx(cols[i]), sy(4)), row1[i][0] == 'N' ? 4 : 15) << cols[i];
    }
    EXPECT_EQ(Headless::text(sx(67), sy(4), 3), "   ");
    // The second row: counts, and its total; highlighted after Down.
    EXPECT_EQ(Headless::text(sx(28), sy(5), 2), " 3");
    EXPECT_EQ(Headless::text(sx(35), sy(5), 2), "--");
    EXPECT_EQ(Headless::text(sx(39), sy(5), 2), " 1");
    EXPECT_EQ(Headless::text(sx(59), sy(5), 2), "12");
    EXPECT_EQ(Headless::text(sx(67), sy(5), 3), " 16");
    EXPECT_TRUE(bar_on(5));
    EXPECT_FALSE(bar_on(4));
    EXPECT_EQ(Headless::bg(sx(72), sy(5)), 7);
    EXPECT_EQ(Headless::bg(sx(73), sy(5)), 1);
    EXPECT_EQ(Headless::text(sx(7), sy(2), 61),
              "TYPE  CLASS MPV    NORMAL    A   S  AS   C  AC  SC  ASC     T");
    EXPECT_EQ(Headless::text(sx(32), sy(17), 10), "? for Help");
}

TEST_F(InfantryPurchase, PartisansMayNotBuySappersAndOrdinaryUnitsChooseOnlyNormalOrSapper) {
    std::strcpy(force.nationality, "Partisan");
    inf = {make("3-3-7", "1", 6)};
    run_out();
    EXPECT_EQ(Headless::text(sx(39), sy(4), 2), "NA");

    std::strcpy(force.nationality, "Russian");
    // Down from Normal reaches Sapper, Down again wraps back to Normal; Up from
    // Normal also goes to Sapper.
    h.press(key::Enter).type("1").press(key::Enter).press(key::Down);
    run_out();
    EXPECT_EQ(Headless::text(sx(48), sy(15), 6), "Sapper");
    EXPECT_EQ(Headless::text(sx(19), sy(4), 2), " 9");
    h.press(key::Enter).type("1").press(key::Enter).press(key::Down, 2);
    run_out();
    EXPECT_EQ(Headless::text(sx(48), sy(15), 7), "Normal ");
    EXPECT_EQ(Headless::text(sx(19), sy(4), 2), " 6");
}

TEST_F(InfantryPurchase, ClassPriceShownLiveAndPlainMpvBackOnEsc) {
    surcharge = 1;
    inf = {make("6-5-8", "E", 30)};
    h.press(key::Enter).type("1").press(key::Enter).press(key::Up);
    run_out();
    EXPECT_EQ(Headless::text(sx(2), sy(15), 46), "Select the type of the 6-5-8's using \x18 and \x19. ");
    EXPECT_EQ(Headless::text(sx(48), sy(15), 4), "All ");
    EXPECT_EQ(Headless::text(sx(19), sy(4), 3), "136");
    EXPECT_EQ(Headless::bg(sx(19), sy(4)), 7);
    // Esc back to the quantity prompt; the three-digit price leaves nothing behind.
    h.press(key::Enter).type("1").press(key::Enter).press(key::Up).press(key::Esc);
    run_out();
    EXPECT_EQ(Headless::text(sx(19), sy(4), 3), "31 ");
    EXPECT_EQ(Headless::text(sx(2), sy(15), 44), "How many 6-5-8's would you like to purchase?");
    EXPECT_EQ(force.points_left, 500);
}

// The dearest price of six digits, then the plain MPV of five: nothing of
// the wider one stays, and a surcharge on the dearest MPV does not wrap.
TEST_F(InfantryPurchase, WidePricesLeaveNothingBehind) {
    surcharge = 2;
    inf = {make("6-5-8", "E", 32767)};
    force.points_left = 2000000;
    force.total_points = 2000000;
    run_out();
    EXPECT_EQ(Headless::text(sx(19), sy(4), 5), "32769");
    h.press(key::Enter).type("1").press(key::Enter).press(key::Up);
    run_out();
    EXPECT_EQ(Headless::text(sx(19), sy(4), 6), std::to_string(core::inf_price(32767, 7, 2)));
    h.press(key::Enter).type("1").press(key::Enter).press(key::Up).press(key::Esc);
    run_out();
    EXPECT_EQ(Headless::text(sx(19), sy(4), 9), "32769    ");
}

TEST_F(InfantryPurchase, PreCheckUsesPlainMpvThenClassPriceIsRefused) {
    Snapshots rec(h);
    force.points_left = 20;
    inf = {make("6-5-8", "E", 8)};
    buy(2, 1);  // 2 x 8 passes the pre-check; 2 x 16 Assault Engineer does not
    h.press(key::Esc).press(key::Esc);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(force.points_left, 20);
    EXPECT_EQ(inf[0].bought[1], 0);
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].ms, 1000);
    EXPECT_EQ(rec.pauses()[0].text(sx(21), sy(17), 30), "Not Enough Points for Purchase");
    EXPECT_EQ(Headless::text(sx(19), sy(4), 3), " 8 ");
    // The pre-check itself: 3 x 8 > 20, refused before any class is offered.
    h.press(key::Enter).type("3").press(key::Enter).press(key::Esc).press(key::Esc);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(rec.pauses().size(), 2u);
    EXPECT_EQ(force.points_left, 20);
}

TEST_F(InfantryPurchase, ZeroOrEscAtTheQuantityBuysNothingAndCountIsPerCall) {
    inf = {make("4-6-7", "1", 10), make("5-4-8", "1", 12)};
    h.press(key::Enter).type("0").press(key::Enter);
    h.press(key::Enter).press(key::Esc);
    h.press(key::Down);
    buy(2, 1);  // Down to Sapper: 2 x 18
    h.press(key::Esc);
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(force.points_left, 500 - 36);
    EXPECT_EQ(inf[1].bought[2], 2);
    // A second call starts at 0 and on the first entry, with the counts kept.
    buy(1, 0);
    h.press(key::Esc);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(inf[0].bought[0], 1);
    EXPECT_EQ(force.points_left, 500 - 36 - 10);
    EXPECT_EQ(Headless::text(sx(39), sy(5), 2), " 2");
}

TEST_F(InfantryPurchase, MovesOfTheBarWithinElevenTypes) {
    for (int i = 0; i < 11; ++i) inf.push_back(make("T" + std::to_string(i), "1", 5));
    h.press(key::Up);  // nothing on the first entry
    run_out();
    EXPECT_TRUE(bar_on(4));
    h.press(key::End);
    run_out();
    EXPECT_TRUE(bar_on(14));
    EXPECT_EQ(type_on(14), "T10");
    EXPECT_FALSE(bar_on(4));
    h.press(key::Down).press(key::PgDn);  // nothing on the last entry
    run_out();
    EXPECT_TRUE(bar_on(14));
    h.press(key::End).press(key::Up).press(key::Up);
    run_out();
    EXPECT_TRUE(bar_on(12));
    h.press(key::End).press(key::PgUp);
    run_out();
    EXPECT_TRUE(bar_on(4));
    for (int r = 5; r <= 14; ++r) EXPECT_FALSE(bar_on(r)) << r;
    // No scroll marks for a list that fits.
    EXPECT_EQ(Headless::text(sx(72), sy(3), 1), " ");
    EXPECT_EQ(Headless::text(sx(72), sy(15), 1), " ");
}

TEST_F(InfantryPurchase, FourteenTypesScrollSoThatEveryTypeCanBeReachedAndBought) {
    for (int i = 0; i < 14; ++i) inf.push_back(make("T" + std::to_string(i), "1", 5));
    run_out();
    for (int r = 4; r <= 14; ++r) EXPECT_EQ(type_on(r), "T" + std::to_string(r - 4));
    EXPECT_EQ(Headless::text(sx(72), sy(15), 1), "\x19");
    EXPECT_EQ(Headless::text(sx(72), sy(3), 1), " ");
    EXPECT_EQ(Headless::text(sx(2), sy(15), 1), " ");  // nothing on the prompt row yet

    // Down past the last row scrolls by one.
    h.press(key::Down, 11);
    run_out();
    EXPECT_EQ(type_on(4), "T1");
    EXPECT_EQ(type_on(14), "T11");
    EXPECT_TRUE(bar_on(14));
    EXPECT_EQ(Headless::text(sx(72), sy(3), 1), "\x18");
    EXPECT_EQ(Headless::text(sx(72), sy(15), 1), "\x19");

    // End shows the last page with the bar on the last type; buy it there.
    h.press(key::End);
    buy(2, 0);
    h.press(key::Esc);
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(inf[13].bought[0], 2);
    EXPECT_EQ(type_on(4), "T3");
    EXPECT_EQ(type_on(14), "T13");
    EXPECT_TRUE(bar_on(14));
    EXPECT_EQ(Headless::text(sx(67), sy(14), 3), "  2");

    // From the last page, Up to the top row and beyond scrolls back by one.
    h.press(key::End).press(key::Up, 11);
    run_out();
    EXPECT_EQ(type_on(4), "T2");
    EXPECT_TRUE(bar_on(4));
    EXPECT_EQ(type_on(14), "T12");
    EXPECT_EQ(Headless::text(sx(72), sy(15), 1), "\x19");

    // Home and PgUp go back to the first page, PgDn to the last.
    h.press(key::PgDn).press(key::Home);
    run_out();
    EXPECT_EQ(type_on(4), "T0");
    EXPECT_TRUE(bar_on(4));
    EXPECT_EQ(Headless::text(sx(72), sy(3), 1), " ");
    h.press(key::PgDn);
    run_out();
    EXPECT_EQ(type_on(14), "T13");
    EXPECT_TRUE(bar_on(14));
    EXPECT_EQ(Headless::text(sx(72), sy(15), 1), " ");
}

TEST_F(InfantryPurchase, ViewWithoutScenarioShowsTheMessageAndHelpLeavesOutTheInfoLines) {
    Snapshots rec(h);
    inf = {make("4-6-7", "1", 10)};
    h.type("v");
    run_out();
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].ms, 1500);
    EXPECT_EQ(rec.pauses()[0].text(sx(20), sy(16), 29), "There is no current scenario.");
    EXPECT_EQ(h.bells(), 1);
    EXPECT_EQ(trim(Headless::text(sx(1), sy(16), 73)), "");

    const std::string before = Headless::dump();
    h.type("?").type("x");
    run_out();
    EXPECT_EQ(Headless::dump(), before);
    h.type("?");
    run_out();
    EXPECT_TRUE(Headless::contains("Help Screen"));
    EXPECT_TRUE(Headless::contains("   'V'   = View Current Scenario"));
    EXPECT_TRUE(Headless::contains(" <ENTER> = Purchase Unit Under the"));
    EXPECT_TRUE(Headless::contains("  <ESC>  = Exit"));
    EXPECT_FALSE(Headless::contains("'I'"));
    EXPECT_TRUE(Headless::contains("Hit Any Key to Continue"));
}

TEST_F(InfantryPurchase, ViewWithScenarioShowsItAndPutsTheListBack) {
    current = &scenario;
    inf = {make("4-6-7", "1", 10)};
    run_out();
    const std::string before = Headless::dump();
    h.type("V").type(" ");
    run_out();
    EXPECT_EQ(Headless::dump(), before);
    h.type("V");
    run_out();
    EXPECT_TRUE(Headless::contains("Current Scenario Information"));
    EXPECT_TRUE(Headless::contains("Hit any Key to Continue"));
}

}  // namespace
