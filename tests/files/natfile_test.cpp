#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/errors.h"
#include "core/leaders.h"
#include "core/rarity.h"
#include "core/units.h"
#include "files/natfile.h"
#include "nat_fixture.h"

using fixture::side;

namespace {

int error_of(std::vector<std::uint8_t> bytes, std::string* failure = nullptr) {
    try {
        files::decode(std::move(bytes));
    } catch (const core::FatalError& e) {
        if (failure) *failure = e.reason;
        return e.number;
    }
    return 0;
}

void set_i16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

struct Offsets {
    std::size_t veh_count, ord_count, drm, oba_count, ratio, sw_count, end;
};

// Where each section starts, measured through the writer.
Offsets offsets(const files::NatData& d) {
    auto size_without = [&](auto strip) {
        files::NatData c = d;
        strip(c);
        return files::encode(c).size();
    };
    const std::size_t full = files::encode(d).size();
    const std::size_t veh = full - size_without([](files::NatData& c) { c.vehicles.clear(); });
    const std::size_t ord = full - size_without([](files::NatData& c) { c.ordnance.clear(); });
    Offsets o{};
    o.veh_count = 2 + files::kInfBytes * d.infantry.size();
    o.ord_count = o.veh_count + 2 + veh;
    o.drm = o.ord_count + 2 + ord;
    o.oba_count = o.drm + 14;
    o.ratio = o.oba_count + 2 + files::kObaBytes * d.oba.size();
    o.sw_count = o.ratio + 4;
    o.end = o.sw_count + 2 + files::kSwBytes * d.sw.size();
    return o;
}

}  // namespace

TEST(NatFile, SectionsReadInStepWithTheDriver) {
    const auto bytes = files::encode(fixture::small());
    files::NatFile nf{std::vector<std::uint8_t>(bytes)};
    auto force = side("German", 0, 44, 6, 1.2f, 1.0f);

    auto inf = nf.read_infantry();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_STREQ(inf[0].type, "4-6-8");
    EXPECT_STREQ(inf[0].unit_class, "E");
    EXPECT_EQ(inf[1].mpv, 8);

    // Tank A ends 12/42, Tank B is Western Front; Car C's 1.0 period fits.
    auto veh = nf.read_units(core::UnitKind::Vehicle, core::offered(force, force.vehicle_rf));
    ASSERT_EQ(veh.count(), 1);
    EXPECT_STREQ(veh.first()->name, "Car C");
    EXPECT_EQ(veh.first(), veh.last());
    EXPECT_EQ(veh.first()->prev, nullptr);
    EXPECT_EQ(veh.first()->next, nullptr);

    auto ord = nf.read_units(core::UnitKind::Ordnance, core::offered(force, force.ordnance_rf));
    ASSERT_EQ(ord.count(), 1);
    EXPECT_STREQ(ord.first()->name, "Gun D");

    EXPECT_EQ(core::armor_drm_for(nf.read_armor_drms(), force.year), 1);  // 1944
    auto oba = nf.read_oba_data();
    ASSERT_EQ(oba.size(), 2u);
    EXPECT_EQ(oba[1].from_year, 43);
    EXPECT_STREQ(oba[1].battery[10].name, "B12");
    EXPECT_EQ(oba[1].battery[10].cost, 90);
    EXPECT_FLOAT_EQ(nf.read_leader_ratio(), 2.5f);
    auto sw = nf.read_sw_data();
    ASSERT_EQ(sw.size(), 2u);
    EXPECT_STREQ(sw[1].name, "E FT");
    EXPECT_EQ(sw[1].ratio[0], -1);
    EXPECT_EQ(sw[1].ratio[6], 3);
    EXPECT_EQ(nf.remaining(), 0u);
}

