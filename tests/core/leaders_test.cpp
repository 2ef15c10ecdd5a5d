/*
 * Pins down by worked numbers how purchased squads and vehicles turn into equivalents, leaders,
 * bonus squads and support weapons. Helpers build small force, infantry and vehicle records by
 * hand, and the tests compare the core results with values computed on paper, mostly to show where
 * integer truncation falls. Routines that roll dice get a scripted source, so the outcome is fixed
 * and the number of draws used can be checked as well. The leader and weapon tests set the squad
 * equivalents directly instead of running the equivalents step first, which keeps a failure local
 * to one routine.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/dice.h"
#include "core/leaders.h"

namespace {

using core::ForceInfo;
using core::InfRecord;
using L = std::array<std::int16_t, 8>;

// Fixes the date at mid 1944, which the support weapon ratios depend on. Fields not set here keep
// the ForceInfo defaults; the no-infantry leader case counts on equiv_squads starting at zero. The
// name is copied with strcpy, so it must fit the nationality buffer.
ForceInfo force_of(const char* nat) {
    ForceInfo f;
    std::strcpy(f.nationality, nat);
    f.year = 44;
    f.month = 6;
    return f;
}

// The index into bought is the squad class, and a short list leaves the remaining classes at zero.
// So {0, 2, 0, 1} means two squads of class 1 and one of class 3.
InfRecord inf(const char* type, const char* cls, std::int16_t mpv, std::array<std::int16_t, 8> bought = {}) {
    InfRecord r;
    std::strcpy(r.type, type);
    std::strcpy(r.unit_class, cls);
    r.mpv = mpv;
    r.bought = bought;
    return r;
}

// A vehicle list built from (type, purchased) pairs, linked like the reader's.
struct Vehicles {
    core::UnitList list;
    Vehicles(std::initializer_list<std::pair<const char*, int>> v) {
        for (auto [type, n] : v) {
            core::UnitRecord r;
            std::strcpy(r.type, type);
            r.purchased = static_cast<std::int16_t>(n);
            list.push_back(r);
        }
    }
    std::int16_t equiv() const { return core::DetAFVEquiv(list); }
};

}  // namespace

TEST(AfvEquivalents, CountsCodesAndSkipsTrucks) {
    // Codes are found inside the type string, so one type may match several. A half-track code
    // weighs one half, the others one, and the sum is divided by 3 and truncated: five "ht" give
    // 2.5 / 3 = 0, six give 3 / 3 = 1.
    std::vector<std::pair<std::vector<std::pair<const char*, int>>, int>> cases = {
        {{{"T", 2}, {"ht", 2}}, 1},              // (2 + 1) / 3
        {{{"ht", 2}, {"T", 2}}, 1},              // order does not matter
        {{{"T", 2}, {"tr", 9}}, 0},              // trucks never count
        {{{"Ttr", 9}}, 0},                       // "tr" vetoes every other code
        {{{"AG", 1}, {"SPA", 1}, {"T", 1}}, 1},  // one each
        {{{"ht", 3}, {"AC", 3}}, 1},             // 1.5 + 1.5 = 3 halves
        {{{"ht", 5}}, 0},                        // 2.5 / 3
        {{{"ht", 6}}, 1},
        {{{"TAG", 3}}, 2},            // two codes: counted twice
        {{{"APC", 2}, {"T", 0}}, 0},  // a bought-nothing tank is skipped
        {{{"t", 9}, {"ag", 9}}, 0},   // case-sensitive
    };
    for (auto& [vs, want] : cases) {
        core::UnitList l;
        for (auto [t, n] : vs) {
            core::UnitRecord r;
            std::strcpy(r.type, t);
            r.purchased = static_cast<std::int16_t>(n);
            l.push_back(r);
        }
        // The first type labels a failure, so a row must not be empty. Several rows start with the
        // same type, so the label alone may not identify the row.
        EXPECT_EQ(core::DetAFVEquiv(l), want) << vs.front().first;
    }
    Vehicles v{{"tr", 1}, {"T", 3}};
    EXPECT_EQ(v.equiv(), 1);
}

TEST(ArmorLeaders, RollPlusDrmPicksTheRating) {
    struct Case {
        int drm;
        std::vector<int> dice;  // faces, two per roll
        // Slots run from the best rating down. An adjusted roll of 2 or less fills slot 0, then 3,
        // 4 and 5 fill slots 1, 2 and 3, and 6 or more gives no leader.
        std::array<std::int16_t, 4> want;
    };
    const std::vector<Case> cases = {
        {0, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, {1, 1, 1, 1}},   // 2 3 4 5 6
        {2, {1, 1}, {0, 0, 1, 0}},                           // 2 + 2 = 4: a 9-1
        {2, {1, 2}, {0, 0, 0, 1}},                           // 5: an 8-1
        {2, {2, 2}, {0, 0, 0, 0}},                           // 6: nothing
        {-2, {2, 2, 1, 1, 2, 3, 3, 3, 3, 4}, {2, 1, 1, 1}},  // 4 2 5 6 7
        {-2, {4, 4}, {0, 0, 0, 0}},                          // 8 - 2 = 6: nothing
    };
    for (const auto& c : cases) {
        std::vector<int> draws;
        // The scripted source holds zero-based draws, so face 1 is stored as 0.
        for (int f : c.dice) draws.push_back(f - 1);
        core::ScriptedRandom s(draws);
        core::Dice dice(s);
        ForceInfo f;
        // Each leader takes two dice, so the roll count is half the number of faces; a row with an
        // odd number would leave one unused.
        core::DetArmorLeaders(f, static_cast<std::int16_t>(c.drm),
                              static_cast<std::int16_t>(c.dice.size() / 2), dice);
        EXPECT_EQ(f.armor_leaders, c.want) << "drm " << c.drm;
        // Nothing may be left over: a roll that yields no leader must still use up its two dice.
        EXPECT_EQ(s.left(), 0u);
    }
}

TEST(EliteAndEquivalents, ClassRules) {
    std::vector<InfRecord> a = {inf("4-6-7", "E", 10, {3}), inf("3-3-7", "C", 6, {3})};
    ForceInfo f = force_of("German");
    core::det_equiv(f, a);
    // Elite squads scale by 4/3 and class "C" by 2/3: 3 * 4 / 3 = 4 and 3 * 2 / 3 = 2.
    EXPECT_EQ(f.equiv_squads, 6);  // 4 + 2
    EXPECT_EQ(core::DetTotElite(f, a), 3);

    std::vector<InfRecord> c = {inf("3-3-7", "C", 6, {1})};
    core::det_equiv(f, c);
    // The same force is reused, so this also shows that det_equiv replaces the earlier 6 instead
    // of adding to it. One "C" squad is 2 / 3, which truncates to 0.
    EXPECT_EQ(f.equiv_squads, 0);
    EXPECT_EQ(f.ae_equiv, 0);

    // SS counts like elite; every other code as one each; "E" must be exact.
    std::vector<InfRecord> d = {inf("6-5-8", "SS", 12, {2, 1}),                  // 3 * 4 / 3 = 4
                                inf("4-6-8", "EE", 9, {2}),                      // 2
                                inf("4-4-7", "P", 8, {0, 0, 0, 0, 0, 0, 0, 1}),  // 1
                                inf("5-4-8", "E", 11, {0, 2, 0, 1})};            // 4
    core::det_equiv(f, d);
    EXPECT_EQ(f.equiv_squads, 11);
    // Assault-engineer classes 1, 3, 5, 7: 1 + 1 + 2 + 1 = 5, * 4 / 3 = 6.
    EXPECT_EQ(f.ae_equiv, 6);
    // The SS type also holds three squads, yet the total is 3 and not 6: SS shares the elite
    // scaling in det_equiv but is not part of the elite total.
    EXPECT_EQ(core::DetTotElite(f, d), 3);

    // Truncation per type: one elite squad of each of two types is 1 + 1.
    std::vector<InfRecord> e = {inf("a", "E", 1, {1}), inf("b", "E", 1, {1}), inf("c", "C", 1, {1})};
    core::det_equiv(f, e);
    EXPECT_EQ(f.equiv_squads, 2);  // 1 + 1 + 0

    // A Finnish force never has elite squads.
    ForceInfo fin = force_of("Finnish");
    EXPECT_EQ(core::DetTotElite(fin, d), 0);
    ForceInfo fin2 = force_of("finnish");
    // The nationality match is case-sensitive, so the lowercase name is treated like any other
    // force.
    EXPECT_EQ(core::DetTotElite(fin2, d), 3);
}

TEST(BonusInfantry, WeightedTotalTargetAndSquads) {
    // 400 = 40 * 10 Normal; ELR 2 against 4 gives 8.
    std::vector<InfRecord> a = {inf("4-6-7", "", 10, {40})};
    EXPECT_EQ(core::bonus_weighted_total(a), 400);
    // The formula is total * (enemy ELR - own ELR) / 100, here 400 * 2 / 100 = 8.
    EXPECT_EQ(core::bonus_squads(400, 2, 4), 8);
    EXPECT_EQ(core::bonus_squads(400, 5, 9), 0);  // ELR 5 never
    EXPECT_EQ(core::bonus_squads(400, 3, 3), 0);  // equal ELRs never
    EXPECT_EQ(core::bonus_squads(400, 4, 2), 0);
    EXPECT_EQ(core::bonus_squads(99, 3, 4), 0);        // 99 / 100
    // The product is 30000 * 9 = 270000, far beyond 16 bits, before the division brings it back
    // into range.
    EXPECT_EQ(core::bonus_squads(30000, 0, 9), 2700);  // 32-bit product

    // Weights per class, truncated after each addition: mpv 7 in class 2
    // (1.5) gives 10 per squad (10.5 truncated), 3 squads = 31 (31.5).
    std::vector<InfRecord> w = {inf("x", "", 7, {0, 0, 3})};
    // Getting 31 and not 30 shows that the squads are multiplied in before truncation, not after
    // rounding one squad down to 10.
    EXPECT_EQ(core::bonus_weighted_total(w), 31);
    std::vector<InfRecord> all = {inf("x", "", 7, {1, 1, 1, 1, 1, 1, 1, 1})};
    // 7, 14, 10.5, 21, 10.5, 21, 21 (class 6 weighs 3.0), 31.5: running truncation.
    // 7 -> 21 -> 31 -> 52 -> 62 -> 83 -> 104 -> 135
    EXPECT_EQ(core::bonus_weighted_total(all), 135);

    // Target: most squads among the first eight; ties to the earlier one.
    std::vector<InfRecord> t = {inf("a", "", 5, {2}), inf("b", "", 6, {1, 1}), inf("c", "", 7, {1}),
                                inf("d", "", 8, {0, 0, 0, 1, 1, 1})};
    // Squads are summed over all classes: the types hold 2, 2, 1 and 3, and the result is a
    // zero-based index. Emptying the last one leaves a tie at 2, which index 0 wins.
    EXPECT_EQ(core::bonus_target(t), 3);
    t[3].bought = {};
    EXPECT_EQ(core::bonus_target(t), 0);
    // A ninth type with more squads does not take it ...
    std::vector<InfRecord> nine(9, inf("n", "", 5));
    nine[2].bought[0] = 1;
    nine[8].bought[0] = 9;
    EXPECT_EQ(core::bonus_target(nine), 2);
    // ... unless none of the first eight has squads: then the most of all.
    nine[2].bought[0] = 0;
    nine.push_back(inf("m", "", 5, {12}));
    EXPECT_EQ(core::bonus_target(nine), 9);
    nine[9].bought = {};
    nine[8].bought = {};
    // With no squads anywhere the result is -1, so a caller must test it before using it as an
    // index.
    EXPECT_EQ(core::bonus_target(nine), -1);
}

TEST(Leaders, SlotTablesForBothNationalityKinds) {
    struct Row {
        int q;
        std::array<std::int16_t, 5> five;
        std::array<std::int16_t, 4> four;
    };
    // In each row the counts add up to q, except that q = 0 still yields one leader. The two
    // layouts agree up to q = 9; from 10 on, the four-slot one has no fifth slot and puts the
    // extra leader lower down.
    const std::vector<Row> table = {
        {0, {1, 0, 0, 0, 0}, {1, 0, 0, 0}},  {1, {0, 1, 0, 0, 0}, {0, 1, 0, 0}},
        {2, {1, 1, 0, 0, 0}, {1, 1, 0, 0}},  {3, {1, 1, 1, 0, 0}, {1, 1, 1, 0}},
        {4, {2, 1, 1, 0, 0}, {2, 1, 1, 0}},  {5, {2, 2, 1, 0, 0}, {2, 2, 1, 0}},
        {6, {2, 2, 1, 1, 0}, {2, 2, 1, 1}},  {7, {3, 2, 1, 1, 0}, {3, 2, 1, 1}},
        {8, {3, 3, 1, 1, 0}, {3, 3, 1, 1}},  {9, {3, 3, 2, 1, 0}, {3, 3, 2, 1}},
        {10, {3, 3, 2, 1, 1}, {4, 3, 2, 1}}, {11, {4, 3, 2, 1, 1}, {5, 3, 2, 1}},
        {12, {4, 4, 2, 1, 1}, {5, 4, 2, 1}}, {15, {5, 4, 3, 2, 1}, {6, 4, 3, 2}},
        {20, {6, 5, 4, 3, 2}, {7, 6, 4, 3}},
    };
    for (const auto& r : table) {
        // Through the whole routine: ratio 1.0 makes q = equiv_squads, no remainder.
        ForceInfo f = force_of("German");
        f.leader_ratio = 1.0f;
        f.equiv_squads = static_cast<std::int16_t>(r.q);
        core::det_leaders(f);
        // The five counts start at slot 2. Slot 1 stays empty because there is no remainder, and
        // slots 0 and 7 are filled only by the exchange roll.
        EXPECT_EQ(f.leaders, (L{0, 0, r.five[0], r.five[1], r.five[2], r.five[3], r.five[4], 0}))
            << "q " << r.q;

        ForceInfo g = force_of("Finnish");
        g.leader_ratio = 1.0f;
        g.equiv_squads = static_cast<std::int16_t>(r.q);
        core::det_finnish_leaders(g);
        EXPECT_EQ(g.leaders, (L{0, 0, 0, r.four[0], r.four[1], r.four[2], r.four[3], 0}))
            << "Finnish q " << r.q;
    }
}

TEST(Leaders, RemainderGivesOneMoreLeader) {
    // 12 squad equivalents at ratio 2.5: q = 120 / 25 = 4 remainder 20.
    ForceInfo f = force_of("German");
    f.leader_ratio = 2.5f;
    f.equiv_squads = 12;
    core::det_leaders(f);
    // The quota of 4 gives 2, 1, 1 from slot 2 upwards, and the remainder adds a single leader in
    // slot 1, whatever its size.
    EXPECT_EQ(f.leaders, (L{0, 1, 2, 1, 1, 0, 0, 0}));

    // The Finnish remainder leader is one more 8-0.
    ForceInfo g = force_of("Finnish");
    g.leader_ratio = 2.5f;
    g.equiv_squads = 12;
    core::det_finnish_leaders(g);
    EXPECT_EQ(g.leaders, (L{0, 0, 0, 3, 1, 1, 0, 0}));

    // No infantry still gives one 8-0.
    ForceInfo z = force_of("German");
    z.leader_ratio = 3.0f;
    core::det_leaders(z);
    EXPECT_EQ(z.leaders, (L{0, 0, 1, 0, 0, 0, 0, 0}));

    // The ratio is scaled by 10.0 in double: 0.7f is 0.69999998..., so the
    // divisor is 6, not 7. 7 equivalents: q = 70 / 6 = 11 remainder 4.
    ForceInfo r = force_of("German");
    r.leader_ratio = 0.7f;
    r.equiv_squads = 7;
    EXPECT_EQ(core::leader_quota(r).q, 11);
    // extra is a count of one leader, not the remainder of 4.
    EXPECT_EQ(core::leader_quota(r).extra, 1);

    // A damaged ratio below 0.1 does not divide by zero.
    ForceInfo bad = force_of("German");
    bad.leader_ratio = 0.0f;
    bad.equiv_squads = 1;
    core::det_leaders(bad);  // q = 10
    // The divisor becomes 1, so q = 1 * 10 / 1 = 10, and the slots match the q = 10 row of the
    // table above.
    EXPECT_EQ(bad.leaders, (L{0, 0, 3, 3, 2, 1, 1, 0}));
}

TEST(Leaders, ExchangeRoll) {
    struct Case {
        const char* nat;
        L before;
        int d1, d2;
        L after;
    };
    // A low roll names a target slot, and the best leader moves there only if the target is higher
    // than his own slot. A 12 instead turns one 8-0, or failing that the lowest leader, into a
    // 6+1, except for Finns. The number of leaders never changes.
    const std::vector<Case> cases = {
        {"German", {0, 0, 2, 1, 0, 0, 0, 0}, 1, 3, {0, 0, 2, 0, 0, 1, 0, 0}},  // 4 -> 9-2
        {"German", {0, 0, 2, 1, 0, 0, 0, 0}, 4, 4, {0, 0, 2, 1, 0, 0, 0, 0}},  // 8: target 2
        {"German", {0, 0, 2, 1, 0, 0, 0, 0}, 6, 6, {1, 0, 1, 1, 0, 0, 0, 0}},  // 12: 6+1, -8-0
        {"German", {0, 1, 0, 1, 1, 0, 0, 0}, 6, 6, {1, 0, 0, 1, 1, 0, 0, 0}},  // no 8-0: lowest
        {"German", {0, 0, 0, 0, 1, 0, 0, 0}, 6, 6, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"German", {0, 0, 3, 2, 1, 1, 0, 0}, 1, 1, {0, 0, 3, 2, 1, 0, 0, 1}},   // 2 -> 10-3
        {"German", {0, 0, 3, 2, 1, 1, 0, 0}, 2, 4, {0, 0, 3, 2, 1, 1, 0, 0}},   // 6: 3 < best
        {"German", {0, 0, 3, 2, 1, 1, 0, 0}, 5, 5, {0, 0, 3, 2, 1, 1, 0, 0}},   // 10: none
        {"German", {0, 0, 3, 2, 1, 1, 0, 0}, 5, 6, {0, 0, 3, 2, 1, 1, 0, 0}},   // 11: none
        {"German", {0, 0, 1, 0, 0, 0, 0, 0}, 3, 4, {0, 0, 0, 1, 0, 0, 0, 0}},   // 7 -> 8-1
        {"German", {0, 2, 1, 0, 0, 0, 0, 0}, 1, 5, {0, 2, 0, 1, 0, 0, 0, 0}},   // best is 8-0
        {"Finnish", {0, 0, 0, 2, 1, 0, 0, 0}, 6, 6, {0, 0, 0, 2, 1, 0, 0, 0}},  // 12: nothing
        {"Finnish", {0, 0, 0, 2, 1, 0, 0, 0}, 1, 2, {0, 0, 0, 2, 0, 0, 1, 0}},  // 3 -> 10-0
        {"German", {0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}},   // nobody to replace
    };
    for (const auto& c : cases) {
        core::ScriptedRandom s(core::faces({c.d1, c.d2}));
        core::Dice dice(s);
        ForceInfo f = force_of(c.nat);
        f.leaders = c.before;
        core::leader_ex(f, dice);
        EXPECT_EQ(f.leaders, c.after) << c.nat << " roll " << c.d1 + c.d2;
        // Both dice are drawn even when there is nobody to replace, so later rolls in a sequence
        // stay aligned.
        EXPECT_EQ(s.left(), 0u);
    }
}

TEST(SupportWeapons, RationedBySquadOrAssaultEngineerEquivalents) {
    auto weapon = [](const char* name, std::array<std::int16_t, 7> ratio) {
        core::SwRecord w;
        std::strcpy(w.name, name);
        w.ratio = ratio;
        // A starting value that no row expects, so a weapon that det_sw failed to write, including
        // one due zero, would show up.
        w.allowed = 99;
        return w;
    };
    std::vector<core::SwRecord> sw = {
        weapon("LMG", {-1, -1, -1, -1, -1, 3, 4}),         // 1944: ratio 3
        weapon("MMG", {2, 2, 2, 2, 2, -1, 2}),             // not in 1944
        weapon("FTE ", {-1, -1, -1, -1, -1, 2, 2}),        // "E ": by ae_equiv
        weapon("DC", {-1, -1, -1, -1, -1, 4, 4}),          // plain
        weapon("PSK E Team", {-1, -1, -1, -1, -1, 5, 5}),  // "E " inside
        weapon("Broken", {0, 0, 0, 0, 0, 0, 0}),           // damaged: none
        weapon("eE", {1, 1, 1, 1, 1, 1, 1}),               // no blank: by squads
    };
    ForceInfo f = force_of("German");
    f.equiv_squads = 10;
    f.ae_equiv = 5;
    core::det_sw(f, sw);
    std::vector<int> got;
    for (const auto& w : sw) got.push_back(w.allowed);
    // By squads: 10 / 3 = 3, 10 / 4 = 2 and 10 / 1 = 10. By assault engineers: 5 / 2 = 2 and 5 / 5
    // = 1. A ratio of -1 or 0 gives none.
    EXPECT_EQ(got, (std::vector<int>{3, 0, 2, 2, 1, 0, 10}));

    f.year = 45;
    core::det_sw(f, sw);
    // The year moves on to the last ratio: 10 / 4 = 2, and the MMG, barred a year earlier, now
    // gets 10 / 2 = 5.
    EXPECT_EQ(sw[0].allowed, 2);
    EXPECT_EQ(sw[1].allowed, 5);
}

TEST(Tables, NamesAndLetters) {
    // The name tables share their index with the leader slots, so reordering one without the other
    // would mislabel leaders.
    EXPECT_STREQ(core::leader_str[6], "10-2");
    EXPECT_STREQ(core::finnish_leader_str[4], "9-0");
    EXPECT_STREQ(core::armor[2], "9-1");
    EXPECT_EQ(core::battery_letter(0), 'A');
    EXPECT_EQ(core::battery_letter(9), 'J');
    EXPECT_EQ(core::battery_letter(10), 'K');
}
