#include "screens/unit_purchase.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "core/unit_layout.h"
#include "screens/paged_list.h"

namespace scr {

namespace {

// The list: its heading over a rule, then an entry a row, each row with its
// bar drawn and cleared from kLineStart; "-more-" stands on kMoreRow.
constexpr int kHeadingX = 3, kRuleX = 3, kRuleCols = 70;
constexpr int kLineStart = 1, kEntryX = 3;
constexpr int kMoreRow = 15;

// The detail windows ask for a key at one column, each on its own row.
constexpr int kHitKeyX = 24, kVehicleKeyRow = 19, kGunKeyRow = 14;

// Both detail windows draw from their layout; a value is cut where its
// field ends, so a long text never covers the label after it.
void draw_labels(const core::DetailLayout& w) {
    set(pal::kQueryBox);
    con::gotoxy(w.name_x, w.name_y - 1);
    con::cputs("Name:");
    for (const core::DetailField& f : w.fields) {
        con::gotoxy(f.label_x, f.y);
        con::cputs(f.label);
    }
}

void draw_values(const core::DetailLayout& w, const core::UnitRecord& r) {
    con::gotoxy(w.name_x, w.name_y);
    set(pal::kInverse);
    con::cprintf("%.*s", w.cols() - w.name_x + 1, r.name);
    set(pal::kQueryValue);
    for (const core::DetailField& f : w.fields) {
        con::gotoxy(f.value_x, f.y);
        if (f.text == nullptr) {
            // Cut at the next label, as the texts are: a wide number must not
            // run into it or wrap.
            const std::string n = std::to_string(std::strcmp(f.field, "bpv") == 0 ? r.bpv : r.note_no);
            const int room = core::value_cols(w, f);
            con::cprintf("%.*s", static_cast<int>(n.size()) < room ? static_cast<int>(n.size()) : room,
                         n.c_str());
            continue;
        }
        const core::Shown v = core::shown(f.text(r), f.mark);
        if (v.colour >= 0) set(static_cast<std::int16_t>(v.colour), pal::kQueryValue.bg);
        const int room = core::value_cols(w, f);
        con::cprintf("%.*s", static_cast<int>(v.text.size()) < room ? static_cast<int>(v.text.size()) : room,
                     v.text.data());
        set(pal::kQueryValue);
    }
}

void hit_any_key(int y) {
    con::gotoxy(kHitKeyX, y);
    set(pal::kInverse);
    con::cputs("Hit Any Key");
}

// Saves the screen and the cursor, draws the window, waits for a key and
// puts everything back.
template <class Body>
void detail_window(const WindowSpec& box, const WindowSpec& back, Body body) {
    const int cx = con::wherex(), cy = con::wherey();
    const con::SavedScreen saved = con::save_screen();
    MakeShadowWindow(box);
    body();
    mygetchar();
    con::restore_screen(saved);
    NewWindow(back);
    con::gotoxy(cx, cy);
}

PagedLook<core::UnitRecord> unit_look(void (*info)(const core::UnitRecord&, const WindowSpec&)) {
    return {kLineStart, set_line, PrintRecord, UpdateRecordDisplay, kLineStart, 1, info};
}

}  // namespace

void PrintRecord(const core::UnitRecord& record, int row) {
    char note[8];
    if (record.note_no == 0)
        std::strcpy(note, "--");
    else
        std::snprintf(note, sizeof note, "%d", record.note_no);
    con::gotoxy(kLineStart, row);
    con::clreol();
    con::gotoxy(kEntryX, row);
    // Names are cut at the column width so that a long one cannot wrap into
    // the next row; a wide note or BPV takes from the blanks after it, so
    // the row keeps its length.
    con::cprintf("%-6s %-*.*s    %-6s       %-15d", note, core::kListNameCols, core::kListNameCols,
                 record.name, record.type, record.bpv);
    if (record.purchased != 0)
        con::cprintf("%-8d", record.purchased);
    else
        con::cputs("        ");
}

void UpdateRecordDisplay(const core::UnitRecord* top, int bar, const WindowSpec& window, PageMarks& marks) {
    const core::UnitRecord* last_drawn = draw_page_rows(unit_look(nullptr), top, bar, window);
    const bool more = last_drawn != nullptr && last_drawn->next != nullptr;
    if (more && !marks.more_shown) {
        PrintMore();
        marks.more_shown = true;
    } else if (!more && marks.more_shown) {
        con::gotoxy(kLineStart, kMoreRow);
        con::clreol();
        marks.more_shown = false;
    }
}

void DrawDetailVehWind() { draw_labels(core::vehicle_detail()); }

void DrawOrdDetWindow() { draw_labels(core::gun_detail()); }

namespace {

void detail(const core::DetailLayout& l, const core::UnitRecord& r, const WindowSpec& window, int key_row) {
    const WindowSpec box{pal::kQueryBox,
                         static_cast<std::int16_t>(l.x1),
                         static_cast<std::int16_t>(l.y1),
                         static_cast<std::int16_t>(l.x2),
                         static_cast<std::int16_t>(l.y2),
                         l.title};
    detail_window(box, window, [&] {
        draw_labels(l);
        draw_values(l, r);
        hit_any_key(key_row);
    });
}

}  // namespace

void DisplayVehInfo(const core::UnitRecord& r, const WindowSpec& window) {
    detail(core::vehicle_detail(), r, window, kVehicleKeyRow);
}

void DisplayOrdInfo(const core::UnitRecord& r, const WindowSpec& window) {
    detail(core::gun_detail(), r, window, kGunKeyRow);
}

std::int16_t PurchRecord(const ScreenBuffer& picture, core::ForceInfo& force, core::UnitRecord* first,
                         core::UnitRecord* last, core::UnitKind kind, core::ScenarioRecord* current,
                         PurchaseSession* session) {
    const bool vehicles = kind == core::UnitKind::Vehicle;
    const WindowSpec w = open_list_window(picture, force, vehicles ? "Vehicle Purchase" : "Ordnance Purchase",
                                          header_rf(kind));
    if (first == nullptr) return 0;
    list_heading(kHeadingX, "Note        Name                    Type        BPV         Purchased", kRuleX,
                 kRuleCols);
    PageMarks marks;
    UpdateRecordDisplay(first, 0, w, marks);
    NewWindow(w);

    return run_paged_list(picture, force, first, last, current, w,
                          unit_look(vehicles ? DisplayVehInfo : DisplayOrdInfo), marks, session);
}

}  // namespace scr
