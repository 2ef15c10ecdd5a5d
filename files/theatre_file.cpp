#include "files/theatre_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "files/file_read.h"
#include "files/text_words.h"

namespace files {

std::int16_t readinit(std::FILE* file, core::TheatreData& table, const char* code, int* unread) {
    std::string word;
    for (;;) {
        if (!read_word(file, word)) return 1;
        if (word != "_") continue;
        // The word after "_" is the code, whether it matches or not.
        if (!read_word(file, word)) return 1;
        if (word == code) break;
    }
    for (auto& year : table)
        for (int m = 1; m <= 12; ++m)
            for (auto& v : year[static_cast<std::size_t>(m)])
                if (!read_number(file, v) && unread) ++*unread;
    return 0;
}

void load_theatre_data(core::TheatreTables& theatres, const char* path) {
    std::vector<char> text = read_data_file(path, kMaxTextFileBytes, 8, 9);
    FilePtr f = memory_stream(text);
    if (!f) core::error_fun(9, std::string(path) + ": " + std::strerror(errno));
    struct Section {
        core::TheatreData* table;
        const char* code;
    };
    const Section order[] = {{&theatres[0], "ef"}, {&theatres[1], "wf"}, {&theatres[2], "ib"},
                             {&theatres[4], "na"}, {&theatres[5], "pac"}, {&theatres[3], "china"}};
    std::int16_t result = 1;
    int unread = 0;
    const char* not_found = nullptr;
    for (const auto& s : order) {
        *s.table = {};
        result = readinit(f.get(), *s.table, s.code, &unread);
        if (result != 0 && !not_found) not_found = s.code;
    }
    // Each search goes on from where the last ended, so a missing or
    // misplaced section always shows up as a missing "china". A section cut
    // short is as corrupt: its unread months would read as 0, "present" for
    // every nationality.
    if (result != 0 || unread != 0) {
        f.reset();
        core::error_fun(9, std::string(path) + (result != 0 ? std::string(": the section \"") + not_found +
                                                                  "\" is missing or out of order"
                                                            : ": a section holds fewer numbers than it must"));
    }
}

}  // namespace files
