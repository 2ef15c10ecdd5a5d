#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/leaders.h"
#include "files/natfile.h"
#include "nat_fixture.h"
#include "tools/zebdata/natsource.h"

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += e + "\n";
    return s;
}

const char* const kBase = R"(
leader_ratio = 2.0
armor_leader_drm = [0, 0, 0, 0, 0, 0, 0]
[[infantry]]
type = "4-6-7"
class = "1"
mpv = 10
[[vehicle]]
name = "Tank"
bpv = 30
availability = [ { theatre = "Eastern Front", from = "6/41", to = "12/42", rf = 1.2 } ]
[[ordnance]]
name = "Gun"
bpv = 20
range = "12"
csize = "3"
mnum = "T 2R"
availability = [ { theatre = ["Western Front", "Pacific"], from = "9/1939", to = "5/45", rf = 1 } ]
)";

files::NatData parse_ok(const std::string& text) {
    files::NatData d;
    std::vector<std::string> errors;
    EXPECT_TRUE(files::from_toml(text, "test.toml", d, errors)) << joined(errors);
    return d;
}

}  // namespace

TEST(NatSource, KeysReachTheirFields) {
    auto d = parse_ok(std::string(kBase) + R"(
[[support_weapon]]
name = "E FT"
ratio = { 1942 = 4, 44 = 3 }
)");
    ASSERT_EQ(d.ordnance.size(), 1u);
    const auto& g = d.ordnance[0];
    EXPECT_STREQ(g.af, "12");
    EXPECT_STREQ(g.ma, "3");
    EXPECT_STREQ(g.ppt, "T 2R");
    // Two theatres of one period, year written in four digits, integer RF.
    for (int t : {1, 5}) {
        EXPECT_EQ(g.dates[t][0], 9);
        EXPECT_EQ(g.dates[t][1], 39);
        EXPECT_EQ(g.dates[t][3], 45);
        EXPECT_EQ(g.dates[t][4], -1);
        EXPECT_FLOAT_EQ(g.rf[t][0], 1.0f);
        EXPECT_EQ(g.rf[t][1], 0.0f);
    }
    EXPECT_EQ(g.dates[0][0], -1);
    EXPECT_EQ(d.vehicles[0].dates[0][2], 12);
    EXPECT_FLOAT_EQ(d.vehicles[0].rf[0][0], 1.2f);
    EXPECT_STREQ(d.infantry[0].unit_class, "1");
    ASSERT_EQ(d.sw.size(), 1u);
    EXPECT_EQ(d.sw[0].ratio, (std::array<std::int16_t, 7>{-1, -1, -1, 4, -1, 3, -1}));
    EXPECT_TRUE(d.oba.empty());
}

