#include "files/safe_write.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace files {

namespace {

// Old content kept in memory while a file is rewritten in place.
constexpr off_t kMaxInPlaceBytes = off_t{64} << 20;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        close();
        fd_ = fd;
    }
    bool close() {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// Signals whose default action ends the process, other than the faults a
// broken program raises itself.
bool ends_the_process(int sig) {
    switch (sig) {
    case SIGHUP:
    case SIGINT:
    case SIGQUIT:
    case SIGTRAP:
    case SIGABRT:
    case SIGUSR1:
    case SIGUSR2:
    case SIGPIPE:
    case SIGALRM:
    case SIGTERM:
    case SIGXCPU:
    case SIGXFSZ:
    case SIGVTALRM:
    case SIGPROF:
    case SIGIO:
    case SIGSYS:
#ifdef SIGSTKFLT
    case SIGSTKFLT:
#endif
#ifdef SIGPWR
    case SIGPWR:
#endif
        return true;
    default: return sig >= SIGRTMIN && sig <= SIGRTMAX;
    }
}

// While a file is written, a signal that would end the process (by its
// default action or by the terminal's handler, which ends it too) is held
// back, so that the file can be put back as it was first; it takes effect
// when the writing is over. Writes stop as soon as one is waiting. Signals
// ignored when we start stay ignored: a held ignored signal would be kept.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t blocked;
        sigemptyset(&held_);
        ::sigprocmask(SIG_SETMASK, nullptr, &blocked);
        for (int sig = 1; sig < NSIG; ++sig) {
            struct sigaction sa {};
            if (!ends_the_process(sig) || sigismember(&blocked, sig) == 1 ||
                ::sigaction(sig, nullptr, &sa) != 0)
                continue;
            if ((sa.sa_flags & SA_SIGINFO) == 0 && sa.sa_handler == SIG_IGN) continue;
            sigaddset(&held_, sig);
        }
        ::sigprocmask(SIG_BLOCK, &held_, &old_);
    }
    ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    bool pending() const {
        sigset_t p;
        if (::sigpending(&p) != 0) return false;
        for (int sig = 1; sig < NSIG; ++sig)
            if (sigismember(&held_, sig) == 1 && sigismember(&p, sig) == 1) return true;
        return false;
    }

    // Waits until `fd` takes more. A pipe or a device has nothing to put
    // back, so a signal may end the process during the wait.
    bool wait_for_room(int fd) const {
        struct pollfd p = {fd, POLLOUT, 0};
#ifdef __EMSCRIPTEN__
        const int r = ::poll(&p, 1, -1);
#else
        const int r = ::ppoll(&p, 1, nullptr, &old_);
#endif
        return r > 0 || (r < 0 && errno == EINTR);
    }

private:
    sigset_t held_;
    sigset_t old_;
};

// The stream a writer writes to: every buffer goes out whole, and none once
// a held signal waits.
struct Sink {
    int fd;
    const HeldSignals& held;
};

extern "C" ssize_t sink_write(void* cookie, const char* p, std::size_t n) {
    const Sink& s = *static_cast<const Sink*>(cookie);
    std::size_t done = 0;
    while (done < n && !s.held.pending()) {
        const ssize_t w = ::write(s.fd, p + done, n - done);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EINTR) {
        } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!s.held.wait_for_room(s.fd)) break;
        } else {
            break;
        }
    }
    // Fewer bytes than asked marks the stream as failed.
    return static_cast<ssize_t>(done);
}

std::FILE* open_sink(Sink& sink) {
    cookie_io_functions_t calls{};
    calls.write = sink_write;
    return ::fopencookie(&sink, "w", calls);
}

// Every writer of ours takes this lock on the file for the whole of its
// write, so that writers of one file take turns.
enum class Lock { Held, Busy, None };

extern "C" void lock_wait_over(int) {}

Lock lock_file(int fd, std::chrono::milliseconds limit) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::Held;
    // A file system without locks: written as before.
    if (errno != EWOULDBLOCK) return Lock::None;
#ifdef __EMSCRIPTEN__
    (void)limit;
    return Lock::Busy;
