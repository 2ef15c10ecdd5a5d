// Program entry: takes over the terminal, runs the shell, hands the
// terminal back whichever way the run ends.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_seeds.h"
#include "app/scenario_command.h"
#include "app/session.h"
#include "app/shell.h"
#include "console/console.h"
#include "console/terminal/terminal.h"
#include "core/dice.h"
#include "core/errors.h"
#include "zeb_version.h"

namespace {

const char kWhereToStart[] =
    "Start it with \"make run\" in its source tree, or run the installed zebmuster.\n";

// A file-size limit makes writes fail, handled where they are made, instead
// of ending the program in the middle of one.
void set_up_signals() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

int main(int argc, char** argv) {
    set_up_signals();
    const app::CommandLine cl = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.action) {
    case app::CommandLine::Action::Help: std::fputs(app::kUsage, stdout); return 0;
    case app::CommandLine::Action::Version: std::puts("zebmuster " ZEB_VERSION); return 0;
    case app::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", cl.error.c_str());
        if (cl.usage) std::fputs(app::kUsage, stderr);
        return 2;
    case app::CommandLine::Action::Scenarios: return app::run_scenarios(cl.scenarios, stdout, stderr);
    case app::CommandLine::Action::Play: break;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("zebmuster: needs an interactive terminal\n", stderr);
        return 2;
    }

    app::Session session(core::Edition(cl.whole_war), app::entropy_seed);
    app::RunSeeds seeds(cl.seed ? *cl.seed : app::entropy_seed(), cl.first_scenario);
    const auto print_seeds = [&seeds, &cl] {
        if (!cl.print_seed) return;
        std::fputs(seeds.lines().c_str(), stderr);
        std::fflush(stderr);
    };

    std::unique_ptr<con::term::Terminal> terminal;
    try {
        terminal = std::make_unique<con::term::Terminal>();
    } catch (const con::term::Unavailable& e) {
        std::fprintf(stderr, "zebmuster: %s\n", e.what());
        return 2;
    }
    auto hand_back = [&terminal] {
        con::set_backend(nullptr);
        terminal->close();
    };

    con::set_backend(terminal.get());
    // The message must land on the user's own screen, so the terminal goes
    // back first.
    core::set_fatal_handler([&hand_back, &print_seeds](int number, const std::string& reason) {
        hand_back();
        // Standard output gets the numbered message alone; what helps beyond
        // it goes to standard error, after it.
        std::fputs(core::fatal_message(number).c_str(), stdout);
        std::fflush(stdout);
        std::fputs(core::fatal_reason_line(reason).c_str(), stderr);
        // Usually started in the wrong directory rather than a damaged install;
        // a theatre.dat that is there but unusable has its reason instead.
        if (number == 8 && reason.empty()) std::fputs(kWhereToStart, stderr);
        std::fflush(stderr);
        print_seeds();
        std::exit(255);
    });

    int status;
    try {
        status = app::run(seeds.actions(session, app::real_actions(session)), session.screen_buffer);
    } catch (const std::exception& e) {
        hand_back();
        std::fprintf(stderr, "zebmuster: internal error: %s\n", e.what());
        print_seeds();
        return 70;
    }
    hand_back();
    print_seeds();
    return status;
}
