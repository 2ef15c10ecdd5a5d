// The printable text report of a generated scenario: banner, scenario data,
// victory conditions, board diagram, objectives, turn record track and
// special rules, ending with a form feed. Every routine returns whether all
// of its writes succeeded.
#pragma once

#include <cstdio>

#include "core/scenario.h"

namespace files {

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
