// Scenarios drawn from a chosen part of the war: the chances are the exact
// draw's (as zebdata enumerates it through the generator's own functions),
// restricted and renormalised; a sampled run follows them; a choice the data
// cannot meet is refused at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "app/command_line.h"
#include "app/scenario_command.h"
#include "core/config.h"
#include "core/draw_filter.h"
#include "core/edition.h"
#include "core/names.h"
#include "core/theatre_data.h"
#include "files/theatre_file.h"

namespace fs = std::filesystem;

namespace {

using Key = std::tuple<int, int, int, int>;  // theatre, month, axis, allied

// Runs the zebdata tool and reads one outcome a line: theatre, month, axis, allied and its chance.
// Reading stops at the end or at the first line that does not fit. If the tool cannot be started
// the map stays empty, which the caller must check.
std::map<Key, double> exact_draw(bool whole_war) {
    const std::string cmd = std::string(ZEB_ZEBDATA) + " draw --theatre " +
                            ZEB_PLAY_DIR "/theatre.dat --outcomes" + (whole_war ? " --whole-war" : "");
    std::map<Key, double> out;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    int t, m, a, b;
    double prob;
    while (std::fscanf(p, "%d %d %d %d %lf", &t, &m, &a, &b, &prob) == 5) out[{t, m, a, b}] = prob;
    // Catches a tool that failed after printing part of its lines. It is EXPECT because gtest's
    // ASSERT macros return without a value and cannot stand in a function that returns one.
    EXPECT_EQ(pclose(p), 0) << cmd;
    return out;
}

// A side or theatre left unset admits every value, and both ends of the period belong to it: from
// 24 to 35 takes in all twelve months of 1942.
bool in_choice(const Key& k, const core::DrawChoice& c) {
    const auto [t, m, a, b] = k;
    return (!c.theatre || *c.theatre == t) && m >= c.from && m <= c.to && (!c.axis || *c.axis == a) &&
           (!c.allied || *c.allied == b);
}

// Rewinds first, since the writer leaves the position at the end of the file. The file stays open
// for the caller to close.
std::string slurp(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    return s;
}

// Gives the position of an exactly matching name, or -1 when there is none.
int index_of(const std::string& name, const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// Gives each test a temporary directory holding a copy of theatre.dat and makes it the current
// one, because load_theatre_data takes no path. The current directory belongs to the whole
// process, so these tests must not run on parallel threads of one process.
class DrawChoice : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before anything can fail: gtest calls TearDown even after a fatal failure in SetUp,
        // and TearDown returns to this path.
        old = fs::current_path();
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/zeb_draw_choice_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::copy_file(fs::path(ZEB_PLAY_DIR) / "theatre.dat", dir / "theatre.dat");
        fs::current_path(dir);
        theatres = files::load_theatre_data();
    }
    void TearDown() override {
        // The directory is left before it is removed, so the process never stands in a deleted
        // one.
        fs::current_path(old);
        fs::remove_all(dir);
    }
    struct Run {
        int status;
        std::string out, err;
    };
    // Runs a scenario line inside the test process. A line the parser refuses becomes status 2
    // with its message and a line end, so refusals from parsing and from run_scenarios can be
    // checked alike.
    static Run run(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> args;
        for (std::string w; in >> w;) args.push_back(w);
        const app::CommandLine cl = app::parse_command_line(args);
        if (cl.action == app::CommandLine::Action::Refuse) return {2, "", cl.error + "\n"};
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // The order matters: a braced list is evaluated from left to right, so run_scenarios has
        // finished writing before either file is read.
        Run r{app::run_scenarios(cl.scenarios, out, err), slurp(out), slurp(err)};
        std::fclose(out);
        std::fclose(err);
        return r;
    }

    fs::path old, dir;
    core::Configuration conf;  // the built-ins
    core::TheatreTables theatres;
};

