#include "files/text_out.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace files {

void TextOut::operator()(const char* fmt, ...) {
    // Most pieces are plain text; formatting them costs most of a report.
    if (!std::strchr(fmt, '%')) {
        if (std::fputs(fmt, f_) == EOF) ok_ = false;
        return;
    }
    std::va_list ap;
    va_start(ap, fmt);
    if (std::vfprintf(f_, fmt, ap) < 0) ok_ = false;
    va_end(ap);
}

void TextOut::repeat(char c, int n) {
    char chunk[80];
    std::memset(chunk, c, sizeof chunk);
    for (; n > 0; n -= static_cast<int>(sizeof chunk)) {
        const std::size_t k = n < static_cast<int>(sizeof chunk) ? static_cast<std::size_t>(n) : sizeof chunk;
        if (std::fwrite(chunk, 1, k, f_) != k) ok_ = false;
    }
}

void append_format(std::string& out, const char* fmt, ...) {
    std::va_list ap, again;
    va_start(ap, fmt);
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    if (n > 0) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, fmt, again);
        out.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
    va_end(ap);
}

void write_banner(TextOut& out, int title_indent) {
    out.repeat('_', 79);
    out("\n");
    out.repeat(' ', title_indent);
    out("Z E B E R O N");
    out.repeat(' ', 14);
    out("\n");
    out.repeat(' ', 30);
    out("Zebmuster");
    out.repeat(' ', 23);
    out("\n");
    out.repeat('_', 79);
}

}  // namespace files
