// "Infantry Purchase": squads of each infantry type in eight capability
// classes.
#pragma once

#include <cstdint>
#include <span>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/list_common.h"

namespace scr {

class PurchaseSession;

// The screen, every squad's price raised by surcharge (see core::inf_price);
// current: the scenario the 'V' key shows, null when there is none. Returns
// the squads bought during this call (all classes), less those returned
// with '-'. With a session it also takes the keys of session_key and ends
// at once when a new start is asked for.
std::int16_t PurchInf(const ScreenBuffer& picture, core::ForceInfo& force, std::span<core::InfRecord> inf,
                      std::int16_t surcharge, core::ScenarioRecord* current,
                      PurchaseSession* session = nullptr);

// One list row in the current colours; "NA" in red where a class is not
// allowed, then the window's text colour again.
void PrintInfRecord(const core::InfRecord& record, std::int16_t surcharge, int row,
                    const core::ForceInfo& force, const WindowSpec& window);

// The class choice for the entry on list row `row`, its price shown in the
// MPV column. Returns the class 0..7, or -1 on Esc.
std::int16_t GetClass(core::ForceInfo& force, const core::InfRecord& record, std::int16_t surcharge, int row);

void set_class_line();
void unset_class_line();

// Rows of the list; longer lists scroll.
inline constexpr int kInfRows = 11;

}  // namespace scr
