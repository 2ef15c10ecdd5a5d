#include "files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/errors.h"

namespace files {
namespace {

const char* kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, Beyond beyond) {
    auto refused = [](std::string reason) { return FileRead{ReadResult::Refused, {}, std::move(reason)}; };
    auto system_reason = [&](int err) { return refused(path + ": " + std::strerror(err)); };
    const FileRead missing{ReadResult::Missing, {}, {}};
    // Looked at before it is opened: opening a device may do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? missing : system_reason(errno);
    if (!S_ISREG(st.st_mode)) return refused(path + ": not a regular file (" + kind_of(st.st_mode) + ")");
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT ? missing : system_reason(errno);
    // It may have been swapped for something else since the look.
    if (::fstat(fd.get(), &st) != 0) return system_reason(errno);
    if (!S_ISREG(st.st_mode)) return refused(path + ": not a regular file (" + kind_of(st.st_mode) + ")");
    auto too_big = [&] {
        return FileRead{
            ReadResult::TooBig, {}, path + ": larger than " + std::to_string(max_bytes) + " bytes"};
    };
    std::vector<char> out;
    if (beyond == Beyond::Refuse && static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_big();
    // Read to the end, not to the size seen: the file may still be growing.
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_reason(errno);
        }
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
            if (beyond == Beyond::Refuse) return too_big();
            out.insert(out.end(), buf, buf + (max_bytes - out.size()));
            break;
        }
        out.insert(out.end(), buf, buf + n);
    }
    return FileRead{ReadResult::Ok, std::move(out), {}};
}

std::vector<char> read_data_file(const std::string& path, std::size_t max_bytes, int missing_error,
                                 int too_big_error) {
    FileRead read = read_regular_file(path, max_bytes);
    switch (read.result) {
    case ReadResult::Ok: break;
    case ReadResult::Missing: core::error_fun(missing_error);
    case ReadResult::Refused: core::error_fun(missing_error, read.reason);
    case ReadResult::TooBig: core::error_fun(too_big_error, read.reason);
    }
    return std::move(read.bytes);
}

FilePtr memory_stream(std::vector<char>& text) {
    // An empty buffer still needs an address.
    if (text.empty()) text.reserve(1);
    return FilePtr(::fmemopen(text.data(), text.size(), "r"));
}

bool can_open_for_reading(const char* name) {
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace files
