#include "files/safe_write.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace files {

namespace {

WriteCall write_call = nullptr;

// Old content kept in memory while a file is rewritten in place.
constexpr off_t kMaxInPlaceBytes = off_t{64} << 20;
// How long a pipe or device may keep us waiting.
constexpr auto kDeviceWait = std::chrono::seconds(5);

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

ssize_t write_some(int fd, const char* p, std::size_t n, off_t at) {
    if (write_call) return write_call(fd, p, n, at);
    return at < 0 ? ::write(fd, p, n) : ::pwrite(fd, p, n, at);
}

// Writes all of it, at `at` (or at the file's position when negative).
// A pipe or device that takes nothing for kDeviceWait fails.
bool write_all(int fd, const char* p, std::size_t n, off_t at = -1) {
    const auto deadline = std::chrono::steady_clock::now() + kDeviceWait;
    while (n > 0) {
        const ssize_t w = write_some(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd pfd{fd, POLLOUT, 0};
            ::poll(&pfd, 1, static_cast<int>(left.count()));
            continue;
        }
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
        if (at >= 0) at += w;
    }
    return true;
}

bool write_all(int fd, const std::vector<char>& bytes, off_t at = -1) {
    return write_all(fd, bytes.data(), bytes.size(), at);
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
        if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) return false;
        const std::string link(buf.data(), static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folder_of(path) + "/" + link;
    }
    return false;
}

bool sync_and_close(Fd& fd) {
    const bool synced = ::fsync(fd.get()) == 0;
    return fd.close() && synced;
}

// A file that did not exist: made complete or not at all.
bool write_new(const std::string& target, const std::vector<char>& bytes) {
    if (!may_create_in(folder_of(target))) return false;
    Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0) return false;
    if (write_all(fd.get(), bytes) && sync_and_close(fd)) return true;
    fd.close();
    ::unlink(target.c_str());
    return false;
}

// A pipe or a device (a printer, /dev/null): written as it is, but never
// waited for without end.
bool write_device(const std::string& target, const std::vector<char>& bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    return write_all(fd.get(), bytes) && fd.close();
}

bool append(const std::string& target, const std::vector<char>& bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0) return fd.close();
    // Cut back whatever part of the report got there.
    ::ftruncate(fd.get(), st.st_size);
    return false;
}

// Rewrites the file itself, keeping its inode (hard links, owner, group,
// mode, everything). The new content grows the file first and overwrites
// the old only once that worked; any failure puts the old content back.
bool write_in_place(const std::string& target, const std::vector<char>& bytes) {
    Fd fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size > kMaxInPlaceBytes) return false;
    std::vector<char> old(static_cast<std::size_t>(st.st_size));
    for (std::size_t got = 0; got < old.size();) {
        const ssize_t n = ::pread(fd.get(), old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    const std::size_t shared = std::min(old.size(), bytes.size());
    if (bytes.size() > old.size() &&
        !write_all(fd.get(), bytes.data() + shared, bytes.size() - shared, static_cast<off_t>(shared))) {
        ::ftruncate(fd.get(), st.st_size);
        return false;
    }
    if (write_all(fd.get(), bytes.data(), shared, 0) &&
        ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd.get()) == 0)
        return fd.close();
    write_all(fd.get(), old, 0);
    ::ftruncate(fd.get(), st.st_size);
    ::fsync(fd.get());
    return false;
}

// Replaces an existing file: written beside it and renamed over it once
// complete, as the same owner, group and mode; in place when it has other
// links or nothing can be made beside it.
bool replace(const std::string& target, const struct stat& st, const std::vector<char>& bytes) {
    if (st.st_nlink > 1 || !may_create_in(folder_of(target))) return write_in_place(target, bytes);
    std::string tmp = target + ".XXXXXX";
    const int raw = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (raw < 0) return write_in_place(target, bytes);
    Fd fd(raw);
    // Someone else's file cannot be given back to them: write it in place.
    if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0 || ::fchmod(fd.get(), st.st_mode & 07777) != 0) {
        fd.close();
        ::unlink(tmp.c_str());
        return write_in_place(target, bytes);
    }
    if (write_all(fd.get(), bytes) && sync_and_close(fd) && std::rename(tmp.c_str(), target.c_str()) == 0)
        return true;
    fd.close();
    ::unlink(tmp.c_str());
    return false;
}

}  // namespace

void set_write_call(WriteCall call) { write_call = call; }

bool write_file_safely(const char* name, bool replace_it, const std::function<bool(std::FILE*)>& write) {
    // The whole text first: a writer that fails has touched nothing.
    char* buf = nullptr;
    std::size_t len = 0;
    std::FILE* mem = ::open_memstream(&buf, &len);
    if (!mem) return false;
    const bool written = write(mem);
    const bool closed = std::fclose(mem) == 0;
    const std::vector<char> bytes(buf, buf + (buf ? len : 0));
    std::free(buf);
    if (!written || !closed) return false;

    std::string target;
    if (!final_target(name, target)) return false;
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT && write_new(target, bytes);
    if (!S_ISREG(st.st_mode)) return write_device(target, bytes);
    if (!may_write(target, st)) return false;
    return replace_it ? replace(target, st, bytes) : append(target, bytes);
}

}  // namespace files
