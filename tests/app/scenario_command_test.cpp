#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "app/scenario_command.h"
#include "core/config.h"
#include "core/errors.h"
#include "core/theatre_data.h"
#include "files/config_file.h"

namespace fs = std::filesystem;

namespace {

// A theatre file in which everybody fights everywhere, every month.
void write_theatre_file(const fs::path& path) {
    std::ofstream out(path);
    for (const char* code : {"ef", "wf", "ib", "na", "pac", "china"}) {
        out << "_ " << code << "\n";
        for (int i = 0; i < 72; ++i) {
            for (int v = 0; v < 17; ++v) out << "1 ";
            out << "\n";
        }
    }
}

std::string slurp(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::size_t occurrences(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

class ScenarioCommand : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        char tmpl[] = "/tmp/zeb_scen_cmd_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::current_path(dir);
        write_theatre_file("theatre.dat");
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }

    struct Run {
        int status;
        std::string out, err;
    };
    Run run(const app::ScenarioOptions& o) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Run r{app::run_scenarios(o, out, err), slurp(out), slurp(err)};
        std::fclose(out);
        std::fclose(err);
        return r;
    }
    // A run appending to `output` in a child process, after `before`; its
    // standard output and error go nowhere, and it dumps no core.
    static pid_t start_run(app::ScenarioOptions o, const char* output,
                           const std::function<void()>& before = {}) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid != 0) return pid;
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGPIPE, SIGVTALRM, SIGPROF, SIGTRAP})
            std::signal(sig, SIG_DFL);
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        if (before) before();
        o.output = output;
        std::FILE* null = std::fopen("/dev/null", "w");
        _exit(app::run_scenarios(o, null, null));
    }
    // The child's status; a child still running after `seconds` is killed.
    static int wait_for(pid_t pid, int seconds) {
        int status = 0;
        for (int i = 0; i < seconds * 100; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "still running after " << seconds << " s";
        return status;
    }
    static app::ScenarioOptions seeded(std::uint32_t seed, std::uint64_t count) {
        app::ScenarioOptions o;
        o.seed = seed;
        o.count = count;
        return o;
    }

    fs::path old, dir;
};

}  // namespace

TEST_F(ScenarioCommand, ASeedGivesTheSameReportsByteForByte) {
    const Run a = run(seeded(20261222, 3));
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(occurrences(a.out, "Z E B E R O N"), 3u);
    EXPECT_EQ(occurrences(a.out, "\n\f"), 3u);
    EXPECT_EQ(a.out.substr(a.out.size() - 2), "\n\f");
    EXPECT_EQ(run(seeded(20261222, 3)).out, a.out);

    // Every scenario has a seed of its own: the first of three is the run of one.
    const Run one = run(seeded(20261222, 1));
    EXPECT_EQ(a.out.rfind(one.out, 0), 0u);
    EXPECT_NE(run(seeded(20261223, 3)).out, a.out);

    // Fixed-width arithmetic all the way: this is the text on every platform.
    std::uint64_t h = 1469598103934665603u;
    for (unsigned char c : a.out) h = (h ^ c) * 1099511628211u;
    EXPECT_EQ(h, 3230739997341151362u) << "FNV-1a of the three reports; the first begins:\n"
                                       << a.out.substr(0, 600);
}

// Reports that never reached standard output are a failure, said in one line.
TEST_F(ScenarioCommand, AFullStandardOutputFails) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    std::FILE* err = std::tmpfile();
    for (std::uint64_t count : {1u, 3000u}) {
        EXPECT_EQ(app::run_scenarios(seeded(7, count), full, err), 1) << count;
        std::clearerr(full);
    }
    const std::string line = "zebmuster scenario: could not write the reports to standard output\n";
    EXPECT_EQ(slurp(err), line + line);
    std::fclose(full);
    std::fclose(err);
}

TEST_F(ScenarioCommand, PrintedSeedReproducesTheRun) {
    app::ScenarioOptions o;
    o.count = 2;
    o.print_seed = true;
    const Run a = run(o);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(a.err.rfind("seed ", 0), 0u) << a.err;
    ASSERT_EQ(a.err.back(), '\n');
    const auto seed = std::stoul(a.err.substr(5));
    EXPECT_EQ(run(seeded(static_cast<std::uint32_t>(seed), 2)).out, a.out);
}

