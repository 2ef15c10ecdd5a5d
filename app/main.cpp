// Program entry: takes over the terminal, runs the shell, hands the
// terminal back whichever way the run ends.
#include <sys/random.h>
#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>
#include <string>

#include "app/shell.h"
#include "console/console.h"
#include "console/terminal/terminal.h"
#include "core/dice.h"
#include "core/errors.h"
#include "core/extensions.h"

namespace {

const char kUsage[] =
    "Usage: zebmuster [--whole-war] | --help | --version\n"
    "Random scenarios and force purchase for the Zeberon wargame, on an 80 x 25\n"
    "colour terminal. Reads and writes its files in the current directory:\n"
    "theatre.dat, the nationality files (German.dat, ...), fort.dat, zeb.cfg and\n"
    "the report file (scen.txt by default).\n"
    "\n"
    "  --whole-war  also China/Burma and the Pacific, Japanese and Chinese forces\n";

// A fresh seed for every generation run and purchase.
std::uint32_t entropy_seed() {
    std::uint32_t s = 0;
    if (getrandom(&s, sizeof s, 0) == static_cast<ssize_t>(sizeof s)) return s;
    return static_cast<std::uint32_t>(std::time(nullptr)) ^ static_cast<std::uint32_t>(getpid()) << 16;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--whole-war") {
        core::extensions().whole_war = true;
    } else if (argc > 1) {
        std::string arg = argv[1];
        if (argc == 2 && arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argc == 2 && arg == "--version") {
            std::puts("zebmuster 1.00");
            return 0;
        }
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("zebmuster: needs an interactive terminal\n", stderr);
        return 2;
    }

    core::set_seed_source(entropy_seed);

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
    core::set_fatal_handler([&hand_back](int number) {
        hand_back();
        std::fputs(core::fatal_text(number, core::fatal_reason()).c_str(), stdout);
        std::fflush(stdout);
        std::exit(255);
    });

    int status;
    try {
        status = app::run();
    } catch (const std::exception& e) {
        hand_back();
        std::fprintf(stderr, "zebmuster: internal error: %s\n", e.what());
        return 70;
    }
    hand_back();
    return status;
}
