// The program's command line, taken apart without touching the terminal or
// any file: what to run and with which options.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_filter.h"
#include "files/safe_write.h"

namespace app {

// The usage text of --help (standard output) and of a refused command line
// (standard error).
extern const char kUsage[];

// What `zebmuster scenario` writes for each scenario.
enum class ScenarioFormat {
    Text,  // the report, as the interactive program writes it
    Html,  // a printable card, all of them in one HTML document
};

// `zebmuster scenario ...`
struct ScenarioOptions {
    std::uint64_t count = 1;
    std::optional<std::uint32_t> seed;  // none: from the entropy source
    bool whole_war = false;
    std::string output;  // empty: standard output; else appended to this file
    bool print_seed = false;
    ScenarioFormat format = ScenarioFormat::Text;
    // --theatre, --from, --to, --axis, --allied: drawn from that part of the
    // war only (`choose` when any of them was given).
    bool choose = false;
    core::DrawChoice choice;
    // How long to wait for another writer of `output` to finish.
    std::chrono::milliseconds lock_wait = files::kLockWait;
};

struct CommandLine {
    enum class Action {
        Play,       // the interactive program
        Help,       // kUsage on standard output, status 0
        Version,    // the version line, status 0
        Scenarios,  // scenario reports without the screen
        Refuse,     // status 2: `error` on standard error, then kUsage when `usage`
    };
    Action action = Action::Play;
    bool whole_war = false;  // Play
    // Play: the run's seed (none: from the entropy source), the number of
    // its first scenario and whether the seeds go to standard error at the end.
    std::optional<std::uint32_t> seed;
    std::uint64_t first_scenario = 1;
    bool print_seed = false;
    ScenarioOptions scenarios;
    std::string error;  // one line, without its line end
    bool usage = false;
};

// `args` are the arguments after the program name.
CommandLine parse_command_line(const std::vector<std::string>& args);

}  // namespace app