TEST_F(ScenarioCommand, WholeWarSwitchOnlyForTheRun) {
    app::ScenarioOptions o = seeded(5, 2);
    o.count = 300;
    const Run europe = run(o);
    o.whole_war = true;
    const Run whole = run(o);
    ASSERT_EQ(whole.status, 0);
    for (const char* theatre : {"Theatre: Pacific\n", "Theatre: China/Burma\n"}) {
        EXPECT_EQ(europe.out.find(theatre), std::string::npos) << theatre;
        EXPECT_NE(whole.out.find(theatre), std::string::npos) << theatre;
    }
}

TEST_F(ScenarioCommand, AppendsToAFileAndLeavesItWholeOnFailure) {
    { std::ofstream("reports.txt") << "kept\n"; }
    app::ScenarioOptions o = seeded(9, 2);
    o.output = "reports.txt";
    const Run r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(read_file("reports.txt"), "kept\n" + run(seeded(9, 2)).out);

    // A configuration under which no scenario can be rolled: fatal error 10
    // after the retry limit, with nothing of the run left in the file.
    const std::string before = read_file("reports.txt");
    core::Configuration closed;
    for (auto& f : closed.record.theatre_flag) f = 10;
    ASSERT_EQ(files::write_config_file(closed), 0);
    const Run fatal = run(o);
    EXPECT_EQ(fatal.status, 255);
    EXPECT_EQ(fatal.out, core::fatal_text(10));
    EXPECT_EQ(read_file("reports.txt"), before);

    fs::create_directory("a_directory");
    o.output = "a_directory";
    fs::remove("zeb.cfg");
    const Run unwritable = run(o);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err, "zebmuster scenario: couldn't write the file a_directory\n");
}

TEST_F(ScenarioCommand, CardsGoToANewFileOrAreAddedToACardFile) {
    app::ScenarioOptions o = seeded(9, 2);
    o.format = app::ScenarioFormat::Html;
    const Run doc = run(o);
    ASSERT_EQ(doc.status, 0) << doc.err;
    EXPECT_EQ(doc.out.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_EQ(occurrences(doc.out, "<section class=\"card\">"), 2u);
    const std::string tail = "<!-- end of the cards -->\n</body>\n</html>\n";
    ASSERT_GT(doc.out.size(), tail.size());
    EXPECT_EQ(doc.out.substr(doc.out.size() - tail.size()), tail);

    o.output = "cards.html";
    const Run fresh = run(o);
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(fresh.out, "");
    EXPECT_EQ(read_file("cards.html"), doc.out);

    // More cards: the old ones kept as they were, one document still.
    app::ScenarioOptions more = seeded(10, 3);
    more.format = app::ScenarioFormat::Html;
    const std::string added = run(more).out;
    more.output = "cards.html";
    ASSERT_EQ(run(more).status, 0);
    const std::string both = read_file("cards.html");
    EXPECT_EQ(both, doc.out.substr(0, doc.out.size() - tail.size()) + added.substr(added.find("<section")));
    EXPECT_EQ(occurrences(both, "<!DOCTYPE"), 1u);
    EXPECT_EQ(occurrences(both, "<section class=\"card\">"), 5u);

    // An empty file gets a whole document.
    std::ofstream("empty.html").close();
    o.output = "empty.html";
    ASSERT_EQ(run(o).status, 0);
    EXPECT_EQ(read_file("empty.html"), doc.out);

    // Anything else is the user's: refused, left alone.
    std::ofstream("notes.txt") << "kept\n";
    std::ofstream("cut.html") << doc.out.substr(0, doc.out.size() - 8);
    for (const char* name : {"notes.txt", "cut.html"}) {
        const std::string before = read_file(name);
        o.output = name;
        const Run refused = run(o);
        EXPECT_EQ(refused.status, 2) << name;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(
            refused.err,
            std::string("zebmuster scenario: ") + name +
                " is not a card file of zebmuster; HTML cards are written to a new or empty file only\n");
        EXPECT_EQ(read_file(name), before) << name;
    }

    // The text reports still append to whatever file they are given.
    app::ScenarioOptions text = seeded(9, 1);
    text.output = "cards.html";
    ASSERT_EQ(run(text).status, 0);
    EXPECT_EQ(read_file("cards.html"), both + run(seeded(9, 1)).out);
}

TEST_F(ScenarioCommand, RefusesToWriteOverItsOwnDataFiles) {
    std::ofstream("German.dat") << "data\n";
    fs::create_directory_symlink(".", "sub");
    fs::create_symlink("zeb.cfg", "dangl");  // there is no zeb.cfg
    const std::string abs = (fs::current_path() / "zeb.cfg").string();
    for (const std::string& name :
         {std::string("theatre.dat"), std::string("./theatre.dat"), std::string("German.dat"),
          std::string("zeb.cfg"), std::string("fort.dat"), std::string("./zeb.cfg"), abs,
          std::string("sub/zeb.cfg"), std::string("dangl"), std::string("./Japanese.dat")}) {
        SCOPED_TRACE(name);
        const bool existed = fs::exists(name);
        const std::string before = existed ? read_file(name) : "";
        app::ScenarioOptions o = seeded(1, 1);
        o.output = name;
        const Run r = run(o);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "zebmuster scenario: " + name + " is one of Zebmuster's own data files\n");
        EXPECT_EQ(fs::exists(name), existed);
        if (existed) {
            EXPECT_EQ(read_file(name), before);
        }
    }
    EXPECT_FALSE(fs::exists("zeb.cfg"));
    EXPECT_FALSE(fs::exists("Japanese.dat"));
    // Reports kept in a ".dat" file of the user's are appended to.
    std::ofstream("game.dat") << "kept\n";
    app::ScenarioOptions o = seeded(3, 1);
    o.output = "game.dat";
    const Run r = run(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file("game.dat"), "kept\n" + run(seeded(3, 1)).out);
}

