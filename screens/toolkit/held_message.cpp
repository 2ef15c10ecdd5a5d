/*
 * Writes a message, holds the program for a set time and tidies the row.
 */
#include "screens/toolkit/held_message.h"

#include <string>

#include "console/console.h"
#include "screens/toolkit/windows.h"

namespace scr {

void show_held(const HeldMessage& m, std::string_view text) {
    if (m.clear_first) {
        con::gotoxy(1, m.y);
        con::clreol();
    }
    con::gotoxy(m.x, m.y);
    if (m.colours) set(*m.colours);
    con::cputs(std::string(text).c_str());
    con::delay(m.hold_ms);
    // Comes before the clearing, so that the row is emptied in the colours of `after`.
    if (m.colours) set(m.after);
    if (m.clear_after) {
        con::gotoxy(m.clear_x, m.y);
        con::clreol();
    }
}

}  // namespace scr
