// Apart from the rest of the terminal code: <term.h> defines macros such as
// `lines` and `columns`.
#include "console/terminal/terminfo_check.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace con::term {
namespace {

bool has(const char* name) {
    const char* s = tigetstr(name);
    return s != nullptr && s != reinterpret_cast<char*>(-1);
}

}  // namespace

std::string missing_capabilities(const char* term_name, int fd) {
    int err = 0;
    TERMINAL* before = cur_term;
    if (setupterm(term_name, fd, &err) != OK) return {};
    std::string missing;
    // Text goes to given cells, and the highlighted entries need colours or
    // at least reverse video.
    if (!has("cup")) missing = "it has no cursor addressing";
    const bool colours = tigetnum("colors") >= 8 && (has("setaf") || has("setf"));
    if (!colours && !has("rev") && !has("smso"))
        missing += missing.empty() ? "it has neither colours nor reverse video"
                                   : " and neither colours nor reverse video";
    del_curterm(cur_term);
    set_curterm(before);
    return missing;
}

}  // namespace con::term
