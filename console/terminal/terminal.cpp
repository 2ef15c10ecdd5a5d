#include "console/terminal/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

#include "console/terminal/colours.h"
#include "console/terminal/cp437.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/terminfo_check.h"

namespace con::term {
namespace {

// ---- State the signal handlers may touch (async-signal-safe only) ----

volatile sig_atomic_t g_stop = 0;   // SIGTSTP received
volatile sig_atomic_t g_cont = 0;   // SIGCONT received
volatile sig_atomic_t g_winch = 0;  // SIGWINCH received
int g_wake[2] = {-1, -1};           // self-pipe: wakes the key wait

volatile sig_atomic_t g_armed = 0;  // the terminal is in program mode
int g_tty = -1;
struct termios g_saved_tty;
char g_reset[512];
std::size_t g_reset_len = 0;

void wake() {
    const char b = 1;
    if (g_wake[1] >= 0) {
        ssize_t r = write(g_wake[1], &b, 1);
        (void)r;
    }
}

extern "C" void on_event_signal(int sig) {
    const int saved = errno;
    switch (sig) {
    case SIGTSTP: g_stop = 1; break;
    case SIGCONT: g_cont = 1; break;
    case SIGWINCH: g_winch = 1; break;
    default: break;
    }
    wake();
    errno = saved;
}

// Fixed bytes and one tcsetattr: nothing here may allocate or lock. Only
// while the program owns the terminal: in the background it would write
// over the shell's screen.
void emergency_reset() {
    if (!g_armed) return;
    g_armed = 0;
    if (tcgetpgrp(g_tty) != getpgrp()) return;
    std::size_t off = 0;
    while (off < g_reset_len) {
        ssize_t r = write(g_tty, g_reset + off, g_reset_len - off);
        if (r <= 0) break;
        off += static_cast<std::size_t>(r);
    }
    tcsetattr(g_tty, TCSANOW, &g_saved_tty);
}

// A signal that ends the process: the terminal first, then the end the
// signal itself gives (status, core dump), wherever the program was, also
// inside a blocking call. The handler is reset on entry (SA_RESETHAND) and
// the signal not held back (SA_NODEFER), so raise() ends the process.
extern "C" void on_fatal_signal(int sig) {
    emergency_reset();
    raise(sig);
    _exit(128 + sig);
}

constexpr int kEventSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

// Every signal whose default action ends the process.
std::vector<int> fatal_signals() {
    std::vector<int> v = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                          SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                          SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
    v.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    v.push_back(SIGPWR);
#endif
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) v.push_back(s);
    return v;
}

const char* cap(const char* name) {
    char* s = tigetstr(name);
    return (s == nullptr || s == reinterpret_cast<char*>(-1)) ? nullptr : s;
}

bool utf8_locale() {
    const char* cs = nl_langinfo(CODESET);
    return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// Terminals known to take the DECSCUSR cursor-shape sequence even when
// their terminfo entry does not say so.
bool knows_cursor_shapes(const char* term) {
    if (!term) return false;
    for (const char* p : {"xterm", "tmux", "screen", "vte", "gnome", "konsole", "alacritty", "kitty", "foot",
                          "rxvt", "wezterm", "contour", "st-"})
        if (std::strncmp(term, p, std::strlen(p)) == 0) return true;
    return false;
}

std::vector<std::string> wrap_words(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flush_word = [&] {
        if (word.empty()) return;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ')
            flush_word();
        else
            word += c;
    }
    flush_word();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

struct Terminal::Impl {
    // Set-up steps push their undo here; close() runs them last first.
    std::vector<std::function<void()>> undo;
    bool open = false;

    int fd = -1;
    FILE* fp = nullptr;
    SCREEN* sp = nullptr;
    Palette palette = Palette::Mono;
    bool utf8 = false;
    std::array<bool, 256> wide_ok{};  // glyph is one column wide here

    // Cursor shapes: DECSCUSR when the terminal takes it.
    std::string shape_fmt;    // terminfo Ss, or empty for the built-in form
    bool shape_seq = false;   // use a shape sequence at all
    std::string shape_reset;  // terminfo Se or the built-in default
    bool shape_sent = false;

    // What the program last asked to show, and what is on the terminal.
    Screen want;
    bool have_want = false;
    Screen shown;
    bool shown_valid = false;
    int shown_shape = -1;       // CursorShape as int, -1 unknown
    bool notice = false;        // the enlarge notice is up instead of the screen
    int ox = 0, oy = 0;         // terminal position of screen cell (1,1)
    int lines = -1, cols = -1;  // terminal size the layout is for

    KeyDecoder decoder;
    std::deque<int> ready;  // keys decoded and not yet read
    std::string paste_on;   // bracketed paste: on, off, empty when unknown
    std::string paste_off;

    ~Impl() = default;

    void step(std::function<void()> u) { undo.push_back(std::move(u)); }

    void setup();
    void teardown();

    void write_tty(const char* s, std::size_t n) {
        while (n > 0) {
            ssize_t r = ::write(fd, s, n);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return;
            s += r;
            n -= static_cast<std::size_t>(r);
        }
    }
    void write_tty(const std::string& s) { write_tty(s.data(), s.size()); }

    void service();
    [[noreturn]] void quit(int sig);
    void suspend();
    void resume();
    void check_size(bool force = false);
    void draw();
    void draw_notice();
    void put_cell(int x, int y, Cell c);
    void set_shape(CursorShape s);
    void enter_modes();
    void leave_modes();
    void add_terminfo_keys();
    bool read_input();
    void take_keys();
    enum class Wait { Input, Signal, Timeout };
    Wait wait_input(int timeout_ms);
};

void Terminal::Impl::setup() {
    // The controlling terminal itself, so redirected stdio does not matter.
    fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Unavailable("needs an interactive terminal");
    fp = fdopen(fd, "r+");
    if (!fp) {
        ::close(fd);
        throw Unavailable("needs an interactive terminal");
    }
    step([this] {
        std::fclose(fp);
        fp = nullptr;
        fd = -1;
    });

    if (tcgetattr(fd, &g_saved_tty) != 0) throw Unavailable("needs an interactive terminal");
    g_tty = fd;
    step([this] {
        tcsetattr(fd, TCSADRAIN, &g_saved_tty);
        g_tty = -1;
    });

    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) throw Unavailable("cannot create a pipe");
    step([] {
        ::close(g_wake[0]);
        ::close(g_wake[1]);
        g_wake[0] = g_wake[1] = -1;
    });

    // Crash handlers need a stack of their own to survive a stack overflow.
    static std::vector<char> alt_stack(SIGSTKSZ > 65536 ? SIGSTKSZ : 65536);
    stack_t ss{}, old_ss{};
    ss.ss_sp = alt_stack.data();
    ss.ss_size = alt_stack.size();
    if (sigaltstack(&ss, &old_ss) == 0) step([old_ss] { sigaltstack(&old_ss, nullptr); });

    // Handlers go in before newterm, so the curses library keeps out of them.
    g_stop = 0;
    g_cont = 0;
    g_winch = 0;
    for (int sig : kEventSignals) {
        struct sigaction sa = {}, old = {};
        sa.sa_handler = on_event_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, &old);
        step([sig, old] { sigaction(sig, &old, nullptr); });
    }
    for (int sig : fatal_signals()) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0) continue;
        // Ignored by whoever started us (nohup, a background job, a file
        // size limit the program handles as a write error): meant so.
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = on_fatal_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
        sigaction(sig, &sa, nullptr);
        step([sig, old] { sigaction(sig, &old, nullptr); });
    }

    std::string old_locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    step([old_locale] { std::setlocale(LC_ALL, old_locale.c_str()); });
    utf8 = utf8_locale();

    const char* term_name = std::getenv("TERM");
    if (!term_name || !*term_name) throw Unavailable("the TERM variable is not set");
    if (const std::string missing = missing_capabilities(term_name, fd); !missing.empty())
        throw Unavailable(std::string("terminal type '") + term_name +
                          "' cannot show the screen: " + missing);
    sp = newterm(nullptr, fp, fp);
    if (!sp) throw Unavailable(std::string("unknown terminal type '") + term_name + "'");
    set_term(sp);
    step([this] {
        endwin();
        delscreen(sp);
        sp = nullptr;
    });

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);  // waiting for keys is done with poll()
    typeahead(-1);          // draw the whole screen even when keys are waiting

    if (has_colors()) {
        start_color();
        palette = palette_for(true, COLORS, COLOR_PAIRS);
    }
    if (palette == Palette::Sixteen) {
        use_default_colors();
        for (int a = 0; a < 128; ++a) {
            Style s = style_for(static_cast<std::uint8_t>(a), palette);
            init_pair(static_cast<short>(s.pair), static_cast<short>(s.fg), static_cast<short>(s.bg));
        }
    } else if (palette == Palette::Eight) {
        assume_default_colors(bios_to_ansi(7), bios_to_ansi(0));
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg) {
                Style s = style_for(static_cast<std::uint8_t>(bg << 4 | fg), palette);
                if (s.pair != 0)
                    init_pair(static_cast<short>(s.pair), static_cast<short>(s.fg), static_cast<short>(s.bg));
            }
    }

    for (int c = 0; c < 256; ++c) {
        wchar_t w = static_cast<wchar_t>(cp437_to_unicode(static_cast<std::uint8_t>(c)));
        wide_ok[static_cast<std::size_t>(c)] = utf8 && wcwidth(w) == 1;
    }

    if (const char* ss_cap = cap("Ss")) {
        shape_fmt = ss_cap;
        shape_seq = true;
        const char* se = cap("Se");
        shape_reset = se ? se : "\033[0 q";
    } else if (knows_cursor_shapes(term_name)) {
        shape_seq = true;
        shape_reset = "\033[0 q";
    }
    step([this] {
        if (shape_sent) write_tty(shape_reset);
        shape_sent = false;
    });

    // Pastes marked as such, so they can be told from typing.
    if (const char* be = cap("BE")) {
        paste_on = be;
        const char* bd = cap("BD");
        paste_off = bd ? bd : "\033[?2004l";
    } else if (knows_cursor_shapes(term_name)) {
        paste_on = "\033[?2004h";
        paste_off = "\033[?2004l";
    }
    decoder = KeyDecoder(utf8);
    add_terminfo_keys();

    // The emergency reset: attributes off, cursor shown, keypad and
    // alternate screen left, cursor shape and paste mode back to the user's.
    std::string reset;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"})
        if (const char* s = cap(name)) reset += s;
    if (reset.empty()) reset = "\033[0m\033[?25h\033[?1049l";
    if (shape_seq) reset += shape_reset;
    reset += paste_off;
    reset += "\r\n";
    g_reset_len = std::min(reset.size(), sizeof g_reset);
    std::memcpy(g_reset, reset.data(), g_reset_len);
    g_armed = 1;
    step([] { g_armed = 0; });

    write_tty(paste_on);
    step([this] { write_tty(paste_off); });

    curs_set(0);
    shown_shape = static_cast<int>(CursorShape::Hidden);
    check_size(true);
}