TEST_F(DrawChoice, ChancesAreTheExactDrawRestricted) {
    struct Case {
        bool whole_war;
        core::DrawChoice choice;
    } cases[] = {
        {false, {}},
        {true, {}},
        {false, {.theatre = 4}},
        {false, {.from = 24, .to = 35}},
        {false, {.axis = 0, .allied = 3}},
        {false, {.theatre = 0, .from = 0, .to = 2, .axis = 1}},
        {true, {.theatre = 3, .allied = 8}},
        {true, {.from = 60, .to = 71, .axis = 6}},
    };
    for (bool whole_war : {false, true}) {
        // One enumeration serves all cases of the same edition.
        const auto exact = exact_draw(whole_war);
        ASSERT_FALSE(exact.empty());
        const core::Edition edition(whole_war);
        for (const Case& c : cases) {
            if (c.whole_war != whole_war) continue;
            std::map<Key, double> expected;
            double total = 0;
            // Keeps the outcomes inside the choice and sums their chances; dividing by that sum
            // makes them add up to 1 again. An outcome of 0.02 in a choice worth 0.25 becomes
            // 0.08.
            for (const auto& [k, p] : exact)
                if (in_choice(k, c.choice)) expected[k] = p, total += p;
            ASSERT_GT(total, 0);
            const auto chosen = core::chosen_outcomes(c.choice, edition, conf, theatres);
            // c is a reference into the array, so the pointer difference is the index of the case.
            const std::string what =
                "whole war " + std::to_string(whole_war) + ", case " + std::to_string(&c - cases);
            // Outcomes of no chance are no outcomes.
            std::size_t drawn = 0;
            for (const auto& [k, p] : expected) drawn += p > 0;
            EXPECT_EQ(chosen.size(), drawn) << what;
            for (const core::DrawOutcome& o : chosen) {
                const auto it = expected.find({o.theatre, o.month, o.axis, o.allied});
                ASSERT_NE(it, expected.end()) << what;
                EXPECT_NEAR(o.p, it->second / total, 1e-12) << what;
            }
        }
    }
}

TEST_F(DrawChoice, SampledScenariosFollowTheChances) {
    // Months 24 to 47 are 1942-01 to 1943-12, the same period the command line below asks for. The
    // two must be changed together.
    core::DrawChoice c{.from = 24, .to = 47};
    const auto chosen = core::chosen_outcomes(c, core::Edition::classic(), conf, theatres);
    std::map<std::tuple<int, int, int, int>, double> expected;  // theatre, year, axis, allied
    // Adds the months of a year into one cell: month / 12 is 2 for 1942 and 3 for 1943, matching
    // the year less 1940 read from the reports.
    for (const auto& o : chosen) expected[{o.theatre, o.month / 12, o.axis, o.allied}] += o.p;

    constexpr int n = 3000;
    // The fixed seed makes the sample the same on each run, so the statistical check does not fail
    // now and then by chance.
    const Run r = run("scenario --seed 20240 --count 3000 --from 1942-01 --to 1943-12");
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<std::tuple<int, int, int, int>, int> seen;
    std::istringstream in(r.out);
    // The report is read line by line, and axis tells which initiative line comes next: below 0
    // the axis side's, otherwise the allied side's, which completes a scenario. An axis name not
    // in the list leaves it at -1, so that scenario is not counted and the check on the total
    // fails.
    int scenarios = 0, theatre = -1, year = -1, axis = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Theatre: ", 0) == 0) theatre = index_of(line.substr(9), core::theatre);
        if (line.rfind("Date: ", 0) == 0) year = std::stoi(line.substr(line.rfind(' ') + 1)) - 1940;
        if (line.rfind("Initiative for ", 0) == 0) {
            // "Initiative for " is 15 characters long; the nationality runs from there to the
            // colon.
            const std::string nat = line.substr(15, line.find(':') - 15);
            if (axis < 0) {
                axis = index_of(nat, core::axis_nat);
            } else {
                ++seen[{theatre, year, axis, index_of(nat, core::allied_nat)}];
                ++scenarios;
                axis = -1;
            }
        }
    }
    ASSERT_EQ(scenarios, n);
    // Chi-square over the cells expected five times or more, the rest pooled.
    double chi2 = 0, rest_expected = 0;
    int cells = 0, rest_seen = 0;
    for (const auto& [k, p] : expected) {
        const double e = p * n;
        const int o = seen.count(k) ? seen[k] : 0;
        // Rare cells are pooled because a tiny expectation inflates the quotient: 2 seen where 0.1
        // is expected would alone add 1.9 * 1.9 / 0.1 = 36.1.
        if (e < 5) {
            rest_expected += e, rest_seen += o;
            continue;
        }
        chi2 += (o - e) * (o - e) / e;
        ++cells;
    }
    if (rest_expected > 0)
        chi2 += (rest_seen - rest_expected) * (rest_seen - rest_expected) / rest_expected, ++cells;
    // The sum above walks only the expected cells, so a draw outside them would go unnoticed
    // there. A name that was not recognised also shows up here, as a key holding -1.
    for (const auto& [k, o] : seen) EXPECT_TRUE(expected.count(k)) << "drawn outside the choice";
    ASSERT_GT(cells, 10);
    // Far beyond the 0.1% point of chi-square for this many cells.
    EXPECT_LT(chi2, cells - 1 + 4.5 * std::sqrt(2.0 * (cells - 1))) << cells << " cells";
}

