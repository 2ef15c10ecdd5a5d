#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "files/force_report.h"

namespace {

using core::ForceInfo;

// Runs a writer on a temporary file and returns what it wrote.
std::string written(const std::function<bool(std::FILE*)>& write, bool* ok = nullptr) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    const bool r = write(f);
    if (ok) *ok = r;
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

std::string rule(int n) { return std::string(n, '_'); }

const std::string kBanner = "\n\n" + rule(79) + "\n" +
                            "                    Z E B E R O N              \n"
                            "                              Zebmuster                       \n" +
                            rule(79);

// A small fixed force: a little of everything, with unbought entries that
// must not show.
struct Fixture {
    core::Purchase purchase;
    ForceInfo& force = purchase.force;
    std::vector<core::InfRecord>& inf = purchase.infantry;
    std::vector<core::SwRecord>& sw = purchase.sw;
    core::UnitList& ord = purchase.ordnance;
    core::UnitList& veh = purchase.vehicles;
    core::ObaRecord oba;
    core::FortList& forts = purchase.forts;

    Fixture() {
        std::strcpy(force.nationality, "German");
        force.month = 6;
        force.year = 44;
        force.total_points = 500;
        force.san = 3;
        force.elr = 4;
        force.equiv_squads = 6;
        force.leaders = {0, 1, 2, 1, 1, 0, 0, 0};
        force.ord_purchased = 2;
        force.veh_purchased = 1;
        force.armor_leaders = {0, 0, 1, 0};
        force.oba_modules = 2;
        force.forts_purchased = 3;
        force.mol = 1;
        force.reinforcements = 2;

        core::InfRecord a;
        std::strcpy(a.type, "4-6-7");
        std::strcpy(a.unit_class, "E");
        a.bought = {3, 2};
        core::InfRecord b;
        std::strcpy(b.type, "2-3-7");
        std::strcpy(b.unit_class, "C");
        inf = {a, b};

        const char* names[] = {"LMG", "MMG", "FT E "};
        const std::int16_t allowed[] = {3, 0, 1};
        for (int i = 0; i < 3; ++i) {
            core::SwRecord w;
            std::strcpy(w.name, names[i]);
            w.allowed = allowed[i];
            sw.push_back(w);
        }

        core::UnitRecord u;
        std::strcpy(u.name, "75mm PaK 40");
        std::strcpy(u.type, "AT");
        u.bpv = 48;
        u.purchased = 2;
        ord.push_back(u);
        std::strcpy(u.name, "50mm PaK 38");
        u.purchased = 0;
        ord.push_back(u);

        std::strcpy(u.name, "Opel Blitz");
        std::strcpy(u.type, "tr");
        u.note_no = 3;
        u.purchased = 0;
        veh.push_back(u);
        std::strcpy(u.name, "PzKpfw IVH");
        std::strcpy(u.type, "T");
        u.note_no = 12;
        u.bpv = 120;
        u.purchased = 1;
        veh.push_back(u);

        std::strcpy(oba.battery[3].name, "100mm");
        std::strcpy(oba.battery[7].name, "80mm M");
        oba.battery_bought[3] = 1;
        oba.battery_bought[7] = 1;
        oba.module_ammo[0] = 2;
        oba.module_ammo[1] = 0;
        oba.module_battery[0] = 3;
        oba.module_battery[1] = 7;
        oba.prereg_hexes = 2;
        oba.bombard_boards = 1;

        core::FortRecord t;
        std::strcpy(t.name, "Trench");
        t.bpv = 10;
        t.purchased = 3;
        forts.push_back(t);
        std::strcpy(t.name, "Pillbox");
        t.bpv = 40;
        t.purchased = 0;
        forts.push_back(t);
        purchase.oba_used = &oba;
    }
    Fixture(const Fixture&) = delete;  // the purchase points at its own oba

