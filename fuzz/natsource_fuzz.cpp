// The data tool's compiler of nationality sources (TOML): whatever it
// accepts and the checks pass must decompile to a source that compiles to
// the same bytes, and the bytes must read back through the program's reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "files/natfile.h"
#include "fuzz/roundtrip.h"
#include "tools/zebdata/natsource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    files::NatData d;
    std::vector<std::string> errors;
    if (!files::from_toml(text, "fuzz.toml", d, errors)) {
        if (errors.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const auto& p : files::check(d))
        if (p.error) return 0;
    fuzz::check_round_trip(d);
    const auto bytes = files::encode(d);
    try {
        const auto read = files::decode(bytes).data;
        if (files::encode(read) != bytes) std::abort();
    } catch (const core::FatalError&) {
        std::abort();  // the checks passed, so the program must read it
    }
    return 0;
}
