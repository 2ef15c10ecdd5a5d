// The paged list of the vehicle, ordnance and fortification screens: twelve
// entries a page under a two-row heading, a bar, the page keys and the
// quantity dialogue. The screens differ only in how an entry and a page are
// drawn, and in the vehicle and ordnance detail windows.
#pragma once

#include <cstdint>

#include "core/force.h"
#include "core/scenario.h"
#include "screens/purchase_header.h"
#include "screens/toolkit/windows.h"

namespace scr {

class PurchaseSession;

inline constexpr int kPageRows = 12;

// What a list leaves on screen besides its rows, kept by the list screen
// from its first page on.
struct PageMarks {
    bool more_shown = false;  // "-more-" is on the screen now
};

// How one list screen draws itself.
template <class Rec>
struct PagedLook {
    int bar_column;                             // the bar starts here on its row
    void (*bar)();                              // the bar, drawn from the cursor
    void (*entry)(const Rec& record, int row);  // one entry on a window row
    void (*page)(const Rec* top, int bar, const WindowSpec& window, PageMarks& marks);  // the whole page
    int clear_column;  // empty page rows are cleared from here
    int help_info;     // DisplayHelp's with_info
    // The 'I' key, or null where the list has no detail window.
    void (*info)(const Rec& record, const WindowSpec& window);
};

// Opens the list window over the data area below the header and returns
// it; ends with "? for Help" written.
WindowSpec open_list_window(const ScreenBuffer& picture, core::ForceInfo& force, const char* title,
                            HeaderRf header_rf);

// Row 1: the column heading in yellow from column x; row 2: a rule of
// rule_len line characters from column rule_x; then white text.
void list_heading(int x, const char* heading, int rule_x, int rule_len);

// The page rows from `top` with the bar on page row `bar`, then the rows
// below the last entry cleared. Returns the last entry drawn (null for none).
template <class Rec>
const Rec* draw_page_rows(const PagedLook<Rec>& look, const Rec* top, int bar, const WindowSpec& window);

// The key loop of a built list screen, until Esc (or a new start asked for
// through the session). Returns the number bought less the number returned.
template <class Rec>
std::int16_t run_paged_list(const ScreenBuffer& picture, core::ForceInfo& force, Rec* first, Rec* last,
                            core::ScenarioRecord* current, const WindowSpec& window,
                            const PagedLook<Rec>& look, PageMarks marks, PurchaseSession* session);

}  // namespace scr
