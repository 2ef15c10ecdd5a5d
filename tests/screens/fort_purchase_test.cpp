#include <gtest/gtest.h>

#include <string>

#include "purchase_fixture.h"
#include "screens/fort_purchase.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

int sx(int x) { return x + 3; }
int sy(int y) { return y + 6; }

class FortPurchase : public purchase_test::PurchaseScreen {
protected:
    void fill(int n, std::int16_t bpv = 15) {
        list.clear();
        for (int i = 0; i < n; ++i) {
            core::FortRecord r;
            std::snprintf(r.name, sizeof r.name, "Fort %d", i);
            r.bpv = bpv;
            list.push_back(r);
        }
    }
    std::int16_t run() {
        return scr::PurchaseFortRecord(picture, force, list.first(), list.last(), scr::HeaderRf::None,
                                       current);
    }
    void run_out() {
        until_keys_run_out([this] { run(); });
    }
    static std::string name_on(int i) { return trim(Headless::text(sx(12), sy(i + 3), 25)); }
    static int bar_row() {
        for (int i = 0; i < 12; ++i)
            if (Headless::bg(sx(12), sy(i + 3)) == 7) return i;
        return -1;
    }
    static bool more() { return Headless::text(sx(33), sy(15), 6) == "-more-"; }

    core::FortList list;
};

TEST_F(FortPurchase, PageWithBarHeadingAndMoreMark) {
    fill(12);
    run_out();
    EXPECT_FALSE(more());
    EXPECT_TRUE(Headless::contains(" Fortification Purchase "));
    EXPECT_EQ(Headless::text(sx(12), sy(1), 48), " Name                            BPV   Purchased");
    EXPECT_EQ(Headless::text(sx(10), sy(2), 52), std::string(52, '\xC4'));
    EXPECT_EQ(Headless::text(sx(10), sy(3), 51), "  Fort 0                            15             ");
    EXPECT_EQ(bar_row(), 0);
    EXPECT_EQ(Headless::bg(sx(10), sy(3)), 7);
    EXPECT_EQ(Headless::bg(sx(59), sy(3)), 7);
    EXPECT_EQ(Headless::bg(sx(9), sy(3)), 1);
    EXPECT_EQ(Headless::fg(sx(12), sy(3)), 1);

    fill(13);
    run_out();
    EXPECT_TRUE(more());
    h.press(key::Down, 12);  // the last entry comes onto the page
    run_out();
    EXPECT_EQ(name_on(0), "Fort 1");
    EXPECT_EQ(name_on(11), "Fort 12");
    EXPECT_EQ(bar_row(), 11);
    EXPECT_FALSE(more());
}

TEST_F(FortPurchase, WalksLikeTheVehicleList) {
    fill(14);
    h.press(key::End);
    run_out();
    EXPECT_EQ(name_on(0), "Fort 13");
    EXPECT_EQ(name_on(1), "");
    h.press(key::End).press(key::Up);
    run_out();
    EXPECT_EQ(name_on(0), "Fort 12");
    EXPECT_EQ(bar_row(), 0);
    h.press(key::Down, 2).press(key::PgDn);
    run_out();
    // The list ends 11 entries on: page and bar move by 11.
    EXPECT_EQ(name_on(0), "Fort 11");
    EXPECT_EQ(name_on(2), "Fort 13");
    EXPECT_EQ(bar_row(), 2);
    h.press(key::Down, 2).press(key::PgDn).press(key::PgUp);
    run_out();
    EXPECT_EQ(name_on(0), "Fort 0");
    EXPECT_EQ(bar_row(), 2);
    h.press(key::Down, 2).press(key::PgDn).press(key::PgUp).press(key::PgUp);
    run_out();
    EXPECT_EQ(name_on(0), "Fort 0");
    EXPECT_EQ(bar_row(), 0);
    EXPECT_TRUE(more());
}

TEST_F(FortPurchase, QuantityDialogueAndRefusal) {
    Snapshots rec(h);
    fill(2, 25);
    force.points_left = 100;
    h.press(key::Enter).type("5").press(key::Enter).press(key::Esc);   // 125: refused
    h.press(key::Down).press(key::Enter).type("4").press(key::Enter);  // exactly all
    h.press(key::Enter).type("0").press(key::Enter);
    h.press(key::Esc);
    EXPECT_EQ(run(), 4);
    EXPECT_EQ(force.points_left, 0);
    EXPECT_EQ(list.last()->purchased, 4);
    EXPECT_EQ(list.first()->purchased, 0);
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].text(sx(21), sy(17), 30), "Not Enough Points for Purchase");
    EXPECT_EQ(rec.pauses()[0].text(sx(3), sy(16), 45), "How many Fort 0's would you like to purchase?");
    EXPECT_EQ(Headless::text(sx(10), sy(4), 51), "  Fort 1                            25        4    ");
    EXPECT_EQ(Headless::text(sx(32), sy(17), 10), "? for Help");
}

TEST_F(FortPurchase, ALongNameIsCutInThePromptSoTheFieldStaysOnItsRow) {
    fill(1, 2);
    std::strcpy(list.first()->name, "Fortified Building with a Cellar and Two Upper Floors");
    force.points_left = 5000;
    Snapshots shots(h);
    h.press(key::Enter).type("123").press(key::Enter).press(key::Esc);
    EXPECT_EQ(run(), 123);
    const Shot& typed = shots.at_keys().at(4);
    EXPECT_EQ(typed.text(sx(1), sy(16), 74),
              "  How many Fortified Building with a C's would you like to purchase?   123");
    EXPECT_EQ(typed.text(sx(1), sy(17), 74), std::string(74, ' '));
    EXPECT_EQ(Headless::text(sx(1), sy(17), 74), std::string(31, ' ') + "? for Help" + std::string(33, ' '));
}

TEST_F(FortPurchase, HelpWithoutInfoLinesAndViewMessageColumn) {
    Snapshots rec(h);
    fill(1);
    h.type("h");
    run_out();
    EXPECT_TRUE(Headless::contains("Help Screen"));
    EXPECT_FALSE(Headless::contains("'I'"));
    h.type("V");
    run_out();
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].text(sx(22), sy(16), 29), "There is no current scenario.");
}

}  // namespace
