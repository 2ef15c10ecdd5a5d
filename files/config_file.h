// zeb.cfg: the configuration record (29 numbers) and the three board tables,
// each a section "_ b_norm", "_ b_na" or "_ b_pac" of five terrain names and
// 55 board numbers. Read as blank-separated words, so any spacing will do.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "core/config.h"

namespace files {

inline constexpr const char* kConfigFile = "zeb.cfg";

// The record and the three tables with their names as read over `config`,
// the values as they are (the configuration screens' limits are the
// screens' own). Nothing when the file is missing or no regular file; of a
// long one the first kConfigReadBytes are read. Numbers that cannot be read
// keep their fields of `config`, a missing section keeps its table.
std::optional<core::Configuration> read_config_file(core::Configuration config,
                                                    const std::string& path = kConfigFile);

// Writes the configuration. The old file is replaced only once the new one
// is completely written, so a failure keeps it intact.
// 0 when written, -1 when nothing was replaced.
std::int16_t write_config_file(const core::Configuration& config, const std::string& path = kConfigFile);

struct BoardTableRead {
    std::int16_t result;  // 0 read, 1 no such section, -1 file cannot be read
    core::BoardSet set;   // as given, but for what a section read gave
};
// Reads the section `name` (searched from the start of the file) over `set`:
// five names (cut to 9 characters), then 55 numbers row by row, as they are.
BoardTableRead read_board_table(const char* name, core::BoardSet set, const std::string& path = kConfigFile);

// Writes the sections normal, desert, Pacific to an open file. false when a
// write failed.
bool write_board_table(std::FILE* file, const core::Configuration& config);

}  // namespace files
