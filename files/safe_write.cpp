#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace files {

namespace {

WriteCall write_call = nullptr;

// Old content kept in memory while a file is rewritten in place.
constexpr off_t kMaxInPlaceBytes = off_t{64} << 20;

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
    return ::pwrite(fd, p, n, at);
}

// Writes all of it at `at`.
bool write_all(int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        const ssize_t w = write_some(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

// Copies bytes [from, to) of `src` to the same place in `fd`.
bool copy_range(std::FILE* src, int fd, off_t from, off_t to) {
    char buf[1 << 14];
    if (::fseeko(src, from, SEEK_SET) != 0) return false;
    for (off_t at = from; at < to;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(to - at, off_t{sizeof buf}));
        if (std::fread(buf, 1, want, src) != want || !write_all(fd, buf, want, at)) return false;
        at += static_cast<off_t>(want);
    }
    return true;
}

// Puts a file back to its old length; when even that fails there is
// nothing left to try.
void cut_back(int fd, off_t size) {
    if (::ftruncate(fd, size) != 0) return;
}

// Everything written, flushed to the disk when asked, closed; the file is
// closed in any case.
bool finish(std::FILE* f, bool ok, bool sync) {
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    if (sync) ok = ::fsync(::fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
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

// A file that did not exist: made complete or not at all.
bool write_new(const std::string& target, const Writer& write) {
    if (!may_create_in(folder_of(target))) return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        ::unlink(target.c_str());
        return false;
    }
    if (finish(f, write(f), true)) return true;
    ::unlink(target.c_str());
    return false;
}

// A pipe or a device (a printer, /dev/null): written as it is. Opened
// without waiting, so a FIFO nobody reads fails at once.
bool write_device(const std::string& target, const Writer& write) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* f = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? nullptr : ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        return false;
    }
    return finish(f, write(f), false);
}

bool append(const std::string& target, const Writer& write) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) return false;
    std::FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "a") : nullptr;
    if (!f) {
        ::close(fd);
        return false;
    }
    bool ok = write(f);
    ok = std::fflush(f) == 0 && !std::ferror(f) && ok;
    ok = ok && ::fsync(fd) == 0;
    // Cut back whatever part of the report got there.
    if (!ok) cut_back(fd, st.st_size);
    return std::fclose(f) == 0 && ok;
}

// Rewrites the file itself, keeping its inode (hard links, owner, group,
// mode, everything). The new text is made aside first; it grows the file,
// then overwrites the old text only once that worked; any failure puts the
// old content back.
bool write_in_place(const std::string& target, const Writer& write) {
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> text(std::tmpfile(), &std::fclose);
    if (!text) return false;
    const bool written = write(text.get());
    if (!written || std::fflush(text.get()) != 0 || std::ferror(text.get())) return false;
    const off_t size = ::ftello(text.get());
    if (size < 0) return false;

    const off_t shared = std::min(size, st.st_size);
    if (size > st.st_size && !copy_range(text.get(), fd.get(), shared, size)) {
        cut_back(fd.get(), st.st_size);
        return false;
    }
    if (copy_range(text.get(), fd.get(), 0, shared) && ::ftruncate(fd.get(), size) == 0 && ::fsync(fd.get()) == 0)
        return fd.close();
    write_all(fd.get(), old.data(), old.size(), 0);
    cut_back(fd.get(), st.st_size);
    ::fsync(fd.get());
    return false;
}

// Replaces an existing file: written beside it and renamed over it once
// complete, as the same owner, group and mode; in place when it has other
// links or nothing can be made beside it.
bool replace(const std::string& target, const struct stat& st, const Writer& write) {
    if (st.st_nlink > 1 || !may_create_in(folder_of(target))) return write_in_place(target, write);
    std::string tmp = target + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return write_in_place(target, write);
    // Someone else's file cannot be given back to them: write it in place.
    std::FILE* f = nullptr;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 || ::fchmod(fd, st.st_mode & 07777) != 0 ||
        !(f = ::fdopen(fd, "w"))) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return write_in_place(target, write);
    }
    if (finish(f, write(f), true) && std::rename(tmp.c_str(), target.c_str()) == 0) return true;
    ::unlink(tmp.c_str());
    return false;
}

}  // namespace

void set_write_call(WriteCall call) { write_call = call; }

bool write_file_safely(const char* name, bool replace_it, const std::function<bool(std::FILE*)>& write) {
    std::string target;
    if (!final_target(name, target)) return false;
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT && write_new(target, write);
    if (!S_ISREG(st.st_mode)) return write_device(target, write);
    if (!may_write(target, st)) return false;
    return replace_it ? replace(target, st, write) : append(target, write);
}

}  // namespace files