void Terminal::Impl::teardown() {
    while (!undo.empty()) {
        auto u = std::move(undo.back());
        undo.pop_back();
        u();
    }
}

// Acts on what the signal handlers noted.
void Terminal::Impl::service() {
    char buf[64];
    while (read(g_wake[0], buf, sizeof buf) > 0) {
    }
    if (g_stop) {
        g_stop = 0;
        suspend();
    }
    if (g_cont) {
        // Stopped from outside (SIGSTOP): the shell may have changed the
        // terminal meanwhile, so take it over again.
        g_cont = 0;
        endwin();
        resume();
    }
    if (g_winch) {
        g_winch = 0;
        check_size();
    }
}

// Ends the program as signal `sig` would, the terminal handed back first.
void Terminal::Impl::quit(int sig) {
    con::set_backend(nullptr);
    open = false;
    teardown();
    signal(sig, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void Terminal::Impl::leave_modes() {
    if (shape_sent) write_tty(shape_reset);
    write_tty(paste_off);
    endwin();
    g_armed = 0;
}

void Terminal::Impl::enter_modes() {
    refresh();  // re-enters program mode after endwin
    if (const char* kx = cap("smkx")) write_tty(kx, std::strlen(kx));
    write_tty(paste_on);
    g_armed = 1;
}

// Stops the whole job, as the terminal's own suspend key would: under a
// make or a script, stopping only this process would leave them holding
// the terminal, and the shell would never get it back.
void Terminal::Impl::suspend() {
    // The leader's group has no shell to go back to: nothing would resume us.
    if (getpgrp() == getsid(0)) return;
    leave_modes();
    struct sigaction dfl = {}, mine = {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &mine);
    sigset_t s, old;
    sigemptyset(&s);
    sigaddset(&s, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &s, &old);
    kill(0, SIGTSTP);  // stops here until continued
    sigprocmask(SIG_SETMASK, &old, nullptr);
    sigaction(SIGTSTP, &mine, nullptr);
    g_cont = 0;
    resume();
}

// Back from endwin: curses mode again and everything drawn anew.
void Terminal::Impl::resume() {
    enter_modes();
    shape_sent = false;
    shown_shape = -1;
    check_size(true);
}

void Terminal::Impl::check_size(bool force) {
    struct winsize ws {};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resize_term(ws.ws_row, ws.ws_col);
    if (force || LINES != lines || COLS != cols) {
        lines = LINES;
        cols = COLS;
        ox = COLS > kCols ? (COLS - kCols) / 2 : 0;
        oy = LINES > kRows ? (LINES - kRows) / 2 : 0;
        erase();
        clearok(curscr, TRUE);
        shown_valid = false;
        notice = false;
    }
    draw();
}

void Terminal::Impl::draw_notice() {
    erase();
    char size[64];
    std::snprintf(size, sizeof size, "(it is now %d x %d)", COLS, LINES);
    std::vector<std::string> lines = wrap_words("Please enlarge the terminal to at least 80 x 25", COLS);
    for (auto& l : wrap_words(size, COLS)) lines.push_back(l);
    const int top = LINES > static_cast<int>(lines.size()) ? (LINES - static_cast<int>(lines.size())) / 2 : 0;
    for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < LINES; ++i) {
        const int len = static_cast<int>(lines[i].size());
        const int x = COLS > len ? (COLS - len) / 2 : 0;
        mvaddnstr(top + static_cast<int>(i), x, lines[i].c_str(), COLS - x);
    }
    curs_set(0);
    shown_shape = static_cast<int>(CursorShape::Hidden);
    refresh();
}

void Terminal::Impl::put_cell(int x, int y, Cell c) {
    const Style st = style_for(c.attr, palette);
    attr_t a = A_NORMAL;
    if (st.bold) a |= A_BOLD;
    if (st.reverse) a |= A_REVERSE;
    if (wide_ok[c.ch]) {
        wchar_t w[2] = {static_cast<wchar_t>(cp437_to_unicode(c.ch)), L'\0'};
        cchar_t cc;
        setcchar(&cc, w, a, static_cast<short>(st.pair), nullptr);
        mvadd_wch(y, x, &cc);
    } else {
        const Fallback f = cp437_fallback(c.ch);
        chtype ch = f.acs ? NCURSES_ACS(f.ch) : static_cast<chtype>(static_cast<unsigned char>(f.ch));
        mvaddch(y, x, ch | a | static_cast<chtype>(COLOR_PAIR(st.pair)));
    }
}

void Terminal::Impl::set_shape(CursorShape s) {
    const int want_shape = static_cast<int>(s);
    if (want_shape == shown_shape) return;
    shown_shape = want_shape;
    if (s == CursorShape::Hidden) {
        curs_set(0);
        return;
    }
    if (!shape_seq) {
        curs_set(s == CursorShape::Block ? 2 : 1);
        return;
    }
    curs_set(1);
    const int param = s == CursorShape::Block ? 1 : 3;  // blinking, as on the PC
    if (!shape_fmt.empty()) {
        if (const char* seq = tiparm(shape_fmt.c_str(), param)) write_tty(seq, std::strlen(seq));
    } else {
        char seq[16];
        const int n = std::snprintf(seq, sizeof seq, "\033[%d q", param);
        write_tty(seq, static_cast<std::size_t>(n));
    }
    shape_sent = true;
}

// Sends only the cells that differ from what the terminal already shows.
void Terminal::Impl::draw() {
    if (COLS < kCols || LINES < kRows) {
        if (!notice) {
            draw_notice();
            notice = true;
            shown_valid = false;
        }
        return;
    }
    if (notice) {
        erase();
        notice = false;
        shown_valid = false;
    }
    if (!have_want) {
        if (!shown_valid) refresh();
        return;
    }
    bool changed = !shown_valid;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kCols; ++x) {
            const Cell c = want.at(x, y);
            if (shown_valid && shown.at(x, y) == c) continue;
            put_cell(ox + x - 1, oy + y - 1, c);
            changed = true;
        }
    const int cx = std::clamp(want.cursor_x, 1, kCols);
    const int cy = std::clamp(want.cursor_y, 1, kRows);
    if (changed || !shown_valid || cx != shown.cursor_x || cy != shown.cursor_y) {
        move(oy + cy - 1, ox + cx - 1);
        refresh();
    }
    set_shape(want.cursor);
    shown = want;
    shown.cursor_x = cx;
    shown.cursor_y = cy;
    shown_valid = true;
}