// A run appending to a file, ended by a signal halfway: the file is as it
// was (or not there, when it was new) and the signal still ends the process.
// Every signal whose default action ends it, a CPU time limit's included.
TEST_F(ScenarioCommand, ASignalDuringARunLeavesTheFileAsItWas) {
    struct Case {
        int sig;
        bool cpu_limit;  // sent by the kernel at a CPU time limit, not by us
    };
    const Case cases[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},
                          {SIGXCPU, false}, {SIGPIPE, false}, {SIGVTALRM, false},
                          {SIGPROF, false}, {SIGTRAP, false}, {SIGXCPU, true}};
    for (const auto& c : cases) {
        const int sig = c.sig;
        const bool cpu_limit = c.cpu_limit;
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(std::string(cpu_limit ? "CPU time limit" : strsignal(sig)) +
                         (existing ? ", existing file" : ", new file"));
            fs::remove("reports.txt");
            if (existing) std::ofstream("reports.txt") << "kept\n";
            const pid_t pid = start_run(seeded(4, std::uint64_t{1} << 40), "reports.txt", [&] {
                if (!cpu_limit) return;
                rlimit cpu{};
                getrlimit(RLIMIT_CPU, &cpu);
                cpu.rlim_cur = 1;
                setrlimit(RLIMIT_CPU, &cpu);
            });
            if (!cpu_limit) {
                // Under way once the first buffer of reports has reached the file.
                const std::uintmax_t start = existing ? 5 : 0;
                for (int i = 0; i < 500; ++i) {
                    std::error_code ec;
                    const auto size = fs::file_size("reports.txt", ec);
                    if (!ec && size > start + 100000) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                kill(pid, sig);
            }
            const int status = wait_for(pid, 10);
            ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
            EXPECT_EQ(WTERMSIG(status), sig);
            EXPECT_EQ(fs::exists("reports.txt"), existing);
            if (existing) {
                EXPECT_EQ(read_file("reports.txt"), "kept\n");
            }
        }
    }
}

