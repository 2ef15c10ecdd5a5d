// Shared by the purchase screen tests: a headless console with the
// background picture, a side record and a scenario (PurchaseScreen); a
// scratch directory to run in (InTempDir), and small nationality and
// fortification files written into it. Messages shown for a while are read
// with Snapshots (snapshots.h).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "console/headless.h"
#include "core/force.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "core/units.h"
#include "files/natfile.h"
#include "screens/toolkit/windows.h"

namespace purchase_test {

// A purchase screen's surroundings: a headless console with the background
// picture, a German side of 500 points in June 1942, an empty scenario.
class PurchaseScreen : public ::testing::Test {
protected:
    void SetUp() override {
        scr::InitScreenBuffer(picture, 0xB2, 7);
        scr::PopScreenBuffer(picture);
        std::strcpy(force.nationality, "German");
        force.points_left = 500;
        force.total_points = 500;
        force.year = 42;
        force.month = 6;
        force.theatre_no = 0;
    }
    // Runs a screen until the key script is used up.
    static void until_keys_run_out(const std::function<void()>& f) { EXPECT_THROW(f(), con::OutOfKeys); }
    static std::string trim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        std::size_t i = 0;
        while (i < s.size() && s[i] == ' ') ++i;
        return s.substr(i);
    }

    con::Headless h;
    scr::ScreenBuffer picture;
    core::ForceInfo force;
    core::ScenarioRecord scenario;
    std::int16_t surcharge = 0;               // the squads' anti-tank surcharge
    core::ScenarioRecord* current = nullptr;  // the scenario 'V' shows: none
};

// Runs the test inside a fresh directory, removed afterwards, on theatre
// tables of its own.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        char tmpl[] = "/tmp/zeb_purchase_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
        scr::InitScreenBuffer(picture, 0xB2, 7);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    core::TheatreTables theatres;  // all empty: no nationality active anywhere
    scr::ScreenBuffer picture;

private:
    std::filesystem::path old_, dir_;
};

inline core::UnitRecord unit(const char* name, const char* type, std::int16_t bpv) {
    core::UnitRecord u;
    std::snprintf(u.name, sizeof u.name, "%s", name);
    std::snprintf(u.type, sizeof u.type, "%s", type);
    u.bpv = bpv;
    for (int t = 0; t < core::kTheatres; ++t) u.dates[t][0] = -1;
    // Eastern and Western Front, June 1941 to December 1944, RF 1.0.
    for (int t = 0; t < 2; ++t) {
        const std::int16_t d[] = {6, 41, 12, 44, -1};
        for (int i = 0; i < 5; ++i) u.dates[t][i] = d[i];
        u.rf[t][0] = 1.0f;
    }
    return u;
}

// One of each section; with_units false leaves no vehicle or ordnance
// available at any date (they exist, but only in North Africa).
inline files::NatData small_nation(bool with_units = true, bool with_oba = true) {
    files::NatData d;
    core::InfRecord squad;
    std::snprintf(squad.type, sizeof squad.type, "4-6-7");
    squad.mpv = 10;
    d.infantry.push_back(squad);
    core::InfRecord elite = squad;
    std::snprintf(elite.type, sizeof elite.type, "6-5-8");
    std::snprintf(elite.unit_class, sizeof elite.unit_class, "E");
    elite.mpv = 14;
    d.infantry.push_back(elite);

    core::UnitRecord tank = unit("PzKpfw IVF2", "MT", 60);
    core::UnitRecord gun = unit("7.5cm PaK 40", "AT", 30);
    if (!with_units) {
        for (auto* u : {&tank, &gun}) {
            for (int t = 0; t < 2; ++t) u->dates[t][0] = -1;
            const std::int16_t d4[] = {1, 41, 5, 43, -1};
            for (int i = 0; i < 5; ++i) u->dates[4][i] = d4[i];
            u->rf[4][0] = 1.0f;
        }
    }
    d.vehicles.push_back(tank);
    d.ordnance.push_back(gun);
    d.armor_drm = {0, 0, 0, 0, 1, 1, 2};
    if (with_oba) {
        core::ObaRecord oba;
        oba.from_month = 1;
        oba.from_year = 39;
        oba.to_month = 12;
        oba.to_year = 45;
        for (auto& b : oba.battery) {
            std::snprintf(b.name, sizeof b.name, "80mm");
            b.cost = 30;
        }
        d.oba.push_back(oba);
    }
    d.leader_ratio = 0.25f;
    core::SwRecord lmg;
    std::snprintf(lmg.name, sizeof lmg.name, "LMG");
    lmg.ratio = {2, 2, 2, 2, 2, 2, 2};
    d.sw.push_back(lmg);
    return d;
}

inline void write_nation(const std::string& name, const files::NatData& d) {
    const auto bytes = files::encode(d);
    std::ofstream out(name + ".dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_forts(const std::string& text = "2 Name BPV\nFoxhole 2\nBarbed_Wire 4\n") {
    std::ofstream("fort.dat") << text;
}

// A current scenario of the generator's kind for the side tests.
inline core::ScenarioRecord scenario(const char* axis = "German", const char* allied = "Russian") {
    core::ScenarioRecord s;
    s.theatre_no = 0;
    s.year = 3;
    s.month_no = 9;
    s.nat_name = {axis, allied};
    s.points = {500, 450};
    s.scen_type = "Meeting Engagement";
    s.weather_no = 0;
    return s;
}

}  // namespace purchase_test