TEST(NatFile, KeptListHoldsOnlyAcceptedRecordsInFileOrder) {
    files::NatData d = fixture::small();
    d.vehicles = {fixture::unit("V1", "MT", 1, {{0, 1, 40, 12, 45, 1.0f}}),
                  fixture::unit("V2", "MT", 1, {{1, 1, 40, 12, 45, 1.0f}}),
                  fixture::unit("V3", "MT", 1, {{0, 1, 40, 12, 45, 1.6f}, {1, 1, 40, 12, 45, 1.2f}}),
                  fixture::unit("V4", "MT", 1, {{0, 1, 40, 12, 45, 0.9f}}),
                  fixture::unit("V5", "MT", 1, {{0, 1, 40, 12, 45, 1.0f}}),
                  fixture::unit("V6", "MT", 1, {{1, 1, 40, 12, 45, 1.0f}})};
    files::NatFile nf{files::encode(d)};
    auto force = side("German", 0, 42, 3);
    nf.read_infantry();
    auto veh = nf.read_units(core::UnitKind::Vehicle, core::offered(force, 1.0f));
    ASSERT_EQ(veh.count(), 3);
    std::vector<std::string> fwd, back;
    for (auto* r = veh.first(); r; r = r->next) {
        fwd.push_back(r->name);
        EXPECT_EQ(r->purchased, 0);
    }
    for (auto* r = veh.last(); r; r = r->prev) back.push_back(r->name);
    EXPECT_EQ(fwd, (std::vector<std::string>{"V1", "V4", "V5"}));
    EXPECT_EQ(back, (std::vector<std::string>{"V5", "V4", "V1"}));
    EXPECT_EQ(veh.last()->next, nullptr);
    // V4 is read where the rejected V3 was: nothing of V3's Western Front period is left.
    const core::UnitRecord& v4 = *veh.first()->next;
    EXPECT_EQ(v4.dates[1][0], -1);
    EXPECT_EQ(v4.dates[1][1], 0);
    EXPECT_EQ(v4.rf[1][0], 0.0f);
    EXPECT_EQ(v4.rf[0][1], 0.0f);

    // None kept: an empty list, and the ordnance is read after it all the same.
    auto none = side("German", 5, 42, 3);
    files::NatFile again{files::encode(d)};
    again.read_infantry();
    EXPECT_TRUE(again.read_units(core::UnitKind::Vehicle, core::offered(none, 1.6f)).empty());
    EXPECT_EQ(again.read_units(core::UnitKind::Ordnance, core::offered(none, 1.6f)).count(), 0);
    EXPECT_EQ(core::armor_drm_for(again.read_armor_drms(), none.year), 0);
}

TEST(NatFile, NoObaTablesMeansTheRatioFollowsTheCount) {
    files::NatData d = fixture::small();
    d.oba.clear();
    files::NatFile nf{files::encode(d)};
    auto f = side("Russian", 0, 43, 1);
    nf.read_infantry();
    nf.read_units(core::UnitKind::Vehicle, core::offered(f, 1.6f));
    nf.read_units(core::UnitKind::Ordnance, core::offered(f, 1.6f));
    nf.read_armor_drms();
    EXPECT_TRUE(nf.read_oba_data().empty());
    EXPECT_FLOAT_EQ(nf.read_leader_ratio(), 2.5f);
    EXPECT_EQ(nf.read_sw_data().size(), 2u);
}

TEST(NatFile, FileEndingEarlyGivesTheErrorOfItsSection) {
    const auto d = fixture::small();
    const auto bytes = files::encode(d);
    const Offsets o = offsets(d);
    ASSERT_EQ(o.end, bytes.size());
    // Every cut: the section it breaks in decides the message.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const int expect = cut < o.veh_count ? 5 : cut < o.ord_count ? 6 : cut < o.drm ? 7 : 4;
        std::string failure;
        EXPECT_EQ(error_of({bytes.begin(), bytes.begin() + static_cast<long>(cut)}, &failure), expect)
            << "cut at " << cut;
        EXPECT_NE(failure.find("ends early"), std::string::npos) << "cut at " << cut << ": " << failure;
    }
    EXPECT_EQ(error_of(bytes), 0);
}

TEST(NatFile, BadCountsAndRatiosAreRefusedBeforeUse) {
    const auto d = fixture::small();
    const auto good = files::encode(d);
    const Offsets o = offsets(d);
    const struct {
        const char* what;
        std::size_t at;
        int value;
        int error;
    } cases[] = {
        {"no infantry", 0, 0, 5},
        {"negative infantry", 0, -3, 5},
        {"infantry count beyond the file", 0, 32767, 5},
        {"no vehicles", o.veh_count, 0, 6},
        {"vehicle count beyond the file", o.veh_count, 30000, 6},
        {"no ordnance", o.ord_count, 0, 7},
        {"ordnance count beyond the file", o.ord_count, 500, 7},
        {"negative OBA count", o.oba_count, -1, 4},
        {"OBA count beyond the file", o.oba_count, 30000, 4},
        {"negative support-weapon count", o.sw_count, -2, 4},
        {"support-weapon count beyond the file", o.sw_count, 3, 4},
        {"support-weapon ratio of 0", o.sw_count + 2 + 20 + 2 * 4, 0, 4},
        {"support-weapon ratio below -1", o.sw_count + 2 + files::kSwBytes + 20, -5, 4},
    };
    for (const auto& c : cases) {
        auto b = good;
        set_i16(b, c.at, c.value);
        std::string failure;
        EXPECT_EQ(error_of(b, &failure), c.error) << c.what;
        EXPECT_FALSE(failure.empty()) << c.what;
    }
    // A leader ratio below 0.1 would divide by zero later; exactly 0.1 is fine.
    for (float r : {0.0f, 0.05f, -1.0f, std::nanf("")}) {
        auto b = good;
        std::memcpy(&b[o.ratio], &r, 4);
        EXPECT_EQ(error_of(b), 4) << r;
    }
    files::NatData tenth = d;
    tenth.leader_ratio = 0.1f;
    EXPECT_EQ(error_of(files::encode(tenth)), 0);
}