#else
    if (limit.count() <= 0) return Lock::Busy;
    // The wait blocks; a timer signal to this thread cuts it short at the
    // limit (and again every 50 ms, in case the first came just before it).
    const int sig = SIGRTMIN;
    struct sigaction sa = {}, old_action = {};
    sa.sa_handler = lock_wait_over;
    sigemptyset(&sa.sa_mask);
    if (::sigaction(sig, &sa, &old_action) != 0) return Lock::Busy;
    struct sigevent ev {};
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = sig;
    ev._sigev_un._tid = ::gettid();
    timer_t timer{};
    Lock result = Lock::Busy;
    if (::timer_create(CLOCK_MONOTONIC, &ev, &timer) == 0) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count();
        struct itimerspec when {};
        when.it_value = {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        when.it_interval = {0, 50000000};
        sigset_t wake, old_mask;
        sigemptyset(&wake);
        sigaddset(&wake, sig);
        ::sigprocmask(SIG_UNBLOCK, &wake, &old_mask);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        if (::timer_settime(timer, 0, &when, nullptr) == 0) {
            while (std::chrono::steady_clock::now() < deadline) {
                if (::flock(fd, LOCK_EX) == 0) {
                    result = Lock::Held;
                    break;
                }
                if (errno != EINTR) {
                    result = Lock::None;
                    break;
                }
            }
        }
        ::timer_delete(timer);
        ::sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    }
    ::sigaction(sig, &old_action, nullptr);
    return result;
#endif
}

// Writes all of it at `at`.
bool write_all(WriteCall put, int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        const ssize_t w = put(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

// Copies bytes [from, to) of `src` to the same place in `fd`.
bool copy_range(WriteCall put, std::FILE* src, int fd, off_t from, off_t to, const HeldSignals& held) {
    char buf[1 << 14];
    if (::fseeko(src, from, SEEK_SET) != 0) return false;
    for (off_t at = from; at < to;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(to - at, off_t{sizeof buf}));
        if (held.pending() || std::fread(buf, 1, want, src) != want || !write_all(put, fd, buf, want, at))
            return false;
        at += static_cast<off_t>(want);
    }
    return true;
}

// Puts a file back to its old length; when even that fails there is
// nothing left to try.
void cut_back(int fd, off_t size) {
    if (::ftruncate(fd, size) != 0) return;
}

// Write permission as the mode bits tell it, for the superuser too: a file
// or folder that nobody may write is write-protected, whoever runs us.
bool may_write(const std::string& path, const struct stat& st) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool may_create_in(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && may_write(folder, st);
}

// The path a chain of links ends at, existing or not; the links themselves
// are never written, replaced or removed.
bool final_target(const char* name, std::string& out) {
    std::string path = name;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            out = path;
            return errno == ENOENT;
        }
        if (!S_ISLNK(st.st_mode)) {
            out = path;
            return true;
        }
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return false;
        const std::string link(buf.data(), static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folder_of(path) + "/" + link;
    }
    return false;
}

using Writer = std::function<bool(std::FILE*)>;

// Runs `write` on a stream to `fd`; true when all of it got there and no
// signal is waiting to end the process.
bool run_writer(int fd, const HeldSignals& held, const Writer& write, bool sync) {
    Sink sink{fd, held};
    std::FILE* f = open_sink(sink);
    if (!f) return false;
    bool ok = write(f);
    ok = std::fflush(f) == 0 && !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (sync) ok = ok && ::fsync(fd) == 0;
    return ok && !held.pending();
}

