#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace files {

namespace {

// Everything written, flushed to the disk, closed; the file is closed in
// any case.
bool finish(std::FILE* f, bool ok, bool sync) {
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    if (sync) ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool replace_regular(const char* name, const struct stat& old, const std::function<bool(std::FILE*)>& write) {
    // Through a link, the file it names is replaced, not the link.
    std::string target = name;
    if (char* real = ::realpath(name, nullptr)) {
        target = real;
        std::free(real);
    }
    std::string tmp = target + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    ::fchmod(fd, old.st_mode & 07777);
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    const bool ok = finish(f, write(f), true) && std::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool append_regular(const char* name, const std::function<bool(std::FILE*)>& write) {
    std::FILE* f = std::fopen(name, "a");
    if (!f) return false;
    struct stat st {};
    if (::fstat(::fileno(f), &st) != 0) {
        std::fclose(f);
        return false;
    }
    const bool ok = finish(f, write(f), true);
    // Closing may still have written part of what was buffered; cut it all.
    if (!ok && ::truncate(name, st.st_size) != 0) return false;
    return ok;
}

}  // namespace

bool write_file_safely(const char* name, bool replace, const std::function<bool(std::FILE*)>& write) {
    struct stat st {};
    const bool exists = ::stat(name, &st) == 0;
    if (exists && S_ISREG(st.st_mode)) return replace ? replace_regular(name, st, write) : append_regular(name, write);
    std::FILE* f = std::fopen(name, replace ? "w" : "a");
    if (!f) return false;
    const bool ok = finish(f, write(f), false);
    if (!ok && !exists) std::remove(name);
    return ok;
}

}  // namespace files