// Refused is only what the purchase's arithmetic cannot take: negative
// prices and counts, a divisor of 0, a leader ratio whose scaling to an
// integer would overflow or that is no number at all.
TEST(NatFile, RefusesOnlyValuesThePurchaseCannotComputeWith) {
    const auto d = fixture::small();
    const auto good = files::encode(d);
    const Offsets o = offsets(d);
    const std::size_t oba_cost = o.oba_count + 2 + 8 + 10;  // first battery's cost
    const struct {
        const char* what;
        std::size_t at;
        int value;
        int error;  // 0: read as it stands
        const char* reason;
    } cases[] = {
        {"negative infantry price", 2 + 11, -32768, 4, "infantry, record 1: mpv -32768 is outside 0..32767"},
        {"negative vehicle price", o.veh_count + 2 + 48, -40, 4, "vehicles, record 1: bpv -40"},
        {"negative battery cost", oba_cost, -5, 4, "OBA, table 1: battery for roll 2: battery cost -5"},
        {"negative OBA count", o.oba_count, -1, 4, "OBA count -1 is outside 0..32767"},
        {"infantry count beyond the file", 0, 1001, 5, "infantry count 1001: file ends early"},
        {"support-weapon ratio of 0", o.sw_count + 2 + 20 + 2, 0, 4,
         "LMG: ratio for 1940 0 is outside 1..32767"},
        // Wild, but the format holds them and the purchase computes with them.
        {"free infantry", 2 + files::kInfBytes + 11, 0, 0, nullptr},
        {"dear infantry", 2 + 11, 100, 0, nullptr},
        {"dearest infantry", 2 + 11, 32767, 0, nullptr},
        {"free vehicle", o.veh_count + 2 + 48, 0, 0, nullptr},
        {"gun above 9999", o.ord_count + 2 + 48, 10000, 0, nullptr},
        {"dearest gun", o.ord_count + 2 + 48, 32767, 0, nullptr},
        {"armor DRM +13", o.drm + 2 * 3, 13, 0, nullptr},
        {"armor DRM -13", o.drm, -13, 0, nullptr},
        {"armor DRM at the end of the scale", o.drm + 2 * 6, 32767, 0, nullptr},
        {"free battery", oba_cost, 0, 0, nullptr},
        {"battery above 999", oba_cost, 1000, 0, nullptr},
        {"support-weapon ratio 100", o.sw_count + 2 + 20, 100, 0, nullptr},
        {"support-weapon ratio 32767", o.sw_count + 2 + 20, 32767, 0, nullptr},
    };
    for (const auto& c : cases) {
        auto b = good;
        set_i16(b, c.at, c.value);
        try {
            const auto read = files::decode(b).data;
            EXPECT_EQ(c.error, 0) << c.what << ": accepted";
            EXPECT_EQ(files::encode(read), b) << c.what << ": not read as it stands";
        } catch (const core::FatalError& e) {
            EXPECT_EQ(e.number, c.error) << c.what << ": " << e.reason;
            if (c.reason) {
                EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.what << ": " << e.reason;
            }
            EXPECT_EQ(e.what(), core::fatal_text(e.number, e.reason)) << c.what;
        }
    }
    // A ratio of 1e30 gave 50 leaders through an out-of-range cast.
    const struct {
        float ratio;
        const char* reason;  // nullptr: read
    } ratios[] = {
        {1e30f, "leader ratio 1e+30 is outside 0.1..200000000"},
        {INFINITY, "leader ratio inf is outside"},
        {-INFINITY, "leader ratio -inf is outside"},
        {std::nanf(""), "leader ratio is not a number"},
        {-2.5f, "leader ratio -2.5 is outside"},
        {100.5f, nullptr},
        {5000.0f, nullptr},
        {2e8f, nullptr},
    };
    for (const auto& r : ratios) {
        auto b = good;
        std::memcpy(&b[o.ratio], &r.ratio, 4);
        try {
            EXPECT_EQ(files::decode(b).data.leader_ratio, r.ratio);
            EXPECT_EQ(r.reason, nullptr) << r.ratio << ": accepted";
        } catch (const core::FatalError& e) {
            ASSERT_NE(r.reason, nullptr) << r.ratio << ": " << e.reason;
            EXPECT_EQ(e.number, 4) << r.ratio;
            EXPECT_NE(e.reason.find(r.reason), std::string::npos) << e.reason;
        }
    }
    // The message keeps its numbered text and adds the reason below it.
    EXPECT_EQ(core::fatal_text(4, "German.dat: why"),
              "\n\nOut of Memory error on record read!\nGerman.dat: why\n");
}

