#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {

const char kUsage[] =
    "Usage: zebmuster [--whole-war] | --help | --version\n"
    "       zebmuster scenario [--count N] [--seed S] [--whole-war] [-o FILE] [--print-seed]\n"
    "                          [--format text|html]\n"
    "Random scenarios and force purchase for the Zeberon wargame, on an 80 x 25\n"
    "colour terminal. Reads and writes its files in the current directory:\n"
    "theatre.dat, the nationality files (German.dat, ...), fort.dat, zeb.cfg and\n"
    "the report file (scen.txt by default).\n"
    "\n"
    "  --whole-war  also China/Burma and the Pacific, Japanese and Chinese forces\n"
    "\n"
    "zebmuster scenario rolls scenarios as \"Generate a Random Scenario\" does and\n"
    "writes their reports to standard output, without the screen:\n"
    "  --count N     N scenarios (default 1)\n"
    "  --seed S      the same seed (0 to 4294967295), configuration and data give\n"
    "                the same reports, byte for byte\n"
    "  -o FILE       append the reports to FILE instead\n"
    "  --print-seed  write the seed used as \"seed S\" to standard error\n"
    "  --format F    text (the default) or html: a printable card per scenario,\n"
    "                all in one HTML document; -o adds them to a card file\n"
    "                written before, or to a new or empty file\n"
    "\n"
    "The installed launcher, away from a theatre.dat, uses ~/.local/share/zebmuster.\n";

namespace {

template <class T>
bool parse_number(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && p == end;
}

CommandLine refuse(std::string message) {
    CommandLine c;
    c.action = CommandLine::Action::Refuse;
    c.error = "zebmuster scenario: " + std::move(message);
    return c;
}

// The interactive program's refusals: the line, then the whole usage.
CommandLine refuse_with_usage(std::string message) {
    CommandLine c;
    c.action = CommandLine::Action::Refuse;
    c.error = "zebmuster: " + std::move(message);
    c.usage = true;
    return c;
}

CommandLine parse_scenario(const std::vector<std::string>& args) {
    CommandLine c;
    c.action = CommandLine::Action::Scenarios;
    ScenarioOptions& o = c.scenarios;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const bool takes_value = name == "--count" || name == "--seed" || name == "-o" || name == "--format";
        if (takes_value && !value) {
            if (i + 1 == args.size()) return refuse(name + " needs a value");
            value = args[++i];
        } else if (!takes_value && value) {
            return refuse(name + " takes no value");
        }

        if (name == "--count") {
            if (!parse_number(*value, o.count) || o.count == 0)
                return refuse("--count: '" + *value + "' is not a positive whole number");
        } else if (name == "--seed") {
            std::uint32_t s = 0;
            if (!parse_number(*value, s))
                return refuse("--seed: '" + *value + "' is not a number from 0 to " +
                              std::to_string(std::numeric_limits<std::uint32_t>::max()));
            o.seed = s;
        } else if (name == "-o") {
            if (value->empty()) return refuse("-o needs a file name");
            o.output = *value;
        } else if (name == "--format") {
            if (*value == "text") o.format = ScenarioFormat::Text;
            else if (*value == "html") o.format = ScenarioFormat::Html;
            else return refuse("--format: '" + *value + "' is neither text nor html");
        } else if (name == "--whole-war") {
            o.whole_war = true;
        } else if (name == "--print-seed") {
            o.print_seed = true;
        } else if (name == "--help" || name == "-h") {
            c.action = CommandLine::Action::Help;
            return c;
        } else {
            return refuse("unknown option '" + args[i] + "' (see zebmuster --help)");
        }
    }
    return c;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine c;
    if (args.empty()) return c;
    if (args[0] == "scenario") return parse_scenario(args);
    const std::string& first = args[0];
    if (first == "--whole-war") {
        c.whole_war = true;
    } else if (first == "--help") {
        c.action = CommandLine::Action::Help;
    } else if (first == "--version") {
        c.action = CommandLine::Action::Version;
    } else {
        return refuse_with_usage(first.rfind('-', 0) == 0 ? "unknown option '" + first + "'"
                                                          : "unknown command '" + first + "'");
    }
    if (args.size() > 1) return refuse_with_usage("unexpected argument '" + args[1] + "'");
    return c;
}

}  // namespace app
