// The real program on a pseudo-terminal: how much it sends, that it sends
// nothing and uses no processor time while waiting for a key, and that it
// hands the terminal back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

class PtyRun {
public:
    explicit PtyRun(const char* dir, bool ignore_hangup = false) {
        struct winsize ws {};
        ws.ws_row = 25;
        ws.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &ws);
        if (pid_ == 0) {
            if (chdir(dir) != 0) _exit(126);
            if (ignore_hangup) signal(SIGHUP, SIG_IGN);
            setenv("TERM", "xterm-256color", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl(ZEB_BINARY, "zebmuster", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtyRun() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Reads until `needle` has arrived and the output has then been quiet
    // for `quiet_ms`; returns the number of bytes read.
    std::size_t read_until(const std::string& needle, int quiet_ms = 200, int timeout_ms = 5000) {
        const std::size_t from = out_.size();
        const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        bool seen = false;
        while (Clock::now() < end) {
            const int got = read_some(seen ? quiet_ms : 50);
            if (!seen) seen = out_.find(needle, from) != std::string::npos;
            if (got < 0) break;           // the program has gone
            if (got == 0 && seen) break;  // quiet after the text arrived
        }
        found_ = seen;
        return out_.size() - from;
    }
    bool found() const { return found_; }

    // Bytes that arrive within ms.
    std::size_t read_for(int ms) {
        const std::size_t from = out_.size();
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (read_some(static_cast<int>(left.count()) + 1) < 0) break;
        }
        return out_.size() - from;
    }

    // The kernel tells the program with SIGWINCH.
    void resize(int cols, int rows) {
        struct winsize ws {};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ioctl(master_, TIOCSWINSZ, &ws);
    }

    void hang_up() {
        close(master_);
        master_ = -1;
    }

    void send(const std::string& s) { ASSERT_EQ(write(master_, s.data(), s.size()), ssize_t(s.size())); }

    long cpu_ticks() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(f)), {});
        std::istringstream rest(stat.substr(stat.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stol(field);
            if (i == 15) stime = std::stol(field);
        }
        return utime + stime;
    }

    // Exit status, or -1 when it does not end within the time.
    int wait_exit(int timeout_ms = 5000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (Clock::now() < end) {
            read_some(20);
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                exited_ = true;
                read_for(50);
                return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
        }
        return -1;
    }

    const std::string& output() const { return out_; }

private:
    // >0 bytes read, 0 nothing within ms, -1 end of output.
    int read_some(int ms) {
        if (master_ < 0) {
            usleep(static_cast<useconds_t>(ms) * 1000);
            return 0;
        }
        struct pollfd p {
            master_, POLLIN, 0
        };
        if (poll(&p, 1, ms) <= 0) return 0;
        char buf[4096];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return -1;
        out_.append(buf, static_cast<std::size_t>(n));
        return static_cast<int>(n);
    }

    pid_t pid_ = -1;
    int master_ = -1;
    bool exited_ = false;
    bool found_ = false;
    std::string out_;
};

TEST(TerminalPty, SendsLittleIdlesQuietlyAndRestoresTheTerminal) {
    PtyRun run(ZEB_PLAY_DIR);
    ASSERT_TRUE(run.started());

    // Whole title screen: 2000 cells, mostly three-byte shade glyphs.
    const std::size_t title = run.read_until("Hit ENTER to Continue");
    ASSERT_TRUE(run.found()) << run.output();
    EXPECT_LT(title, 12000u);
    RecordProperty("title_bytes", static_cast<int>(title));

    // Waiting for a key: no output, no processor time.
    const long before = run.cpu_ticks();
    EXPECT_EQ(run.read_for(600), 0u);
    EXPECT_LE(run.cpu_ticks() - before, 1);

    run.send("\r");
    const std::size_t menu = run.read_until("Exit Zebmuster");
    ASSERT_TRUE(run.found()) << run.output();
    EXPECT_LT(menu, 12000u);
    RecordProperty("main_screen_bytes", static_cast<int>(menu));

    // Moving the highlight rewrites two menu lines, not the screen.
    run.send("\033OB");
    const std::size_t step = run.read_for(300);
    EXPECT_GT(step, 0u);
    EXPECT_LT(step, 400u);
    RecordProperty("highlight_bytes", static_cast<int>(step));

    run.send("\033");
    ASSERT_TRUE((run.read_until("(y/n)"), run.found())) << run.output();
    run.send("y");
    EXPECT_EQ(run.wait_exit(), 1);
    const std::string& out = run.output();
    const std::string tail = out.substr(out.size() > 200 ? out.size() - 200 : 0);
    EXPECT_NE(tail.find("\033[?1049l"), std::string::npos) << "alternate screen not left";
    EXPECT_NE(tail.find("\033[?25h"), std::string::npos) << "cursor not shown again";
}

