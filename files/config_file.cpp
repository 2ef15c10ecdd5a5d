#include "files/config_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "files/file_read.h"
#include "files/safe_write.h"
#include "files/text_words.h"

namespace files {
namespace {

// The 29 fields in file order.
std::vector<std::int16_t*> config_fields(core::ConfigRecord& c) {
    std::vector<std::int16_t*> f;
    for (auto& v : c.axis_flag) f.push_back(&v);
    for (auto& v : c.allied_flag) f.push_back(&v);
    for (auto& v : c.special_flag) f.push_back(&v);
    for (auto& v : c.theatre_flag) f.push_back(&v);
    f.push_back(&c.max_boards);
    f.push_back(&c.game_length);
    f.push_back(&c.bpv_mult);
    return f;
}

bool write_section(std::FILE* f, const char* marker, const core::TerrainNames& names,
                   const core::BoardTable& table) {
    bool ok = std::fprintf(f, "%s", marker) >= 0;
    for (const auto& n : names) ok = std::fprintf(f, "%s  ", n.data()) >= 0 && ok;
    for (const auto& row : table)
        for (auto v : row) ok = std::fprintf(f, "%d ", v) >= 0 && ok;
    return ok;
}

// The file's start, as far as any configuration goes, or nothing when it is
// missing or no regular file. A word cut at the end is left out.
std::optional<std::vector<char>> read_config_text(const std::string& path) {
    // One byte more tells whether the file goes on, and a word with it.
    FileRead read = read_regular_file(path, kConfigReadBytes + 1, Beyond::Cut);
    if (read.result != ReadResult::Ok) return std::nullopt;
    std::vector<char>& text = read.bytes;
    if (text.size() > kConfigReadBytes) {
        const bool in_word = !std::isspace(static_cast<unsigned char>(text[kConfigReadBytes]));
        text.resize(kConfigReadBytes);
        while (in_word && !text.empty() && !std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
    }
    return std::move(text);
}

// A number read where there is one; the value stays where there is none.
void read_number_into(std::FILE* f, std::int16_t& value) {
    if (const auto n = read_number(f)) value = *n;
}

// The section `name` of `text` read over `set`: 0 read, 1 no such section,
// -1 the text cannot be read.
std::int16_t read_section(std::vector<char>& text, const char* name, core::BoardSet& set) {
    FilePtr f = memory_stream(text);
    if (!f) return -1;
    for (;;) {
        const auto word = read_word(f.get());
        if (!word) return 1;
        if (*word != "_") continue;
        const auto code = read_word(f.get());
        if (!code) return 1;
        if (*code == name) break;
    }
    for (int i = 0; i < 5; ++i) {
        auto word = read_word(f.get());
        if (!word) continue;
        // A NUL in a damaged file would end the name early, even make it
        // empty, and an empty name is lost on the next save, shifting the
        // table's numbers into the names. A word of only NULs keeps the slot.
        word->erase(std::remove(word->begin(), word->end(), '\0'), word->end());
        if (!word->empty()) core::set_terrain_name(set.names, i, word->c_str());
    }
    for (auto& row : set.table)
        for (auto& v : row) read_number_into(f.get(), v);
    return 0;
}

}  // namespace

std::optional<core::Configuration> read_config_file(core::Configuration config, const std::string& path) {
    auto text = read_config_text(path);
    if (!text) return std::nullopt;
    {
        FilePtr f = memory_stream(*text);
        if (!f) return std::nullopt;
        for (auto* field : config_fields(config.record)) read_number_into(f.get(), *field);
    }
    read_section(*text, "b_norm", config.norm);
    read_section(*text, "b_na", config.na);
    read_section(*text, "b_pac", config.pac);
    return config;
}

BoardTableRead read_board_table(const char* name, core::BoardSet set, const std::string& path) {
    auto text = read_config_text(path);
    if (!text) return {-1, std::move(set)};
    const std::int16_t result = read_section(*text, name, set);
    return {result, std::move(set)};
}

bool write_board_table(std::FILE* f, const core::Configuration& config) {
    bool ok = write_section(f, "_ b_norm\n", config.norm.names, config.norm.table);
    ok = write_section(f, "_ b_na\n", config.na.names, config.na.table) && ok;
    return write_section(f, "_ b_pac\n", config.pac.names, config.pac.table) && ok;
}

std::int16_t write_config_file(const core::Configuration& config, const std::string& path) {
    const bool ok = write_file_safely(path.c_str(), true, [&config](std::FILE* f) {
        bool good = true;
        int n = 0;
        core::ConfigRecord record = config.record;
        for (auto* field : config_fields(record)) {
            good = std::fprintf(f, n < 17 ? "  %d   \n" : "  %d   \n ", *field) >= 0 && good;
            ++n;
        }
        return write_board_table(f, config) && good;
    });
    return ok ? 0 : -1;
}

}  // namespace files
