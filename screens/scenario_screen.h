// The "Current Scenario Information" screen: every field of a generated
// scenario, the board diagram and the objective buildings.
#pragma once

#include <cstdint>

#include "core/scenario.h"
#include "screens/toolkit/windows.h"

namespace scr {

// Fresh: paint the background and draw the box with its shadow first;
// Again: only re-select the box already on screen (while one generation run
// regenerates).
enum class Paint { Fresh, Again };

extern const WindowSpec scenario_screen;

// The whole screen; leaves the box selected in light grey on blue.
void PrintScreen(const ScreenBuffer& picture, const core::ScenarioRecord& r, Paint paint = Paint::Fresh);
// Labels and board diagram, in the current colours.
void DrawMainPrintScreen(const core::ScenarioRecord& r);
// The board diagram at the cursor (six rows, 4 columns per board plus the
// north arrow).
void PrintBoardScr(const core::ScenarioRecord& r);
// One vertical stroke of four rows downward from the cursor.
void DownBar();
// The objective line(s) on rows 19 to 21.
void PrintScreenObj(const core::ScenarioRecord& r);

}  // namespace scr
