// fort.dat, read through an in-memory stream the way the purchase reads the
// file: the count, then the heading and the entries.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "files/fortfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text(data, data + size);
    text.push_back('\0');  // fmemopen wants a buffer even for an empty input
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(fmemopen(text.data(), size ? size : 1, "r"),
                                                      &std::fclose);
    if (!f) return 0;
    try {
        const std::int16_t n = files::get_entries(f.get());
        if (n < 1) return 0;  // the caller's fatal error 3
        core::FortList list = files::GetFortData(f.get(), n);
        if (list.count() != n) std::abort();
        for (const auto* r = list.first(); r; r = r->next) {
            if (std::memchr(r->name, '\0', sizeof r->name) == nullptr) std::abort();
            if (std::strchr(r->name, '_') || r->bpv < 0 || r->purchased != 0) std::abort();
        }
    } catch (const core::FatalError& e) {
        if (e.number != 3) std::abort();
    }
    return 0;
}
