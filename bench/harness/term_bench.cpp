// Whole-program figures: the real program on a pseudo-terminal of 80 x 25
// (TERM=xterm-256color, UTF-8), driven by keys and timed from outside.
//   - scenarios per second of `zebmuster scenario` writing its reports to a file
//   - start-up to the first complete title screen
//   - bytes of that first paint and of a full repaint (after a resize)
//   - bytes of one highlight move in the main menu, against the bytes of
//     rewriting the two changed lines outright
//   - bytes of one move and one page down in a purchase list
//   - CPU used while the main menu waits 3 s for a key
//   - peak memory (VmHWM) over a session with scenarios and a purchase
//   - the same terminal figures of a plain ncurses peer (peer.cpp) in the
//     same run, as ratios
// Prints one line per figure: name, value, goal, verdict.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "console/cp437.h"
#include "console/headless.h"
#include "core/scenario.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t0, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

// Removed however the harness ends, also when it gives up on a step: the
// exit handler can reach nothing but a global.
fs::path play_dir;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
void remove_play_dir() {
    std::error_code ec;
    if (!play_dir.empty()) fs::remove_all(play_dir, ec);
}

// A play directory with every data file; a theatre file in which everybody
// fights everywhere when none is bundled yet.
fs::path make_play_dir() {
    char tmpl[] = "/tmp/zeb_bench_XXXXXX";
    if (!mkdtemp(tmpl)) std::exit(2);
    fs::path dir = tmpl;
    play_dir = dir;
    std::atexit(remove_play_dir);
    for (const auto& e : fs::directory_iterator(ZEB_PLAY_DIR))
        if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
    if (!fs::exists(dir / "theatre.dat")) {
        std::ofstream out(dir / "theatre.dat");
        for (const char* code : {"ef", "wf", "ib", "na", "pac", "china"}) {
            out << "_ " << code << "\n";
            for (int i = 0; i < 72; ++i) {
                for (int v = 0; v < 17; ++v) out << "1 ";
                out << "\n";
            }
        }
    }
    return dir;
}

class Program {
public:
    explicit Program(const fs::path& dir, const char* binary = ZEB_BINARY) {
        struct winsize ws {};
        ws.ws_row = 25;
        ws.ws_col = 80;
        start_ = Clock::now();
        pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
        if (pid_ < 0) {
            std::perror("forkpty");
            std::exit(2);
        }
        if (pid_ == 0) {
            if (chdir(dir.c_str()) != 0) _exit(99);
            setenv("TERM", "xterm-256color", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl(binary, binary, static_cast<char*>(nullptr));
            _exit(98);
        }
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(fd_);
    }

    Clock::time_point started() const { return start_; }
    pid_t pid() const { return pid_; }

    // Reads until `needle` has come (if given) and then nothing more for
    // quiet_ms; returns the bytes read. last_byte is when the last one came.
    std::size_t read_until(const std::string& needle, int quiet_ms = 100, int timeout_ms = 5000,
                           std::string* seen_out = nullptr) {
        std::string got;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        bool seen = needle.empty();
        for (;;) {
            const auto now = Clock::now();
            if (now > deadline) {
                std::fprintf(stderr, "timed out waiting for \"%s\"; got %zu bytes, ending: %s\n",
                             needle.c_str(), got.size(),
                             got.substr(got.size() > 300 ? got.size() - 300 : 0).c_str());
                std::exit(3);
            }
            pollfd p{fd_, POLLIN, 0};
            const int wait = seen ? quiet_ms : static_cast<int>(ms_since(now, deadline)) + 1;
            const int r = poll(&p, 1, wait);
            if (r == 0 && seen) break;
            if (r <= 0) continue;
            char buf[65536];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            last_byte = Clock::now();
            got.append(buf, static_cast<std::size_t>(n));
            if (!seen && got.find(needle) != std::string::npos) seen = true;
        }
        if (seen_out) *seen_out = got;
        return got.size();
    }

    void send(const std::string& keys) {
        if (write(fd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::exit(4);
    }

    // CPU time (user + system) of the program so far, in milliseconds.
    double cpu_ms() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close_paren = s.rfind(')');
        std::vector<std::string> f;
        std::size_t i = close_paren + 2;
        while (i < s.size()) {
            const auto j = s.find(' ', i);
            f.push_back(s.substr(i, j - i));
            if (j == std::string::npos) break;
            i = j + 1;
        }
        // Fields after the name: state is f[0]; utime and stime are 14 and 15 overall.
        const double ticks = std::stod(f[11]) + std::stod(f[12]);
        return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // The program's own peak resident memory so far (VmHWM), in KB.
    long peak_kb() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }

    // Ends the program with the menu's own exit.
    void exit_through_menu() {
        send("\x1b");
        read_until("Exit to DOS?");
        send("y");
        int status = 0;
        // Keep draining so the program never blocks on a full pty.
        for (;;) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) break;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) > 0) {
                char buf[4096];
                if (read(fd_, buf, sizeof buf) <= 0) {
                    waitpid(pid_, &status, 0);
                    break;
                }
            }
        }
        pid_ = -1;
    }

    // One key, then everything the program writes for it.
    std::size_t key(const std::string& k, int quiet_ms = 150) {
        send(k);
        return read_until("", quiet_ms);
    }
    // One key, then the output up to `needle`.
    void key_until(const std::string& k, const std::string& needle) {
        send(k);
        read_until(needle);
    }

    // Shrinks the terminal below 80 x 25 (the program shows its notice) and
    // gives it back its size: the screen is drawn again in full. (A suspend
    // would do the same, but a program on a pty of its own is an orphaned
    // process group, whose stop signals the system discards.)
    std::size_t shrink_and_restore() {
        resize(70, 20);
        read_until("enlarge", 150);
        resize(80, 25);
        return read_until("", 150);
    }

    void resize(int cols, int rows) {
        struct winsize ws {};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ioctl(fd_, TIOCSWINSZ, &ws);
    }

    Clock::time_point last_byte;

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    Clock::time_point start_;
};

