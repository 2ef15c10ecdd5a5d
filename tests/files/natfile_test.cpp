#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/errors.h"
#include "core/units.h"
#include "files/natfile.h"
#include "nat_fixture.h"

using fixture::side;

namespace {

int error_of(std::vector<std::uint8_t> bytes, std::string* failure = nullptr) {
    try {
        files::decode(std::move(bytes), failure);
    } catch (const core::FatalError& e) {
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

    core::pf_range = -7;
    auto inf = nf.read_inf_data(force);
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_STREQ(inf[0].type, "4-6-8");
    EXPECT_STREQ(inf[0].unit_class, "E");
    EXPECT_EQ(inf[1].mpv, 8);
    EXPECT_EQ(core::pf_range, 2);

    // Tank A ends 12/42, Tank B is Western Front; Car C's 1.0 period fits.
    auto veh = nf.ReadRecords(1, force, force.vehicle_rf);
    ASSERT_EQ(veh.count(), 1);
    EXPECT_STREQ(veh.first()->name, "Car C");
    EXPECT_EQ(veh.first(), veh.last());
    EXPECT_EQ(veh.first()->prev, nullptr);
    EXPECT_EQ(veh.first()->next, nullptr);

    auto ord = nf.ReadRecords(2, force, force.ordnance_rf);
    ASSERT_EQ(ord.count(), 1);
    EXPECT_STREQ(ord.first()->name, "Gun D");

    EXPECT_EQ(nf.ReadArmordrms(force), 1);  // 1944
    auto oba = nf.read_oba_data();
    ASSERT_EQ(oba.size(), 2u);
    EXPECT_EQ(oba[1].from_year, 43);
    EXPECT_STREQ(oba[1].battery[10].name, "B12");
    EXPECT_EQ(oba[1].battery[10].cost, 90);
    EXPECT_FLOAT_EQ(nf.read_leader_ratio(force), 2.5f);
    EXPECT_FLOAT_EQ(force.leader_ratio, 2.5f);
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
    nf.read_inf_data(force);
    auto veh = nf.ReadRecords(1, force, 1.0f);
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
    again.read_inf_data(none);
    EXPECT_TRUE(again.ReadRecords(1, none, 1.6f).empty());
    EXPECT_EQ(again.ReadRecords(2, none, 1.6f).count(), 0);
    EXPECT_EQ(again.ReadArmordrms(none), 0);
}

TEST(NatFile, NoObaTablesMeansTheRatioFollowsTheCount) {
    files::NatData d = fixture::small();
    d.oba.clear();
    files::NatFile nf{files::encode(d)};
    auto f = side("Russian", 0, 43, 1);
    nf.read_inf_data(f);
    EXPECT_EQ(core::pf_range, 0);
    nf.ReadRecords(1, f, 1.6f);
    nf.ReadRecords(2, f, 1.6f);
    nf.ReadArmordrms(f);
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
