#include "app/command_line.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/names.h"

namespace app {

const char kUsage[] =
    "Usage: zebmuster [--whole-war] [--seed S [--scenario N]] [--print-seed] | --help | --version\n"
    "       zebmuster scenario [--count N] [--seed S] [--whole-war] [-o FILE] [--print-seed]\n"
    "                          [--format text|html] [--theatre NAME] [--from YYYY-MM]\n"
    "                          [--to YYYY-MM] [--axis NATIONALITY] [--allied NATIONALITY]\n"
    "Random scenarios and force purchase for the Zeberon wargame, on an 80 x 25\n"
    "colour terminal. Reads and writes its files in the current directory:\n"
    "theatre.dat, the nationality files (German.dat, ...), fort.dat, zeb.cfg and\n"
    "the report file (scen.txt by default).\n"
    "\n"
    "  --whole-war    also China/Burma and the Pacific, Japanese and Chinese forces\n"
    "  --seed S       the scenarios generated are those of zebmuster scenario --seed S\n"
    "                 --count ..., in turn; --scenario N starts at the Nth of them\n"
    "  --print-seed   at the end, write \"seed S scenario N\" to standard error for\n"
    "                 each scenario generated: zebmuster --seed S --scenario N\n"
    "                 generates it again\n"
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
    "  --theatre NAME, --from YYYY-MM, --to YYYY-MM, --axis NATIONALITY,\n"
    "  --allied NATIONALITY\n"
    "                draw only from that part of the war, by the same odds\n"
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

// Any case, and '-' or '_' for a space, so that no name needs quotes.
bool same_name(const std::string& a, const char* b) {
    const auto fold = [](char c) {
        return c == '-' || c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return i == a.size() && !b[i];
}

// The index of `name` in `names` (any case), or -1.
template <std::size_t N>
int index_of(const std::string& name, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (same_name(name, names[i])) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
std::string listed(const std::array<const char*, N>& names) {
    std::string s;
    for (const char* n : names) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}

// YYYY-MM as months from January 1940.
bool parse_month(const std::string& text, int& index) {
    int year = 0, month = 0;
    if (text.size() != 7 || text[4] != '-' || !parse_number(text.substr(0, 4), year) ||
        !parse_number(text.substr(5), month) || month < 1 || month > 12)
        return false;
    index = (year - 1940) * 12 + month - 1;
    return true;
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
        const bool takes_value = name == "--count" || name == "--seed" || name == "-o" ||
                                 name == "--format" || name == "--theatre" || name == "--from" ||
                                 name == "--to" || name == "--axis" || name == "--allied";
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
            if (*value == "text")
                o.format = ScenarioFormat::Text;
            else if (*value == "html")
                o.format = ScenarioFormat::Html;
            else
                return refuse("--format: '" + *value + "' is neither text nor html");
        } else if (name == "--theatre") {
            const int t = index_of(*value, core::theatre);
            if (t < 0) return refuse("--theatre: '" + *value + "' is none of " + listed(core::theatre));
            o.choice.theatre = t;
            o.choose = true;
        } else if (name == "--from" || name == "--to") {
            int& month = name == "--from" ? o.choice.from : o.choice.to;
            if (!parse_month(*value, month))
                return refuse(name + ": '" + *value + "' is no month as YYYY-MM");
            o.choose = true;
        } else if (name == "--axis") {
            const int n = index_of(*value, core::axis_nat);
            if (n < 0) return refuse("--axis: '" + *value + "' is none of " + listed(core::axis_nat));
            o.choice.axis = n;
            o.choose = true;
        } else if (name == "--allied") {
            const int n = index_of(*value, core::allied_nat);
            if (n < 0) return refuse("--allied: '" + *value + "' is none of " + listed(core::allied_nat));
            o.choice.allied = n;
            o.choose = true;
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
    if (first == "--help") {
        c.action = CommandLine::Action::Help;
    } else if (first == "--version") {
        c.action = CommandLine::Action::Version;
    } else {
        // The options of the interactive program, each once, in any order.
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--whole-war" && !c.whole_war) {
                c.whole_war = true;
            } else if (a == "--print-seed" && !c.print_seed) {
                c.print_seed = true;
            } else if ((a == "--seed" && !c.seed) || (a == "--scenario" && c.first_scenario == 1)) {
                if (i + 1 == args.size()) return refuse_with_usage(a + " needs a value");
                const std::string& v = args[++i];
                if (a == "--seed") {
                    std::uint32_t s = 0;
                    if (!parse_number(v, s))
                        return refuse_with_usage("--seed: '" + v + "' is not a number from 0 to " +
                                                 std::to_string(std::numeric_limits<std::uint32_t>::max()));
                    c.seed = s;
                } else if (!parse_number(v, c.first_scenario) || c.first_scenario == 0 ||
                           c.first_scenario == std::numeric_limits<std::uint64_t>::max()) {
                    return refuse_with_usage("--scenario: '" + v + "' is not a positive whole number");
                }
            } else if (i > 0) {
                return refuse_with_usage("unexpected argument '" + a + "'");
            } else {
                return refuse_with_usage(a.rfind('-', 0) == 0 ? "unknown option '" + a + "'"
                                                              : "unknown command '" + a + "'");
            }
        }
        if (c.first_scenario != 1 && !c.seed) return refuse_with_usage("--scenario needs --seed");
        return c;
    }
    if (args.size() > 1) return refuse_with_usage("unexpected argument '" + args[1] + "'");
    return c;
}

}  // namespace app
