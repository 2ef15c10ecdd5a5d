#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
};

Outcome run(const std::string& args) {
    std::string cmd = std::string(ZEB_BINARY) + " " + args + " </dev/null 2>&1";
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
    EXPECT_NE(help.out.find("launcher, away from a theatre.dat, uses ~/.local/share/zebmuster"), std::string::npos);

    Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zebmuster 1.00\n");

    for (const char* bad : {"-x", "--help extra", "scen.txt"}) {
        Outcome r = run(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.out.find("Usage: zebmuster"), std::string::npos) << bad;
    }
}

TEST(Arguments, NonTerminalInputIsRefusedCleanly) {
    Outcome r = run("");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "zebmuster: needs an interactive terminal\n");
}
