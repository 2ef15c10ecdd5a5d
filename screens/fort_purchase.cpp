#include "screens/fort_purchase.h"

#include "console/console.h"
#include "screens/paged_list.h"

namespace scr {

namespace {

const PagedLook<core::FortRecord> fort_look{10, set_fort_line, PrintFortRecord, UpdateFortDisplay, 3, 0, nullptr};

}  // namespace

void set_fort_line() {
    set(pal::kBlank);
    for (int i = 0; i < 50; ++i) con::putch(' ');
    con::textcolor(pal::kBarText);
}

void PrintFortRecord(const core::FortRecord& record, int row) {
    con::gotoxy(10, row);
    // Cut at the column width: a longer name would push the columns apart
    // and wrap into the next row.
    con::cprintf("  %-25.25s         %-10d", record.name, record.bpv);
    if (record.purchased != 0) con::cprintf("%-5d", record.purchased);
    else con::cputs("     ");
}

void UpdateFortDisplay(const core::FortRecord* top, int bar, const WindowSpec& window, PageMarks&) {
    PrintMore();
    const core::FortRecord* last_drawn = DrawPageRows(fort_look, top, bar, window);
    if (last_drawn != nullptr && last_drawn->next == nullptr) {
        con::gotoxy(1, 15);
        con::clreol();
    }
}

std::int16_t PurchaseFortRecord(const ScreenBuffer& picture, core::ForceInfo& force, core::FortRecord* first, core::FortRecord* last,
                                HeaderRf header_rf, core::ScenarioRecord* current, PurchaseSession* session) {
    const WindowSpec w = OpenListWindow(picture, force, "Fortification Purchase", header_rf);
    if (first == nullptr) return 0;
    ListHeading(12, " Name                            BPV   Purchased", 10, 52);
    PageMarks marks;
    UpdateFortDisplay(first, 0, w, marks);
    NewWindow(w);

    return RunPagedList(picture, force, first, last, current, w, fort_look, marks, session);
}

}  // namespace scr