// What rewriting one screen row outright costs: a cursor move, then the 80
// cells as UTF-8 with one colour sequence ("\e[3f;4bm", bright colours
// "\e[9f;4bm") wherever the colour changes.
std::size_t row_bytes(int y) {
    std::size_t n = std::snprintf(nullptr, 0, "\x1b[%d;1H", y);
    int attr = -1;
    for (int x = 1; x <= 80; ++x) {
        const std::uint8_t a = con::Headless::attr(x, y);
        if (a != attr) {
            n += 8;
            attr = a;
        }
        const char32_t u = con::cp437_to_unicode(static_cast<std::uint8_t>(con::Headless::text(x, y, 1)[0]));
        n += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return n;
}

// The main menu after one Down, drawn on the headless console: rows 13 and
// 15 are the two entries whose highlight changed.
std::size_t two_changed_rows() {
    con::Headless h;
    h.type("\n");
    app::Session session(core::Edition::classic(), {});
    app::PopCreditScreen(session.screen_buffer);
    scr::WindowSpec menu{};
    app::draw_zeb_screen(session.screen_buffer, menu);
    h.press(con::key::Down);
    try {
        app::main_menu(session, menu, app::Actions{});
    } catch (const con::OutOfKeys&) {
    }
    return row_bytes(13) + row_bytes(15);
}

struct Figure {
    std::string name, value, goal;
    bool met;
};

// The table this harness prints, a row at a time.
struct Figures {
    std::vector<Figure> rows;
    void add(const std::string& name, double v, const char* fmt, const std::string& goal, bool met) {
        char buf[64];
        std::snprintf(buf, sizeof buf, fmt, v);
        rows.push_back({name, buf, goal, met});
    }
};

// The median of 15 starts to the complete first screen (`needle`); the
// bytes of that screen go to first_paint.
double startup_ms(const fs::path& dir, const char* binary, const char* needle, std::size_t& first_paint) {
    std::vector<double> starts;
    for (int i = 0; i < 15; ++i) {
        Program p(dir, binary);
        first_paint = p.read_until(needle);
        starts.push_back(ms_since(p.started(), p.last_byte));
    }
    std::sort(starts.begin(), starts.end());
    return starts[starts.size() / 2];
}

// `zebmuster scenario` on one core, its reports appended to a new file.
double scenarios_per_second(const fs::path& dir, long count) {
    const fs::path out = dir / "bench_reports.txt";
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
        if (chdir(dir.c_str()) != 0) _exit(99);
        const std::string n = std::to_string(count);
        execl(ZEB_BINARY, ZEB_BINARY, "scenario", "--seed", "1", "--count", n.c_str(), "-o", out.c_str(),
              static_cast<char*>(nullptr));
        _exit(98);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = ms_since(t0, Clock::now()) / 1000.0;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::file_size(out) > 0;
    fs::remove(out);
    if (!ok) {
        std::fprintf(stderr, "zebmuster scenario failed (status %d)\n", status);
        return 0;
    }
    return static_cast<double>(count) / seconds;
}

struct ListMoves {
    std::size_t move = 0, page_down = 0;
};

// What a player who buys nothing answers to the last output of a purchase.
const char* decline(const std::string& out) {
    if (out.find(" Purchase") != std::string::npos) return "\x1b";  // leave a purchase screen
    if (out.size() <= 16) return "\r";                              // only the answer echoed: confirm it
    if (out.find('?') != std::string::npos) return "n";
    return "\r";
}

// A force purchase for a scenario of one's own (German, Eastern Front, June
// 1944, 1200 points) that declines every offer; one move and one page down
// in the fortification list (longer than a page) are measured on the way.
// Starts and ends at the main menu.
ListMoves purchase(Program& p) {
    p.key_until("p", "Nationalities");
    p.key_until("\r", "Theatres");
    p.key_until("\r", "In what year");
    p.key("4");
    p.key("4");
    p.key_until("\r", "What month");
    p.key("6");
    p.key_until("\r", "Total Point Value");
    for (const char* k : {"1", "2", "0", "0"}) p.key(k);
    p.key_until("\r", "rarity factor");
    ListMoves m;
    std::string out;
    const char* next = "n";
    bool oba = false;  // Esc declines one battery after the other
    for (int i = 0; i < 60; ++i) {
        p.send(next);
        p.read_until("", 300, 6000, &out);
        if (out.find("Main Menu") != std::string::npos) return m;
        if (out.find("Fortification Purchase") != std::string::npos && m.move == 0) {
            if (out.find("-more-") == std::string::npos) p.read_until("-more-");
            m.move = p.key("\x1bOB");
            m.page_down = p.key("\x1b[6~");
            next = "\x1b";
            continue;
        }
        if (out.find("OBA Purchase ") != std::string::npos) oba = true;
        if (out.find("preregister") != std::string::npos) oba = false;
        next = oba ? "\x1b" : decline(out);
    }
    std::fprintf(stderr, "the purchase never came back to the main menu; last output:\n%s\n", out.c_str());
    std::exit(3);
}

// The same steps on the ncurses peer.
struct PeerFigures {
    double startup;
    std::size_t first_paint, highlight, move, page_down;
};
PeerFigures peer(const fs::path& dir) {
    PeerFigures f{};
    f.startup = startup_ms(dir, ZEB_PEER, "<ESC> Exit Zebmuster", f.first_paint);
    Program p(dir, ZEB_PEER);
    p.read_until("<ESC> Exit Zebmuster");
    f.highlight = p.key("\x1bOB");
    p.key("\x1bOA");
    p.key_until("\r", "Vehicle Purchase");
    p.read_until("");
    f.move = p.key("\x1bOB");
    f.page_down = p.key("\x1b[6~");
    return f;
}

}  // namespace

