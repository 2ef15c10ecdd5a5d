// The printable text report of a generated scenario: banner, scenario data,
// victory conditions, board diagram, objectives, turn record track and
// special rules, ending with a form feed. Every routine returns whether all
// of its writes succeeded.
#pragma once

#include <cstdio>
#include <string>

#include "core/scenario.h"

namespace files {

// The texts both the report and the scenario card show, from the record.
std::string theatre_text(const core::ScenarioRecord& r);
std::string date_text(const core::ScenarioRecord& r);  // "June 1944"
std::string nationality_text(const core::ScenarioRecord& r, int side);
std::string initiative_text(const core::ScenarioRecord& r, int side);
std::string scenario_type_text(const core::ScenarioRecord& r);
// The weather's name, or "Level %d fog at +%d density" for fog.
std::string weather_text(const core::ScenarioRecord& r);
std::string terrain_text(const core::ScenarioRecord& r);
// Lines separated by "\n", each but the first starting with a blank.
std::string victory_text(const core::ScenarioRecord& r);
// Each objective line preceded by "\n"; empty for none.
std::string objective_text(const core::ScenarioRecord& r);
// The special rules as the report prints them below "Special Rules:".
std::string special_rules_text(const core::ScenarioRecord& r);

// Banner, scenario data, victory conditions, board diagram, objectives.
bool print_final(const core::ScenarioRecord& r, std::FILE* f);
bool print_boards(std::FILE* f, const core::ScenarioRecord& r);
bool print_obj(std::FILE* f, const core::ScenarioRecord& r);
bool print_turns(const core::ScenarioRecord& r, std::FILE* f);
// Ends with "\n\f".
bool print_sr(const core::ScenarioRecord& r, std::FILE* f);

// The whole report: print_final, print_turns, print_sr; false when a write
// failed. Left in the stream's buffer.
bool print_scenario_report(const core::ScenarioRecord& r, std::FILE* f);
// The same, flushed; false when any write or the flush failed.
bool write_scenario_report(const core::ScenarioRecord& r, std::FILE* f);

}  // namespace files
