// theatre.dat: which nationalities fought in which theatre, year and month,
// and with which initiative modifier. Six sections "_ <code>", each followed
// by 6 years x 12 months x 17 values (7 Axis, then 10 Allied); every other
// word outside the numbers is skipped.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/theatre_data.h"

namespace files {

struct TheatreSection {
    std::int16_t result;      // 0 when the section was found, 1 at the end of the file
    core::TheatreData table;  // months 1..12; 0 where no number was read
    int unread;               // numbers that could not be read
};
// Searches the open file onward for "_" followed by `code` and reads the
// section's numbers.
TheatreSection readinit(std::FILE* file, const char* code);

// The start-up load, sections in the order ef, wf, ib, na, pac, china.
// Fatal error 8 when the file is missing or is no regular file that can be
// read, 9 when it is too big, when the last section ("china") is not found
// or any section holds fewer than its numbers; but for a missing file the
// error carries its reason.
core::TheatreTables load_theatre_data(const char* path = "theatre.dat");

}  // namespace files
