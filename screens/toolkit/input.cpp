/*
 * Runs prompts and one-line fields on the text screen. Both kinds of field work on a local copy:
 * edit_field reads the keys, keeps copy, screen and cursor in step through the small editing
 * helpers, and ends with a code telling how the user left. The caller's buffer or number is
 * written only afterwards, and not on Esc or Tab, so a cancelled edit leaves it alone. The yes/no
 * prompts share one key loop, which firm_yes_no repeats and really_quit wraps in a box.
 */
#include "screens/toolkit/input.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "files/file_read.h"
#include "screens/toolkit/held_message.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

namespace scr {
namespace {

// The exit question's box, and what it covers with its shadow (two columns
// right, one row below).
constexpr WindowSpec kQuitBox{pal::kAlert, 3, 3, 33, 7, "Verify"};
constexpr int kQuitSavedX2 = kQuitBox.x2 + 2, kQuitSavedY2 = kQuitBox.y2 + 1;
constexpr int kQuitQuestionX = 5, kQuitQuestionY = 2;

void show_cell(const char* copy, int i, int fx, int fy) {
    con::gotoxy(fx + i, fy);
    con::putch(copy[i] ? static_cast<unsigned char>(copy[i]) : ' ');
}

// Rewrites cells from `from` up to and including the first empty one, never
// past the last cell of the field.
void show_to_first_empty(const char* copy, int from, int n, int fx, int fy) {
    // A removal frees a single cell, so stopping at the first empty one is enough: taking B out of
    // "ABC" writes C, then a blank over the old C.
    for (int i = from; i < n; ++i) {
        show_cell(copy, i, fx, fy);
        if (copy[i] == '\0') break;
    }
}

// Removes cell `at` by moving the cells after it one to the left.
void remove_cell(char* copy, int at, int n) {
    for (int i = at; i < n - 1; ++i) copy[i] = copy[i + 1];
    copy[n - 1] = '\0';
}

enum class FieldKind { Text, Number, SidewaysNumber };

// The key loop shared by the text and number fields; returns the code that
// ended the editing. `insert` is the starting mode.
std::int16_t edit_field(char* copy, int n, int fx, int fy, bool insert, FieldKind kind) {
    int pos = 0;
    const bool number = kind != FieldKind::Text;
    Question q;  // keys typed quickly or pasted into the field all count
    for (;;) {
        const int c = q.key();
        if (c == 0) {
            // A 0 means a scan code follows. It has to be read here, or the next pass would take
            // it for a character: the 72 of Up would pass for an H.
            switch (con::getch()) {
            case scan::Left:
                if (kind == FieldKind::SidewaysNumber) return code::SideLeft;
                pos = LeftArrow(pos, fx, fy);
                break;
            case scan::Right:
                if (kind == FieldKind::SidewaysNumber) return code::SideRight;
                pos = RightArrow(pos, n, fx, fy);
                break;
            case scan::Home:
                pos = 0;
                con::gotoxy(fx, fy);
                break;
            case scan::End: pos = GoEnd(copy, n, fx, fy); break;
            case scan::Delete: DelCharUnder(copy, pos, n, fx, fy); break;
            case scan::Insert:
                insert = !insert;
                if (insert)
                    BlockCursor();
                else
                    CursorOn();
                break;
            case scan::Up: return code::Up;
            case scan::Down: return code::Down;
            case scan::PgUp: return code::PgUp;
            case scan::PgDn: return code::PgDn;
            default: break;
            }
            continue;
        }
        switch (c) {
        case ch::Enter: return code::Enter;
        case ch::Esc: return code::Esc;
        case ch::Tab: return code::Tab;
        case ch::Backspace: pos = BackSpace(copy, pos, n, fx, fy); continue;
        default: break;
        }
        // A number field takes blanks as well as digits; read_number later stops at the first one
        // after a digit, so "1 2" is read as 1.
        const bool typable = number ? (c == ' ' || (c >= '0' && c <= '9')) : (c >= 32 && c <= 127);
        if (!typable) continue;
        // In the last cell typing overwrites in either mode and the cursor stays: with n = 3 and
        // overwriting, the keys 1, 2, 3, 4 leave "124".
        if (pos < n - 1) {
            if (insert) {
                InsertChar(copy, static_cast<char>(c), n, pos, fx, fy);
            } else {
                copy[pos] = static_cast<char>(c);
                show_cell(copy, pos, fx, fy);
            }
            ++pos;
        } else {
            copy[pos] = static_cast<char>(c);
            show_cell(copy, pos, fx, fy);
        }
        con::gotoxy(fx + pos, fy);
    }
}

// Leading blanks skipped, digits up to the first other character; kept
// within the 16-bit range so a long run of digits cannot turn negative.
std::int16_t read_number(const char* copy) {
    const char* p = copy;
    while (*p == ' ') ++p;
    long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // For "99999" v goes from 9999 to 99999 and is cut to 32767; checking after each digit
        // also keeps v itself from overflowing.
        if (v > INT16_MAX) v = INT16_MAX;
    }
    return static_cast<std::int16_t>(v);
}

std::int16_t get_number(std::int16_t* value, std::int16_t n, FieldKind kind) {
    CursorOn();
    if (n > 5) return code::TooWide;
    const int fx = con::wherex(), fy = con::wherey();
    for (int i = 0; i < n; ++i) con::putch(' ');
    // A value wider than the field (from a hand-edited file) is shown cut to
    // it, and stays what it is unless the field is edited.
    const std::string digits = clipped_number(*value, n);
    // With 12345 in a field of 3, copy starts as "123": Enter at once keeps 12345, while changing
    // the last digit to 4 stores 124.
    char copy[11] = {};
    std::snprintf(copy, sizeof copy, "%s", digits.c_str());
    // Zero starts as an empty field on screen although copy holds "0"; Enter without typing finds
    // copy equal to digits and keeps the 0.
    if (*value != 0) {
        con::gotoxy(fx, fy);
        con::cputs(copy);
    }
    con::gotoxy(fx, fy);

    const std::int16_t r = edit_field(copy, n, fx, fy, false, kind);
    // The field is blanked first because the edited text may be longer than the old digits, which
    // would leave its tail standing.
    if (r == code::Esc || r == code::Tab) {
        con::gotoxy(fx, fy);
        for (int i = 0; i < n; ++i) con::putch(' ');
        con::gotoxy(fx, fy);
        con::cputs(digits.c_str());
    } else if (digits != copy) {
        *value = read_number(copy);
    }
    CursorOff();
    return r;
}

}  // namespace