// The terminal's own key sequences, where they differ from the usual ones.
void Terminal::Impl::add_terminfo_keys() {
    struct Entry {
        const char* cap;
        int key;
    };
    static const Entry kKeys[] = {
        {"khome", key::Home},   {"kend", key::End},     {"kcuu1", key::Up},  {"kcud1", key::Down},
        {"kcub1", key::Left},   {"kcuf1", key::Right},  {"kpp", key::PgUp},  {"knp", key::PgDn},
        {"kich1", key::Insert}, {"kdch1", key::Delete}, {"kcbt", kExt | 15}, {"kent", key::Enter},
        {"ka1", key::Home},     {"ka3", key::PgUp},     {"kb2", kExt | 76},  {"kc1", key::End},
        {"kc3", key::PgDn},     {"kf1", kExt | 59},     {"kf2", kExt | 60},  {"kf3", kExt | 61},
        {"kf4", kExt | 62},     {"kf5", kExt | 63},     {"kf6", kExt | 64},  {"kf7", kExt | 65},
        {"kf8", kExt | 66},     {"kf9", kExt | 67},     {"kf10", kExt | 68}, {"kf11", kExt | 133},
        {"kf12", kExt | 134},
    };
    for (const Entry& e : kKeys)
        if (const char* s = cap(e.cap)) decoder.add(s, e.key);
}