TEST_F(DrawChoice, ImpossibleChoicesAreRefusedWithTheirReason) {
    // The reason names what was asked for: both nationalities if given, "German and Allied forces"
    // if only one is, "forces of both sides" if neither. Without --from the period starts at
    // 1940-01, so --to 1939-08 ends before it starts, while an explicit 1939-09 is accepted as a
    // start.
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"scenario --theatre Pacific",
         "zebmuster scenario: Pacific is drawn only in the whole war (--whole-war)\n"},
        {"scenario --from 1944-01 --to 1943-06",
         "zebmuster scenario: the period from 1944-01 to 1943-06 ends before it starts\n"},
        {"scenario --axis Finnish --allied American",
         "zebmuster scenario: no month from 1940-01 to 1945-12 where Finnish and American forces fought, "
         "with this "
         "data and configuration\n"},
        {"scenario --whole-war --theatre Pacific --axis German",
         "zebmuster scenario: no month in Pacific from 1940-01 to 1945-12 where German and Allied forces "
         "fought, with "
         "this data and configuration\n"},
        {"scenario --theatre north-africa --from 1944-01",
         "zebmuster scenario: no month in North Africa from 1944-01 to 1945-12 where forces of both sides "
         "fought, with "
         "this data and configuration\n"},
        {"scenario --to 1939-08",
         "zebmuster scenario: the period from 1940-01 to 1939-08 ends before it starts\n"},
        {"scenario --from 1939-09 --to 1939-12",
         "zebmuster scenario: no month from 1939-09 to 1939-12 where forces of both sides fought, with this "
         "data and "
         "configuration\n"},
        {"scenario --theatre Mars",
         "zebmuster scenario: --theatre: 'Mars' is none of Eastern Front, Western Front, Italy/Balkans, "
         "China/Burma, "
         "North Africa, Pacific\n"},
        {"scenario --axis Swedish",
         "zebmuster scenario: --axis: 'Swedish' is none of German, Finnish, Italian, Rumanian, Hungarian, "
         "Bulgarian, "
         "Japanese\n"},
        {"scenario --allied German",
         "zebmuster scenario: --allied: 'German' is none of Russian, American, French, British, Belgian, "
         "Dutch, "
         "Norwegian, Greek, Chinese, Partisan\n"},
        {"scenario --from 1942-13", "zebmuster scenario: --from: '1942-13' is no month as YYYY-MM\n"},
        {"scenario --to 42-06", "zebmuster scenario: --to: '42-06' is no month as YYYY-MM\n"},
        {"scenario --theatre Pacific --whole-war -o out.txt --count 5 --from 1945-09",
         "zebmuster scenario: no month in Pacific from 1945-09 to 1945-12 where forces of both sides fought, "
         "with "
         "this data and configuration\n"},
    };
    for (const Case& c : cases) {
        const Run r = run(c.line);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err, c.error) << c.line;
        EXPECT_EQ(r.out, "") << c.line;
    }
    // One refused line named out.txt with -o; a relative name lands in the temporary directory,
    // and a refusal must come before the output is created.
    EXPECT_FALSE(fs::exists("out.txt"));
}

TEST_F(DrawChoice, TheConfigurationsExclusionsAreHonoured) {
    const core::Edition classic = core::Edition::classic();
    // The flags have different senses: 1 leaves a theatre out and 0 lets it in, while -1 leaves an
    // axis nationality out. gtest builds a new fixture for each test, so these changes to conf
    // reach no other test.
    conf.record.theatre_flag[4] = 1;
    EXPECT_EQ(core::choice_refusal({.theatre = 4}, classic, conf, theatres),
              "North Africa is left out by the configuration");
    conf.record.theatre_flag[4] = 0;
    // Only the Finns fight the Winter War; without them nobody does.
    const core::DrawChoice winter{.theatre = 0, .from = 0, .to = 2};
    // No value means the choice is accepted. Months 0 to 2 are January to March 1940.
    EXPECT_EQ(core::choice_refusal(winter, classic, conf, theatres), std::nullopt);
    // Index 1 is Finnish in the list of axis nationalities.
    conf.record.axis_flag[1] = -1;
    EXPECT_EQ(core::choice_refusal(winter, classic, conf, theatres),
              "no month in Eastern Front from 1940-01 to 1940-03 where forces of both sides fought, with "
              "this data and "
              "configuration");
    // The exclusion holds for an empty choice too, which otherwise admits every outcome.
    for (const auto& o : core::chosen_outcomes({}, classic, conf, theatres)) EXPECT_NE(o.axis, 1);
}

}  // namespace
