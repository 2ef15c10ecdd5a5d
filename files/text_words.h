// Blank-separated words and decimal numbers from a text file, read the way
// the program's text files have always been read: a number that cannot be
// read leaves the word where it is, so every later number fails as well
// until someone reads that word as a word.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace files {

// Next word (skipping white space), whatever its length; false at the end.
bool read_word(std::FILE* f, std::string& out);

// Next decimal integer, optional sign; false (and `out` unchanged) at the
// end or when the next word does not start with a number. Values beyond the
// 16-bit range are held at its limits.
bool read_number(std::FILE* f, std::int16_t& out);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace files
