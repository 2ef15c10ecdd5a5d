#include <gtest/gtest.h>

#include <string>

#include "screens/unit_purchase.h"

#include <cstring>
#include "core/unit_layout.h"
#include "purchase_fixture.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

int sx(int x) { return x + 3; }
int sy(int y) { return y + 6; }

class UnitPurchase : public purchase_test::PurchaseScreen {
protected:
    void fill(int n, std::int16_t bpv = 30) {
        list.clear();
        for (int i = 0; i < n; ++i) {
            core::UnitRecord r;
            std::snprintf(r.name, sizeof r.name, "U%d", i);
            std::strcpy(r.type, "AFV");
            r.note_no = static_cast<std::int16_t>(i);
            r.bpv = bpv;
            list.push_back(r);
        }
    }
    std::int16_t run(core::UnitKind kind = core::UnitKind::Vehicle) {
        return scr::PurchRecord(picture, force, list.first(), list.last(), kind, current);
    }
    void run_out(core::UnitKind kind = core::UnitKind::Vehicle) {
        until_keys_run_out([this, kind] { run(kind); });
    }
    // Name on page row i (0..11) and the row of the bar.
    static std::string name_on(int i) { return trim(Headless::text(sx(10), sy(i + 3), 25)); }
    static int bar_row() {
        int found = -1;
        for (int i = 0; i < 12; ++i)
            if (Headless::bg(sx(10), sy(i + 3)) == 7) {
                EXPECT_EQ(found, -1) << "two bars";
                found = i;
            }
        return found;
    }
    static bool more() { return Headless::text(sx(33), sy(15), 6) == "-more-"; }

    core::UnitList list;
};

TEST_F(UnitPurchase, TwelveEntriesFitThirteenShowMoreUntilScrolledByOne) {
    fill(12);
    run_out();
    EXPECT_FALSE(more());
    EXPECT_EQ(name_on(11), "U11");
    EXPECT_EQ(Headless::text(sx(3), sy(1), 69),
              "Note        Name                    Type        BPV         Purchased");
    EXPECT_EQ(Headless::fg(sx(3), sy(1)), 14);
    EXPECT_EQ(Headless::text(sx(3), sy(3), 52), "--     U0                           AFV          30 ");
    EXPECT_EQ(Headless::text(sx(3), sy(4), 2), "1 ");

    fill(13);
    run_out();
    EXPECT_TRUE(more());
    EXPECT_EQ(Headless::fg(sx(33), sy(15)), 14);
    h.press(key::Down, 11);
    run_out();
    EXPECT_EQ(bar_row(), 11);
    EXPECT_TRUE(more());
    h.press(key::Down, 12);
    run_out();
    EXPECT_EQ(bar_row(), 11);
    EXPECT_EQ(name_on(0), "U1");
    EXPECT_EQ(name_on(11), "U12");
    EXPECT_FALSE(more());
    EXPECT_EQ(trim(Headless::text(sx(1), sy(15), 74)), "");
}

TEST_F(UnitPurchase, EndShowsTheLastEntryAloneAndUpScrollsBackOneAtATime) {
    fill(13);
    h.press(key::End);
    run_out();
    EXPECT_EQ(name_on(0), "U12");
    EXPECT_EQ(bar_row(), 0);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(name_on(i), "") << i;
    EXPECT_FALSE(more());
    h.press(key::End).press(key::Up);
    run_out();
    EXPECT_EQ(name_on(0), "U11");
    EXPECT_EQ(name_on(1), "U12");
    EXPECT_EQ(bar_row(), 0);
    h.press(key::End).press(key::Up, 2).press(key::End);  // End again from U10
    run_out();
    EXPECT_EQ(name_on(0), "U12");
    // End on the last entry changes nothing; Home goes back to the start.
    h.press(key::End).press(key::End).press(key::Home);
    run_out();
    EXPECT_EQ(name_on(0), "U0");
    EXPECT_EQ(bar_row(), 0);
    EXPECT_TRUE(more());
}

