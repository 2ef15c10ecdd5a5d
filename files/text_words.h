// Blank-separated words and decimal numbers from a text file, read the way
// the program's text files have always been read: a number that cannot be
// read leaves the word where it is, so every later number fails as well
// until someone reads that word as a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace files {

// Longest word kept; the program's own words are far shorter.
inline constexpr std::size_t kMaxWordLength = 255;

// Next word (skipping white space); nothing at the end. A longer word is
// read to its end but only its first kMaxWordLength characters are kept.
std::optional<std::string> read_word(std::FILE* f);

// Next decimal integer, optional sign; nothing at the end or when the next
// word does not start with a number. Values beyond the 16-bit range are
// held at its limits.
std::optional<std::int16_t> read_number(std::FILE* f);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace files