int main() {
    const fs::path dir = make_play_dir();

    const long count = 200000;
    const double rate = scenarios_per_second(dir, count);

    std::size_t first_paint = 0;
    const double startup = startup_ms(dir, ZEB_BINARY, "Hit ENTER to Continue", first_paint);

    Program p(dir);
    p.read_until("Hit ENTER to Continue");
    p.send("\r");
    p.read_until("Main Menu");

    // Highlight moves: Down four times goes once round the menu.
    std::vector<std::size_t> moves;
    for (int i = 0; i < 4; ++i) moves.push_back(p.key("\x1bOB"));  // Down, as sent in keypad mode
    const std::size_t first_move = moves[0];
    const std::size_t most_move = *std::max_element(moves.begin(), moves.end());
    const std::size_t baseline = two_changed_rows();

    // Waiting at the menu.
    const double cpu0 = p.cpu_ms();
    p.read_until("", 3000, 10000);
    const double idle_cpu = p.cpu_ms() - cpu0;

    const std::size_t repaint = p.shrink_and_restore();

    // A session: a purchase, then scenarios rejected and kept, one written.
    const ListMoves list = purchase(p);
    p.send("g");
    p.read_until("Is this OK?");
    // The question stays where it is, so later scenarios only change the rest.
    for (int i = 0; i < 5; ++i) p.key("n", 200);
    p.key_until("y", "Print to file?");
    p.key_until("y", "File name or");
    p.send("\r");
    p.read_until("Main Menu", 100, 10000);
    const long peak_kb = p.peak_kb();
    p.exit_through_menu();

    const PeerFigures pf = peer(dir);

    Figures figures;
    figures.add("scenario reports written per second (one core)", rate, "%.0f /s", "> 100000 /s",
                rate > 100000);
    figures.add("start-up to the complete title screen", startup, "%.1f ms", "< 30 ms", startup < 30);
    figures.add("first paint of the title screen", static_cast<double>(first_paint), "%.0f bytes", "< 12 KB",
                first_paint < 12 * 1024);
    figures.add("full repaint (after a resize)", static_cast<double>(repaint), "%.0f bytes", "< 12 KB",
                repaint < 12 * 1024);
    const double ratio = static_cast<double>(most_move) / static_cast<double>(baseline);
    figures.add("main-menu highlight move (first / most of 4)", static_cast<double>(first_move), "%.0f bytes",
                "<= 1.5 x " + std::to_string(baseline) + " bytes", ratio <= 1.5);
    figures.rows.back().value += " / " + std::to_string(most_move) + " bytes";
    figures.add("  ratio to rewriting the two lines", ratio, "%.2f", "<= 1.5", ratio <= 1.5);
    figures.add("purchase list: one move down", static_cast<double>(list.move), "%.0f bytes", "", true);
    figures.add("purchase list: page down", static_cast<double>(list.page_down), "%.0f bytes", "", true);
    figures.add("CPU while waiting 3 s at the menu", idle_cpu, "%.0f ms", "0 ms", idle_cpu == 0);
    figures.add("peak memory (VmHWM), session with a purchase", static_cast<double>(peak_kb) / 1024.0,
                "%.1f MB", "< 10 MB", peak_kb > 0 && peak_kb < 10 * 1024);

    // Against the plain ncurses peer, program / peer.
    auto vs = [&figures](const char* what, double ours, double theirs, const char* unit = "") {
        const double r = ours / theirs;
        char value[64];
        std::snprintf(value, sizeof value, *unit ? "%.2f (%.1f / %.1f%s)" : "%.2f (%.0f / %.0f%s)", r, ours,
                      theirs, unit);
        figures.rows.push_back({std::string("vs. ncurses peer: ") + what, value, "<= 1.5", r <= 1.5});
    };
    vs("highlight move", static_cast<double>(first_move), static_cast<double>(pf.highlight));
    vs("list move", static_cast<double>(list.move), static_cast<double>(pf.move));
    vs("page down", static_cast<double>(list.page_down), static_cast<double>(pf.page_down));
    vs("first paint", static_cast<double>(first_paint), static_cast<double>(pf.first_paint));
    vs("start-up", startup, pf.startup, " ms");

    for (const auto& f : figures.rows)
        std::printf("%-46s %-24s %-22s %s\n", f.name.c_str(), f.value.c_str(), f.goal.c_str(),
                    f.goal.empty() ? ""
                    : f.met        ? "met"
                                   : "MISSED");
    return 0;
}
