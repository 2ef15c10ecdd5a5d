// "Vehicle Purchase" and "Ordnance Purchase": a paged list of the kept
// vehicles or guns with the detail windows.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/list_common.h"
#include "screens/paged_list.h"

namespace scr {

class PurchaseSession;

// current: the scenario the 'V' key shows, null when there is none.
// Returns the units bought during the call, less those returned with '-';
// a session adds the keys of session_key.
std::int16_t PurchRecord(const ScreenBuffer& picture, core::ForceInfo& force, core::UnitRecord* first,
                         core::UnitRecord* last, core::UnitKind kind, core::ScenarioRecord* current,
                         PurchaseSession* session = nullptr);

// The page from `top` (12 rows) with the bar on page row `bar` (0..11);
// keeps "-more-" right.
void UpdateRecordDisplay(const core::UnitRecord* top, int bar, const WindowSpec& window, PageMarks& marks);
// One entry on window row `row` in the current colours.
void PrintRecord(const core::UnitRecord& record, int row);

// The detail windows; `window` is made current again afterwards.
void DisplayVehInfo(const core::UnitRecord& record, const WindowSpec& window);
void DisplayOrdInfo(const core::UnitRecord& record, const WindowSpec& window);
void DrawDetailVehWind();
void DrawOrdDetWindow();

}  // namespace scr
