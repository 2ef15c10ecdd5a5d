// Formatted writes to a report file that remember whether any of them
// failed, and the program's banner both reports open with.
#pragma once

#include <cstdio>
#include <string>

namespace files {

class TextOut {
public:
    explicit TextOut(std::FILE* f) : f_(f) {}
    __attribute__((format(printf, 2, 3))) void operator()(const char* fmt, ...);
    void repeat(char c, int n);
    bool ok() const { return ok_ && !std::ferror(f_); }

private:
    std::FILE* f_;
    bool ok_ = true;
};

// printf onto the end of `out`.
__attribute__((format(printf, 2, 3))) void append_format(std::string& out, const char* fmt, ...);

// A rule of 79 underscores, the letter-spaced game title after
// `title_indent` blanks, the program's name, and a second rule; no line end
// after it. The two reports indent the title by one blank more or less.
void write_banner(TextOut& out, int title_indent);

}  // namespace files