TEST_F(UnitPurchase, PageKeysMovePageAndBarTogether) {
    fill(16);
    h.press(key::Down, 2).press(key::PgDn);
    run_out();
    EXPECT_EQ(name_on(0), "U12");
    EXPECT_EQ(bar_row(), 2);
    EXPECT_EQ(name_on(2), "U14");
    // Near the end PgDn moves both by what is left.
    h.press(key::Down, 2).press(key::PgDn).press(key::PgDn);
    run_out();
    EXPECT_EQ(name_on(0), "U13");
    EXPECT_EQ(name_on(2), "U15");
    EXPECT_EQ(bar_row(), 2);
    EXPECT_EQ(name_on(3), "");
    // On the last entry PgDn does nothing.
    h.press(key::End).press(key::PgDn);
    run_out();
    EXPECT_EQ(name_on(0), "U15");
    // PgUp back from the second page keeps the bar's row.
    h.press(key::Down, 2).press(key::PgDn).press(key::PgUp);
    run_out();
    EXPECT_EQ(name_on(0), "U0");
    EXPECT_EQ(bar_row(), 2);
    EXPECT_TRUE(more());
    // PgUp on the first page puts the bar on the top row without moving the page.
    h.press(key::Down, 3).press(key::PgUp);
    run_out();
    EXPECT_EQ(name_on(0), "U0");
    EXPECT_EQ(bar_row(), 0);
}

TEST_F(UnitPurchase, MoreIsShownOnANewListAfterAnotherLeftItOnScreen) {
    fill(13);
    h.press(key::Esc);
    EXPECT_EQ(run(core::UnitKind::Ordnance), 0);
    EXPECT_TRUE(more());
    EXPECT_TRUE(Headless::contains(" Ordnance Purchase "));
    run_out(core::UnitKind::Vehicle);
    EXPECT_TRUE(Headless::contains(" Vehicle Purchase "));
    EXPECT_TRUE(more());
}

TEST_F(UnitPurchase, QuantityDialogueTakesPointsAtOnceAndRefusesWhatTheyDoNotCover) {
    Snapshots rec(h);
    fill(3, 40);
    force.points_left = 120;
    force.ordnance_rf = 1.2f;
    // 0 is accepted and changes nothing; 4 x 40 is refused and asked again;
    // Esc leaves the dialogue.
    h.press(key::Down).press(key::Enter).type("0").press(key::Enter);
    h.press(key::Enter).type("4").press(key::Enter).press(key::Esc);
    h.press(key::Enter).type("2").press(key::Enter);
    h.press(key::Down).press(key::Enter).type("1").press(key::Enter);  // exactly the last 40
    h.press(key::Enter).type("1").press(key::Enter).press(key::Esc);   // nothing left
    h.press(key::Esc);
    EXPECT_EQ(run(core::UnitKind::Ordnance), 3);
    EXPECT_EQ(force.points_left, 0);
    EXPECT_EQ(list.first()->next->purchased, 2);
    EXPECT_EQ(list.last()->purchased, 1);
    ASSERT_EQ(rec.pauses().size(), 2u);
    EXPECT_EQ(rec.pauses()[0].text(sx(21), sy(17), 30), "Not Enough Points for Purchase");
    EXPECT_EQ(rec.pauses()[0].text(sx(3), sy(16), 41), "How many U1's would you like to purchase?");
    EXPECT_EQ(Headless::text(sx(67), sy(4), 8), "2       ");
    EXPECT_EQ(Headless::text(sx(67), sy(5), 8), "1       ");
    EXPECT_EQ(Headless::text(sx(32), sy(17), 10), "? for Help");
    EXPECT_EQ(Headless::text(59, 2, 16), "Ordnance RF: 1.2");
}

TEST_F(UnitPurchase, ALongNameIsCutInThePromptSoTheFieldStaysOnItsRow) {
    fill(1);
    std::strcpy(list.first()->name, "Schwerer Panzerspaehwagen Nr 01 x");  // 33 characters
    force.points_left = 5000;
    Snapshots shots(h);
    h.press(key::Enter).type("123").press(key::Enter).press(key::Esc);
    EXPECT_EQ(run(), 123);
    // As Enter is read: the prompt with the name's first 27 characters, the
    // field in the last three cells of row 16, nothing on row 17.
    const Shot& typed = shots.at_keys().at(4);
    EXPECT_EQ(typed.text(sx(1), sy(16), 74),
              "  How many Schwerer Panzerspaehwagen N's would you like to purchase?   123");
    EXPECT_EQ(typed.text(sx(1), sy(17), 74), std::string(74, ' '));
    EXPECT_EQ(list.first()->name, std::string("Schwerer Panzerspaehwagen Nr 01 x"));
    EXPECT_EQ(Headless::text(sx(1), sy(17), 74), std::string(31, ' ') + "? for Help" + std::string(33, ' '));
}

