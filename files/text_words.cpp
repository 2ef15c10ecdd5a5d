#include "files/text_words.h"

#include <cctype>

namespace files {
namespace {

int skip_space(std::FILE* f) {
    int c;
    do c = std::getc(f);
    while (c != EOF && std::isspace(c));
    return c;
}

}  // namespace

std::optional<std::string> read_word(std::FILE* f) {
    int c = skip_space(f);
    if (c == EOF) return std::nullopt;
    std::string out;
    while (c != EOF && !std::isspace(c)) {
        if (out.size() < kMaxWordLength) out.push_back(static_cast<char>(c));
        c = std::getc(f);
    }
    if (c != EOF) std::ungetc(c, f);
    return out;
}

std::optional<std::int16_t> read_number(std::FILE* f) {
    int c = skip_space(f);
    if (c == EOF) return std::nullopt;
    bool negative = false;
    if (c == '+' || c == '-') {
        // Like %d: a sign not followed by a digit is used up.
        negative = c == '-';
        c = std::getc(f);
    }
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) std::ungetc(c, f);
        return std::nullopt;
    }
    long v = 0;
    while (c != EOF && std::isdigit(c)) {
        if (v < 100000) v = v * 10 + (c - '0');
        c = std::getc(f);
    }
    if (c != EOF) std::ungetc(c, f);
    if (negative) v = -v;
    if (v > INT16_MAX) v = INT16_MAX;
    if (v < INT16_MIN) v = INT16_MIN;
    return static_cast<std::int16_t>(v);
}

}  // namespace files