TEST(NatSource, MistakesAreReportedWithTheirLine) {
    const struct {
        const char* what;
        std::string extra;
        const char* message;
    } cases[] = {
        {"text too long", "[[vehicle]]\nname = \"" + std::string(35, 'x') + "\"\nbpv = 1\n", "at most 34"},
        {"month 13",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Pacific\", from = \"13/41\", "
         "to = \"1/42\", rf = 1.0 } ]\n",
         "month must be 1..12"},
        {"year 46",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Pacific\", from = \"1/41\", "
         "to = \"1/46\", rf = 1.0 } ]\n",
         "year 39..45"},
        {"ends before it starts",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Pacific\", "
         "from = \"1/43\", to = \"12/42\", rf = 1.0 } ]\n",
         "ends before it starts"},
        {"RF 0",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Pacific\", from = \"1/41\", "
         "to = \"1/42\", rf = 0.0 } ]\n",
         "at most 1.6"},
        {"RF 1.7",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Pacific\", from = \"1/41\", "
         "to = \"1/42\", rf = 1.7 } ]\n",
         "at most 1.6"},
        {"unknown theatre",
         "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [ { theatre = \"Russia\", "
         "from = \"1/41\", to = \"1/42\", rf = 1.0 } ]\n",
         "unknown theatre"},
        {"misspelt key", "[[vehicle]]\nname = \"V\"\nbpv = 1\nspecail = \"x\"\n", "unknown key 'specail'"},
        {"missing bpv", "[[vehicle]]\nname = \"V\"\n", "missing key 'bpv'"},
        {"same field twice", "[[ordnance]]\nname = \"G\"\nbpv = 1\naf = \"1\"\nrange = \"2\"\n", "use one"},
        {"ten batteries",
         "[[oba]]\nfrom = \"1/40\"\nto = \"1/41\"\nbatteries = [" + std::string(9 * 28, ' ') + "]\n",
         "11 entries"},
        {"ratio 0", "[[support_weapon]]\nname = \"LMG\"\nratio = [3, 3, 0, 3, 3, 3, 3]\n", "not 0"},
        {"ratio year", "[[support_weapon]]\nname = \"LMG\"\nratio = { 1946 = 3 }\n", "1939 to 1945"},
        {"price beyond the file's field", "[[vehicle]]\nname = \"V\"\nbpv = 40000\n",
         "'bpv' is 40000, must be 0 to 32767"},
        {"refunding vehicle", "[[vehicle]]\nname = \"V\"\nbpv = -1\n", "must be 0 to 32767"},
        {"refunding squad", "[[infantry]]\ntype = \"4-4-7\"\nclass = \"1\"\nmpv = -5\n",
         "must be 0 to 32767"},
        {"ratio beyond the file's field",
         "[[support_weapon]]\nname = \"LMG\"\nratio = [3, 3, 40000, 3, 3, 3, 3]\n", "-1 to 32767"},
        {"not TOML", "[[vehicle]\n", "line "},
    };
    for (const auto& c : cases) {
        files::NatData d;
        std::vector<std::string> errors;
        EXPECT_FALSE(files::from_toml(std::string(kBase) + c.extra, "t.toml", d, errors)) << c.what;
        const std::string all = joined(errors);
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ":\n" << all;
        EXPECT_EQ(all.rfind("line ", 0), 0u) << c.what << ":\n" << all;
    }

    std::string ten = std::string(kBase) + "[[vehicle]]\nname = \"V\"\nbpv = 1\navailability = [\n";
    for (int i = 0; i < 10; ++i)
        ten += "{ theatre = \"Pacific\", from = \"1/41\", to = \"1/42\", rf = 1.0 },\n";
    files::NatData d;
    std::vector<std::string> errors;
    EXPECT_FALSE(files::from_toml(ten + "]\n", "t.toml", d, errors));
    EXPECT_NE(joined(errors).find("more than 9 periods"), std::string::npos) << joined(errors);
}

TEST(NatSource, BinaryToSourceToBinaryKeepsEveryByte) {
    files::NatData d = fixture::small();
    fixture::put(d.vehicles[0].special, "say \"hi\" \\ \xE9t\xE9");
    fixture::put(d.vehicles[0].sn, "s8");
    d.vehicles[0].note_no = -3;
    d.vehicles[1].rf[1][0] = 1.15f;  // no short decimal
    d.leader_ratio = 0.1f;
    fixture::put(d.ordnance[0].af, "16");
    fixture::put(d.ordnance[0].wgt, "9");  // a vehicle-only field on a gun
    const auto bytes = files::encode(d);
    const auto source = files::to_toml(files::decode(bytes).data, "T");
    files::NatData back;
    std::vector<std::string> errors;
    ASSERT_TRUE(files::from_toml(source, "T.toml", back, errors)) << joined(errors) << source;
    EXPECT_EQ(files::encode(back), bytes) << source;
    EXPECT_NE(source.find("range = \"16\""), std::string::npos);
}

