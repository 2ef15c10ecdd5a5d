#include "files/theatre_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "files/file_read.h"
#include "files/text_words.h"

namespace files {

TheatreSection readinit(std::FILE* file, const char* code) {
    TheatreSection section{1, {}, 0};
    for (;;) {
        const auto word = read_word(file);
        if (!word) return section;
        if (*word != "_") continue;
        // The word after "_" is the code, whether it matches or not.
        const auto found = read_word(file);
        if (!found) return section;
        if (*found == code) break;
    }
    section.result = 0;
    for (auto& year : section.table)
        for (int m = 1; m <= 12; ++m)
            for (auto& v : year[static_cast<std::size_t>(m)]) {
                if (const auto n = read_number(file))
                    v = *n;
                else
                    ++section.unread;
            }
    return section;
}

core::TheatreTables load_theatre_data(const char* path) {
    core::TheatreTables theatres;
    std::vector<char> text = read_data_file(path, kMaxTextFileBytes, 8, 9);
    FilePtr f = memory_stream(text);
    if (!f) core::error_fun(9, std::string(path) + ": " + std::strerror(errno));
    struct Section {
        int theatre;
        const char* code;
    };
    const Section order[] = {{0, "ef"}, {1, "wf"}, {2, "ib"}, {4, "na"}, {5, "pac"}, {3, "china"}};
    std::int16_t result = 1;
    int unread = 0;
    const char* not_found = nullptr;
    for (const auto& s : order) {
        const TheatreSection read = readinit(f.get(), s.code);
        theatres[s.theatre] = read.table;
        result = read.result;
        unread += read.unread;
        if (result != 0 && !not_found) not_found = s.code;
    }
    // Each search goes on from where the last ended, so a missing or
    // misplaced section always shows up as a missing "china". A section cut
    // short is as corrupt: its unread months would read as 0, "present" for
    // every nationality.
    if (result != 0 || unread != 0) {
        f.reset();
        core::error_fun(9,
                        std::string(path) + (result != 0 ? std::string(": the section \"") + not_found +
                                                               "\" is missing or out of order"
                                                         : ": a section holds fewer numbers than it must"));
    }
    return theatres;
}

}  // namespace files
