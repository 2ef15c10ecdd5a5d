#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "zeb_version.h"

namespace {

struct Outcome {
    int status;
    std::string out;
};

// The program with `args`, run in `dir` when given; standard error is in the output.
Outcome run(const std::string& args, const std::string& dir = "") {
    std::string cmd =
        (dir.empty() ? "" : "cd '" + dir + "' && ") + ZEB_BINARY + " " + args + " </dev/null 2>&1";
    Outcome r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(Arguments, HelpVersionAndRefusals) {
    Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: zebmuster", 0), 0u);
    EXPECT_NE(help.out.find("launcher, away from a theatre.dat, uses ~/.local/share/zebmuster"),
              std::string::npos);

    Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zebmuster " ZEB_VERSION "\n");

    // One line naming what is wrong, then the usage.
    const struct {
        const char* args;
        const char* line;
    } bad[] = {
        {"--bogus", "zebmuster: unknown option '--bogus'\n"},
        {"--help extra", "zebmuster: unexpected argument 'extra'\n"},
        {"scen.txt", "zebmuster: unknown command 'scen.txt'\n"},
    };
    for (const auto& b : bad) {
        Outcome r = run(b.args);
        EXPECT_EQ(r.status, 2) << b.args;
        EXPECT_EQ(r.out, std::string(b.line) + help.out) << b.args;
    }
}

TEST(Arguments, NonTerminalInputIsRefusedCleanly) {
    Outcome r = run("");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "zebmuster: needs an interactive terminal\n");
}

TEST(Arguments, ScenariosWithoutATerminal) {
    // Standard input and output are no terminal here.
    Outcome r = run("scenario --seed 3 --count 2 --print-seed", ZEB_PLAY_DIR);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("seed 3\n", 0), 0u) << r.out.substr(0, 200);
    std::size_t reports = 0;
    for (auto i = r.out.find("\n\f"); i != std::string::npos; i = r.out.find("\n\f", i + 1)) ++reports;
    EXPECT_EQ(reports, 2u);

    // The cards: one HTML document on standard output, the same scenarios.
    Outcome html = run("scenario --seed 3 --count 2 --format html", ZEB_PLAY_DIR);
    EXPECT_EQ(html.status, 0) << html.out;
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>\n", 0), 0u) << html.out.substr(0, 200);
    EXPECT_EQ(html.out.find("<!DOCTYPE", 1), std::string::npos);
    EXPECT_EQ(html.out.substr(html.out.size() - 16), "</body>\n</html>\n");
    std::size_t cards = 0;
    for (auto i = html.out.find("<section class=\"card\">"); i != std::string::npos;
         i = html.out.find("<section class=\"card\">", i + 1))
        ++cards;
    EXPECT_EQ(cards, 2u);
    const auto theatre = r.out.find("Theatre: ");
    ASSERT_NE(theatre, std::string::npos);
    const std::string first_theatre = r.out.substr(theatre + 9, r.out.find('\n', theatre) - theatre - 9);
    EXPECT_NE(html.out.find("<th>Theatre:</th><td>" + first_theatre + "</td>"), std::string::npos)
        << first_theatre;

    for (const char* bad :
         {"scenario --count 0", "scenario --seed x", "scenario --frobnicate", "scenario --format pdf"}) {
        Outcome b = run(bad);
        EXPECT_EQ(b.status, 2) << bad;
        EXPECT_EQ(b.out.find("zebmuster scenario: "), 0u) << bad;
        EXPECT_EQ(b.out.find('\n'), b.out.size() - 1) << bad << ": " << b.out;
    }
}
