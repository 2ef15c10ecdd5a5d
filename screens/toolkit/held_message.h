// A message that stays a moment and goes: a refusal, a warning, a report
// that something could not be done. The program waits through it; keys
// typed meanwhile stay for the question after it.
#pragma once

#include <optional>
#include <string_view>

#include "screens/toolkit/palette.h"

namespace scr {

struct HeldMessage {
    int x = 1;  // where the text starts, in the active window
    int y = 1;
    int hold_ms = 1000;
    int clear_x = 1;           // afterwards the row is cleared from here on
    bool clear_first = false;  // clear the whole row before writing
    bool clear_after = true;
    std::optional<Colours> colours{};  // written in these, then `after` is active
    Colours after{};
};

void show_held(const HeldMessage& m, std::string_view text);

}  // namespace scr
