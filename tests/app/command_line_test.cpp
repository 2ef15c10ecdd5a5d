#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

using app::CommandLine;
using app::parse_command_line;
using Action = CommandLine::Action;

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t j = line.find(' ', i);
        w.push_back(line.substr(i, j - i));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return w;
}

}  // namespace

TEST(CommandLine, InteractiveProgramAndItsOptions) {
    struct Case {
        const char* line;
        Action action;
        bool whole_war;
        const char* error;  // a refusal's line, before the usage
    } cases[] = {
        {"", Action::Play, false, ""},
        {"--whole-war", Action::Play, true, ""},
        {"--help", Action::Help, false, ""},
        {"--version", Action::Version, false, ""},
        {"--help extra", Action::Refuse, false, "zebmuster: unexpected argument 'extra'"},
        {"--whole-war --whole-war", Action::Refuse, false, "zebmuster: unexpected argument '--whole-war'"},
        {"--version --bogus", Action::Refuse, false, "zebmuster: unexpected argument '--bogus'"},
        {"-x", Action::Refuse, false, "zebmuster: unknown option '-x'"},
        {"--bogus", Action::Refuse, false, "zebmuster: unknown option '--bogus'"},
        {"--whole-war=yes", Action::Refuse, false, "zebmuster: unknown option '--whole-war=yes'"},
        {"scen.txt", Action::Refuse, false, "zebmuster: unknown command 'scen.txt'"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = parse_command_line(*c.line ? words(c.line) : std::vector<std::string>{});
        EXPECT_EQ(cl.action, c.action) << c.line;
        EXPECT_EQ(cl.whole_war, c.whole_war) << c.line;
        EXPECT_EQ(cl.error, c.error) << c.line;
        EXPECT_EQ(cl.usage, cl.action == Action::Refuse) << c.line;
    }
}

TEST(CommandLine, InteractiveSeedOptions) {
    const CommandLine all =
        parse_command_line(words("--print-seed --seed 4294967295 --whole-war --scenario 7"));
    ASSERT_EQ(all.action, Action::Play) << all.error;
    EXPECT_EQ(all.seed, 4294967295u);
    EXPECT_EQ(all.first_scenario, 7u);
    EXPECT_TRUE(all.print_seed);
    EXPECT_TRUE(all.whole_war);
    const CommandLine plain = parse_command_line({});
    EXPECT_FALSE(plain.seed);
    EXPECT_EQ(plain.first_scenario, 1u);
    EXPECT_FALSE(plain.print_seed);

    struct Case {
        const char* line;
        const char* error;
    } refused[] = {
        {"--seed", "zebmuster: --seed needs a value"},
        {"--seed x1", "zebmuster: --seed: 'x1' is not a number from 0 to 4294967295"},
        {"--seed 4294967296", "zebmuster: --seed: '4294967296' is not a number from 0 to 4294967295"},
        {"--seed 1 --seed 2", "zebmuster: unexpected argument '--seed'"},
        {"--scenario 2", "zebmuster: --scenario needs --seed"},
        {"--seed 1 --scenario 0", "zebmuster: --scenario: '0' is not a positive whole number"},
        {"--print-seed --print-seed", "zebmuster: unexpected argument '--print-seed'"},
        {"--seed 1 --help", "zebmuster: unexpected argument '--help'"},
    };
    for (const auto& c : refused) {
        const CommandLine cl = parse_command_line(words(c.line));
        EXPECT_EQ(cl.action, Action::Refuse) << c.line;
        EXPECT_EQ(cl.error, c.error) << c.line;
        EXPECT_TRUE(cl.usage) << c.line;
    }
}

TEST(CommandLine, ScenarioChoiceOptions) {
    const CommandLine cl = parse_command_line(
        words("scenario --theatre north_africa --from=1941-03 --to 1942-11 --axis ITALIAN --allied British"));
    ASSERT_EQ(cl.action, Action::Scenarios) << cl.error;
    EXPECT_TRUE(cl.scenarios.choose);
    EXPECT_EQ(cl.scenarios.choice.theatre, 4);
    EXPECT_EQ(cl.scenarios.choice.from, 14);
    EXPECT_EQ(cl.scenarios.choice.to, 34);
    EXPECT_EQ(cl.scenarios.choice.axis, 2);
    EXPECT_EQ(cl.scenarios.choice.allied, 3);
    EXPECT_FALSE(parse_command_line({"scenario"}).scenarios.choose);
    EXPECT_EQ(parse_command_line(words("scenario --theatre Italy/Balkans")).scenarios.choice.theatre, 2);
}

TEST(CommandLine, ScenarioOptions) {
    const CommandLine plain = parse_command_line({"scenario"});
    ASSERT_EQ(plain.action, Action::Scenarios);
    EXPECT_EQ(plain.scenarios.count, 1u);
    EXPECT_FALSE(plain.scenarios.seed);
    EXPECT_FALSE(plain.scenarios.whole_war);
    EXPECT_FALSE(plain.scenarios.print_seed);
    EXPECT_EQ(plain.scenarios.output, "");
    EXPECT_EQ(plain.scenarios.format, app::ScenarioFormat::Text);

    const CommandLine all = parse_command_line(
        words("scenario --count 12 --seed 4294967295 --whole-war -o out.txt --print-seed"));
    ASSERT_EQ(all.action, Action::Scenarios);
    EXPECT_EQ(all.scenarios.count, 12u);
    ASSERT_TRUE(all.scenarios.seed);
    EXPECT_EQ(*all.scenarios.seed, 4294967295u);
    EXPECT_TRUE(all.scenarios.whole_war);
    EXPECT_TRUE(all.scenarios.print_seed);
    EXPECT_EQ(all.scenarios.output, "out.txt");

    const CommandLine joined = parse_command_line(words("scenario --count=3 --seed=0 --count 5"));
    ASSERT_EQ(joined.action, Action::Scenarios);
    EXPECT_EQ(joined.scenarios.count, 5u);  // the last one counts
    ASSERT_TRUE(joined.scenarios.seed);
    EXPECT_EQ(*joined.scenarios.seed, 0u);

    EXPECT_EQ(parse_command_line(words("scenario --seed 7 --help")).action, Action::Help);

    EXPECT_EQ(parse_command_line(words("scenario --format html")).scenarios.format,
              app::ScenarioFormat::Html);
    EXPECT_EQ(parse_command_line(words("scenario --format=html --format text")).scenarios.format,
              app::ScenarioFormat::Text);
}

TEST(CommandLine, BadScenarioOptionsGetOneLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"scenario --count 0", "zebmuster scenario: --count: '0' is not a positive whole number"},
        {"scenario --count -3", "zebmuster scenario: --count: '-3' is not a positive whole number"},
        {"scenario --count 2x", "zebmuster scenario: --count: '2x' is not a positive whole number"},
        {"scenario --count=", "zebmuster scenario: --count: '' is not a positive whole number"},
        {"scenario --count 99999999999999999999",
         "zebmuster scenario: --count: '99999999999999999999' is not a positive whole number"},
        {"scenario --count", "zebmuster scenario: --count needs a value"},
        {"scenario --seed abc", "zebmuster scenario: --seed: 'abc' is not a number from 0 to 4294967295"},
        {"scenario --seed 4294967296",
         "zebmuster scenario: --seed: '4294967296' is not a number from 0 to 4294967295"},
        {"scenario --seed -1", "zebmuster scenario: --seed: '-1' is not a number from 0 to 4294967295"},
        {"scenario --seed 1.5", "zebmuster scenario: --seed: '1.5' is not a number from 0 to 4294967295"},
        {"scenario -o", "zebmuster scenario: -o needs a value"},
        {"scenario --whole-war=yes", "zebmuster scenario: --whole-war takes no value"},
        {"scenario --format pdf", "zebmuster scenario: --format: 'pdf' is neither text nor html"},
        {"scenario --format HTML", "zebmuster scenario: --format: 'HTML' is neither text nor html"},
        {"scenario --format=", "zebmuster scenario: --format: '' is neither text nor html"},
        {"scenario --format", "zebmuster scenario: --format needs a value"},
        {"scenario --bogus", "zebmuster scenario: unknown option '--bogus' (see zebmuster --help)"},
        {"scenario 5", "zebmuster scenario: unknown option '5' (see zebmuster --help)"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = parse_command_line(words(c.line));
        EXPECT_EQ(cl.action, Action::Refuse) << c.line;
        EXPECT_EQ(cl.error, c.message) << c.line;
        EXPECT_EQ(cl.error.find('\n'), std::string::npos) << c.line;
    }
}
