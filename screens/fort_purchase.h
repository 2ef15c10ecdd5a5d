// "Fortification Purchase": the paged list of fort.dat.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/list_common.h"
#include "screens/paged_list.h"
#include "screens/purchase_header.h"

namespace scr {

class PurchaseSession;

// header_rf is passed to print_header at set-up. Returns the
// fortifications bought during the call, less those returned with '-'; a
// session adds the keys of session_key.
std::int16_t PurchaseFortRecord(const ScreenBuffer& picture, core::ForceInfo& force, core::FortRecord* first,
                                core::FortRecord* last, HeaderRf header_rf, core::ScenarioRecord* current,
                                PurchaseSession* session = nullptr);

// The page from `top` with the bar on page row `bar` (0..11).
void UpdateFortDisplay(const core::FortRecord* top, int bar, const WindowSpec& window, PageMarks& marks);
// One entry from column 10 of window row `row`; the row is not cleared.
void PrintFortRecord(const core::FortRecord& record, int row);
// The bar from the cursor: 50 light grey cells, then blue text.
void set_fort_line();

}  // namespace scr
