#include "screens/fort_purchase.h"

#include "console/console.h"
#include "screens/paged_list.h"

namespace scr {

namespace {

// The list: its heading over a rule, then an entry a row from kEntryX, where
// its bar of kBarCols starts too; empty rows are cleared from kClearX, and
// "-more-" stands on kMoreRow.
constexpr int kHeadingX = 12, kRuleX = 10, kRuleCols = 52;
constexpr int kEntryX = 10, kBarCols = 50, kClearX = 3;
constexpr int kLineStart = 1, kMoreRow = 15;

const PagedLook<core::FortRecord> fort_look{
    kEntryX, set_fort_line, PrintFortRecord, UpdateFortDisplay, kClearX, 0, nullptr};

}  // namespace

void set_fort_line() {
    set(pal::kBlank);
    for (int i = 0; i < kBarCols; ++i) con::putch(' ');
    con::textcolor(pal::kBarText);
}

void PrintFortRecord(const core::FortRecord& record, int row) {
    con::gotoxy(kEntryX, row);
    // Cut at the column width: a longer name would push the columns apart
    // and wrap into the next row.
    con::cprintf("  %-25.25s         %-10d", record.name, record.bpv);
    if (record.purchased != 0)
        con::cprintf("%-5d", record.purchased);
    else
        con::cputs("     ");
}

void UpdateFortDisplay(const core::FortRecord* top, int bar, const WindowSpec& window, PageMarks&) {
    PrintMore();
    const core::FortRecord* last_drawn = draw_page_rows(fort_look, top, bar, window);
    if (last_drawn != nullptr && last_drawn->next == nullptr) {
        con::gotoxy(kLineStart, kMoreRow);
        con::clreol();
    }
}

std::int16_t PurchaseFortRecord(const ScreenBuffer& picture, core::ForceInfo& force, core::FortRecord* first,
                                core::FortRecord* last, HeaderRf header_rf, core::ScenarioRecord* current,
                                PurchaseSession* session) {
    const WindowSpec w = open_list_window(picture, force, "Fortification Purchase", header_rf);
    if (first == nullptr) return 0;
    list_heading(kHeadingX, " Name                            BPV   Purchased", kRuleX, kRuleCols);
    PageMarks marks;
    UpdateFortDisplay(first, 0, w, marks);
    NewWindow(w);

    return run_paged_list(picture, force, first, last, current, w, fort_look, marks, session);
}

}  // namespace scr
