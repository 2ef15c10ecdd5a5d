#include "screens/filename.h"

#include "console/console.h"
#include "files/own_files.h"
#include "files/safe_write.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/windows.h"

namespace scr {

const ReportStyle kScenarioReport{false, false, 22, 4, "Scenario data written to file:", 22, 5, 2500};
const ReportStyle kForceReport{true, true, 24, 4, "Scenario data written to file ", 25, 5, 2000};

namespace {

// The dialog, in its box: the question, the name field under it, the way
// out under that; a refusal stands on the row after the field.
constexpr WindowSpec kFileBox{pal::kBox, 3, 7, 76, 20, "Write to File"};
struct FileLayout {
    int question_x, question_y;
    int field_x, field_y, field_cols;
    int escape_x, escape_y;
    int refusal_x;
    int failure_x, failure_y;  // a file that could not be written
};
constexpr FileLayout kAt{22, 6, 20, 7, 38, 25, 8, 16, 22, 4};

}  // namespace

std::int16_t GetFilename(core::ScenarioRecord& rec) {
    MakeShadowWindow(kFileBox);
    for (;;) {
        con::clrscr();
        con::gotoxy(kAt.question_x, kAt.question_y);
        con::cprintf("File name or <ENTER> for default? ");
        con::gotoxy(kAt.escape_x, kAt.escape_y);
        con::cprintf("<ESC> to Exit Without Saving");
        con::gotoxy(kAt.field_x, kAt.field_y);
        set(pal::kHighlight);
        con::cprintf("%*s", kAt.field_cols + 1, "");
        con::gotoxy(kAt.field_x, kAt.field_y);
        const std::int16_t r = GetString(rec.file_name, kAt.field_cols);
        set(pal::kBox);
        if (r == -1) return -1;
        if (r != 0) continue;
        if (files::is_program_data(rec.file_name)) {
            // A report over it would keep the program from starting.
            const int row = con::wherey() + 1;
            show_held(
                {.x = kAt.refusal_x, .y = row, .hold_ms = 1500, .clear_first = true, .clear_after = false},
                "That is one of Zebmuster's own data files.\a");
            continue;
        }
        const std::int16_t c = CheckFilename(rec.file_name);
        if (c == 0 || c == -2) return c;
    }
}

std::int16_t write_report(const ScreenBuffer& picture, core::ScenarioRecord& rec,
                          const std::function<bool(std::FILE*)>& write, const ReportStyle& style) {
    for (;;) {
        if (style.repaint_data_area) PopDataScreenBuffer(picture);
        const std::int16_t r = GetFilename(rec);
        if (r == -1) return -1;
        if (r != 0 && r != -2) continue;
        const files::WriteResult done = files::write_file(rec.file_name, r == -2, write);
        if (done != files::WriteResult::Written) {
            con::clrscr();
            con::gotoxy(kAt.failure_x, kAt.failure_y);
            if (done == files::WriteResult::Busy)
                con::cprintf("Another program is writing that file.\a");
            else
                con::cprintf("Couldn't write the file %s.\a", rec.file_name);
            con::delay(2500);
            continue;
        }
        if (style.clear_window) {
            con::clrscr();
            con::gotoxy(style.x1, style.y1);
        } else {
            con::gotoxy(style.x1, style.y1);
            con::clreol();
        }
        con::cprintf("%s", style.line1);
        con::gotoxy(style.x2, style.y2);
        con::cprintf("%s.", rec.file_name);
        con::delay(style.wait_ms);
        return 0;
    }
}

}  // namespace scr
