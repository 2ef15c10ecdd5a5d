#include "screens/generator_screen.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/headless.h"
#include "core/config.h"
#include "core/dice.h"
#include "core/generator.h"
#include "core/names.h"
#include "core/theatre_data.h"
#include "files/scenario_report.h"
#include "screens/scenario_screen.h"
#include "screens/toolkit/windows.h"

namespace {

using con::Headless;
namespace fs = std::filesystem;

constexpr std::time_t kTime = 1234567;

// Every theatre with the same nationalities in every month.
core::TheatreTables test_theatres() {
    core::TheatreTables theatres;
    for (int t = 0; t < 6; ++t)
        for (auto& y : theatres[t])
            for (auto& m : y) m = {1, 9, 3, 2, 9, 9, 9, 0, 2, 9, 3, 9, 9, 9, 4, 9, 1};
    return theatres;
}

// The n-th scenario (0-based) a generation run started at kTime produces,
// or one whose seed is `seed`, on the built-in configuration and the tables
// above.
core::ScenarioRecord nth_scenario(int n, int seed = core::time_seed(kTime)) {
    const core::TheatreTables theatres = test_theatres();
    core::Lcg15 rng(static_cast<std::uint32_t>(seed));
    core::Dice dice(rng);
    core::ScenarioRecord r;
    for (int i = 0; i <= n; ++i) {
        core::reset_for_generation(r);
        core::generate_scenario(r, core::Edition::classic(), core::Configuration{}, theatres, dice);
    }
    return r;
}

std::string report_of(const core::ScenarioRecord& r) {
    std::FILE* f = std::tmpfile();
    files::write_scenario_report(r, f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool same(const core::ScenarioRecord& a, const core::ScenarioRecord& b) {
    return a.theatre_no == b.theatre_no && a.year == b.year && a.month_no == b.month_no &&
           a.nat_name == b.nat_name && a.points == b.points && a.board == b.board &&
           a.board_count == b.board_count && a.scen_type == b.scen_type && a.turns == b.turns &&
           a.weather_no == b.weather_no && std::string(a.wind_text) == b.wind_text;
}

class GeneratorScreen : public ::testing::Test {
protected:
    void SetUp() override {
        scr::InitScreenBuffer(picture, 176, 0x17);
        dir = fs::temp_directory_path() / ("zeb_gen_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        old = fs::current_path();
        fs::current_path(dir);
        // The scenarios two runs differ in must differ for these tests to mean anything.
        ASSERT_FALSE(same(nth_scenario(0), nth_scenario(1)));
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }

    Headless h{kTime};
    scr::ScreenBuffer picture;
    core::ScenarioRecord r;
    fs::path dir, old;
    const core::Configuration config{};
    const core::TheatreTables theatres = test_theatres();
    core::Lcg15 rng;
};

TEST_F(GeneratorScreen, EscapeKeepsTheFirstScenario) {
    h.press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_TRUE(same(r, nth_scenario(0)));
    EXPECT_TRUE(Headless::contains("Is this OK? y"));
    EXPECT_FALSE(fs::exists(dir / "scen.txt"));
}

// The program gives an entropy source: runs started in the same second
// differ, and each one is the scenario of the seed it was given.
TEST_F(GeneratorScreen, EachRunTakesItsSeedFromTheSource) {
    const std::uint32_t seeds[] = {4242, 977};
    std::size_t taken = 0;
    const core::SeedSource source = [&] { return seeds[taken++ % 2]; };
    core::ScenarioRecord runs[2];
    for (auto& run : runs) {
        h.press(con::key::Esc);
        scr::zebgen(picture, run, core::Edition::classic(), config, theatres, rng, source);
    }
    EXPECT_EQ(taken, 2u);
    EXPECT_TRUE(same(runs[0], nth_scenario(0, 4242)));
    EXPECT_TRUE(same(runs[1], nth_scenario(0, 977)));
    EXPECT_FALSE(same(runs[0], runs[1]));
}

TEST_F(GeneratorScreen, NoRegeneratesInTheSameBox) {
    h.type("n").press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    const auto second = nth_scenario(1);
    EXPECT_TRUE(same(r, second));
    // Drawn into the cleared box: no rest of a longer theatre name.
    const std::string name = core::theatre[second.theatre_no];
    EXPECT_EQ(Headless::text(13, 3, 16), name + std::string(16 - name.size(), ' '));
}

TEST_F(GeneratorScreen, TabAtIsThisOkAsksAgain) {
    h.press(con::key::Tab).press(con::key::Up).press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_TRUE(same(r, nth_scenario(0)));
}

TEST_F(GeneratorScreen, YesThenNoEndsWithoutAFile) {
    h.type("yn");
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_TRUE(same(r, nth_scenario(0)));
    EXPECT_TRUE(Headless::contains("Print to file? n"));
    EXPECT_FALSE(fs::exists(dir / "scen.txt"));
}

TEST_F(GeneratorScreen, TabAtPrintToFileStartsANewScenario) {
    h.type("y").press(con::key::Tab).press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_TRUE(same(r, nth_scenario(1)));
}

TEST_F(GeneratorScreen, YesYesWritesTheReport) {
    h.type("yy").press(con::key::Enter);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    const auto expected = nth_scenario(0);
    EXPECT_TRUE(same(r, expected));
    ASSERT_TRUE(fs::exists(dir / "scen.txt"));
    EXPECT_EQ(slurp(dir / "scen.txt"), report_of(expected));
    EXPECT_TRUE(Headless::contains("Scenario data written to file:"));
    EXPECT_TRUE(Headless::contains("scen.txt."));
    EXPECT_GE(h.elapsed_ms(), 2500);

    // A second run (seeded by a later time) appends its report after the first.
    h.type("yy").press(con::key::Enter).type("a");
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_FALSE(same(r, expected));
    EXPECT_EQ(slurp(dir / "scen.txt"), report_of(expected) + report_of(r));
}

TEST_F(GeneratorScreen, EscAtTheFileNameWritesNothing) {
    h.type("yy").press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_FALSE(fs::exists(dir / "scen.txt"));
    EXPECT_FALSE(Headless::contains("Scenario data written to file:"));
}

TEST_F(GeneratorScreen, UnwritableFileIsNeverReportedWritten) {
    // A directory passes the existence check but cannot be opened for writing.
    fs::create_directory(dir / "scen.txt");
    h.type("yy").press(con::key::Enter).type("a").press(con::key::Esc);
    scr::zebgen(picture, r, core::Edition::classic(), config, theatres, rng, {});
    EXPECT_FALSE(Headless::contains("Scenario data written to file:"));
    EXPECT_GE(h.elapsed_ms(), 2500);  // the refusal was held on screen
    EXPECT_GE(h.bells(), 1);
    EXPECT_TRUE(fs::is_directory(dir / "scen.txt"));
}

}  // namespace
