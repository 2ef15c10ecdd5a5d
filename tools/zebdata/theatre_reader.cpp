#include "theatre_reader.h"

#include <sstream>
#include <vector>

#include "files/file_read.h"

namespace zebdata {

bool read_theatres(const std::string& path, Theatres& out, std::string& error) {
    const files::FileRead got = files::read_regular_file(path, files::kMaxTextFileBytes);
    if (got.result != files::ReadResult::Ok) {
        // The caller names the file.
        error =
            got.result == files::ReadResult::Missing ? "no such file" : got.reason.substr(path.size() + 2);
        return false;
    }
    const std::vector<char>& bytes = got.bytes;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    out = {};
    // Sections in the file's order with their theatre codes.
    const struct {
        const char* code;
        int theatre;
    } order[] = {{"ef", 0}, {"wf", 1}, {"ib", 2}, {"na", 4}, {"pac", 5}, {"china", 3}};
    std::string tok;
    for (const auto& s : order) {
        bool found = false;
        while (!found && in >> tok)
            if (tok == "_" && in >> tok && tok == s.code) found = true;
        if (!found) {
            error = std::string("section \"_ ") + s.code + "\" missing or out of order";
            return false;
        }
        for (int y = 0; y < 6; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int v = 0; v < 17; ++v) {
                    if (!(in >> tok)) {
                        error = std::string("section ") + s.code + " ends early";
                        return false;
                    }
                    try {
                        out[s.theatre][y][m][v] = static_cast<std::int16_t>(std::stoi(tok));
                    } catch (...) {
                        error = std::string("section ") + s.code + ": \"" + tok + "\" is not a number";
                        return false;
                    }
                }
    }
    return true;
}

}  // namespace zebdata