// Reads what the terminal has sent, without blocking; false when nothing.
bool Terminal::Impl::read_input() {
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
        decoder.feed(std::string_view(buf, static_cast<std::size_t>(n)));
        return true;
    }
    // The terminal has gone away; reading it again would only spin.
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) quit(SIGHUP);
    return false;
}

// Moves decoded keys to the ready queue. Ctrl+C and Ctrl+Z act at once,
// even among keys that are about to be thrown away.
void Terminal::Impl::take_keys() {
    for (int k; (k = decoder.next()) != KeyDecoder::kNone;) {
        if (k == 3) quit(SIGINT);  // raw mode keeps Ctrl+C from being a signal
        if (k == 26) {
            suspend();
            continue;
        }
        // Keys typed while the screen cannot be seen would act blindly.
        if (!notice) ready.push_back(k);
    }
}

// Blocks until input, a signal or the timeout (-1: none): Input, Signal
// or Timeout.
Terminal::Impl::Wait Terminal::Impl::wait_input(int timeout_ms) {
    struct pollfd p[2] = {{fd, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
    const int r = ::poll(p, 2, timeout_ms);
    if (r == 0) return Wait::Timeout;
    if (r < 0) return Wait::Signal;
    if (p[0].revents & POLLIN) return Wait::Input;
    // The terminal has gone away; waiting on it again would only spin.
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) quit(SIGHUP);
    return Wait::Signal;
}

// ---- Terminal ----

Terminal::Terminal() : impl_(std::make_unique<Impl>()) {
    try {
        impl_->setup();
        impl_->open = true;
    } catch (...) {
        impl_->teardown();
        throw;
    }
}

Terminal::~Terminal() { close(); }

void Terminal::close() {
    if (!impl_->open) return;
    impl_->open = false;
    impl_->teardown();
}

void Terminal::present(const Screen& s) {
    if (!impl_->open) return;
    impl_->want = s;
    impl_->have_want = true;
    impl_->service();
    impl_->draw();
}

int Terminal::read_key() {
    Impl& m = *impl_;
    if (!m.open) return key::Esc;
    for (;;) {
        m.service();
        if (!m.ready.empty()) {
            const int k = m.ready.front();
            m.ready.pop_front();
            return k;
        }
        const Impl::Wait w = m.wait_input(m.decoder.wait_ms());
        if (w == Impl::Wait::Input) m.read_input();
        if (w == Impl::Wait::Timeout) m.decoder.expire();
        m.take_keys();
    }
}

bool Terminal::key_waiting() {
    Impl& m = *impl_;
    if (!m.open) return false;
    m.service();
    while (m.ready.empty() && m.wait_input(0) == Impl::Wait::Input && m.read_input()) m.take_keys();
    return !m.ready.empty();
}

// What has arrived so far, read and dropped; a sequence or paste that has
// begun is dropped to its end.
void Terminal::discard_typeahead() {
    Impl& m = *impl_;
    if (!m.open) return;
    while (m.wait_input(0) == Impl::Wait::Input && m.read_input()) m.take_keys();
    m.take_keys();
    m.ready.clear();
    m.decoder.discard();
}

void Terminal::tone(int hz) {
    if (hz > 0) bell();
}

void Terminal::silence() {}

void Terminal::bell() {
    if (impl_->open) beep();
}

void Terminal::sleep_ms(int ms) {
    if (ms <= 0) return;
    struct timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    end.tv_sec += ms / 1000;
    end.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (end.tv_nsec >= 1000000000L) {
        end.tv_sec += 1;
        end.tv_nsec -= 1000000000L;
    }
    for (;;) {
        if (impl_->open) impl_->service();
        // Absolute deadline: a signal cuts the sleep short, the loop resumes it.
        const int r = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr);
        if (r != EINTR) return;
    }
}

std::time_t Terminal::now() { return std::time(nullptr); }

}  // namespace con::term