void InsertChar(char* copy, char c, int n, int pos, int fx, int fy) {
    // Runs from the right so that each character is copied before it is overwritten; the one in
    // the last cell drops out. Inserting X at pos 1 of "ABC" gives "AXBC", or "AXB" if n = 3.
    for (int i = n - 2; i >= pos; --i) copy[i + 1] = copy[i];
    copy[pos] = c;
    for (int i = pos; i < n; ++i) show_cell(copy, i, fx, fy);
    con::gotoxy(fx + pos + 1, fy);
}

int LeftArrow(int pos, int fx, int fy) {
    if (pos == 0) {
        beep();
        return pos;
    }
    con::gotoxy(fx + pos - 1, fy);
    return pos - 1;
}

int RightArrow(int pos, int n, int fx, int fy) {
    if (pos >= n - 1) {
        beep();
        return pos;
    }
    con::gotoxy(fx + pos + 1, fy);
    return pos + 1;
}

void DelCharUnder(char* copy, int pos, int n, int fx, int fy) {
    remove_cell(copy, pos, n);
    show_to_first_empty(copy, pos, n, fx, fy);
    con::gotoxy(fx + pos, fy);
}

int BackSpace(char* copy, int pos, int n, int fx, int fy) {
    if (pos == 0) {
        beep();
        return pos;
    }
    // The cell left of the cursor goes and the cursor follows: at pos 2 of "ABC" this leaves "AC"
    // with pos 1.
    remove_cell(copy, pos - 1, n);
    show_to_first_empty(copy, pos - 1, n, fx, fy);
    con::gotoxy(fx + pos - 1, fy);
    return pos - 1;
}

int GoEnd(const char* copy, int n, int fx, int fy) {
    int last = -1;
    for (int i = 0; i < n; ++i)
        if (copy[i] != '\0' && copy[i] != ' ') last = i;
    // One past the last character that is neither empty nor blank, but kept inside the field: with
    // n = 5, "AB" gives 2, "ABCDE" gives 4 and an empty field 0.
    int pos = last < 0 ? 0 : (last == n - 1 ? n - 1 : last + 1);
    con::gotoxy(fx + pos, fy);
    return pos;
}