// Two runs appending to one file at the same time: each run's reports are
// in the file whole and together, one run after the other.
TEST_F(ScenarioCommand, ConcurrentRunsAppendOneAfterTheOther) {
    const std::string a = run(seeded(11, 3000)).out;
    const std::string b = run(seeded(12, 3000)).out;
    std::ofstream("shared.txt") << "kept\n";
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const auto when_told = [&] {
        char c = 0;
        ::close(go[1]);
        if (::read(go[0], &c, 1) != 0) _exit(3);  // end of file: go
    };
    const pid_t first = start_run(seeded(11, 3000), "shared.txt", when_told);
    const pid_t second = start_run(seeded(12, 3000), "shared.txt", when_told);
    ::close(go[0]);
    ::close(go[1]);  // both start at once
    for (const pid_t pid : {first, second}) {
        const int status = wait_for(pid, 20);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const std::string file = read_file("shared.txt");
    EXPECT_TRUE(file == "kept\n" + a + b || file == "kept\n" + b + a)
        << "size " << file.size() << ", reports " << occurrences(file, "Z E B E R O N") << " of 6000";
}

// A short run while a long one appends to the same file waits for its turn;
// when the long one is ended by a signal it takes away only its own part.
// A run that cannot wait long enough says the file is busy.
TEST_F(ScenarioCommand, AnotherRunWaitsItsTurn) {
    using namespace std::chrono_literals;
    std::ofstream("shared.txt") << "kept\n";
    const pid_t long_run = start_run(seeded(4, std::uint64_t{1} << 40), "shared.txt");
    for (int i = 0; i < 500 && fs::file_size("shared.txt") < 100000; ++i) std::this_thread::sleep_for(10ms);

    app::ScenarioOptions impatient = seeded(9, 2);
    impatient.output = "shared.txt";
    impatient.lock_wait = 100ms;
    const Run busy = run(impatient);
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(
        busy.err,
        "zebmuster scenario: shared.txt is being written by another program; try again when it is done\n");

    const pid_t short_run = start_run(seeded(9, 2), "shared.txt");
    std::this_thread::sleep_for(200ms);
    kill(long_run, SIGTERM);
    EXPECT_EQ(WTERMSIG(wait_for(long_run, 10)), SIGTERM);
    const int status = wait_for(short_run, 10);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(read_file("shared.txt"), "kept\n" + run(seeded(9, 2)).out);
}

// A FIFO whose reader has stopped reading: a terminating signal still ends
// the run at once.
TEST_F(ScenarioCommand, ASignalEndsARunStuckOnAStalledReader) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const pid_t pid = start_run(seeded(4, std::uint64_t{1} << 40), "pipe");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the pipe is full by now
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        const pid_t stuck = sig == SIGTERM ? pid : start_run(seeded(5, std::uint64_t{1} << 40), "pipe");
        if (sig != SIGTERM) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(stuck, sig);
        const int status = wait_for(stuck, 3);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), sig);
    }
    ::close(reader);
}

TEST_F(ScenarioCommand, DamagedTheatreFileIsFatal) {
    fs::remove("theatre.dat");
    Run r = run(seeded(1, 1));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "\n\nCould not find a Theatre data file!\n");
    EXPECT_EQ(r.err, "");

    // Standard output gets the numbered message alone, standard error its
    // reason, as from the interactive program.
    std::ofstream("theatre.dat") << "_ wf 1 2 3\n";
    r = run(seeded(1, 1));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "\n\nTheatre data file corrupt!\n");
    EXPECT_EQ(r.err.rfind("theatre.dat: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    fs::remove("theatre.dat");
    ASSERT_EQ(mkfifo("theatre.dat", 0600), 0);
    r = run(seeded(1, 1));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "\n\nCould not find a Theatre data file!\n");
    EXPECT_EQ(r.err, "theatre.dat: not a regular file (a FIFO)\n");
}

TEST(ScenarioSeeds, NeighboursDiffer) {
    EXPECT_NE(app::scenario_seed(1, 0), app::scenario_seed(1, 1));
    EXPECT_NE(app::scenario_seed(1, 0), app::scenario_seed(2, 0));
    EXPECT_NE(app::scenario_seed(0, 1), app::scenario_seed(1, 0));
    EXPECT_EQ(app::scenario_seed(77, 3), app::scenario_seed(77, 3));
}