    bool report(std::FILE* f) const { return files::write_force_report(f, purchase); }
};

const std::string kFixedHeader =
    kBanner +
    "\n   Nationality: German                                  Total Points: 500  \n"
    "   Date: 6-44                        SAN: 3             ELR: 4\n" +
    rule(79);

const std::string kFixedInfantry =
    "\n\n\n"
    "                   You have purchased the following infantry:\n"
    "                             6  Equivalent Squads\n"
    "                     Value      Class    Number     Special\n"
    "             " +
    rule(55) +
    "\n"
    "                        4-6-7       E        3       Normal\n"
    "                        4-6-7       E        2       A\n"
    "\nLeaders:\n"
    "    Class       Number\n"
    "  " +
    rule(22) +
    "\n"
    "      7-0          1\n"
    "      8-0          2\n"
    "      8-1          1\n"
    "      9-1          1\n"
    "\nSupport Weapons:\n"
    "      LMG  X 3\n"
    "      FT E   X 1\n";

const std::string kUnitHead =
    "\n       Note       Name               Type      BPV    Purch\n"
    "       " +
    rule(54) + "\n";

const std::string kFixedOrdnance =
    "\n\nOrdnance:\n" + kUnitHead + "        --      75mm PaK 40           AT        48       2       \n";

const std::string kFixedVehicles = "\n\nVehicles:\n" + kUnitHead +
                                   "        12      PzKpfw IVH            T         120      1       \n"
                                   "\n\nArmor Leaders:\n"
                                   "9-1 X 1;  ";

const std::string kFixedOba =
    "\n\nOBA Purchases:\n"
    "\n                  Battery       Type                 Ammo"
    "\n            " +
    rule(50) +
    "\n"
    "                     A       100mm                  Plentiful  \n"
    "                     B       80mm M                 Scarce     \n"
    "\nAdd a Radio or Field Phone for each battery.\n\n"
    "       You may Pre-register 2 hex(es).\n\n"
    "       You may Bombard 1 board(s).\n\n";

const std::string kFixedForts =
    "\n\nFortifications:\n"
    "\n                       Type                BPV     Purch\n"
    "            " +
    rule(49) +
    "\n"
    "                      Trench                10       3       \n";

const std::string kFixedSpecial =
    "\nSpecial Purchases & Capabilities:\n\n"
    "All infantry have MOL capability.\n"
    "Reinforcements = 2\n";

}  // namespace

TEST(ForceReport, SmallFixedForceByteForByte) {
    Fixture fx;
    bool ok = false;
    const std::string got = written([&](std::FILE* f) { return fx.report(f); }, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, kFixedHeader + kFixedInfantry + kFixedOrdnance + kFixedVehicles + kFixedOba + kFixedForts +
                       kFixedSpecial + "\n\n\n\n\f");
}

TEST(ForceReport, EmptyForceIsHeaderAndFormFeed) {
    core::Purchase p;
    ForceInfo& f = p.force;
    std::strcpy(f.nationality, "Italian");
    f.month = 11;
    f.year = 42;
    f.total_points = 12345;
    bool ok = false;
    // An OBA table that was used but bought nothing writes nothing either.
    core::ObaRecord oba;
    p.oba_used = &oba;
    const std::string got = written([&](std::FILE* fp) { return files::write_force_report(fp, p); }, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, kBanner +
                       "\n   Nationality: Italian                                 Total Points: 12345\n"
                       "   Date: 11-42                       SAN: 2             ELR: 3\n" +
                       rule(79) + "\n\n\n\n\f");
}

TEST(ForceReport, SectionsFollowTheirConditions) {
    Fixture fx;
    // Assault-engineer equivalents alone bring the infantry section.
    fx.force.equiv_squads = 0;
    fx.force.ae_equiv = 2;
    fx.force.ord_purchased = 0;
    fx.force.forts_purchased = 0;
    fx.force.mol = 0;  // reinforcements alone bring no special section
    const std::string got = written([&](std::FILE* f) { return fx.report(f); });
    std::string inf = kFixedInfantry;
    inf.replace(inf.find("6  Equivalent"), 1, "0");
    EXPECT_EQ(got, kFixedHeader + inf + kFixedVehicles + kFixedOba + "\n\n\n\n\f");
}