TEST_F(UnitPurchase, VehicleDetailsMarkRValuesRedAndCBreakdownsBlue) {
    fill(1);
    core::UnitRecord& r = *list.first();
    std::strcpy(r.name, "PzKpfw IVH");
    std::strcpy(r.ma, "75LL");
    std::strcpy(r.sa, "2R");
    std::strcpy(r.mp, "12");
    std::strcpy(r.bd, "8C");
    std::strcpy(r.cs, "6R");
    std::strcpy(r.special, "sD7");
    r.bpv = 77;
    run_out();
    const std::string before = Headless::dump();
    h.type("i").type("x");
    run_out();
    EXPECT_EQ(Headless::dump(), before);
    h.type("i");
    run_out();
    auto vx = [](int x) { return x + 10; };
    auto vy = [](int y) { return y + 2; };
    EXPECT_TRUE(Headless::contains(" Detailed Vehicle Info "));
    EXPECT_EQ(Headless::text(vx(25), vy(2), 10), "PzKpfw IVH");
    EXPECT_EQ(Headless::bg(vx(25), vy(2)), 7);
    EXPECT_EQ(Headless::text(vx(3), vy(4), 8), "MA: 75LL");
    EXPECT_EQ(Headless::fg(vx(7), vy(4)), 15);
    EXPECT_EQ(Headless::text(vx(30), vy(4), 7), "SA:  2 ");
    EXPECT_EQ(Headless::fg(vx(35), vy(4)), 4);
    EXPECT_EQ(Headless::text(vx(3), vy(7), 7), "B#: 8  ");
    EXPECT_EQ(Headless::fg(vx(7), vy(7)), 1);
    EXPECT_EQ(Headless::text(vx(3), vy(13), 6), "CS: 6 ");
    EXPECT_EQ(Headless::fg(vx(7), vy(13)), 4);
    EXPECT_EQ(Headless::text(vx(3), vy(2), 7), "BPV: 77");
    EXPECT_EQ(Headless::fg(vx(3), vy(2)), 0);
    EXPECT_EQ(Headless::text(vx(24), vy(19), 11), "Hit Any Key");
}

TEST_F(UnitPurchase, OrdnanceDetailsMarkOnlyRValues) {
    fill(1);
    core::UnitRecord& r = *list.first();
    std::strcpy(r.name, "75 PaK 40");
    std::strcpy(r.bd, "6C");
    std::strcpy(r.ppt, "10R");
    std::strcpy(r.af, "16");
    std::strcpy(r.ma, "3");
    h.type("I");
    run_out(core::UnitKind::Ordnance);
    auto ox = [](int x) { return x + 10; };
    auto oy = [](int y) { return y + 7; };
    EXPECT_TRUE(Headless::contains(" Detailed Ordnance Info "));
    EXPECT_EQ(Headless::text(ox(30), oy(6), 9), "75 PaK 40");
    EXPECT_EQ(Headless::text(ox(3), oy(7), 6), "B#: 6C");
    EXPECT_EQ(Headless::fg(ox(7), oy(7)), 15);
    EXPECT_EQ(Headless::text(ox(3), oy(8), 7), "M#: 10 ");
    EXPECT_EQ(Headless::fg(ox(7), oy(8)), 4);
    EXPECT_EQ(Headless::text(ox(3), oy(5), 10), "Range:  16");
    EXPECT_EQ(Headless::text(ox(3), oy(4), 8), "CSize: 3");
    EXPECT_EQ(Headless::text(ox(24), oy(14), 11), "Hit Any Key");
}

