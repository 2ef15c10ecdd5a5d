// theatre.dat, loaded the way the program starts: the six sections in order
// into the theatre tables. The same words read one by one never come back
// longer than the bound, however long the input's words are.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "core/theatre_data.h"
#include "files/text_words.h"
#include "files/theatre_file.h"
#include "fuzz/scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("theatre.dat", data, size);
    {
        files::FilePtr f(std::fopen(path.c_str(), "r"));
        if (!f) std::abort();
        while (const auto word = files::read_word(f.get()))
            if (word->empty() || word->size() > files::kMaxWordLength) std::abort();
    }
    core::TheatreTables theatres;
    try {
        theatres = files::load_theatre_data(path.c_str());
    } catch (const core::FatalError& e) {
        if (e.number != 9 || e.reason.empty()) std::abort();  // the file exists, so only "corrupt", and why
        return 0;
    }
    // Month 0 is never read.
    for (int t = 0; t < 6; ++t)
        for (const auto& year : theatres[t])
            for (auto v : year[0])
                if (v != 0) std::abort();
    return 0;
}