TEST(ForceReport, SectionDetails) {
    Fixture fx;
    // No armor leader: the "-none-" line.
    fx.force.armor_leaders = {};
    std::string got =
        written([&](std::FILE* f) { return files::file_print_record(f, fx.force, fx.veh, "Vehicles"); });
    EXPECT_TRUE(got.ends_with("\n\nArmor Leaders:\n     -none-\n")) << got;

    // Ordnance has no armor leaders.
    core::UnitList unbought;
    unbought.push_back(*fx.veh.first());
    got = written([&](std::FILE* f) { return files::file_print_record(f, fx.force, unbought, "Ordnance"); });
    EXPECT_EQ(got, "\n\nOrdnance:\n" + kUnitHead);

    // Bombardment without modules: only its line.
    fx.force.oba_modules = 0;
    got = written([&](std::FILE* f) { return files::print_oba(f, fx.force, &fx.oba); });
    EXPECT_EQ(got, "       You may Bombard 1 board(s).\n\n");
    fx.oba.bombard_boards = 0;
    got = written([&](std::FILE* f) { return files::print_oba(f, fx.force, &fx.oba); });
    EXPECT_EQ(got, "");

    // A Finnish force's leaders carry the Finnish names.
    std::strcpy(fx.force.nationality, "Finnish");
    fx.force.leaders = {0, 0, 0, 0, 2, 0, 0, 0};
    got = written([&](std::FILE* f) { return files::print_inf(f, fx.force, fx.inf, {}); });
    EXPECT_NE(got.find("      9-0          2\n\nSupport Weapons:\n"), std::string::npos) << got;
}

TEST(ForceReport, ModulesBeyondTheTenthAreLetteredOn) {
    ForceInfo f;
    f.oba_modules = 12;
    core::ObaRecord oba;
    std::strcpy(oba.battery[5].name, "120mm");
    oba.battery_bought[5] = 12;
    oba.module_ammo[11] = 1;
    for (int m = 0; m < 12; ++m) oba.module_battery[m] = 5;
    const std::string got = written([&](std::FILE* fp) { return files::print_oba(fp, f, &oba); });
    EXPECT_NE(got.find("                     J       120mm                  Scarce     \n"
                       "                     K       120mm                  Scarce     \n"
                       "                     L       120mm                  Normal     \n"),
              std::string::npos)
        << got;
}

TEST(ForceReport, EachModuleKeepsItsOwnAmmunition) {
    // Bought out of battery-entry order: first the 80mm with scarce, then
    // the 100mm with plentiful ammunition.
    Fixture fx;
    fx.oba.module_battery[0] = 7;
    fx.oba.module_battery[1] = 3;
    fx.oba.module_ammo = {0, 2};
    std::string got = written([&](std::FILE* f) { return files::print_oba(f, fx.force, &fx.oba); });
    EXPECT_NE(got.find("                     A       100mm                  Plentiful  \n"
                       "                     B       80mm M                 Scarce     \n"),
              std::string::npos)
        << got;

    // Batteries that do not account for the purchases: ammunition in purchase order.
    fx.oba.module_battery = {};
    got = written([&](std::FILE* f) { return files::print_oba(f, fx.force, &fx.oba); });
    EXPECT_NE(got.find("                     A       100mm                  Scarce     \n"
                       "                     B       80mm M                 Plentiful  \n"),
              std::string::npos)
        << got;
}

TEST(ForceReport, FailedWritesAreReported) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    Fixture fx;
    EXPECT_FALSE(fx.report(full));
    std::fclose(full);

    // A stream that cannot be written at all fails every section.
    std::FILE* ro = std::tmpfile();
    ASSERT_NE(ro, nullptr);
    std::FILE* in = std::freopen(nullptr, "r", ro);
    ASSERT_NE(in, nullptr);
    EXPECT_FALSE(files::file_print_header(in, fx.force));
    std::fclose(in);
}