std::int16_t yes_no(std::int16_t mode) {
    CursorOn();
    const int x = con::wherex(), y = con::wherey();
    con::putch(mode == 0 ? 'y' : 'n');
    con::gotoxy(x, y);
    Question q;
    for (;;) {
        const int c = q.key();
        if (c == 0) {
            const int s = con::getch();
            if (s == scan::Down) {
                CursorOff();
                return mode;
            }
            if (s == scan::Up) {
                CursorOff();
                return code::Up;
            }
            continue;
        }
        switch (c) {
        case 'Y':
        case 'y':
            con::gotoxy(x, y);
            con::putch('y');
            CursorOff();
            return code::Yes;
        case 'N':
        case 'n':
            con::gotoxy(x, y);
            con::putch('n');
            CursorOff();
            return code::No;
        // `mode` comes back as it is, so callers should pass Yes or No; given another code such as
        // Down, firm_yes_no would go on asking.
        case ch::Enter: CursorOff(); return mode;
        case ch::Esc: CursorOff(); return code::Esc;
        case ch::Tab: return code::Tab;
        default: break;
        }
    }
}

std::int16_t firm_yes_no(std::int16_t mode) {
    const int x = con::wherex(), y = con::wherey();
    std::int16_t r;
    do {
        con::gotoxy(x, y);
        r = yes_no(mode);
    } while (r != code::Yes && r != code::No && r != code::Esc);
    return r;
}

std::int16_t really_quit() {
    con::Cell saved[(kQuitSavedX2 - kQuitBox.x1 + 1) * (kQuitSavedY2 - kQuitBox.y1 + 1)];
    // Has to come before the window is drawn. The area is 33 columns by 6 rows, so saved holds 198
    // cells.
    con::gettext(kQuitBox.x1, kQuitBox.y1, kQuitSavedX2, kQuitSavedY2, saved);
    MakeShadowWindow(kQuitBox);
    con::gotoxy(kQuitQuestionX, kQuitQuestionY);
    con::cprintf("Exit to DOS? (y/n) ");
    const std::int16_t r = firm_yes_no(code::Yes);
    con::puttext(kQuitBox.x1, kQuitBox.y1, kQuitSavedX2, kQuitSavedY2, saved);
    return r;
}

std::int16_t CheckFilename(const char* name) {
    const int r = con::wherey() + 1;
    if (std::strpbrk(name, "/[]|<>+=; *?\"")) {
        show_held({.x = 25, .y = r, .clear_first = true}, "Illegal filename character.\a");
        return -1;
    }
    // Never waits: a FIFO by that name must not hang the dialog.
    if (!files::can_open_for_reading(name)) return 0;
    con::gotoxy(1, r);
    con::clreol();
    con::gotoxy(24, r);
    con::cprintf("The file already exists.");
    con::gotoxy(11, r + 1);
    con::cprintf("Would you like to (A)ppend, (O)verwrite, or (ESC)?");
    Question q;
    for (;;) {
        const int c = q.key();
        if (c == 0) {
            con::getch();  // an extended key's scan code is not an answer
            continue;
        }
        if (c == 'A' || c == 'a') return 0;
        if (c == 'O' || c == 'o') return -2;
        if (c == ch::Esc) return -1;
    }
}

std::int16_t GetString(char* buf, std::int16_t n) {
    const int fx = con::wherex(), fy = con::wherey();
    char copy[81] = {};
    std::strncpy(copy, buf, 80);
    con::cputs(copy);
    con::gotoxy(fx, fy);
    BlockCursor();

    const std::int16_t r = edit_field(copy, n, fx, fy, true, FieldKind::Text);
    if (r != code::Esc && r != code::Tab) {
        // Shifts left until a non-blank or the end comes first, so a field of blanks ends as an
        // empty string. "  AB " becomes "AB" after both loops.
        while (copy[0] == ' ') {
            std::memmove(copy, copy + 1, sizeof copy - 1);
            copy[sizeof copy - 1] = '\0';
        }
        for (int len = static_cast<int>(std::strlen(copy)); len > 0 && copy[len - 1] == ' '; --len)
            copy[len - 1] = '\0';
        std::strcpy(buf, copy);
    }
    CursorOff();
    return r;
}

std::string clipped_number(int v, int width) {
    std::string s = std::to_string(v);
    // 12345 with width 3 gives "123"; a minus sign counts as a character, and a negative width
    // leaves the number whole.
    if (width >= 0 && s.size() > static_cast<std::size_t>(width)) s.resize(static_cast<std::size_t>(width));
    return s;
}

std::int16_t GetInt(std::int16_t* value, std::int16_t n) { return get_number(value, n, FieldKind::Number); }

// When Left or Right ends the field, an edited number is stored just as on Enter, since get_number
// discards edits on Esc and Tab only.
std::int16_t GetBoardInt(std::int16_t* value, std::int16_t n) {
    return get_number(value, n, FieldKind::SidewaysNumber);
}

}  // namespace scr
