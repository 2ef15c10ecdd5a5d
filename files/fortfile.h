// fort.dat: the fortifications every nationality can buy. Text: the entry
// count, two heading words, then per entry a name word ('_' for a blank)
// and its points.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/units.h"

namespace files {

// One decimal integer from the open file; a count that cannot be read is 0.
std::int16_t get_entries(std::FILE* file);

// Reads the heading and count entries into a list (names with blanks for
// '_', purchased 0). A missing or malformed entry: fatal error 3.
core::FortList GetFortData(std::FILE* file, std::int16_t count);

// The whole file: error 2 when it is missing or no regular file that can
// be read (with the reason, but for a missing file), 3 when it is too big,
// the count is below 1 or the entries are malformed.
core::FortList read_fort_file(const std::string& path = "fort.dat");

}  // namespace files
