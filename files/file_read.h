// Reading the files the program depends on so that nothing can hang it or
// grow its memory without end: opened without blocking (a FIFO in place of
// a file never waits for a writer), only regular files taken (a link to
// /dev/zero is refused), and no more than a given size read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/text_words.h"

namespace files {

// Sizes beyond anything the program writes or ships, by far.
inline constexpr std::size_t kMaxTextFileBytes = 1u << 20;  // theatre.dat, fort.dat
// zeb.cfg is read only this far, however long it is: its 29 numbers and
// three sections take about a kilobyte.
inline constexpr std::size_t kConfigReadBytes = 64u << 10;
inline constexpr std::size_t kMaxNatFileBytes = 16u << 20;  // <Nationality>.dat

enum class ReadResult {
    Ok,
    Missing,  // no such file: the caller's own "could not find"
    Refused,  // there, but not a readable regular file
    TooBig,
};

// What a file longer than the limit gives.
enum class Beyond {
    Refuse,  // too_big, nothing read
    Cut,     // ok, its first max_bytes
};

struct FileRead {
    ReadResult result;
    std::vector<char> bytes;  // the whole file when ok, else empty
    // Except for ok and missing, why in the system's words, starting with
    // the file name ("theatre.dat: not a regular file (a FIFO)").
    std::string reason;
};
// Reads the whole of `path`.
FileRead read_regular_file(const std::string& path, std::size_t max_bytes, Beyond beyond = Beyond::Refuse);

// A file the program cannot do without: its bytes, or the fatal error
// `missing_error` (with the reason, unless the file simply is not there)
// or `too_big_error` (with the reason).
std::vector<char> read_data_file(const std::string& path, std::size_t max_bytes, int missing_error,
                                 int too_big_error);

// A text read into memory as a stream for the word readers; `text` must
// outlive it.
FilePtr memory_stream(std::vector<char>& text);

// Whether `name` can be opened for reading, found out without blocking.
bool can_open_for_reading(const char* name);

}  // namespace files
