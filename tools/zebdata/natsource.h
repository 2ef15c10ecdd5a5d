// The human-written source form of a nationality file (TOML, described in
// data/nations/FORMAT.md) and the checks every nationality file must pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/natfile.h"

namespace files {

// One finding about a nationality file; warnings do not make it invalid.
struct Problem {
    bool error = true;
    std::string where;  // "vehicle 3 (PzKpfw IIIH), field wgt"
    std::string what;
};

// Parses a TOML source. Returns false with messages ("line 12: ...") when
// the source cannot be turned into records; data is then incomplete.
bool from_toml(std::string_view text, const std::string& source_name, NatData& data,
               std::vector<std::string>& errors);

// The TOML source of the records; compiling it gives the same bytes.
std::string to_toml(const NatData& data, const std::string& title = "");

// The rules of a valid nationality file.
std::vector<Problem> check(const NatData& data);

// One item, one set of game values: each copy (an entry whose `item` names
// another file's entry) against its maker's entry. Errors for a copy whose
// values differ, naming each file's values, and for an item that names no
// maker's entry among the files; warnings for one name (a "(captured)" mark
// and the spelling aside) used by different items in several files.
std::vector<Problem> check_across(const std::vector<std::pair<std::string, const NatData*>>& files);

// Splits an `item` text "German: PzKpfw IVH" into the nationality (the
// source file's name) and the entry's name; false when it is not of that form.
bool split_item(const std::string& item, std::string& nationality, std::string& name);

// Period helpers shared with the coverage report.
bool valid_date(int month, int year);

}  // namespace files