// Thousands of records read and filter as well as a few.
TEST(NatFile, ReadsSectionsOfAnySizeTheFileHolds) {
    files::NatData d = fixture::small();
    d.vehicles.resize(8000, d.vehicles[2]);
    d.sw.resize(1500, d.sw[0]);
    d.oba.resize(1200, d.oba[0]);
    const auto read = files::decode(files::encode(d)).data;
    EXPECT_EQ(read.vehicles.size(), 8000u);
    EXPECT_EQ(read.sw.size(), 1500u);
    EXPECT_EQ(read.oba.size(), 1200u);
    files::NatFile nf{files::encode(d)};
    auto force = side("German", 0, 44, 6, 1.2f, 1.0f);
    nf.read_infantry();
    EXPECT_EQ(nf.read_units(core::UnitKind::Vehicle, core::offered(force, force.vehicle_rf)).count(),
              7998);  // Car C, and Tank A/B are not kept
}

TEST(NatFile, TextsAreTerminatedAndCountersClearedWhateverTheFileHolds) {
    auto bytes = files::encode(fixture::small());
    // Fill the first infantry type (8 bytes) and bought[] with junk.
    std::memset(&bytes[2], 'X', 8);
    set_i16(bytes, 2 + 13, 9);
    std::vector<files::NatFile::Note> notes;
    files::NatFile nf{bytes};
    nf.collect_notes(&notes);
    auto inf = nf.read_infantry();
    EXPECT_STREQ(inf[0].type, "XXXXXXX");
    EXPECT_EQ(inf[0].type[7], '\0');
    EXPECT_EQ(inf[0].bought[0], 0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].error);
    EXPECT_NE(notes[0].text.find("infantry, record 1: type"), std::string::npos) << notes[0].text;
    EXPECT_NE(notes[1].text.find("bought"), std::string::npos) << notes[1].text;
}

TEST(NatFile, SectionsOutOfOrderAreAProgrammingError) {
    files::NatFile nf{files::encode(fixture::small())};
    EXPECT_THROW(nf.read_oba_data(), std::logic_error);
    nf.read_infantry();
    EXPECT_THROW(nf.read_infantry(), std::logic_error);
}

TEST(NatFile, OpenReportsAMissingFileAsErrorOne) {
    try {
        files::NatFile::open("/nonexistent/Nobody.dat");
        FAIL() << "no error";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 1);
    }
    const auto path = std::filesystem::temp_directory_path() / "zeb_natfile_open_test.dat";
    const auto bytes = files::encode(fixture::small());
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto nf = files::NatFile::open(path.string());
    EXPECT_EQ(nf.remaining(), bytes.size());
    EXPECT_EQ(nf.read_infantry().size(), 2u);
    // The reason of an error in a file read from disk names the file.
    auto bad = files::encode(fixture::small());
    set_i16(bad, 2 + 11, -1);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
    }
    auto damaged = files::NatFile::open(path.string());
    try {
        damaged.read_infantry();
        ADD_FAILURE() << "accepted";
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.reason, path.string() + ": infantry, record 1: mpv -1 is outside 0..32767");
        EXPECT_EQ(damaged.failure(), "infantry, record 1: mpv -1 is outside 0..32767");
    }
    std::filesystem::remove(path);
}

TEST(NatFile, WriterLayoutMatchesTheFileSizes) {
    files::NatData d = fixture::small();
    d.vehicles = {fixture::unit("V", "MT", 1, {})};  // every list only its end mark
    d.ordnance = {fixture::unit("G", "ATG", 1, {{2, 1, 40, 2, 41, 1.0f}, {2, 3, 41, 4, 42, 1.1f}})};
    const auto b = files::encode(d);
    const Offsets o = offsets(d);
    EXPECT_EQ(o.ord_count - o.veh_count - 2, files::kUnitMinBytes);
    EXPECT_EQ(o.drm - o.ord_count - 2, files::kUnitMinBytes + 8 * 2 + 2 * 4);
    // Name at offset 2 of the unit, bpv at 48, the first date list at 259.
    const std::size_t u = o.veh_count + 2;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[u + 2])), "V");
    EXPECT_EQ(b[u + 48], 1);
    EXPECT_EQ(b[u + 259], 0xFF);
    EXPECT_EQ(b[u + 260], 0xFF);
}
