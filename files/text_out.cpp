#include "files/text_out.h"

#include <cstdarg>

namespace files {

void TextOut::operator()(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    if (std::vfprintf(f_, fmt, ap) < 0) ok_ = false;
    va_end(ap);
}

void TextOut::repeat(char c, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fputc(c, f_) == EOF) ok_ = false;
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
