// The key reader of every menu and list, menu lines with a hot letter, the
// one way the program waits for a key, and the short tone of the fields.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace scr {

// Codes returned by control() and by the prompts and fields of input.h.
namespace code {
enum Code : std::int16_t {
    // Enter is the yes answer: a yes/no question takes Enter for yes.
    Enter = 0,
    Yes = Enter,
    No = 1,
    Esc = -1,
    PgDn = -2,
    PgUp = -3,
    Down = -4,
    Up = -5,
    Space = -6,
    Home = -7,
    End = -8,
    Right = -9,
    Tab = -10,  // input fields only, never from control()
    Left = -11,
    Minus = -12,  // '-': the purchase lists return with it, menus ignore it
    // Board fields left sideways (GetBoardInt, the configuration's yes/no).
    SideLeft = -13,
    SideRight = -14,
    TooWide = -15,  // GetInt refused a field wider than 5

    // Letters, the same code for either case.
    I = -100,
    H = -101,
    V = -102,
    C = -103,
    P = -104,
    G = -105,
    R = -106,
    W = -107,
    D = -108,
    N = -109,
    E = -110,
    F = -111,
    U = -112,
    L = -113,
    J = -114,
    A = -115,
    B = -116,
    K = -117,
    O = -118,
    X = -119,
    S = -120,
    Help = H,  // H, h and ?
};

// Apart from the pairs above that are one meaning, no two codes are equal,
// so a caller's switch can never take one key for another.
constexpr Code kAll[] = {Enter, No,  Esc,  PgDn,  PgUp,     Down,      Up,      Space, Home, End,
                         Right, Tab, Left, Minus, SideLeft, SideRight, TooWide, I,     H,    V,
                         C,     P,   G,    R,     W,        D,         N,       E,     F,    U,
                         L,     J,   A,    B,     K,        O,         X,       S};
consteval bool all_distinct() {
    for (Code a : kAll) {
        int same = 0;
        for (Code b : kAll) same += a == b;
        if (same != 1) return false;
    }
    return true;
}
static_assert(all_distinct());
}  // namespace code

// Ordinary characters the readers compare with.
namespace ch {
enum Char : int { Enter = 13, Esc = 27, Tab = 9, Backspace = 8, Bell = 7 };
}
// Scan codes of extended keys (after a 0 from getch).
namespace scan {
enum Scan : int {
    Home = 71,
    Up = 72,
    PgUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PgDn = 81,
    Insert = 82,
    Delete = 83
};
}

// Every key is read for a question (a menu, field, prompt or key-wait):
// the keys waiting when a question reads its first key were typed before
// it was shown and are thrown away; everything typed into it after that is
// kept. The free functions below are one question each call.

// Waits for a key of the menu set and returns its code; every other key is
// ignored. Draws nothing.
std::int16_t control();

// Waits for a key: its character, or 0 for an extended key whose scan code
// the caller reads with con::getch().
std::int16_t mygetchar();

// One question that reads several keys: a field, a prompt that ignores
// keys it does not take, or a menu. A field keeps keys typed during its own
// beeps. A menu keeps the keys that move its bar; a key that chooses (any
// code but the arrows, Home, End, PgUp and PgDn) ends it, so what its
// choice shows next starts afresh, and so does a held message (a pause).
class Question {
public:
    enum class Kind { Field, Menu };
    explicit Question(Kind kind = Kind::Field);
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;
    // The next key, as mygetchar() gives it.
    std::int16_t key();
    // The next menu code, as control() gives it.
    std::int16_t control();

private:
    con::QuestionId id_;
    Kind kind_;
};

// Writes text at the cursor in the current colours and rewrites its hot part
// (the character at pos, or the five characters of a leading "<ESC>") in
// text colour `colour`. Colours are restored; the cursor is left just after
// the hot part.
void MenuPrint(const char* text, std::int16_t pos, std::int16_t colour);

// 1 ms pause, 1000 Hz for 100 ms, silence.
void beep();

}  // namespace scr
