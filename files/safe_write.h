// Writing a text file (a report, zeb.cfg) so that a failure never costs
// what the file held and is never taken for success.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace files {

// Runs `write` on the file `name`, opened for replacing (replace) or for
// appending; `write` returns false when a write failed and must not close
// the stream. Nothing in the file changes unless the whole text could be
// written:
// - a new file is made complete or removed again; through a dangling link
//   it is made where the link points, and the link stays as it was;
// - an existing file is replaced by writing beside it and renaming over it,
//   with its owner, group and mode; in place when it has other hard links
//   or nothing can be made in its folder: the new text is made aside first,
//   and the old content put back when the new cannot be completed;
// - an append that cannot be completed is cut off again;
// - a file or folder whose mode bits let nobody write it is refused, also
//   when run by the superuser;
// - pipes and devices are written directly; a FIFO nobody reads fails at
//   once instead of waiting for a reader;
// - writers of one file take turns: each holds a lock on it for the whole
//   write, waiting for it at most `lock_wait` (busy when that was not
//   enough), and a failed append takes away only what it added itself;
// - a signal that would end the process meanwhile is held back until the
//   file is as it was (or complete), and then ends it; a pipe whose reader
//   stopped reading holds the write up only until such a signal;
// - what `write` throws (a fatal error) fails the write the same way, and
//   comes out of here once the file is as it was.
// The writes of an in-place rewrite go through `put` (pwrite's shape), so
// that tests can make a failure happen at any of them.
enum class WriteResult { Written, Failed, Busy };
constexpr std::chrono::milliseconds kLockWait{10000};
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size, off_t offset);
WriteResult write_file(const char* name, bool replace, const std::function<bool(std::FILE*)>& write,
                       std::chrono::milliseconds lock_wait = kLockWait, WriteCall put = ::pwrite);

// True only when everything reached the file.
bool write_file_safely(const char* name, bool replace, const std::function<bool(std::FILE*)>& write);

}  // namespace files
