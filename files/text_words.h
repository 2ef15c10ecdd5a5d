// Blank-separated words and decimal numbers from a text file, read the way
// the program's text files have always been read: a number that cannot be
// read leaves the word where it is, so every later number fails as well
// until someone reads that word as a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace files {

// Longest word kept; the program's own words are far shorter.
inline constexpr std::size_t kMaxWordLength = 255;

// Next word (skipping white space); false at the end. A longer word is
// read to its end but only its first kMaxWordLength characters are kept.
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
