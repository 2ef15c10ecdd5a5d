#include "console/web/web.h"

#include <emscripten.h>

#include "console/cp437.h"

// The bodies are JavaScript, which the layout check must not touch.
// clang-format off
// The page side lives in web/zeb.js (window.Zeb).
EM_JS(void, zeb_js_init, (const char32_t* glyphs), { Zeb.init(HEAPU32.subarray(glyphs >> 2, (glyphs >> 2) + 256)); });
EM_JS(void, zeb_js_row, (int y, const void* cells), { Zeb.row(y, HEAPU8.subarray(cells, cells + 160)); });
EM_JS(void, zeb_js_cursor, (int x, int y, int shape), { Zeb.cursor(x, y, shape); });
EM_JS(void, zeb_js_presented, (), { Zeb.presented(); });
// Suspends until the page hands over a key; the page resumes the program
// itself so that an error in the rest of the run reaches the page.
EM_JS(int, zeb_js_wait_key, (), { return Asyncify.handleSleep((resume) => Zeb.waitKey(resume)); });
EM_JS(int, zeb_js_key_waiting, (), { return Zeb.keyWaiting(); });
EM_JS(void, zeb_js_discard, (), { Zeb.discardKeys(); });
EM_JS(void, zeb_js_tone, (int hz), { Zeb.tone(hz); });
EM_JS(void, zeb_js_bell, (), { Zeb.bell(); });
EM_JS(void, zeb_js_end, (const char* msg), { Zeb.end(UTF8ToString(msg)); });
// Never resumes: the run is over, the page keeps showing its end.
EM_ASYNC_JS(void, zeb_js_halt, (), { await new Promise(() => {}); });
// clang-format on

namespace con::web {

static_assert(sizeof(Cell) == 2, "the page reads a row as 160 bytes: char, attribute");

Web::Web() { zeb_js_init(con::kCp437.data()); }

void Web::present(const Screen& s) {
    bool any = all_dirty_;
    for (int y = 1; y <= kRows; ++y) {
        const Cell* row = &s.at(1, y);
        bool changed = all_dirty_;
        for (int x = 0; x < kCols && !changed; ++x) changed = !(row[x] == sent_.cells[(y - 1) * kCols + x]);
        if (!changed) continue;
        zeb_js_row(y, row);
        any = true;
    }
    if (all_dirty_ || s.cursor_x != sent_.cursor_x || s.cursor_y != sent_.cursor_y ||
        s.cursor != sent_.cursor) {
        zeb_js_cursor(s.cursor_x, s.cursor_y, static_cast<int>(s.cursor));
        any = true;
    }
    sent_ = s;
    all_dirty_ = false;
    if (any) zeb_js_presented();
}

int Web::read_key() { return zeb_js_wait_key(); }
bool Web::key_waiting() { return zeb_js_key_waiting() != 0; }
void Web::discard_typeahead() { zeb_js_discard(); }
void Web::tone(int hz) { zeb_js_tone(hz); }
void Web::silence() { zeb_js_tone(0); }
void Web::bell() { zeb_js_bell(); }
void Web::sleep_ms(int ms) { emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0)); }
std::time_t Web::now() { return std::time(nullptr); }

void show_end(const char* message) { zeb_js_end(message); }

void halt() {
    zeb_js_halt();
    __builtin_unreachable();
}

}  // namespace con::web