TEST(NatSource, ShippedSourcesSurviveEveryRoundTrip) {
    const auto dir = std::filesystem::path(ZEB_SOURCE_DIR) / "data" / "nations";
    int files_seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".toml") continue;
        ++files_seen;
        files::NatData src;
        std::vector<std::string> errors;
        ASSERT_TRUE(files::from_toml(slurp(e.path()), e.path().string(), src, errors)) << joined(errors);
        const auto bytes = files::encode(src);

        // The program's reader sees the records of the source.
        const auto read = files::decode(bytes).data;
        ASSERT_EQ(read.vehicles.size(), src.vehicles.size());
        for (std::size_t i = 0; i < src.vehicles.size(); ++i) {
            EXPECT_STREQ(read.vehicles[i].name, src.vehicles[i].name);
            EXPECT_EQ(
                std::memcmp(read.vehicles[i].dates, src.vehicles[i].dates, sizeof src.vehicles[i].dates), 0);
            EXPECT_EQ(std::memcmp(read.vehicles[i].rf, src.vehicles[i].rf, sizeof src.vehicles[i].rf), 0);
        }
        EXPECT_EQ(read.armor_drm, src.armor_drm);
        EXPECT_EQ(read.leader_ratio, src.leader_ratio);
        EXPECT_EQ(read.sw.size(), src.sw.size());

        // Decompiled and compiled again: the same bytes.
        files::NatData again;
        ASSERT_TRUE(files::from_toml(files::to_toml(read), "again", again, errors)) << joined(errors);
        EXPECT_EQ(files::encode(again), bytes) << e.path();

        for (const auto& p : files::check(src))
            EXPECT_FALSE(p.error) << e.path() << ": " << p.where << ": " << p.what;
    }
    EXPECT_GE(files_seen, 1);
}