// A sequence the program does not know is read whole and dropped: it acts
// neither as Esc nor as the letters in it. A lone Esc still answers within
// a few tens of milliseconds.
TEST(TerminalPty, UnknownSequencesAreDroppedEscAnswersQuickly) {
    PtyRun run(ZEB_PLAY_DIR);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE((run.read_until("Hit ENTER to Continue"), run.found()));
    run.send("\r");
    ASSERT_TRUE((run.read_until("Exit Zebmuster"), run.found())) << run.output();
    const std::size_t at_menu = run.output().size();
    // F5 in the VT220 form, Ctrl+Up, a mouse report, a colour reply, Alt+G:
    // as Esc they would ask "Exit to DOS?", as letters start a generation.
    run.send("\033[15~\033[1;5A\033[<0;10;5M\033]11;rgb:0/0/0\007\033g");
    run.read_for(400);
    const std::string after = run.output().substr(at_menu);
    EXPECT_EQ(after.find("(y/n)"), std::string::npos) << "an unknown sequence acted as Esc";
    EXPECT_EQ(after.find("Is this OK?"), std::string::npos) << "an unknown sequence acted as a letter";

    const auto sent = Clock::now();
    run.send("\033");
    ASSERT_TRUE((run.read_until("(y/n)", 20), run.found())) << run.output();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
    EXPECT_LT(took, 250) << "Esc took " << took << " ms";
    run.send("y");
    EXPECT_EQ(run.wait_exit(), 1);
}

// Too small a terminal shows a notice and keeps keys from acting on a
// screen nobody can see; enlarged again, the screen comes back as it was.
TEST(TerminalPty, SmallTerminalShowsNoticeThenScreenAgain) {
    PtyRun run(ZEB_PLAY_DIR);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE((run.read_until("Hit ENTER to Continue"), run.found()));
    run.resize(60, 20);
    ASSERT_TRUE((run.read_until("Please enlarge the terminal to at least 80 x 25"), run.found()))
        << run.output();
    run.send("\r");
    run.read_for(200);
    run.resize(100, 30);
    ASSERT_TRUE((run.read_until("Hit ENTER to Continue"), run.found())) << run.output();
    run.send("\r");
    ASSERT_TRUE((run.read_until("Exit Zebmuster"), run.found())) << run.output();
}

TEST(TerminalPty, SignalsHandTheTerminalBack) {
    struct Case {
        int sig;
        int status;
    };
    for (const Case c :
         {Case{SIGTERM, 128 + SIGTERM}, Case{SIGHUP, 128 + SIGHUP}, Case{SIGSEGV, 128 + SIGSEGV},
          Case{SIGUSR1, 128 + SIGUSR1}, Case{SIGPIPE, 128 + SIGPIPE}, Case{SIGALRM, 128 + SIGALRM}}) {
        PtyRun run(ZEB_PLAY_DIR);
        ASSERT_TRUE(run.started());
        ASSERT_TRUE((run.read_until("Hit ENTER to Continue"), run.found()));
        const std::size_t shown = run.output().size();
        kill(run.pid(), c.sig);
        EXPECT_EQ(run.wait_exit(), c.status) << "signal " << c.sig;
        const std::string after = run.output().substr(shown);
        EXPECT_NE(after.find("\033[?1049l"), std::string::npos) << "signal " << c.sig;
        EXPECT_NE(after.find("\033[?25h"), std::string::npos) << "signal " << c.sig;
    }
}

// Under nohup the hang-up signal is ignored; the dead terminal must still
// end the program rather than have it spin on reads that return nothing.
TEST(TerminalPty, HungUpTerminalEndsTheProgramEvenWithHangupIgnored) {
    PtyRun run(ZEB_PLAY_DIR, true);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE((run.read_until("Hit ENTER to Continue"), run.found()));
    run.hang_up();
    EXPECT_EQ(run.wait_exit(), 128 + SIGHUP);
}

}  // namespace