bool same_file(const std::string& path, int fd) {
    struct stat named = {}, open = {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The file opened for appending and locked, made when it was not there
// (`made`). Always the file the name stands for now: one that a writer
// before us replaced or removed while we waited is opened again.
WriteResult open_locked(const std::string& target, Fd& fd, bool& made, std::chrono::milliseconds lock_wait) {
    for (int tries = 0; tries < 8; ++tries) {
        made = false;
        struct stat st {};
        if (::stat(target.c_str(), &st) != 0) {
            if (errno != ENOENT || !may_create_in(folder_of(target))) return WriteResult::Failed;
            fd.reset(::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666));
            if (fd.get() < 0 && errno == EEXIST) continue;
            made = true;
        } else {
            if (!S_ISREG(st.st_mode) || !may_write(target, st)) return WriteResult::Failed;
            fd.reset(::open(target.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (fd.get() < 0 && errno == ENOENT) continue;
        }
        if (fd.get() < 0) return WriteResult::Failed;
        switch (lock_file(fd.get(), lock_wait)) {
        case Lock::Busy: return WriteResult::Busy;
        case Lock::None: return WriteResult::Written;
        case Lock::Held: break;
        }
        if (same_file(target, fd.get())) return WriteResult::Written;
    }
    return WriteResult::Failed;
}

// Appends, or makes the file complete or not at all. Under the lock no
// writer of ours adds anything meanwhile, so a failure takes away exactly
// what this write added.
WriteResult append(const std::string& target, const Writer& write, std::chrono::milliseconds lock_wait) {
    Fd fd;
    bool made = false;
    const WriteResult opened = open_locked(target, fd, made, lock_wait);
    if (opened != WriteResult::Written) return opened;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return WriteResult::Failed;
    const HeldSignals held;
    if (run_writer(fd.get(), held, write, true)) return WriteResult::Written;
    cut_back(fd.get(), st.st_size);
    if (made && st.st_size == 0 && same_file(target, fd.get())) ::unlink(target.c_str());
    return WriteResult::Failed;
}

// A pipe or a device (a printer, /dev/null): written as it is. Opened
// without waiting, so a FIFO nobody reads fails at once; a reader that
// stops reading holds the write up only until a signal ends the process.
WriteResult write_device(const std::string& target, const Writer& write) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return WriteResult::Failed;
    const HeldSignals held;
    return run_writer(fd.get(), held, write, false) ? WriteResult::Written : WriteResult::Failed;
}

// Rewrites the file itself, keeping its inode (hard links, owner, group,
// mode, everything). The new text is made aside first; it grows the file,
// then overwrites the old text only once that worked; any failure puts the
// old content back.
bool write_in_place(int fd, const struct stat& st, const HeldSignals& held, const Writer& write,
                    WriteCall put) {
    if (st.st_size > kMaxInPlaceBytes) return false;
    std::vector<char> old(static_cast<std::size_t>(st.st_size));
    for (std::size_t got = 0; got < old.size();) {
        const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> text(std::tmpfile(), &std::fclose);
    if (!text) return false;
    const bool written = write(text.get());
    if (!written || std::fflush(text.get()) != 0 || std::ferror(text.get()) || held.pending()) return false;
    const off_t size = ::ftello(text.get());
    if (size < 0) return false;

    const off_t shared = std::min(size, st.st_size);
    if (size > st.st_size && !copy_range(put, text.get(), fd, shared, size, held)) {
        cut_back(fd, st.st_size);
        return false;
    }
    if (copy_range(put, text.get(), fd, 0, shared, held) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0 &&
        !held.pending())
        return true;
    write_all(put, fd, old.data(), old.size(), 0);
    cut_back(fd, st.st_size);
    ::fsync(fd);
    return false;
}

// Replaces an existing file: written beside it and renamed over it once
// complete, as the same owner, group and mode; in place when it has other
// links or nothing can be made beside it. The old file stays locked until
// then: a writer appending to it finishes first, and one that comes later
// appends to the new file.
WriteResult replace(const std::string& target, const Writer& write, std::chrono::milliseconds lock_wait,
                    WriteCall put) {
    Fd fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 && errno == EACCES)
        fd.reset(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return WriteResult::Failed;
    if (lock_file(fd.get(), lock_wait) == Lock::Busy) return WriteResult::Busy;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return WriteResult::Failed;
    const HeldSignals held;
    const auto in_place = [&] {
        return write_in_place(fd.get(), st, held, write, put) ? WriteResult::Written : WriteResult::Failed;
    };
    if (st.st_nlink > 1 || !may_create_in(folder_of(target))) return in_place();
    std::string tmp = target + ".XXXXXX";
    Fd out(::mkostemp(tmp.data(), O_CLOEXEC));
    if (out.get() < 0) return in_place();
    // Someone else's file cannot be given back to them: write it in place.
    if (::fchown(out.get(), st.st_uid, st.st_gid) != 0 || ::fchmod(out.get(), st.st_mode & 07777) != 0) {
        out.close();
        ::unlink(tmp.c_str());
        return in_place();
    }
    if (run_writer(out.get(), held, write, true) && out.close() &&
        std::rename(tmp.c_str(), target.c_str()) == 0)
        return WriteResult::Written;
    ::unlink(tmp.c_str());
    return WriteResult::Failed;
}

WriteResult write_target(const char* name, bool replace_it, const Writer& write,
                         std::chrono::milliseconds lock_wait, WriteCall put) {
    std::string target;
    if (!final_target(name, target)) return WriteResult::Failed;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return write_device(target, write);
        if (!may_write(target, st)) return WriteResult::Failed;
        if (replace_it) return replace(target, write, lock_wait, put);
    } else if (errno != ENOENT) {
        return WriteResult::Failed;
    }
    return append(target, write, lock_wait);
}

}  // namespace

WriteResult write_file(const char* name, bool replace_it, const std::function<bool(std::FILE*)>& write,
                       std::chrono::milliseconds lock_wait, WriteCall put) {
    // What the writer throws (a fatal error of the data) fails the write
    // like any failure, so that the file is put back first, and then goes on.
    std::exception_ptr raised;
    const Writer guarded = [&](std::FILE* f) {
        try {
            return write(f);
        } catch (...) {
            raised = std::current_exception();
            return false;
        }
    };
    const WriteResult result = write_target(name, replace_it, guarded, lock_wait, put);
    if (raised) std::rethrow_exception(raised);
    return result;
}

bool write_file_safely(const char* name, bool replace_it, const std::function<bool(std::FILE*)>& write) {
    return write_file(name, replace_it, write) == WriteResult::Written;
}

}  // namespace files
