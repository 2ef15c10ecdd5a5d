// The header box at the top of every force purchase screen, the SAN step
// and the "None Available" notice.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/scenario.h"
#include "core/units.h"
#include "screens/toolkit/windows.h"

namespace scr {

// The four fixed labels of the header, written in the header box.
void DrawHeaderScreen();

// Which rarity factors the header shows beside the side's values.
enum class HeaderRf { None, Vehicle, Ordnance, Both };

// The RF of a unit purchase screen.
constexpr HeaderRf header_rf(core::UnitKind kind) {
    return kind == core::UnitKind::Vehicle ? HeaderRf::Vehicle : HeaderRf::Ordnance;
}

// The side's values in the header. Leaves white on black; callers reopen
// their own window afterwards.
void print_header(core::ForceInfo& force, HeaderRf rf);

// The SAN step: sets san (2 unless another level is bought) and takes its
// price from points_left. Returns 0.
std::int16_t det_san(const ScreenBuffer& picture, core::ForceInfo& force, core::ScenarioRecord& scenario);

// Tells for 2.5 s that the nationality has no units of a kind ("vehicles",
// "ordnance", "OBA") at this date. The window stays until the next repaint.
void PostNoneWindow(const ScreenBuffer& picture, const char* nationality, const char* what);

// Price of one SAN step: 20 in a "Night Assault", else 10.
int san_cost(const core::ScenarioRecord& scenario);

}  // namespace scr
