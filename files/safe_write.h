// Writing a text file (a report, zeb.cfg) so that a failure never costs
// what the file held and is never taken for success.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>

namespace files {

// Runs `write` on a stream and puts what it wrote into the file `name`,
// replacing it (replace) or appending to it. `write` returns false when a
// write failed and must not close the stream. Nothing in the file changes
// unless the whole text could be written:
// - a new file is made complete or removed again; through a dangling link
//   it is made where the link points, and the link stays as it was;
// - an existing file is replaced by writing beside it and renaming over it,
//   with its owner, group and mode; in place when it has other hard links
//   or nothing can be made in its folder, the old content put back when the
//   new cannot be completed;
// - an append that cannot be completed is cut off again;
// - a file or folder whose mode bits let nobody write it is refused, also
//   when run by the superuser;
// - pipes and devices are written directly, never waited for without end.
// True only when everything reached the file.
bool write_file_safely(const char* name, bool replace, const std::function<bool(std::FILE*)>& write);

// For tests: every write to a file goes through this call (offset -1 for a
// plain write), so that a failure can be made to happen anywhere. nullptr
// for the system's own.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size, off_t offset);
void set_write_call(WriteCall call);

}  // namespace files
