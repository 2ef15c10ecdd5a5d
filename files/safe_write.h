// Writing a text file (a report, zeb.cfg) so that a failure never costs
// what the file held and is never taken for success.
#pragma once

#include <cstdio>
#include <functional>

namespace files {

// Runs `write` on the file `name`, opened for replacing (replace) or for
// appending. `write` returns false when a write failed and must not close
// the file. An existing file that is replaced is written beside it and
// renamed over it only once complete; a report that cannot be appended in
// full is cut off again, leaving the file as it was; a new file that cannot
// be completed is removed. Devices and other non-regular files are written
// directly. True only when everything reached the file.
bool write_file_safely(const char* name, bool replace, const std::function<bool(std::FILE*)>& write);

}  // namespace files