TEST(NatSource, CheckFindsWhatTheProgramCannotUse) {
    using Mutate = void (*)(files::NatData&);
    const struct {
        const char* what;
        Mutate mutate;
        const char* where;
        const char* message;
    } cases[] = {
        {"leader ratio", [](files::NatData& d) { d.leader_ratio = 0.05f; }, "leader_ratio",
         "outside 0.1..200000000"},
        {"huge leader ratio", [](files::NatData& d) { d.leader_ratio = 1e30f; }, "leader_ratio",
         "outside 0.1..200000000"},
        {"NaN leader ratio", [](files::NatData& d) { d.leader_ratio = std::nanf(""); }, "leader_ratio",
         "not a number"},
        {"no infantry", [](files::NatData& d) { d.infantry.clear(); }, "infantry", "at least one"},
        {"no ordnance", [](files::NatData& d) { d.ordnance.clear(); }, "ordnance", "at least one"},
        {"sw ratio 0", [](files::NatData& d) { d.sw[0].ratio[2] = 0; }, "support_weapon 1 (LMG), field ratio",
         "1941"},
        {"period without RF", [](files::NatData& d) { d.vehicles[2].rf[0][1] = 0.0f; },
         "vehicle 3 (Car C), Eastern Front", "period 2 has no RF"},
        {"RF too high", [](files::NatData& d) { d.vehicles[0].rf[0][0] = 1.7f; },
         "vehicle 1 (Tank A), Eastern Front, period 1", "at most 1.6"},
        {"left-over date values",
         [](files::NatData& d) {
             d.ordnance[0].dates[0][4] = 1;
             d.ordnance[0].dates[0][5] = -1;
         },
         "ordnance 1 (Gun D), Eastern Front", "1 date values after"},
        {"no end mark",
         [](files::NatData& d) {
             for (auto& v : d.ordnance[1].dates[3]) v = 40;
         },
         "ordnance 2 (Gun E), China/Burma", "no end mark"},
        {"month 13", [](files::NatData& d) { d.vehicles[1].dates[1][0] = 13; },
         "vehicle 2 (Tank B), Western Front, period 1", "month must be 1..12"},
        {"OBA order", [](files::NatData& d) { d.oba[0].to_year = 38; }, "oba 1", "year 39..45"},
        {"battery name", [](files::NatData& d) { d.oba[1].battery[4].name[0] = '\0'; },
         "oba 2, battery for roll 6", "no name"},
        {"negative mpv", [](files::NatData& d) { d.infantry[1].mpv = -32768; },
         "infantry 2 (4-4-7), field mpv", "mpv -32768 is outside 0..32767"},
        {"negative bpv", [](files::NatData& d) { d.vehicles[0].bpv = -1; }, "vehicle 1 (Tank A), field bpv",
         "outside 0..32767"},
        {"battery cost", [](files::NatData& d) { d.oba[0].battery[0].cost = -10; },
         "oba 1, battery for roll 2", "cost -10 is outside 0..32767"},
        {"sw ratio below -1", [](files::NatData& d) { d.sw[0].ratio[4] = -2; },
         "support_weapon 1 (LMG), field ratio", "1943 -2 is outside 1..32767"},
        {"more records than a count holds", [](files::NatData& d) { d.sw.resize(32768, d.sw[0]); },
         "support_weapon", "more than the 32767"},
    };
    EXPECT_TRUE(files::check(fixture::small()).empty());
    for (const auto& c : cases) {
        auto d = fixture::small();
        c.mutate(d);
        bool found = false;
        for (const auto& p : files::check(d))
            found = found || (p.error && p.where == c.where && p.what.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": " << [&] {
            std::string s;
            for (const auto& p : files::check(d)) s += p.where + ": " + p.what + "\n";
            return s;
        }();
    }
}

// Faults the program would show wrongly: warnings, never errors, and only
// for the fields and records where the screens do it.
TEST(NatSource, CheckWarnsOfWhatTheScreensShowWrongly) {
    using fixture::put;
    using Mutate = void (*)(files::NatData&);
    const struct {
        const char* what;
        Mutate mutate;
        const char* where;  // nullptr: no warning at all
    } cases[] = {
        {"mark inside vehicle MA", [](files::NatData& d) { put(d.vehicles[0].ma, "20 CR"); },
         "vehicle 1 (Tank A), field ma"},
        {"word ending in R", [](files::NatData& d) { put(d.vehicles[0].ma, "81 MTR"); },
         "vehicle 1 (Tank A), field ma"},
        {"word ending in C in SA", [](files::NatData& d) { put(d.vehicles[1].sa, "20 AAC"); },
         "vehicle 2 (Tank B), field sa"},
        {"C inside vehicle B#", [](files::NatData& d) { put(d.vehicles[1].bd, "1C1"); },
         "vehicle 2 (Tank B), field bd"},
        {"mark inside vehicle CS", [](files::NatData& d) { put(d.vehicles[2].cs, "R5"); },
         "vehicle 3 (Car C), field cs"},
        {"mark inside gun M#", [](files::NatData& d) { put(d.ordnance[0].ppt, "T 4R "); },
         "ordnance 1 (Gun D), field mnum"},
        {"mark last",
         [](files::NatData& d) {
             put(d.vehicles[0].sa, "37R");
             put(d.vehicles[0].bd, "10C");
             put(d.ordnance[0].ppt, "4R");
         },
         nullptr},
        {"unmarked gun field", [](files::NatData& d) { put(d.ordnance[0].ma, "C 3"); }, nullptr},
        {"vehicle PP/T# is not marked", [](files::NatData& d) { put(d.vehicles[0].ppt, "PP 12, T 2R"); },
         nullptr},
        {"name of 21", [](files::NatData& d) { put(d.ordnance[1].name, "123456789012345678901"); },
         "ordnance 2 (123456789012345678901), field name"},
        {"name of 20", [](files::NatData& d) { put(d.vehicles[0].name, "12345678901234567890"); }, nullptr},
        {"BPV of 4 digits", [](files::NatData& d) { d.vehicles[1].bpv = 1000; },
         "vehicle 2 (Tank B), field bpv"},
        {"BPV of 3 digits", [](files::NatData& d) { d.vehicles[1].bpv = 999; }, nullptr},
        {"note of 6 characters", [](files::NatData& d) { d.ordnance[0].note_no = -10000; },
         "ordnance 1 (Gun D), field note_no"},
        {"note of 5 characters", [](files::NatData& d) { d.ordnance[0].note_no = 32767; }, nullptr},
        {"special of 17 before an AAMG",
         [](files::NatData& d) {
             put(d.vehicles[2].special, "12345678901234567");
             put(d.vehicles[2].aamg, "2");
         },
         "vehicle 3 (Car C), field special"},
        {"special of 16 before an AAMG",
         [](files::NatData& d) {
             put(d.vehicles[2].special, "1234567890123456");
             put(d.vehicles[2].aamg, "2");
         },
         nullptr},
        // The label stands there with or without a value.
        {"special of 17, no AAMG", [](files::NatData& d) { put(d.vehicles[2].special, "12345678901234567"); },
         "vehicle 3 (Car C), field special"},
        {"long gun special",
         [](files::NatData& d) {
             put(d.ordnance[0].special, "Dual purpose AA/AT, tall");
             put(d.ordnance[0].aamg, "2");
         },
         nullptr},
    };
    for (const auto& c : cases) {
        auto d = fixture::small();
        c.mutate(d);
        const auto problems = files::check(d);
        std::string all;
        for (const auto& p : problems) all += p.where + ": " + p.what + "\n";
        if (!c.where) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << all;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << all;
        EXPECT_FALSE(problems[0].error) << c.what;
        EXPECT_EQ(problems[0].where, c.where) << c.what;
    }
}

// The purchase takes ratio * 10.0 truncated as its divisor; the nearest
// floats to 2.8 and 2.6 lie below them and would behave like 2.7 and 2.5.
TEST(NatSource, LeaderRatioGivesTheDivisorItSays) {
    const std::string base = std::string(kBase).substr(std::string(kBase).find('\n', 1));
    struct Case {
        const char* ratio;
        std::int16_t squads, q, extra;
    } cases[] = {
        {"2.8", 14, 5, 0},  {"2.8", 28, 10, 0}, {"2.8", 29, 10, 1}, {"2.6", 13, 5, 0},
        {"2.6", 26, 10, 0}, {"2.5", 12, 4, 1},  {"3.0", 3, 1, 0},   {"0.1", 1, 10, 0},
    };
    for (const auto& c : cases) {
        const auto d = parse_ok(std::string("leader_ratio = ") + c.ratio + base);
        core::ForceInfo f;
        f.leader_ratio = d.leader_ratio;
        f.equiv_squads = c.squads;
        const auto lq = core::leader_quota(f);
        EXPECT_EQ(lq.q, c.q) << c.ratio << " with " << c.squads;
        EXPECT_EQ(lq.extra, c.extra) << c.ratio << " with " << c.squads;
        core::det_leaders(f);
        EXPECT_EQ(f.leaders[1], c.extra) << "7-0 for " << c.ratio << " with " << c.squads;
        // Decompiled, the ratio reads as written.
        EXPECT_NE(files::to_toml(d, "T").find(std::string("leader_ratio = ") + c.ratio + "\n"),
                  std::string::npos);
    }
    files::NatData d;
    std::vector<std::string> errors;
    EXPECT_FALSE(files::from_toml("leader_ratio = 2.75" + base, "t.toml", d, errors));
    EXPECT_NE(joined(errors).find("in tenths"), std::string::npos) << joined(errors);
}

// Values far from the bundled data that the program computes with all the
// same: the check warns of them, the source compiles.
TEST(NatSource, WildValuesTheProgramTakesAreWarnedOfNotRefused) {
    using Mutate = void (*)(files::NatData&);
    const struct {
        const char* what;
        Mutate mutate;
        const char* where;
        const char* message;
    } cases[] = {
        {"free squad", [](files::NatData& d) { d.infantry[1].mpv = 0; }, "infantry 2 (4-4-7), field mpv",
         "mpv 0 is unusual"},
        {"dear squad", [](files::NatData& d) { d.infantry[0].mpv = 100; }, "infantry 1 (4-6-8), field mpv",
         "unusual"},
        {"free vehicle", [](files::NatData& d) { d.vehicles[0].bpv = 0; }, "vehicle 1 (Tank A), field bpv",
         "bpv 0"},
        {"dear gun", [](files::NatData& d) { d.ordnance[0].bpv = 32767; }, "ordnance 1 (Gun D), field bpv",
         "32767"},
        {"dear battery", [](files::NatData& d) { d.oba[0].battery[0].cost = 1000; },
         "oba 1, battery for roll 2", "cost 1000 is unusual"},
        {"armor DRM -13", [](files::NatData& d) { d.armor_drm[3] = -13; }, "armor_leader_drm",
         "DRM -13 for 1942"},
        {"sw ratio 100", [](files::NatData& d) { d.sw[0].ratio[4] = 100; },
         "support_weapon 1 (LMG), field ratio", "ratio for 1943 100 is unusual"},
        {"leader ratio 150", [](files::NatData& d) { d.leader_ratio = 150.0f; }, "leader_ratio",
         "150.0 is unusually"},
        {"1001 records", [](files::NatData& d) { d.sw.resize(1001, d.sw[0]); }, "support_weapon",
         "unusually many"},
    };
    for (const auto& c : cases) {
        auto d = fixture::small();
        c.mutate(d);
        bool warned = false;
        for (const auto& p : files::check(d)) {
            EXPECT_FALSE(p.error) << c.what << ": " << p.where << ": " << p.what;
            warned = warned || (p.where == c.where && p.what.find(c.message) != std::string::npos);
        }
        EXPECT_TRUE(warned) << c.what;
    }
    const auto d = parse_ok(R"(
leader_ratio = 150.0
armor_leader_drm = [13, -13, 0, 0, 0, 0, 32767]
[[infantry]]
type = "4-6-7"
mpv = 500
[[vehicle]]
name = "Tank"
bpv = 10000
[[ordnance]]
name = "Gun"
bpv = 0
[[support_weapon]]
name = "LMG"
ratio = [100, 3, 3, 3, 3, 3, 32767]
)");
    EXPECT_EQ(d.infantry[0].mpv, 500);
    EXPECT_EQ(d.vehicles[0].bpv, 10000);
    EXPECT_EQ(d.armor_drm[6], 32767);
    EXPECT_EQ(core::leader_divisor(d.leader_ratio), 1500);
}

// The file holds the ratio as a float, the purchase and the source only its
// tenths: a finer float reads as the float of its tenths, with a warning,
// so that decompiled and compiled again it divides alike, byte for byte.
TEST(NatSource, LeaderRatioOfTheFileIsItsTenths) {
    files::NatData d = fixture::small();
    for (float ratio : {2.847f, 0.1999f, 12345.67f, 199999984.0f, 2e8f}) {
        d.leader_ratio = ratio;
        const auto [read, notes] = files::decode(files::encode(d));
        EXPECT_EQ(core::leader_divisor(read.leader_ratio), core::leader_divisor(ratio)) << ratio;
        const bool exact = core::leader_ratio_for(core::leader_divisor(ratio)) == ratio;
        EXPECT_EQ(notes.empty(), exact) << ratio;
        for (const auto& n : notes) {
            EXPECT_FALSE(n.error) << n.text;
            EXPECT_NE(n.text.find("not a whole number of tenths"), std::string::npos) << n.text;
        }
        files::NatData again;
        std::vector<std::string> errors;
        ASSERT_TRUE(files::from_toml(files::to_toml(read), "again", again, errors))
            << ratio << joined(errors);
        EXPECT_EQ(files::encode(again), files::encode(read)) << ratio;
    }
    const std::string base = std::string(kBase).substr(std::string(kBase).find('\n', 1));
    const struct {
        const char* ratio;
        const char* message;
    } refused[] = {
        {"nan", "'leader_ratio' is not a number"},
        {"inf", "must be 0.1 to 200000000"},
        {"-2.5", "must be 0.1 to"},
        {"2.75", "in tenths"},
        {"199999999.9", "cannot be stored exactly"},
    };
    for (const auto& c : refused) {
        files::NatData out;
        std::vector<std::string> errors;
        EXPECT_FALSE(files::from_toml(std::string("leader_ratio = ") + c.ratio + base, "t.toml", out, errors))
            << c.ratio;
        EXPECT_NE(joined(errors).find(c.message), std::string::npos) << c.ratio << ": " << joined(errors);
    }
}
