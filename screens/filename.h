// The "Write to File" dialog of both reports and the loop that writes a
// report to the file it names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "core/scenario.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Edits rec.file_name in a shadowed window. Returns 0 (new file, or
// Append chosen: open with "at"), -2 (Overwrite chosen: open with "wt") or
// -1 (Esc: write nothing). The window stays on screen.
std::int16_t GetFilename(core::ScenarioRecord& rec);

// How a report writer confirms a finished file.
struct ReportStyle {
    bool repaint_data_area;  // PopDataScreenBuffer before every name prompt
    bool clear_window;       // clear the window before the confirmation, else clear line 1's row
    int x1, y1;              // where `line1` goes
    const char* line1;
    int x2, y2;  // where "%s." with the file name goes
    int wait_ms;
};

// Scenario report: "Scenario data written to file:" (22,4), name (22,5), 2.5 s.
extern const ReportStyle kScenarioReport;
// Force report: data area repainted before asking; window cleared, then
// "Scenario data written to file " (24,4), name (25,5), 2 s.
extern const ReportStyle kForceReport;

// Asks for the file name, opens it for appending or replacing, runs `write`
// on it and closes it, until the report is complete or the user gives up.
// `write` returns false if it could not write everything; it must not
// close the file. A file that cannot
// be opened, or whose writing, flushing or closing fails, shows
// "Couldn't write the file %s.\a" for 2.5 s and the name is asked again.
// Returns 0 when the report was written, -1 on Esc at the name prompt.
std::int16_t write_report(const ScreenBuffer& picture, core::ScenarioRecord& rec,
                          const std::function<bool(std::FILE*)>& write, const ReportStyle& style);

}  // namespace scr
