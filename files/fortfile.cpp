#include "files/fortfile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "files/file_read.h"

namespace files {

namespace {

// The largest price a fortification record holds.
constexpr int kMaxFortBpv = INT16_MAX;

// The next blank-separated word; only its first size-1 characters are kept,
// the rest of a longer word is skipped so it cannot be taken for the number.
bool read_word(std::FILE* f, char* out, std::size_t size) {
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    if (c == EOF) return false;
    std::size_t n = 0;
    for (; c != EOF && !std::isspace(c); c = std::fgetc(f))
        if (n + 1 < size) out[n++] = static_cast<char>(c);
    if (c != EOF) std::ungetc(c, f);
    out[n] = '\0';
    return true;
}

}  // namespace

std::int16_t get_entries(std::FILE* file) {
    int n = 0;
    if (std::fscanf(file, "%d", &n) != 1) return 0;
    if (n < 0 || n > INT16_MAX) return 0;
    return static_cast<std::int16_t>(n);
}

core::FortList GetFortData(std::FILE* file, std::int16_t count) {
    core::FortList list;
    char skip[80];
    if (!read_word(file, skip, sizeof skip) || !read_word(file, skip, sizeof skip))
        core::error_fun(3, "fort.dat: the heading is missing");
    for (int i = 0; i < count; ++i) {
        core::FortRecord r;
        int bpv = 0;
        const std::string entry = "fort.dat: entry " + std::to_string(i + 1);
        if (!read_word(file, r.name, sizeof r.name)) core::error_fun(3, entry + " is missing");
        // A missing or non-numeric price, or one no list price can be, is a
        // corrupt file rather than a refunding fortification.
        if (std::fscanf(file, "%d", &bpv) != 1) core::error_fun(3, entry + ": the price is not a number");
        if (bpv < 0 || bpv > kMaxFortBpv)
            core::error_fun(3, entry + ": the price " + std::to_string(bpv) + " is outside 0.." +
                                   std::to_string(kMaxFortBpv));
        core::strip_under(r.name);
        r.bpv = static_cast<std::int16_t>(bpv);
        r.purchased = 0;
        list.push_back(r);
    }
    return list;
}

core::FortList read_fort_file(const std::string& path) {
    std::vector<char> text = read_data_file(path, kMaxTextFileBytes, 2, 3);
    FilePtr f = memory_stream(text);
    if (!f) core::error_fun(3, path + ": " + std::strerror(errno));
    const std::int16_t n = get_entries(f.get());
    if (n < 1) core::error_fun(3, path + ": the entry count is missing or below 1");
    return GetFortData(f.get(), n);
}

}  // namespace files
