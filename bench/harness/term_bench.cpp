// Whole-program figures: the real program on a pseudo-terminal of 80 x 25
// (TERM=xterm-256color, UTF-8), driven by keys and timed from outside.
//   - start-up to the first complete title screen
//   - bytes of that first paint and of a full repaint (after a resize)
//   - bytes of one highlight move in the main menu, against the bytes of
//     rewriting the two changed lines outright
//   - CPU used while the main menu waits 3 s for a key
//   - peak resident memory over a session (scenarios generated, written)
// Prints one line per figure: name, value, goal, verdict.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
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
#include "console/headless.h"
#include "console/terminal/cp437.h"
#include "core/scenario.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t0, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

// A play directory with every data file; a theatre file in which everybody
// fights everywhere when none is bundled yet.
fs::path make_play_dir() {
    char tmpl[] = "/tmp/zeb_bench_XXXXXX";
    if (!mkdtemp(tmpl)) std::exit(2);
    fs::path dir = tmpl;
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
    explicit Program(const fs::path& dir) {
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
            execl(ZEB_BINARY, ZEB_BINARY, static_cast<char*>(nullptr));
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
    std::size_t read_until(const std::string& needle, int quiet_ms = 100, int timeout_ms = 5000) {
        std::string got;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        bool seen = needle.empty();
        for (;;) {
            const auto now = Clock::now();
            if (now > deadline) {
                std::fprintf(stderr, "timed out waiting for \"%s\"; got %zu bytes, ending: %s\n", needle.c_str(),
                             got.size(), got.substr(got.size() > 300 ? got.size() - 300 : 0).c_str());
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

    // Ends the program with the menu's own exit and returns its peak RSS in KB.
    long exit_and_peak_rss_kb() {
        send("\x1b");
        read_until("Exit to DOS?");
        send("y");
        int status = 0;
        rusage ru{};
        // Keep draining so the program never blocks on a full pty.
        for (;;) {
            const pid_t r = wait4(pid_, &status, WNOHANG, &ru);
            if (r == pid_) break;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) > 0) {
                char buf[4096];
                if (read(fd_, buf, sizeof buf) <= 0) {
                    wait4(pid_, &status, 0, &ru);
                    break;
                }
            }
        }
        pid_ = -1;
        return ru.ru_maxrss;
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
        const char32_t u = con::term::cp437_to_unicode(static_cast<std::uint8_t>(con::Headless::text(x, y, 1)[0]));
        n += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    return n;
}

// The main menu after one Down, drawn on the headless console: rows 13 and
// 15 are the two entries whose highlight changed.
std::size_t two_changed_rows() {
    con::Headless h;
    h.type("\n");
    app::PopCreditScreen();
    scr::WindowSpec menu{};
    app::draw_zeb_screen(menu);
    h.press(con::key::Down);
    core::ScenarioRecord rec;
    try {
        app::main_menu(rec, menu, app::Actions{});
    } catch (const con::OutOfKeys&) {
    }
    return row_bytes(13) + row_bytes(15);
}

struct Figure {
    std::string name, value, goal;
    bool met;
};
std::vector<Figure> figures;

void add(const std::string& name, double v, const char* fmt, const std::string& goal, bool met) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    figures.push_back({name, buf, goal, met});
}

}  // namespace

int main() {
    const fs::path dir = make_play_dir();

    // Start-up: the median of several starts.
    std::vector<double> starts;
    std::size_t first_paint = 0;
    for (int i = 0; i < 7; ++i) {
        Program p(dir);
        first_paint = p.read_until("Hit ENTER to Continue");
        starts.push_back(ms_since(p.started(), p.last_byte));
    }
    std::sort(starts.begin(), starts.end());
    const double startup = starts[starts.size() / 2];

    Program p(dir);
    p.read_until("Hit ENTER to Continue");
    p.send("\r");
    p.read_until("Main Menu");

    // Highlight moves: Down four times goes once round the menu.
    std::vector<std::size_t> moves;
    for (int i = 0; i < 4; ++i) {
        p.send("\x1bOB");  // Down, as sent in the keypad mode the program sets
        moves.push_back(p.read_until("", 150));
    }
    const std::size_t first_move = moves[0];
    const std::size_t most_move = *std::max_element(moves.begin(), moves.end());
    const std::size_t baseline = two_changed_rows();

    // Waiting at the menu.
    const double cpu0 = p.cpu_ms();
    p.read_until("", 3000, 10000);
    const double idle_cpu = p.cpu_ms() - cpu0;

    const std::size_t repaint = p.shrink_and_restore();

    // A session: scenarios rejected and kept, one written, then leave.
    p.send("g");
    p.read_until("Is this OK?");
    // The question stays where it is, so later scenarios only change the rest.
    for (int i = 0; i < 5; ++i) {
        p.send("n");
        p.read_until("", 200);
    }
    p.send("y");
    p.read_until("Print to file?");
    p.send("y");
    p.read_until("File name or");
    p.send("\r");
    p.read_until("Main Menu", 100, 10000);
    const long peak_kb = p.exit_and_peak_rss_kb();
    fs::remove_all(dir);

    add("start-up to the complete title screen", startup, "%.1f ms", "< 30 ms", startup < 30);
    add("first paint of the title screen", static_cast<double>(first_paint), "%.0f bytes", "< 12 KB",
        first_paint < 12 * 1024);
    add("full repaint (after a resize)", static_cast<double>(repaint), "%.0f bytes", "< 12 KB", repaint < 12 * 1024);
    const double ratio = static_cast<double>(most_move) / static_cast<double>(baseline);
    add("main-menu highlight move (first / most of 4)", static_cast<double>(first_move), "%.0f bytes",
        "<= 1.5 x " + std::to_string(baseline) + " bytes", ratio <= 1.5);
    figures.back().value += " / " + std::to_string(most_move) + " bytes";
    add("  ratio to rewriting the two lines", ratio, "%.2f", "<= 1.5", ratio <= 1.5);
    add("CPU while waiting 3 s at the menu", idle_cpu, "%.0f ms", "0 ms", idle_cpu == 0);
    add("peak resident memory over a session", static_cast<double>(peak_kb) / 1024.0, "%.1f MB", "< 10 MB",
        peak_kb < 10 * 1024);

    int missed = 0;
    for (const auto& f : figures) {
        std::printf("%-46s %-24s %-22s %s\n", f.name.c_str(), f.value.c_str(), f.goal.c_str(), f.met ? "met" : "MISSED");
        missed += !f.met;
    }
    return 0;
}