TEST_F(UnitPurchase, DetailWindowsKeepALongNameInsideTheFrame) {
    // A name of the longest the record holds: the vehicle window has room for
    // it, the gun window's name column only for 30 characters.
    const char* name = "7.5cm Panzerabwehrkanone 40 Lang X";
    struct Case {
        core::UnitKind kind;
        int left, top, name_x, name_y;
        std::string shown;
    };
    const Case cases[] = {
        {core::UnitKind::Vehicle, 10, 2, 25, 2, name},
        {core::UnitKind::Ordnance, 10, 7, 30, 6, std::string(name, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        fill(1);
        std::strcpy(list.first()->name, name);
        std::strcpy(list.first()->bd, "12");
        Snapshots shots(h);
        h.type("I").press(key::Esc).press(key::Esc);
        EXPECT_EQ(run(c.kind), 0);
        const Shot& open = shots.at_keys().at(1);
        const int x = c.left + c.name_x, y = c.top + c.name_y;
        // From the name to the right frame (the interior's column 59).
        std::string row = c.shown;
        row.resize(static_cast<std::size_t>(59 - c.name_x + 1), ' ');
        EXPECT_EQ(open.text(x, y, static_cast<int>(row.size()) + 1), row + "\xB3");
        EXPECT_EQ(open.text(c.left + 3, c.top + 7, 6), "B#: 12");
    }
}

TEST_F(UnitPurchase, ALongSpecialStopsAtTheAamgLabel) {
    // With an AAMG value the long text ran over the label up to the value;
    // without one the label was lost altogether. Now it stops a blank short.
    for (const char* aamg : {"2", ""}) {
        SCOPED_TRACE(aamg);
        fill(1);
        core::UnitRecord& r = *list.first();
        std::strcpy(r.name, "PzKpfw IIIN");
        std::strcpy(r.special, "Close support; smoke mortars");
        std::strcpy(r.aamg, aamg);
        Snapshots shots(h);
        h.type("i").press(key::Esc).press(key::Esc);
        run();
        const Shot& open = shots.at_keys().at(1);
        EXPECT_EQ(open.text(10 + 3, 2 + 10, 34 + static_cast<int>(std::strlen(aamg))),
                  std::string("Special:  Close support; s AAMG:  ") + aamg);
        EXPECT_EQ(open.attr(10 + 30, 2 + 10) & 15, 0);  // the label's own black
    }
}

// Every text field filled to the most its record holds: no value covers a
// label, the name or the frame of either window.
TEST_F(UnitPurchase, FullFieldsLeaveEveryLabelReadable) {
    for (core::UnitKind kind : {core::UnitKind::Vehicle, core::UnitKind::Ordnance}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const core::DetailLayout& l =
            kind == core::UnitKind::Vehicle ? core::vehicle_detail() : core::gun_detail();
        fill(1);
        core::UnitRecord& r = *list.first();
        auto full = [](char* f, std::size_t n) {
            std::memset(f, 'W', n - 1);
            f[n - 1] = '\0';
        };
#define ZEB_FULL(f) full(r.f, sizeof r.f)
        ZEB_FULL(name);
        ZEB_FULL(wgt);
        ZEB_FULL(type);
        ZEB_FULL(size);
        ZEB_FULL(af);
        ZEB_FULL(ot);
        ZEB_FULL(cs);
        ZEB_FULL(mp);
        ZEB_FULL(gp);
        ZEB_FULL(gt);
        ZEB_FULL(ma);
        ZEB_FULL(sa);
        ZEB_FULL(rof);
        ZEB_FULL(bd);
        ZEB_FULL(ifp);
        ZEB_FULL(bmg);
        ZEB_FULL(cmg);
        ZEB_FULL(aamg);
        ZEB_FULL(special);
        ZEB_FULL(sn);
        ZEB_FULL(sd);
        ZEB_FULL(smn);
        ZEB_FULL(ppt);
#undef ZEB_FULL
        r.bpv = -32768;
        r.note_no = -32768;
        Snapshots shots(h);
        h.type("i").press(key::Esc).press(key::Esc);
        run(kind);
        const Shot& open = shots.at_keys().at(1);
        for (const core::DetailField& f : l.fields) {
            // The gun window writes ROF(IFE) on its label's closing blank.
            const std::string label = trim(f.label);
            EXPECT_EQ(open.text(l.x1 + f.label_x, l.y1 + f.y, static_cast<int>(label.size())), label);
            EXPECT_EQ(open.attr(l.x1 + f.label_x, l.y1 + f.y) & 15, 0) << f.label;
        }
        EXPECT_EQ(open.text(l.x1 + l.name_x, l.y1 + l.name_y - 1, 5), "Name:");
        EXPECT_EQ(open.attr(l.x1 + l.name_x, l.y1 + l.name_y) >> 4, 7);
        for (int y = l.y1 + 1; y < l.y2; ++y) EXPECT_EQ(open.text(l.x2, y, 1), "\xB3") << "row " << y;
    }
}

// The widest note and BPV a record holds stay in their row and leave the
// purchased count in its column.
TEST_F(UnitPurchase, WideNumbersKeepTheRowInItsColumns) {
    fill(2);
    core::UnitRecord& wide = *list.first();
    wide.note_no = -32768;
    wide.bpv = 32767;
    wide.purchased = 3;
    list.first()->next->purchased = 4;
    run_out();
    EXPECT_EQ(Headless::text(sx(3), sy(3), 69),
              "-32768 U0                           AFV          32767          3    ");
    EXPECT_EQ(Headless::text(sx(3), sy(4), 69),
              "1      U1                           AFV          30             4    ");
}

TEST_F(UnitPurchase, HelpHasTheInfoLinesAndViewWithoutScenarioSaysSo) {
    Snapshots rec(h);
    fill(2);
    h.type("?");
    run_out();
    EXPECT_TRUE(Headless::contains("   'I'   = Give More Info on the Item"));
    EXPECT_TRUE(Headless::contains("           Under the Cursor"));
    h.type("v");
    run_out();
    ASSERT_EQ(rec.pauses().size(), 1u);
    EXPECT_EQ(rec.pauses()[0].text(sx(22), sy(16), 29), "There is no current scenario.");
}

}  // namespace
