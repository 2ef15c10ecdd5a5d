#include "screens/unit_purchase.h"

#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "screens/paged_list.h"

namespace scr {

bool more_shown = false;

namespace {

// A value that may carry a mark: "R" anywhere shows it in red without its
// last character; with also_c, a "C" (and no "R") shows it in blue the same way.
void marked(int x, int y, const char* text, bool also_c = false) {
    con::gotoxy(x, y);
    const std::size_t n = std::strlen(text);
    int colour = -1;
    if (std::strchr(text, 'R')) colour = 4;
    else if (also_c && std::strchr(text, 'C')) colour = 1;
    if (colour < 0) {
        set(15, 3);
        con::cputs(text);
        return;
    }
    set(static_cast<std::int16_t>(colour), 3);
    con::cprintf("%.*s", static_cast<int>(n - 1), text);
    set(15, 3);
}

void value(int x, int y, const char* text) {
    con::gotoxy(x, y);
    set(15, 3);
    con::cputs(text);
}

struct Label {
    int x, y;
    const char* text;
};

template <std::size_t N>
void labels(const Label (&list)[N]) {
    set(0, 3);
    for (const Label& l : list) {
        con::gotoxy(l.x, l.y);
        con::cputs(l.text);
    }
}

// Both detail windows are 59 columns inside.
constexpr int kDetailCols = 59;

// The name on light grey and the three values both windows open with. The
// name stops at the frame: past it, it would wrap over the labels below.
void name_type_bpv_note(const core::UnitRecord& r, int name_x, int name_y) {
    con::gotoxy(name_x, name_y);
    set(0, 7);
    con::cprintf("%.*s", kDetailCols - name_x + 1, r.name);
    value(9, 1, r.type);
    con::gotoxy(8, 2);
    con::cprintf("%d", r.bpv);
    con::gotoxy(10, 3);
    con::cprintf("%d", r.note_no);
}

void hit_any_key(int y) {
    con::gotoxy(24, y);
    set(0, 7);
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
    return {1, set_line, PrintRecord, UpdateRecordDisplay, 1, 1, info};
}

}  // namespace

void PrintRecord(const core::UnitRecord& record, int row) {
    char note[8];
    if (record.note_no == 0) std::strcpy(note, "--");
    else std::snprintf(note, sizeof note, "%d", record.note_no);
    con::gotoxy(1, row);
    con::clreol();
    con::gotoxy(3, row);
    // Names are cut at the column width so that a long one cannot wrap into
    // the next row.
    con::cprintf("%-5s  %-25.25s    %-6s       %-3d            ", note, record.name, record.type, record.bpv);
    if (record.purchased != 0) con::cprintf("%-8d", record.purchased);
    else con::cputs("        ");
}

void UpdateRecordDisplay(const core::UnitRecord* top, int bar, const WindowSpec& window) {
    const core::UnitRecord* last_drawn = DrawPageRows(unit_look(nullptr), top, bar, window);
    const bool more = last_drawn != nullptr && last_drawn->next != nullptr;
    if (more && !more_shown) {
        PrintMore();
        more_shown = true;
    } else if (!more && more_shown) {
        con::gotoxy(1, 15);
        con::clreol();
        more_shown = false;
    }
}

void DrawDetailVehWind() {
    static const Label list[] = {
        {25, 1, "Name:"},      {3, 1, "Type: "},      {3, 2, "BPV: "},     {3, 3, "Note#: "},
        {3, 4, "MA: "},        {30, 4, "SA: "},       {3, 5, "MP: "},      {3, 6, "ROF(IFE): "},
        {3, 7, "B#: "},        {3, 8, "PP/T#: "},     {3, 9, "Size: "},    {3, 10, "Special: "},
        {3, 11, "AF: "},       {3, 12, "OT: "},       {3, 13, "CS: "},     {3, 14, "GP: "},
        {3, 15, "GT: "},       {3, 16, "IF: "},       {3, 17, "WGT: "},    {30, 8, "BMG: "},
        {30, 9, "CMG: "},      {30, 10, "AAMG: "},    {30, 11, "s#: "},    {30, 12, "sD: "},
        {30, 13, "sM#: "},
    };
    labels(list);
}

void DrawOrdDetWindow() {
    static const Label list[] = {
        {30, 5, "Name:"},      {3, 1, "Type: "},     {3, 2, "BPV: "},   {3, 3, "Note#: "},
        {3, 4, "CSize: "},     {3, 5, "Range: "},    {3, 6, "ROF(IFE): "}, {3, 7, "B#: "},
        {3, 8, "M#: "},        {3, 9, "Size: "},     {3, 10, "Special: "},
    };
    labels(list);
}

void DisplayVehInfo(const core::UnitRecord& r, const WindowSpec& window) {
    const WindowSpec box{0, 3, 10, 2, 70, 22, "Detailed Vehicle Info"};
    detail_window(box, window, [&] {
        DrawDetailVehWind();
        name_type_bpv_note(r, 25, 2);
        marked(7, 4, r.ma);
        marked(35, 4, r.sa);
        marked(7, 5, r.mp);
        value(13, 6, r.rof);
        marked(7, 7, r.bd, true);
        value(10, 8, r.ppt);
        value(9, 9, r.size);
        value(13, 10, r.special);
        value(7, 11, r.af);
        value(7, 12, r.ot);
        marked(7, 13, r.cs);
        value(7, 14, r.gp);
        value(7, 15, r.gt);
        value(7, 16, r.ifp);
        value(8, 17, r.wgt);
        value(36, 8, r.bmg);
        value(36, 9, r.cmg);
        value(37, 10, r.aamg);
        value(35, 11, r.sn);
        value(35, 12, r.sd);
        value(36, 13, r.smn);
        hit_any_key(19);
    });
}

void DisplayOrdInfo(const core::UnitRecord& r, const WindowSpec& window) {
    const WindowSpec box{0, 3, 10, 7, 70, 22, "Detailed Ordnance Info"};
    detail_window(box, window, [&] {
        DrawOrdDetWindow();
        name_type_bpv_note(r, 30, 6);
        value(10, 4, r.ma);
        value(11, 5, r.af);
        value(12, 6, r.rof);
        marked(7, 7, r.bd);
        marked(7, 8, r.ppt);
        value(9, 9, r.size);
        value(13, 10, r.special);
        hit_any_key(14);
    });
}

std::int16_t PurchRecord(core::ForceInfo& force, core::UnitRecord* first, core::UnitRecord* last,
                         std::int16_t kind, core::ScenarioRecord& scenario) {
    WindowSpec& w = OpenListWindow(force, kind == 1 ? "Vehicle Purchase" : "Ordnance Purchase", kind);
    if (first == nullptr) return 0;
    ListHeading(3, "Note        Name                    Type        BPV         Purchased", 3, 70);
    more_shown = false;
    UpdateRecordDisplay(first, 0, w);
    NewWindow(w);

    return RunPagedList(force, first, last, scenario, w, unit_look(kind == 2 ? DisplayOrdInfo : DisplayVehInfo));
}

}  // namespace scr
